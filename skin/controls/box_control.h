#pragma once

#include "skin/controls/box_style.h"
#include "skin/scroll/scroll_view.h"

#include <string>

namespace orvane::skin {

/// A row with a caption and a text, or several pages of them. With a touch flag a long text scrolls.
class CBoxCtrl : public CScrollView {
public:
    static constexpr int kMaxPages = 12;

    explicit CBoxCtrl(const Rect& rect = {}, int id = 0, std::u16string_view caption = {},
                      std::optional<std::u16string_view> text = {},
                      ControlFlags flags = CTRLF_VISIBLE | CTRLF_FOCUSABLE);

    /// The pages end before the first that has no text. False for an index out of range.
    bool SetPage(int index, std::u16string_view caption, std::optional<std::u16string_view> text);
    int GetPageCount() const;
    int GetCurrentPage() const { return current_; }
    /// False, and the present page stays, when that one has no text.
    bool SelectPage(int index);

    void Layout(const Rect& parent_rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;

protected:
    void ScrollContent(CCanvas* canvas, Point delta) override;

private:
    struct Page {
        std::u16string caption;
        std::optional<std::u16string> text;
    };

    BoxRow DescribeRow(const CBoxStyle& style) const;
    void MeasurePage();
    /// -1 or +1 within an arrow's zone, else 0.
    int GetArrowAt(Point point) const;

    std::array<Page, kMaxPages> pages_;
    int current_ = 0;
};

} // namespace orvane::skin
