// An image view's zoom about a point, and its slide to a neighbour.

#include "skin/animation/animation.h"
#include "skin/view/image_view.h"
#include "skin/window/skin_window.h"

#include <cmath>

namespace orvane::skin {

namespace {

constexpr std::uint32_t kZoomMs = 300;
constexpr std::uint32_t kZoomFrameMs = 1;
/// For the width of the view or more; a shorter way takes its share.
constexpr int kSlideMs = 300;
constexpr std::uint32_t kSlideFrameMs = 30;

} // namespace

class CImageView::CZoomAnimation final : public CAnimation {
public:
    CZoomAnimation(CImageView& view, double target)
        : CAnimation(nullptr, kZoomMs, EaseExpOut), view_(view), start_(view.transform_), target_(target),
          target_factor_(view.transform_.ResolveZoom(target))
    {
    }

    /// Every frame is made from the start: pans rounded frame after frame would drift off the point.
    void MoveTo(double value)
    {
        view_.transform_.CopyFrom(start_);
        view_.SetZoom(value < 1 ? std::lerp(start_.GetZoom(), target_factor_, value) : target_);
    }

private:
    bool Apply(CCanvas& canvas, double value) override
    {
        MoveTo(value);
        view_.PaintFrame(canvas);
        return true;
    }

    CImageView& view_;
    const CViewTransform start_;
    double target_;
    double target_factor_;
};

class CImageView::CPageSlideAnimation final : public CAnimation {
public:
    CPageSlideAnimation(CImageView& view, int distance)
        : CAnimation(nullptr, GetDuration(distance, std::max(view.GetRect().Width(), 1))),
          kinetic_(view.GetKinetic()), start_(kinetic_.GetPosition()), distance_(distance)
    {
    }

private:
    static std::uint32_t GetDuration(int distance, int width)
    {
        return std::min(std::abs(distance), width) * kSlideMs / width;
    }

    bool Apply(CCanvas&, double value) override
    {
        kinetic_.SetPosition(start_ + Point{static_cast<int>(distance_ * value), 0}, Redraw::Yes);
        return true;
    }

    CKineticScroller& kinetic_;
    Point start_;
    int distance_;
};

void CImageView::AnimateZoom(double target, Point point)
{
    PinPoint(point);
    CZoomAnimation animation(*this, target);
    if (GetWindow())
        GetWindow()->RunAnimation(animation, kZoomFrameMs);
    animation.MoveTo(1);
    PinPoint({});
    RedrawIfNeeded();
}

bool CImageView::PageTo(int direction)
{
    if (!source_ || !source_->HasImage(direction))
        return false;
    GetKinetic().Stop();
    SyncScrollPosition();
    const CViewTransform neighbour = GetNeighbourTransform(direction);
    if (GetWindow()) {
        CPageSlideAnimation slide(*this, neighbour.GetPinOffset().x);
        GetWindow()->RunAnimation(slide, kSlideFrameMs);
    }

    // The source's owner stores the zoom and the rotation of the picture that it leaves.
    source_->Move(direction);
    transform_.CopyFrom(neighbour);
    transform_.SetPinOffset({});
    Invalidate();
    return true;
}

} // namespace orvane::skin
