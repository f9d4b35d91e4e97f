/*
 * Implements the effects, each turning a percentage into one frame. Slides and rolling strips work
 * out their positions anew, staged effects draw just the stages added since the last step, and
 * fades blend the whole shared area. Effects that draw over the old picture have OnPrepare copy it
 * to the output first. CreateTransition picks the class for an effect number and swaps Random for
 * a concrete effect.
 */
#include "imaging/effects/transition.h"
#include "imaging/pixels/blit565.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

#include <utility>

namespace orvane::imaging {

namespace {

using enum TransitionEffect;

constexpr Point kLeft{-1, 0};
constexpr Point kRight{1, 0};
constexpr Point kUp{0, -1};
constexpr Point kDown{0, 1};

// Multiplies in 64 bits so that a large size cannot overflow, and rounds down: of 16 stages, 99
// percent gives 15, and it takes 100 to give 16.
constexpr int PartOf(int whole, int percent)
{
    return static_cast<int>(std::int64_t{whole} * std::clamp(percent, 0, 100) / 100);
}

/// The edge between the two pictures travels across the output, and one of them or both travel with it.
class CSlideTransition final : public CTransition {
public:
    // Relies on the numeric order of the effects: the Move group shifts just the new picture, Push
    // shifts both, and Uncover just the old one.
    explicit CSlideTransition(TransitionEffect effect)
        : old_moves_(effect >= PushLeft), new_moves_(effect < UncoverLeft), direction_(GetDirection(effect))
    {
    }

    bool Step(int percent) override
    {
        if (percent > 100)
            return false;
        const Rect whole = Rect::OfSize(GetSize());
        const int travel = direction_.x != 0 ? whole.Width() : whole.Height();
        const int moved = PartOf(travel, percent);
        // The new picture trails the old by the full travel: at 25 percent of 200 pixels leftward,
        // the old one starts at -50 and the new one at 150.
        const Point new_origin = Along(moved - travel);

        if (old_moves_)
            Copy(GetOld(), whole, Along(moved));
        if (new_moves_)
            Copy(GetNew(), whole, new_origin);
        else
            CopyInPlace(GetNew(), whole.Offset(new_origin));

        constexpr int kNearlyThere = 16;
        // When the old picture moves, the effect counts as complete 16 pixels before the end, so
        // 184 of 200 is enough; otherwise the full travel is needed.
        return moved + (old_moves_ ? kNearlyThere : 0) >= travel;
    }

private:
    static Point GetDirection(TransitionEffect effect)
    {
        constexpr Point kDirections[] = {
            kLeft, kRight, kUp,   kDown, // Move
            kLeft, kRight, kDown, kUp,   // Push
            kLeft, kRight, kUp,   kDown, // Uncover
        };
        // The table must follow the numbering of the effects: PushDown is 7 and MoveFromRight 1,
        // so it takes entry 6, which is down.
        return kDirections[static_cast<int>(effect) - static_cast<int>(MoveFromRight)];
    }

    void OnPrepare() override { PrepareCopy(); }
    Point Along(int distance) const { return {direction_.x * distance, direction_.y * distance}; }

    bool old_moves_;
    bool new_moves_;
    Point direction_;
};

/// An effect that uncovers the new picture in sixteen stages, each drawn once.
class CStagedTransition : public CTransition {
public:
    bool Step(int percent) override
    {
        const int stage = PartOf(kStages, percent);
        // A step may jump over stages: going from 10 to 30 percent moves the stage from 1 to 4,
        // and one call draws the range from 1 up to, but not including, 4. Repeated or smaller
        // percentages draw nothing.
        if (stage > stage_)
            DrawStages(std::exchange(stage_, stage), stage);
        return stage_ == kStages;
    }

protected:
    static constexpr int kStages = 16;

    virtual void DrawStages(int from, int to) = 0;

private:
    void OnPrepare() override
    {
        PrepareCopy();
        stage_ = 0;
    }

    int stage_ = 0;
};

/// Each stage opens one more line of every band.
class CBlindsTransition final : public CStagedTransition {
public:
    explicit CBlindsTransition(TransitionEffect effect) : vertical_(effect == BlindVertical) {}

private:
    void DrawStages(int from, int to) override
    {
        const auto [width, height] = GetSize();
        // A band has as many lines as there are stages, so a stage is one line. Horizontal bands
        // open upward from the bottom: with height 100, the range 1 to 4 covers rows 96 to 98 of
        // the first band. Copy clips a last band that crosses the edge.
        for (int band = 0; band < (vertical_ ? width : height); band += kStages) {
            CopyInPlace(GetNew(), vertical_ ? Rect{band + from, 0, band + to, height}
                                            : Rect{0, height - band - to, width, height - band - from});
        }
    }

    bool vertical_;
};

class CDissolveTransition final : public CStagedTransition {
private:
    static constexpr int kBlockSize = 8;
    static constexpr int kBlocksPerStage = 128;

