/*
 * Checks that browser, viewer and save settings survive the trip through the registry, that a
 * stored rotation outranks the rotation mode, and that camera folders keep their numbers. The
 * exchange calls take no device, so a test creates one before it touches settings, registry or
 * folders. Most expectations look at the struct or returned value and at the raw registry value
 * behind it.
 */
#include "catalog/settings/camera_folders.h"
#include "catalog/settings/save_options.h"
#include "catalog/settings/viewer_settings.h"
#include "platform/system/registry.h"
#include "tests/catalog/catalog_test.h"

namespace orvane::test {
namespace {

using namespace platform;

constexpr RegRoot kMachine = RegRoot::LocalMachine;
constexpr std::u16string_view kBrowserKey = u"Software\\TALVO\\Orvane\\Browser";
constexpr std::u16string_view kViewerKey = u"Software\\TALVO\\Orvane\\Viewer";

TEST(BrowserSettings, AreWrittenOnlyWhenTheyChangeAndComeBack)
{
    TestDevice device;
    BrowserSettings settings;
    // The budget of 200 below is expected for this amount. The second object gets the same 1000,
    // so that the two can differ only in what the registry failed to bring back.
    settings.available_memory = 1000;
    ExchangeBrowserSettings(settings, Exchange::Load);
    EXPECT_EQ(settings.flags.ToBits(), 0x8E11DU);
    EXPECT_EQ(settings.GetThumbnailBudget(), 200U);
    // Save returns whether it wrote. Nothing has changed since the load, so not even the key may
    // come into being.
    EXPECT_FALSE(ExchangeBrowserSettings(settings, Exchange::Save));
    EXPECT_FALSE(RegOpenKey(kMachine, kBrowserKey));

    settings.SetSortOrder({SortKey::Size, true});
    settings.flash_card_dir = u"\\Card";
    EXPECT_TRUE(ExchangeBrowserSettings(settings, Exchange::Save));
    EXPECT_FALSE(ExchangeBrowserSettings(settings, Exchange::Save));
    // Only the sort order and the card folder were changed, yet eleven values must exist: a save
    // is not limited to the settings that differ.
    EXPECT_EQ(RegEnumValues(*RegOpenKey(kMachine, kBrowserKey)).size(), 11U);
    EXPECT_EQ(RegistryGetDword(kMachine, kBrowserKey, u"ShowFlags"), 0xE702U);

    device.Restart();
    BrowserSettings loaded;
    loaded.available_memory = 1000;
    ExchangeBrowserSettings(loaded, Exchange::Load);
    EXPECT_EQ(loaded, settings);
}

TEST(BrowserSettings, IgnoreValuesThatDoNotFit)
{
    const TestDevice device;
    const std::uint8_t two_bytes[] = {1, 0};
    // Two bytes cannot fill a DWORD, so 300 must stand instead of a 1 read from them.
    RegSetValue(*RegCreateKey(kMachine, kBrowserKey), u"ThumbCachingTimeout", RegValue::Binary(two_bytes));
    // A string that is too long is dropped whole: the result is empty, not a shortened path.
    RegistrySetString(kMachine, kBrowserKey, u"FlashCardDir", std::u16string(260, u'x'));
    // A value that fits must still arrive beside the two that do not.
    RegistrySetDword(kMachine, kBrowserKey, u"AskToAssociate", 0);

    BrowserSettings settings;
    ExchangeBrowserSettings(settings, Exchange::Load);
    EXPECT_EQ(settings.thumb_caching_timeout, 300U);
    EXPECT_THAT(settings.flash_card_dir, IsEmpty());
    EXPECT_FALSE(settings.ask_associations);
}

TEST(ViewerSettings, AndSaveOptionsUseTheirOwnKeys)
{
    const TestDevice device;
    RegistrySetDword(kMachine, kViewerKey, u"ZoomMode", 2);
    RegistrySetDword(kMachine, u"Software\\TALVO\\Orvane\\Options", u"JpegQuality", 70);
    EXPECT_EQ(LoadSaveOptions().jpeg_quality, 70U);
    EXPECT_EQ(LoadSaveOptions().save_flags.ToBits(), 0xC00U);

    ViewerSettings settings;
    ExchangeViewerSettings(settings, Exchange::Load);
    EXPECT_EQ(settings.zoom_mode, ZoomMode::ActualSize);
    // A value that came from the registry is no change, so saving straight after loading writes
    // nothing.
    EXPECT_FALSE(ExchangeViewerSettings(settings, Exchange::Save));
    settings.flags.Set(ViewerFlag::Dither);
    EXPECT_TRUE(ExchangeViewerSettings(settings, Exchange::Save));
    EXPECT_EQ(RegistryGetDword(kMachine, kViewerKey, u"VFlags"), 0x74U);
}

TEST(GetViewRotation, PrefersTheStoredRotationToTheMode)
{
    using enum RotationMode;
    // A stored -3 leaves the choice to the mode; the other stored values win, even over
    // DoNotRotate. Angles are brought into the range from 0 up to 360, so -450 + 720 gives 270,
    // but -2 comes back as it is and is therefore no angle. On the square screen the automatic
    // mode gives 0, while AlwaysLandscapeRight still turns.
    const struct {
        Size screen;
        RotationMode mode;
        int stored;
        int shown;
    } cases[] = {
        {{240, 320}, AutoLandscapeLeft, -3, -1},     {{240, 320}, AutoLandscapeRight, -3, -2},
        {{480, 480}, AutoLandscapeLeft, -3, 0},      {{240, 320}, AlwaysLandscapeLeft, -3, 90},
        {{480, 480}, AlwaysLandscapeRight, -3, 270}, {{240, 320}, DoNotRotate, -3, 0},
        {{480, 480}, DoNotRotate, -2, -2},           {{240, 320}, AlwaysLandscapeLeft, -90, 270},
        {{240, 320}, DoNotRotate, -450, 270},
    };
    for (const auto& c : cases) {
        // GetViewRotation is not given the screen size and takes it from the current device, hence
        // a new device for each case.
        const ScriptedDevice device(c.screen);
        ViewerSettings settings;
        settings.rotation_mode = c.mode;
        EXPECT_EQ(GetViewRotation(settings, c.stored), c.shown)
            << static_cast<int>(c.mode) << ' ' << c.stored;
    }
}

TEST(CameraFolders, AreNumberedWithoutGapsAndThenKept)
{
    TestDevice device;
    // Card A has no DCIM folder yet and must not use up a number, so B becomes folder 0.
    device.AddCard(u"A");
    EXPECT_EQ(GetCameraFolder(0), std::nullopt);

    device.MakeFolder(device.AddCard(u"B") + u"\\DCIM");
    device.MakeFolder(u"\\Shots");
    RegistrySetString(kMachine, u"System\\Pictures\\Camera\\OEM\\PictureLocation", u"External", u"\\Shots\\");
    EXPECT_EQ(GetCameraFolder(0), u"\\B\\DCIM");
    EXPECT_EQ(GetCameraFolder(1), u"\\Shots");
    EXPECT_EQ(GetCameraFolder(2), std::nullopt);

    // A now qualifies as well, but number 0 stays with B, because the choice was written to the
    // registry, under Browser1 for number 0.
    device.MakeFolder(u"\\A\\DCIM");
    EXPECT_EQ(GetCameraFolder(0), u"\\B\\DCIM");
    EXPECT_EQ(RegistryGetString(kMachine, u"Software\\TALVO\\Orvane\\Browser1", u"CameraDir"), u"\\B\\DCIM");
}

} // namespace
} // namespace orvane::test
