/*
 * Loads and saves the slide show's settings and audio, and works out the effect and duration of a
 * transition. Each Serialize lists its values once, and the exchange's direction decides which way
 * they go. A Random setting has to pass through ChooseEffect before GetEffectDuration, which would
 * otherwise not know of a fade that takes longer.
 */
#include "viewer/slideshow/slide_settings.h"

#include "catalog/settings/record_exchange.h"
#include "platform/system/random.h"

namespace orvane::viewer {

using imaging::TransitionEffect;
using enum TransitionEffect;

namespace {

// Shared by the settings and the audio, so their value names must not clash.
constexpr std::u16string_view kSubkey = u"SlideShow";
// Milliseconds for one stage; a fade in two stages takes 600.
constexpr std::uint32_t kEffectMs = 300;

} // namespace

void SlideSettings::Serialize(catalog::Exchange exchange_direction)
{
    catalog::CRecordExchange exchange(kSubkey, exchange_direction);
    // The names identify the stored values, so changing one would leave what was saved under it
    // unread.
    exchange.Value(u"Effect", effect);
    exchange.Value(u"SilentMode", silent_mode);
    exchange.Value(u"SlideRepeat", repeat);
    exchange.Value(u"SlideInFullScreen", full_screen);
    exchange.Value(u"SlideDelay", delay_seconds);
    exchange.Value(u"SlideDirection", direction);
    exchange.Value(u"ShowTextAnnotation", show_notes);
}

void CSlideAudio::Serialize(catalog::Exchange direction)
{
    catalog::CRecordExchange exchange(kSubkey, direction);
    exchange.Value(u"SlideAudioFlags", flags);
    exchange.Value(u"SlideAudio", path);
}

TransitionEffect ChooseEffect(const SlideSettings& settings)
{
    const bool is_backward = settings.direction == SlideDirection::Backward;
    switch (settings.effect) {
    case MoveFromRight:
        // The motion is mirrored when the show runs backward. The stored setting keeps its one
        // direction, as the menu expects.
        return is_backward ? MoveFromLeft : MoveFromRight;
    case PushLeft:
        return is_backward ? PushRight : PushLeft;
    case UncoverLeft:
        return is_backward ? UncoverRight : UncoverLeft;
    case Random:
        // Gives 1 up to the value of FadeThroughBlack, so the order of the enum decides what can
        // be drawn: whatever lies beyond that effect never is.
        return static_cast<TransitionEffect>(1 + platform::Rand() * static_cast<int>(FadeThroughBlack) /
                                                     (platform::kRandMax + 1));
    default:
        return settings.effect;
    }
}

std::uint32_t GetEffectDuration(TransitionEffect effect)
{
    // These two fade out and then in.
    return effect == FadeThroughBlack || effect == FadeThroughWhite ? 2 * kEffectMs : kEffectMs;
}

} // namespace orvane::viewer
