/*
 * Elapsed ticks become a share of the duration, the curve bends it, and a subclass draws the
 * result. Step calls Ease, then Apply, whose default scales the value for ApplyInt. Another frame
 * follows only while the drawing answers true and the value is below 1.
 */
#include "skin/animation/animation.h"

#include "skin/control/control.h"

#include <algorithm>
#include <cmath>

namespace orvane::skin {

namespace {
int next_animation_id = 0;
}

double EaseQuadIn(double t)
{
    return t * t;
}

double EaseQuadOut(double t)
{
    return -(t * (t - 2));
}

double EaseQuadInOut(double t)
{
    return t < 0.5 ? 2 * t * t : -0.5 * ((2 * t - 1) * (2 * t - 3) - 1);
}

double EaseQuadOutIn(double t)
{
    return t < 0.5 ? 0.5 * EaseQuadOut(2 * t) : 0.5 * EaseQuadIn(2 * t - 1) + 0.5;
}

double EaseExpOut(double t)
{
    return t >= 1 ? 1 : (1 - std::exp2(-10 * t)) * 1.001;
}

CAnimation::CAnimation(CControl* target, std::uint32_t duration_ms, EasingCurve curve)
    : id_(next_animation_id++), duration_ms_(duration_ms), curve_(curve), target_(target)
{
}

CAnimation::~CAnimation()
{
    if (target_)
        target_->OnAnimationEnd(*this);
}

bool CAnimation::Step(CCanvas& canvas, std::uint32_t now, std::uint32_t start)
{
    // Unsigned subtraction survives a wrap of the tick count; a zero duration goes straight to the
    // end value.
    const double t = duration_ms_ == 0 ? 1.0 : static_cast<double>(now - start) / duration_ms_;
    // EaseExpOut reaches about 1.00002 just before t gets to 1, hence the cap.
    const double value = std::min(Ease(t), 1.0);
    return Apply(canvas, value) && value < 1.0;
}

double CAnimation::Ease(double t) const
{
    if (t >= 1.0)
        return 1.0;
    return curve_ ? curve_(t) : t;
}

bool CAnimation::Apply(CCanvas& canvas, double value)
{
    return ApplyInt(canvas, static_cast<int>(value * kEndValue));
}

bool CAnimation::ApplyInt(CCanvas&, int)
{
    return false;
}

} // namespace orvane::skin
