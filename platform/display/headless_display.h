#pragma once

#include "platform/display/display.h"
#include "platform/system/event.h"

namespace orvane::platform {

/// Shows nothing and has no input: the screen of a tool or a test that has opened none.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Size size = {480, 640}) : size_(size) {}

    Size GetSize() const override { return size_; }
    void Resize(Size size) override { size_ = size; }
    void Present(const Bitmap& /*screen*/, const Rect& /*changed*/) override {}

    std::optional<DisplayEvent> PollEvent() override { return {}; }
    void Wait(std::optional<std::uint32_t> timeout_ms, WaitReason /*reason*/) override
    {
        WaitForSingleObject(woken_, timeout_ms.value_or(kInfinite));
    }
    void Wake() override { woken_.Set(); }

    std::u16string GetClipboardText() override { return clipboard_; }
    void SetClipboardText(std::u16string_view text) override { clipboard_ = text; }

private:
    Size size_;
    Event woken_;
    std::u16string clipboard_;
};

} // namespace orvane::platform
