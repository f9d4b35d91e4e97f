#pragma once

#include "platform/base/geometry.h"
#include "viewer/export/clip_result.h"

#include <string>

namespace orvane::catalog {
class CItem;
}

namespace orvane::viewer {

class IExportHost;

/// The factor that makes a picture of that size fit a contact's photo, without enlarging it.
double GetContactFitScale(Size size);

/// Asks which contact is meant, and gives it the clipped picture as its photo. Tells the user how it went;
/// true when it was saved.
bool SetPictureToContact(IExportHost& host, catalog::CItem& entry, const ClipResult& clip);

/// The home screen's picture for a screen of that size.
std::u16string GetWallpaperPath(Size screen);

/// Makes the clipped picture, faded as the clip says, the home screen's picture, and hands it to the
/// desktop. Tells the user how it went; true when it was set.
bool SetAsTodayWallpaper(IExportHost& host, catalog::CItem& entry, const ClipResult& clip);

/// Tells the home screen, and the desktop, that the file is its picture.
void RegisterTodayWallpaper(std::u16string_view path);

} // namespace orvane::viewer
