#pragma once

#include <cstdint>

namespace orvane::skin {

class CCanvas;
class CControl;

/// What `CSkinWindow::RunAnimation` runs.
class IFrameCallback {
public:
    /// Draws one frame; true asks for another. The times are tick counts.
    virtual bool Step(CCanvas& canvas, std::uint32_t now, std::uint32_t start) = 0;

protected:
    ~IFrameCallback() = default;
};

/// Each takes a time from 0 to 1 to a value from 0 to 1.
using EasingCurve = double (*)(double t);
double EaseQuadIn(double t);
double EaseQuadOut(double t);
double EaseQuadInOut(double t);
double EaseQuadOutIn(double t);
double EaseExpOut(double t);

/// Turns the time since its start into an eased value, for a subclass to draw. However late the frames come,
/// the last one is drawn with the end value.
class CAnimation : public IFrameCallback {
public:
    /// What `ApplyInt` gets for the last frame.
    static constexpr int kEndValue = 10000;

    /// Linear without a curve. The target, which may be null, is told when the animation is destroyed.
    CAnimation(CControl* target, std::uint32_t duration_ms, EasingCurve curve = nullptr);
    CAnimation(const CAnimation&) = delete;
    CAnimation& operator=(const CAnimation&) = delete;
    virtual ~CAnimation();

    int GetId() const { return id_; }
    std::uint32_t GetDuration() const { return duration_ms_; }

    bool Step(CCanvas& canvas, std::uint32_t now, std::uint32_t start) override;
    virtual double Ease(double t) const;

protected:
    /// A subclass draws in one of these two, and answers false to stop early.
    virtual bool Apply(CCanvas& canvas, double value);
    virtual bool ApplyInt(CCanvas& canvas, int value);

private:
    int id_;
    std::uint32_t duration_ms_;
    EasingCurve curve_;
    CControl* target_;
};

} // namespace orvane::skin
