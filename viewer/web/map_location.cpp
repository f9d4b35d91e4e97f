/*
 * Turns the position in a picture's tags into text and hands it to the first map service found:
 * the device's own map program, then the desktop one, then a web page. The two LocateOnMap
 * functions are the entrances that talk to the user; the functions beneath them only answer true
 * or false. The item overload loads the tags and passes them to the other.
 */
#include "viewer/web/map_location.h"

#include "catalog/items/item.h"
#include "catalog/settings/settings_store.h"
#include "foundation/files/file_utils.h"
#include "foundation/settings/reg_key.h"
#include "platform/system/programs.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/window/window.h"
#include "skin/dialogs/message_box.h"
#include "viewer/string_ids.h"

namespace orvane::viewer {

using namespace imaging;
using namespace platform;
using foundation::CRegKey;

namespace {

constexpr std::size_t kMaxInstallPath = 256;
constexpr std::size_t kMaxBareAddress = 504;

// The sign comes from the reference tag alone: 33.9 with the negative reference gives -33.9, but
// 33.9 when the reference is missing or differs.
std::optional<double> ReadDegrees(const IImageMetadata& tags, ExifTag tag, ExifTag side,
                                  std::u16string_view negative)
{
    const std::optional<TagValue> degrees = tags.GetTag(tag);
    if (!degrees || !degrees->number)
        return std::nullopt;
    const std::optional<TagValue> reference = tags.GetTag(side);
    return reference && reference->text == negative ? -*degrees->number : *degrees->number;
}

std::u16string GetDeviceMapsPath()
{
    CRegKey key(u"Software\\Google\\GoogleMaps");
    key.Open();
    // The default path is only a guess at an installation; OpenMapLocation checks that the file
    // exists before using it.
    return key.GetString(u"InstallPath", kMaxInstallPath)
        .value_or(u"\\Program Files\\GoogleMaps\\GoogleMaps.exe");
}

bool StartDeviceMaps(std::u16string_view program, std::u16string_view position)
{
    // Looked up before the start, so that only a window which was already open is brought to the
    // front, not one the new process makes.
    const WindowHandle running = FindWindow(u"GoogleMapsMobile");
    if (CreateProcess(program, Format(u"-URL \"?action=locn&a=@latlon:%s\"", position)) != ErrorCode::Success)
        return false;
    if (running)
        SetForegroundWindow(running);
    return true;
}

bool OpenLocatePage(std::u16string_view position)
{
    CRegKey key(catalog::kSettingsKey);
    key.Open(u"Services");
    const std::u16string host = key.GetString(u"LocateHost").value_or(u"");
    // Without a configured host there is no page to open, and the caller gets false.
    return !host.empty() &&
           OpenUrlInBrowser(Format(u"%s/pocketpc/kinbook/locatemap.asp?q=@%s", host, position));
}

} // namespace

std::optional<std::u16string> FormatGpsPosition(const IImageMetadata& tags)
{
    const auto latitude = ReadDegrees(tags, ExifTag::GPSLatitude, ExifTag::GPSLatitudeRef, kGpsSouth);
    const auto longitude = ReadDegrees(tags, ExifTag::GPSLongitude, ExifTag::GPSLongitudeRef, kGpsWest);
    if (!latitude || !longitude)
        return std::nullopt;
    return Format(u"%f,%f", *latitude, *longitude);
}

bool OpenMapLocation(std::u16string_view position)
{
    // The first service present is the only one tried. If it fails to start, the result is false
    // and the later ones are not used.
    if (const std::u16string program = GetDeviceMapsPath(); foundation::PathExists(program))
        return StartDeviceMaps(program, position);
    if (HasProgram(DesktopProgram::Maps))
        return StartProgram(DesktopProgram::Maps, {"geo:" + ToUtf8(position)}) == ErrorCode::Success;
    return OpenLocatePage(position);
}

bool OpenUrlInBrowser(std::u16string_view address)
{
    const bool has_scheme = StartsWithNoCase(address, u"http:") || StartsWithNoCase(address, u"https:");
    // Only an address that lacks a scheme is cut: 504 characters and the seven of the prefix make
    // at most 511.
    const std::u16string whole = has_scheme ? std::u16string(address)
                                            : u"http://" + std::u16string(address.substr(0, kMaxBareAddress));
    return ShellExecute(whole) == ErrorCode::Success;
}

bool LocateOnMap(catalog::CItem& picture)
{
    MetadataPtr tags;
    // Tags that cannot be loaded get the same message as tags without a position.
    if (picture.LoadInfo(&tags) && tags)
        return LocateOnMap(*tags);
    skin::ShowMessageBoxById(IDS_APP_TITLE, IDS_NO_GPS_POSITION, skin::MB_OK | skin::MB_ICONASTERISK);
    return false;
}

bool LocateOnMap(const IImageMetadata& tags)
{
    const auto position = FormatGpsPosition(tags);
    if (position && OpenMapLocation(*position))
        return true;
    if (position)
        skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONEXCLAMATION, IDS_APP_TITLE, IDS_NO_MAP, *position);
    else
        skin::ShowMessageBoxById(IDS_APP_TITLE, IDS_NO_GPS_POSITION, skin::MB_OK | skin::MB_ICONASTERISK);
    return false;
}

} // namespace orvane::viewer