    void DrawStages(int from, int to) override
    {
        const auto [width, height] = GetSize();
        // Random blocks can hit one place twice and miss another, so the last stage copies the
        // whole picture.
        if (to == kStages)
            return CopyInPlace(GetNew(), {0, 0, width, height});

        // A picture smaller than a block is one block.
        const int columns = std::max(width / kBlockSize, 1);
        const int rows = std::max(height / kBlockSize, 1);
        platform::SeedRand(platform::GetTickCount());
        for (int count = (to - from) * kBlocksPerStage; count > 0; --count) {
            const int left = platform::Rand() % columns * kBlockSize;
            const int bottom = height - platform::Rand() % rows * kBlockSize;
            CopyInPlace(GetNew(), {left, bottom - kBlockSize, left + kBlockSize, bottom});
        }
    }
};

/// Pairs of strips, counted from the bottom, slide in from opposite sides.
class CRollingTransition final : public CTransition {
public:
    bool Step(int percent) override
    {
        constexpr int kStripHeight = 16;
        const auto [width, height] = GetSize();
        // The distance each strip still has to go: 150 at 25 percent of width 200, which puts even
        // strips at -150 and odd ones at 150.
        const int missing = width - PartOf(width, percent);
        const int strips = height / (2 * kStripHeight) * 2;
        for (int strip = 0; strip < strips; ++strip) {
            const int top = height - (strip + 1) * kStripHeight;
            Copy(GetNew(), Rect::At({0, top}, {width, kStripHeight}),
                 {strip % 2 == 0 ? -missing : missing, top});
        }
        return missing == 0;
    }

private:
    void OnPrepare() override { PrepareCopy(); }
};

/// Stops just short of the new picture, which the viewer draws when the animation ends.
class CFadeTransition final : public CTransition {
public:
    bool Step(int percent) override
    {
        constexpr int kMaxPercent = 97;
        Blend565(GetOutput().As<Pixel565>(), GetNew().As<const Pixel565>(), GetOld().As<const Pixel565>(),
                 MakeAlphaTables(std::min(percent, kMaxPercent)), GetBlendSize());
        return false;
    }
};

class CFadeThroughTransition final : public CTransition {
public:
    explicit CFadeThroughTransition(TransitionEffect effect)
        : color_(effect == FadeThroughWhite ? Rgb(255, 255, 255) : Rgb(0, 0, 0))
    {
    }

    bool Step(int percent) override
    {
        constexpr int kMiddle = 50;
        // Each half is stretched to a scale of 100: step 20 passes 60 for the old picture, step 75
        // passes 50 for the new. The first step between the middle and 100 fills in the plain
        // colour whatever its percentage, so steps 48, 60 and 75 show old, colour and new. From
        // 100 on, the new picture is copied, not blended.
        if (percent >= 100)
            CopyInPlace(GetNew(), Rect::OfSize(GetSize()));
        else if (percent <= kMiddle)
            BlendWithColor(GetOld(), (kMiddle - percent) * 2);
        else if (!std::exchange(color_shown_, true))
            FillRect565(GetOutput().As<Pixel565>(), color_, GetBlendSize());
        else
            BlendWithColor(GetNew(), (percent - kMiddle) * 2);
        return percent >= 100;
    }

private:
    void OnPrepare() override { color_shown_ = false; }

    void BlendWithColor(Picture picture, int percent)
    {
        BlendColor565(GetOutput().As<Pixel565>(), picture.As<const Pixel565>(), To565(color_),
                      MakeAlphaTables(percent), GetBlendSize());
    }

    ColorRef color_;

    /// However few frames there are, one of them is the plain colour.
    bool color_shown_ = false;
};

TransitionEffect PickRandomEffect()
{
    platform::SeedRand(platform::GetTickCount());
    // Maps random numbers from 0 up to 1 to 18, which leaves out None and Random, so
    // CreateTransition does not call itself a second time.
    return static_cast<TransitionEffect>(platform::Rand() % static_cast<int>(FadeThroughBlack) + 1);
}

} // namespace

std::unique_ptr<CTransition> CreateTransition(TransitionEffect effect)
{
    if (effect >= MoveFromRight && effect <= UncoverDown)
        return std::make_unique<CSlideTransition>(effect);
    switch (effect) {
    case BlindVertical:
    case BlindHorizontal:
        return std::make_unique<CBlindsTransition>(effect);
    case Rolling:
        return std::make_unique<CRollingTransition>();
    case Dissolve:
        return std::make_unique<CDissolveTransition>();
    case FadeSmoothly:
        return std::make_unique<CFadeTransition>();
    case FadeThroughBlack:
    case FadeThroughWhite:
        return std::make_unique<CFadeThroughTransition>(effect);
    case Random:
        return CreateTransition(PickRandomEffect());
    default:
        return nullptr;
    }
}

} // namespace orvane::imaging
