#pragma once

#include "platform/window/cursor.h"

namespace orvane::foundation {

/// Shows the hourglass, and puts the earlier cursor back at the end of the scope.
class CWaitCursor {
public:
    enum class ShowNow : bool { No, Yes };

    explicit CWaitCursor(ShowNow show = ShowNow::Yes)
    {
        if (show == ShowNow::Yes)
            Show();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { Restore(); }

    void Show() { platform::SetCursor(platform::Cursor::Wait); }

    /// For the time that a progress window takes over.
    void Hide() { platform::SetCursor(platform::Cursor::None); }
    void Restore() { platform::SetCursor(previous_); }

private:
    platform::Cursor previous_ = platform::GetCursor();
};

} // namespace orvane::foundation
