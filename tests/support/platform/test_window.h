#pragma once

#include "platform/window/messages.h"
#include "platform/window/window.h"

#include <functional>

namespace orvane::test {

/// A window that notes what it is sent, with a handler that the test may give.
class TestWindow {
public:
    /// With no answer, the message goes on to `DefWindowProc`.
    using Handler = std::function<std::optional<platform::LResult>(const platform::Message&)>;

    /// Visible, and a child when it has a parent. With no rectangle it covers the screen.
    explicit TestWindow(ColorRef background, std::optional<Rect> rect = {},
                        platform::WindowHandle parent = {});
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    operator platform::WindowHandle() const { return handle_; }

    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    /// The messages in that range since the last call; all others are forgotten too.
    std::vector<platform::Message> Take(platform::MessageId first, platform::MessageId last = 0);

private:
    static platform::LResult Procedure(platform::WindowHandle window, platform::MessageId message,
                                       platform::WParam wparam, platform::LParam lparam);

    ColorRef background_;
    platform::WindowHandle handle_;
    Handler handler_;
    std::vector<platform::Message> received_;
};

} // namespace orvane::test
