#pragma once

#include "browser/command_ids.h"
#include "browser/window/browser_window.h"
#include "tests/support/catalog/record_files.h"
#include "tests/support/skin/skinned_device.h"

#include <initializer_list>
#include <optional>

namespace orvane::test {

inline constexpr ColorRef kRed = Rgb(220, 30, 30);
inline constexpr ColorRef kGreen = Rgb(30, 200, 30);
inline constexpr ColorRef kBlue = Rgb(30, 30, 220);
inline constexpr ColorRef kYellow = Rgb(230, 220, 30);

/// Whether two colours are one, but for JPEG and the 16-bit screen.
bool IsNear(ColorRef a, ColorRef b);

/// The whole program on a scripted device, used as its user would:
///
///     Journey orvane;
///     orvane.AddPhoto(u"\\My Documents\\beach.jpg", kRed);
///     orvane.Launch();
///     orvane.OpenEntry(u"My Documents");
///     orvane.ChooseFromEntryMenu(u"beach", {u"Edit", u"Reset Item"});
///     orvane.TapText(u"Yes");
///
/// An entry is named as its row shows it, or with its extension. A step that cannot be taken fails the test.
class Journey : public ScriptedDevice {
public:
    using Texts = std::initializer_list<std::u16string_view>;

    using ScriptedDevice::ScriptedDevice;
    ~Journey();

    /// A picture of one colour, in the format of its extension. Each is newer than the one before, so a list
    /// in its default order shows them as they were added.
    void AddPhoto(std::u16string_view path, ColorRef color = kRed, Size size = {640, 480});
    /// Real photographs, for looking at screens.
    void AddRealPhotos(std::u16string_view folder);

    /// Starts the program, and waits for its thumbnails.
    void Launch(std::u16string_view command_line = {});
    /// Closes the program, restarts the device and launches again.
    void Relaunch(std::u16string_view command_line = {});
    /// None while the program runs.
    std::optional<int> GetExitStatus() const { return exit_status_; }

    /// Of the program that runs.
    browser::CBrowserWnd& GetBrowser();
    bool IsBrowserShown();
    /// Until the loader is idle and what it has posted is handled.
    void WaitForLoader();

    /// The displayed control with that id and class, which must exist.
    template <typename Control = skin::CControl>
    Control& Get(int id)
    {
        return dynamic_cast<Control&>(Require(id));
    }
    void TapControl(int id) { Tap(CenterOf(id)); }
    /// A tab of the menu bar, by its command.
    void TapTab(int command);

    /// What the title bar says.
    std::u16string GetPlace();
    std::vector<std::u16string> GetEntries();
    /// Empty without a selection.
    std::u16string GetSelectedEntry();
    /// Scrolls the entry into view.
    Rect GetEntryRect(std::u16string_view name, skin::ItemPart part = skin::ItemPart::Whole);
    ColorRef GetThumbnailColor(std::u16string_view name);
    /// Taps a tile, folder, album or picture, and waits for the loader.
    void OpenEntry(std::u16string_view name);
    void HoldEntry(std::u16string_view name);
    /// Enters check-box mode and checks them.
    void CheckEntries(Texts names);

    /// The rows of the popup menu that is open.
    std::vector<std::u16string> GetMenuRows();
    /// Taps one row of the open menu after another: submenus, and then a command.
    void Choose(Texts rows);
    void ChooseFromMainMenu(Texts rows);
    void ChooseFromEntryMenu(std::u16string_view name, Texts rows);
    void ChooseFromActionsMenu(Texts rows);

private:
    skin::CControl& Require(int id);

    std::optional<int> exit_status_;
    int photos_added_ = 0;
};

} // namespace orvane::test
