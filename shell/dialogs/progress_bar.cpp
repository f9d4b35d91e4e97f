#include "shell/dialogs/progress_bar.h"

#include "platform/text/format.h"
#include "skin/controls/text_control.h"

#include <algorithm>

namespace orvane::shell {

using namespace skin;

namespace {

constexpr int kBorderInset = 2;

} // namespace

void CProgressCtrl::SetPos(std::int64_t position, std::int64_t range)
{
    if (range < 0)
        range = range_;
    position = std::clamp<std::int64_t>(position, 0, range);
    if (position == position_ && range == range_)
        return;

    const bool only_grew = range == range_ && position > position_;
    const Rect track = GetTrack();
    const int old_edge = track.left + Scale(track.Width());
    position_ = position;
    range_ = range;
    Invalidate(only_grew ? Rect{old_edge, track.top, track.left + Scale(track.Width()), track.bottom}
                         : rect_);
    ShowPercentage();
}

void CProgressCtrl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (const CPenStyle* border = GetBorder())
        border->DrawBorder(canvas, rect_);

    Rect done = GetTrack();
    Rect rest = done;
    done.right = rest.left = done.left + Scale(done.Width());
    const auto fill = [&](std::string_view name, const Rect& part) {
        const CFillStyle* const style = GetStyle() ? GetStyle()->GetFillStyle(name) : nullptr;
        if (style && !part.IsEmpty())
            style->FillRect(canvas, part, clip);
    };
    fill("Progress", done);
    fill({}, rest);
    PaintChildren(canvas, clip);
}

const CPenStyle* CProgressCtrl::GetBorder() const
{
    return GetStyle() ? GetStyle()->GetPenStyle("Border") : nullptr;
}

Rect CProgressCtrl::GetTrack() const
{
    return GetBorder() ? rect_.Inflated(-kBorderInset, -kBorderInset) : rect_;
}

int CProgressCtrl::Scale(int whole) const
{
    return range_ > 0 ? static_cast<int>(static_cast<double>(position_) * whole / static_cast<double>(range_))
                      : 0;
}

void CProgressCtrl::ShowPercentage()
{
    auto* const text = dynamic_cast<CTextCtrl*>(FindByType({}, SkinElementType::Text));
    if (text && range_ > 0)
        text->SetText(platform::Format(u"%d%%", Scale(100)));
}

} // namespace orvane::shell
