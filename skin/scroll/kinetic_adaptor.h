#pragma once

#include "skin/animation/animation.h"
#include "skin/scroll/kinetic_scroller.h"

namespace orvane::skin {

class CScrollView;

/// Binds the scroller to a view, and steps it in the window's animation loop until the user interferes.
class CKineticAdaptor final : public CKineticScroller, public IFrameCallback {
public:
    explicit CKineticAdaptor(CScrollView& view) : view_(view) {}

    void OnInput(GestureCode code, Point point) override;
    bool SetPosition(Point position, Redraw redraw) override;
    void SetAxisPosition(int value, Axis axis) override;
    int GetMetric(ScrollMetric metric, int direction) const override;
    bool Step(CCanvas& canvas, std::uint32_t now, std::uint32_t start) override;

private:
    void StartAnimation() override;
    bool ShouldStop() const override;
    void OnBounceStart() override;
    bool OnScrollPhase(Point position, ScrollPhase phase) override;

    void YieldToInput();

    CScrollView& view_;
};

} // namespace orvane::skin
