// The pictures that the clip dialog makes: a contact's photo and the home screen's background.

#include "viewer/tools/picture_targets.h"

#include "catalog/items/item.h"
#include "foundation/device/os_version.h"
#include "foundation/device/screen_utils.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "foundation/settings/language.h"
#include "foundation/settings/reg_key.h"
#include "platform/dialogs/contact_chooser.h"
#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"
#include "platform/system/programs.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/window/metrics.h"
#include "platform/window/screen.h"
#include "skin/dialogs/message_box.h"
#include "skin/string_ids.h"
#include "skin/window/skin_window.h"
#include "viewer/export/picture_export.h"
#include "viewer/string_ids.h"
#include "viewer/tools/string_ids.h"

#include <cmath>

namespace orvane::viewer {

using namespace imaging;

namespace {

// The photo has to fit into this box but is not brought up to it: a clip of 36 x 48 keeps its
// size.
constexpr Size kContactPhoto{72, 96};
constexpr int kContactQuality = 90;
constexpr int kWallpaperQuality = 95;
constexpr std::u16string_view kContactFile = u"\\TQZTmp.jpg";

constexpr std::u16string_view kTodayKey = u"Software\\Microsoft\\Today";
constexpr std::uint32_t kHighDpi = 192;
constexpr std::uint32_t kNormalDpi = 96;

/// The clip as the user saw it, turned, in pixels of the picture's file.
Size GetShownClipSize(catalog::CItem& entry, const ClipResult& clip)
{
    // If the decoded picture was 800 wide and the file is 3200, the factor is 4, and a 300 x 400
    // clip counts as 1200 x 1600, or 1600 x 1200 after a quarter turn. The width alone sets the
    // factor, so both are taken to have the same shape. Without known dimensions the factor is 1.
    const Size source = entry.GetDimensions().value_or(clip.picture);
    const double to_source =
        clip.picture.width > 0 ? static_cast<double>(source.width) / clip.picture.width : 1.0;
    Size size{static_cast<int>(std::lround(clip.clip.Width() * to_source)),
              static_cast<int>(std::lround(clip.clip.Height() * to_source))};
    // A quarter turn leaves a remainder for negative angles too, as -90 % 180 is -90.
    return clip.rotation % 180 == 0 ? size : size.Transposed();
}

Result<std::vector<std::uint8_t>, ImageResult> MakeContactPhoto(IExportHost& host, catalog::CItem& entry,
                                                                const ClipResult& clip)
{
    const Size shown = GetShownClipSize(entry, clip);
    if (shown.IsEmpty())
        return IMGERR_NO_IMAGE;
    const double scale = GetContactFitScale(shown);
    ClipResult photo = clip;
    // The target is the clip itself, scaled, so its shape is kept. The bound of 1 matters for thin
    // strips: 2000 x 10 gets a scale of 0.036, and its height of 0.36 would round to 0.
    photo.target = {std::max(1, static_cast<int>(std::lround(shown.width * scale))),
                    std::max(1, static_cast<int>(std::lround(shown.height * scale)))};
    photo.transparency = ClipResult::kNoTransparency;

    CPictureExport picture(&host);
    picture.OpenProgress(entry.GetName());
    picture.SetJpegQuality(kContactQuality);
    if (const ImageResult result = picture.RenderForSize(entry, photo); result != IMG_OK)
        return result;
    // The photo takes a detour through a file, because the export saves to a path while the
    // contact needs bytes. A leftover of the same name is removed first.
    platform::DeleteFile(kContactFile);
    if (const ImageResult result = picture.SaveSafely(kContactFile); result != IMG_OK)
        return result;
    const auto bytes = foundation::ReadWholeFile(kContactFile);
    // The deletion comes before the test, so it is also done when the file could not be read.
    platform::DeleteFile(kContactFile);
    if (!bytes)
        return IMGERR_STREAM;
    const auto view = platform::AsBytes(*bytes);
    return std::vector<std::uint8_t>(view.begin(), view.end());
}

void Tell(int text_id, skin::MessageBoxFlags icon)
{
    skin::ShowMessageBoxById(IDS_APP_TITLE, text_id, skin::MB_OK | icon);
}

} // namespace

double GetContactFitScale(Size size)
{
    if (size.IsEmpty())
        return 1.0;
    // For 144 x 96 this is min(0.5, 1, 1) = 0.5, which gives 72 x 48. The last 1.0 is what
    // prevents enlarging.
    return std::min({static_cast<double>(kContactPhoto.width) / size.width,
                     static_cast<double>(kContactPhoto.height) / size.height, 1.0});
}

bool SetPictureToContact(IExportHost& host, catalog::CItem& entry, const ClipResult& clip)
{
    // This comes before the chooser, so that nobody is asked for a contact when there is no
    // picture to give.
    if (!catalog::LockItemPicture(entry).ImageWithPixels()) {
        platform::MessageBeep(skin::MB_ICONHAND);
        return false;
    }
    const platform::ContactChooserTexts texts{foundation::LoadResString(IDS_CHOOSE_CONTACT),
                                              foundation::LoadResString(skin::IDS_OK),
                                              foundation::LoadResString(skin::IDS_CANCEL)};
    const skin::CControl* const view = skin::GetActiveView();
    const std::optional<platform::Contact> contact = platform::ChooseContact(
        view && view->GetWindow() ? view->GetWindow()->GetHandle() : platform::WindowHandle{}, texts);
    // Without a contact nothing is rendered, and the user gets the same message as after a failed
    // save.
    bool saved = false;
    if (contact) {
        const auto photo = MakeContactPhoto(host, entry, clip);
        saved = photo && platform::SetContactPhoto(*contact, *photo) == ErrorCode::Success;
    }
    Tell(saved ? IDS_CONTACT_SAVED : IDS_CONTACT_NOT_SAVED,
         saved ? skin::MB_ICONASTERISK : skin::MB_ICONHAND);
    return saved;
}

// Below major version 5 the name is fixed and the size plays no part. From 5 on the size is in the
// name, so 480 x 800 gives stwater_480_800.jpg and the same screen turned gives
// stwater_800_480.jpg.
std::u16string GetWallpaperPath(Size screen)
{
    const platform::OsVersion version = foundation::GetOsVersion();
    if (version.major < 4)
        return foundation::IsNewerOs() ? u"\\Windows\\stwater.jpg" : u"\\Windows\\tdycust.jpg";
    if (version.major == 4)
        return u"\\Windows\\stwater.jpg";
    return platform::Format(u"\\Windows\\stwater_%d_%d.jpg", screen.width, screen.height);
}

bool SetAsTodayWallpaper(IExportHost& host, catalog::CItem& entry, const ClipResult& clip)
{
    const foundation::CWaitCursor wait_cursor;
    const Size screen = platform::GetScreenSize();
    const std::u16string path = GetWallpaperPath(screen);

    CPictureExport picture(&host);
    picture.SetJpegQuality(kWallpaperQuality);
    // The file is written only after a good render. A failure is reported here and a success by
    // `RegisterTodayWallpaper`, so the user gets one message.
    const bool is_set = picture.RenderForSize(entry, clip) == IMG_OK && picture.SaveSafely(path) == IMG_OK;
    if (!is_set) {
        Tell(IDS_WALLPAPER_NOT_SET, skin::MB_ICONHAND);
        return false;
    }
    // The other orientation has a file of its own, which this picture serves until there is one.
    if (foundation::IsCe5OrLater() && screen.width != screen.height &&
        !foundation::PathExists(u"\\Windows\\stwater.jpg"))
        platform::CopyFile(path, GetWallpaperPath(screen.Transposed()), platform::IfExists::Fail);
    RegisterTodayWallpaper(path);
    return true;
}

void RegisterTodayWallpaper(std::u16string_view path)
{
    const platform::OsVersion version = foundation::GetOsVersion();
    foundation::CRegKey today(kTodayKey, platform::RegRoot::CurrentUser);
    if (today.Open(foundation::RegAccess::Write)) {
        // These older systems get the file's name and full path in the key; the other branch
        // writes no path.
        if (version.major < 4 && !foundation::IsNewerOs()) {
            today.SetString(u"Wall", u"Wallpaper");
            today.SetString(u"Watermark", foundation::GetFileNamePart(path));
            today.SetString(u"WallFile", path);
        } else {
            if (version.major < 5) {
                // The picture moves to a fixed name with its bytes unchanged, in spite of the gif
                // extension. The former file is deleted first to free that name.
                platform::DeleteFile(u"\\Windows\\stwater.gif");
                platform::MoveFile(path, u"\\Windows\\stwater.gif");
            }
            // Only the other branch writes this value, so one left in the key is removed.
            today.DeleteValue(u"Watermark");
            // For the DPI value below, a high-resolution screen on version 5 or later writes 192
            // each time. Another screen writes 96 only where the value is missing, so an existing
            // one is kept.
            today.SetDword(u"UseStartImage", 1);
            if (version.major >= 5 && (foundation::IsHighResolution() || !today.HasValue(u"DPI")))
                today.SetDword(u"DPI", foundation::IsHighResolution() ? kHighDpi : kNormalDpi);
            today.SetString(u"Wall", u"Custom Wallpaper");
        }
    }
    // The desktop may have no such program, and the home screen has its picture all the same.
    platform::SetDesktopWallpaper(path);
    Tell(IDS_WALLPAPER_SET, skin::MB_ICONASTERISK);
}

} // namespace orvane::viewer
