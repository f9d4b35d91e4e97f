#pragma once

#include "catalog/settings/settings_store.h"
#include "imaging/effects/transition.h"

#include <string>

namespace orvane::viewer {

enum class SlideDirection : std::uint32_t { Forward = 0, Backward = 1, Random = 2 };

/// The record behind the registry key "SlideShow".
struct SlideSettings {
    bool repeat = false;
    std::uint32_t full_screen = 1; ///< Only stored.
    bool show_notes = false;
    std::uint32_t silent_mode = 0; ///< Only stored.
    imaging::TransitionEffect effect = imaging::TransitionEffect::FadeSmoothly;
    std::uint32_t delay_seconds = 3;
    SlideDirection direction = SlideDirection::Forward;

    void Serialize(catalog::Exchange exchange_direction);

    friend bool operator==(const SlideSettings&, const SlideSettings&) = default;
};

/// The sound of a slide show, in the same key. Nothing plays it.
struct CSlideAudio {
    std::u16string path;
    std::uint32_t flags = 0;

    void Serialize(catalog::Exchange direction);
};

/// The effect of one slide: a random one is drawn, and going backward turns those that move around.
imaging::TransitionEffect ChooseEffect(const SlideSettings& settings);
std::uint32_t GetEffectDuration(imaging::TransitionEffect effect);

} // namespace orvane::viewer
