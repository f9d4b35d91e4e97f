#include "skin/controls/slider.h"

#include "platform/window/metrics.h"
#include "skin/style/image_style.h"

#include <algorithm>

namespace orvane::skin {

namespace {
constexpr int kPlainThumbUnits = 20;
}

CSlider::CSlider(const Rect& rect, int id) : CControl(rect, id)
{
    flags_ = CTRLF_VISIBLE | CTRLF_FOCUSABLE;
}

CSlider::~CSlider()
{
    if (const auto* style = GetStyleAs<CSliderStyle>()) {
        for (CImageStyle* image : {style->GetTrack(), style->GetThumb()}) {
            if (image)
                image->ReleaseImages();
        }
    }
}

void CSlider::SetRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(maximum, minimum);
    position_ = std::clamp(position_, minimum_, maximum_);
    Invalidate();
}

void CSlider::SetPos(int position)
{
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_)
        return;
    Invalidate(GetThumbRect());
    position_ = position;
    Invalidate(GetThumbRect());
}

int CSlider::GetThumbWidth() const
{
    const auto* style = GetStyleAs<CSliderStyle>();
    if (!style)
        return platform::BorderUnits(kPlainThumbUnits);
    return style->GetThumb() ? style->GetThumb()->GetCellSize().width : 0;
}

int CSlider::GetTrackLength() const
{
    return std::max(rect_.Width() - GetThumbWidth(), 0);
}

Rect CSlider::GetThumbRect() const
{
    const std::int64_t range = std::int64_t{maximum_} - minimum_;
    const auto offset = range == 0 ? 0 : (std::int64_t{position_} - minimum_) * GetTrackLength() / range;
    return Rect::At({rect_.left + static_cast<int>(offset), rect_.top}, {GetThumbWidth(), rect_.Height()});
}

int CSlider::GetPositionAt(int x) const
{
    const int length = GetTrackLength();
    if (length == 0)
        return position_;
    const int offset = std::clamp(x - rect_.left - GetThumbWidth() / 2, 0, length);
    return static_cast<int>(minimum_ + offset * (std::int64_t{maximum_} - minimum_) / length);
}

void CSlider::Paint(CCanvas& canvas, const Rect& clip)
{
    if (const auto* style = GetStyleAs<CSliderStyle>()) {
        if (CImageStyle* track = style->GetTrack())
            track->DrawDefault(canvas, rect_);
        if (CImageStyle* thumb = style->GetThumb())
            thumb->DrawDefault(canvas, GetThumbRect());
    }
    PaintChildren(canvas, clip);
}

Gestures CSlider::OnPointer(GestureCode code, Point point, Point)
{
    switch (code.phase) {
    case GesturePhase::Query:
        dragged_ = false;
        SendCommand({GetId(), DRAGN_PRESSED, position_});
        return Gesture::FreeDrag;
    case GesturePhase::DragStep:
        dragged_ = true;
        if (const int position = GetPositionAt(point.x); position != position_) {
            SetPos(position);
            SendCommand({GetId(), DRAGN_MOVED, position_});
        }
        break;
    case GesturePhase::Release:
        // Merely touching the thumb does not move it.
        if (dragged_ || !GetThumbRect().Contains(point))
            SetPos(GetPositionAt(point.x));
        SendCommand({GetId(), DRAGN_RELEASED, position_});
        break;
    case GesturePhase::DragStart:
        break;
    }
    return {};
}

} // namespace orvane::skin
