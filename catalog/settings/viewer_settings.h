#pragma once

#include "catalog/records/text_note_style.h"
#include "catalog/settings/settings_store.h"
#include "imaging/formats/load_options.h"
#include "platform/base/color.h"
#include "platform/base/flags.h"

#include <cstdint>

namespace orvane::catalog {

/// The bits of the value "VFlags". Those without a name here are carried and written back.
enum class ViewerFlag : std::uint32_t {
    Dither = 0x4, ///< To 16 bits per pixel.
    LoadFullImage = 0x8,
    DontReduceFaxes = 0x10,
    BestQualityShrink = 0x20,
    EnlargeSmallImages = 0x100,
};
using ViewerFlags = Flags<ViewerFlag>;

/// How a picture without a stored rotation is shown.
enum class RotationMode : std::uint32_t {
    AutoLandscapeLeft = 0,
    AutoLandscapeRight = 1,
    DoNotRotate = 2,
    AlwaysLandscapeLeft = 3,
    AlwaysLandscapeRight = 4,
};

/// How a picture without a stored zoom is shown.
enum class ZoomMode : std::uint32_t { FitDisplay = 0, FillDisplay = 1, ActualSize = 2 };

/// The record behind the registry key "Viewer".
struct ViewerSettings {
    TextNoteStyle text_note_style{{}, 560, 8, 1, Rgb(0, 0, 0), Rgb(255, 255, 255)}; ///< Not stored.
    ColorRef bkg_color = 0; ///< Shows through transparent pictures.
    ViewerFlags flags = ViewerFlags::FromBits(0x70);
    std::uint32_t transparency = 50;
    std::uint32_t gamma_correction = 18;
    RotationMode rotation_mode = RotationMode::DoNotRotate;
    ZoomMode zoom_mode = ZoomMode::FitDisplay;
    std::uint32_t gif_animation_mode = 0;

    friend bool operator==(const ViewerSettings&, const ViewerSettings&) = default;
};

/// Loads the defaults and then what the registry has, answering true; or writes the record when it differs
/// from the one last loaded or written, answering whether it did.
bool ExchangeViewerSettings(ViewerSettings& settings, Exchange direction);

/// The settings as the registry has them, for code that cannot reach the browser's.
ViewerSettings LoadViewerSettings();

/// What the settings ask of every decode for the viewer, whatever its size.
imaging::ImageLoadFlags GetQualityFlags(ViewerFlags settings);

/// The rotation to show a picture with: 0 to 359 degrees, or one of the two automatic ones of `ViewState`.
int GetViewRotation(const ViewerSettings& settings, int stored_rotation);

} // namespace orvane::catalog
