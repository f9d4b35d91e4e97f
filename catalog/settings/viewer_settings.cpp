/*
 * Exchanges the viewer's settings with the registry and derives image loading flags and a
 * picture's rotation from them. A save is skipped when the record equals the one last exchanged,
 * which a static copy remembers. A rotation stored for a picture goes before the default from the
 * settings.
 */
#include "catalog/settings/viewer_settings.h"

#include "catalog/records/picture_record.h"
#include "catalog/settings/record_exchange.h"
#include "platform/window/metrics.h"

namespace orvane::catalog {

namespace {

constexpr int kFullTurn = 360;
constexpr int kTurnLeft = 90;
constexpr int kTurnRight = 270;

void ExchangeValues(ViewerSettings& settings, Exchange direction)
{
    CRecordExchange exchange(u"Viewer", direction);
    exchange.Value(u"VFlags", settings.flags);
    exchange.Value(u"GammaCorrection", settings.gamma_correction);
    exchange.Value(u"RotationMode", settings.rotation_mode);
    exchange.Value(u"ZoomMode", settings.zoom_mode);
    exchange.Value(u"BkgColor", settings.bkg_color);
    exchange.Value(u"Transparency", settings.transparency);
    exchange.Value(u"GifAnimationMode", settings.gif_animation_mode);
}

int GetDefaultRotation(RotationMode mode)
{
    // The screen is a window that can be resized, so its shape is asked for every time.
    const Size screen = platform::GetScreenSize();
    // On a square screen the automatic modes give no turn; the two fixed modes below turn
    // regardless.
    const bool is_square = screen.width == screen.height;
    switch (mode) {
    case RotationMode::AutoLandscapeLeft:
        return is_square ? 0 : ViewState::kAutoLandscapeLeft;
    case RotationMode::AutoLandscapeRight:
        return is_square ? 0 : ViewState::kAutoLandscapeRight;
    case RotationMode::AlwaysLandscapeLeft:
        return kTurnLeft;
    case RotationMode::AlwaysLandscapeRight:
        return kTurnRight;
    default:
        return 0;
    }
}

} // namespace

bool ExchangeViewerSettings(ViewerSettings& settings, Exchange direction)
{
    static ViewerSettings saved;
    // Starts from the defaults, so that values missing in the registry do not keep what the object
    // held before.
    if (direction == Exchange::Load)
        settings = {};
    else if (settings == saved)
        return false;
    ExchangeValues(settings, direction);
    saved = settings;
    return true;
}

// Leaves the static copy alone, so reading the settings here does not affect whether a later save
// is written.
ViewerSettings LoadViewerSettings()
{
    ViewerSettings settings;
    ExchangeValues(settings, Exchange::Load);
    return settings;
}

imaging::ImageLoadFlags GetQualityFlags(ViewerFlags settings)
{
    using enum imaging::ImageLoadFlag;
    imaging::ImageLoadFlags flags;
    flags.Set(KeepFaxSize, settings.Has(ViewerFlag::DontReduceFaxes));
    flags.Set({HighQuality, Keep24Bits}, settings.Has(ViewerFlag::BestQualityShrink));
    flags.Set(ReduceTo65536, settings.Has(ViewerFlag::Dither));
    return flags;
}

int GetViewRotation(const ViewerSettings& settings, int stored_rotation)
{
    if (stored_rotation == ViewState::kUnsetRotation)
        return GetDefaultRotation(settings.rotation_mode);
    // These markers are not angles, so they are returned before the remainder below could change
    // them.
    if (stored_rotation == ViewState::kAutoLandscapeLeft || stored_rotation == ViewState::kAutoLandscapeRight)
        return stored_rotation;
    // The remainder of a negative number is negative, hence the addition: -90 gives 270. The
    // second remainder is for the rest: 450 leaves 90, the addition makes it 450 again, and it
    // ends as 90.
    return (stored_rotation % kFullTurn + kFullTurn) % kFullTurn;
}

} // namespace orvane::catalog
