#pragma once

#include "platform/graphics/drawing_observer.h"
#include "tests/support/platform/scripted_device.h"

#include <deque>
#include <mutex>

namespace orvane::test {

/// Remembers every text that is drawn, with its pixels. Much of the program paints straight into memory, so
/// only the pixels can tell whether a text is still to be seen.
class TextRecorder final : platform::DrawingObserver {
public:
    TextRecorder() { current = this; }
    ~TextRecorder() override { current = nullptr; }

    std::vector<ShownText> FindShown(const platform::Bitmap& screen) const;

private:
    struct Ink {
        /// From the corner of the text's rectangle.
        Point offset;
        Pixel565 pixel;

        friend bool operator==(const Ink&, const Ink&) = default;
    };

    struct Record {
        ShownText shown;
        std::vector<Ink> ink;
    };

    void OnTextDrawn(const platform::Bitmap& bitmap, std::u16string_view text, const Rect& rect,
                     bool is_cut) override;
    void OnScrolled(const Rect& area, Point delta) override;

    static bool IsOn(const platform::Bitmap& screen, const Record& record);

    mutable std::mutex mutex_;
    /// The latest first.
    std::deque<Record> records_;
};

} // namespace orvane::test
