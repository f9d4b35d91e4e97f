/*
 * Drives the whole program the way a user would and reads back what it shows. Launch starts
 * WinMain on the scripted device; after that, steps look up an entry, tab or menu row by name or
 * command, work out its rectangle and tap it there. Steps that can set the loader working end in
 * WaitForLoader, so that the next step meets a settled screen. A lookup that finds nothing throws,
 * in several cases with the texts on the screen in the message. Menu steps depend on the one
 * before having opened a menu.
 */
#include "tests/support/browser/journey.h"

#include "browser/program.h"
#include "catalog/names.h"
#include "platform/text/convert.h"
#include "sharing/obex/device_enum.h"
#include "skin/controls/tab_control.h"
#include "skin/controls/text_control.h"
#include "skin/menu/popup_menu.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace orvane::test {

using namespace browser;
using namespace skin;
using platform::ToUtf8;

namespace {

constexpr const char* kRealPhotos = "/usr/share/backgrounds/mate/nature";

/// Running ImageMagick takes longer than most journeys do.
const FileBytes& GetImageFile(Size size, ColorRef color, const std::string& format)
{
    static std::map<std::tuple<int, int, ColorRef, std::string>, FileBytes> made;
    // A reference into a std::map stays valid when further entries are added, so callers may keep
    // the result. An empty file is not taken as made and is tried again.
    FileBytes& file = made[{size.width, size.height, color, format}];
    if (file.empty())
        file = MakeImageFile(size, color, format);
    return file;
}

CPopupMenu& RequireMenu()
{
    // The cast also gives null when there is no active view, so that case throws too.
    auto* const menu = dynamic_cast<CPopupMenu*>(GetActiveView());
    if (!menu)
        throw std::runtime_error("no menu is open");
    return *menu;
}

} // namespace

bool IsNear(ColorRef a, ColorRef b)
{
    constexpr int kTolerance = 24;
    return std::abs(RedOf(a) - RedOf(b)) <= kTolerance && std::abs(GreenOf(a) - GreenOf(b)) <= kTolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= kTolerance;
}

Journey::~Journey()
{
    // The started program writes exit_status_ when it returns. Members are destroyed before the
    // ScriptedDevice base, so the program has to be closed here and not left to the base
    // destructor.
    if (IsRunning())
        Close();
}

void Journey::AddPhoto(std::u16string_view path, ColorRef color, Size size)
{
    using namespace std::chrono_literals;
    WriteFile(path, GetImageFile(size, color, ToUtf8(catalog::GetNameExtension(path))));
    // Set after writing, which would stamp the file with the present. Times start 30 days back and
    // move on by a minute: the third photo is dated 30 days less three minutes ago.
    std::filesystem::last_write_time(DesktopPath(path), std::filesystem::file_time_type::clock::now() - 720h +
                                                            ++photos_added_ * 1min);
}

void Journey::AddRealPhotos(std::u16string_view folder)
{
    MakeFolder(folder);
    std::filesystem::copy(kRealPhotos, DesktopPath(folder));
}

void Journey::Launch(std::u16string_view command_line)
{
    exit_status_.reset();
    // Each start is a process of its own on the device, with nothing kept from the one before.
    sharing::CObexDeviceEnum::ForgetRecentDevice();
    // The command line is copied into the lambda, since the program may run on after this call
    // while the caller's text is gone.
    Start([this, path = std::u16string(command_line)] { exit_status_ = WinMain(path); });
    WaitForLoader();
}

void Journey::Relaunch(std::u16string_view command_line)
{
    Restart();
    Launch(command_line);
}

CBrowserWnd& Journey::GetBrowser()
{
    // The namespace is needed: inside the class the bare name means this very method.
    if (!browser::GetBrowser())
        throw std::runtime_error("the program is not running");
    return *browser::GetBrowser();
}

bool Journey::IsBrowserShown()
{
    return browser::GetBrowser() && GetActiveView() == browser::GetBrowser();
}

void Journey::WaitForLoader()
{
    const auto is_idle = [] {
        // A program that has ended counts as idle, or waiting after a closing step would have
        // nothing to end it.
        if (!browser::GetBrowser())
            return true;
        const CItemLoader& loader = browser::GetBrowser()->GetLoader();
        // Holds the lock over both questions, so that a job cannot move from pending to running
        // between them.
        const auto lock = loader.Lock();
        return !loader.IsJobRunning() && !loader.HasPendingJob();
    };
    // What the loader has posted last may give it more to do.
    while (WaitUntil(is_idle)) {
        Settle();
        // Handling the posted messages may have queued a new job, so the question is put again,
        // and the loop goes round if the answer has changed.
        if (is_idle())
            break;
    }
    Settle();
}

CControl& Journey::Require(int id)
{
    CControl* const control = FindControl(id);
    if (!control)
        throw std::runtime_error("no control " + std::to_string(id) + " on the screen:\n" + DescribeTexts());
    return *control;
}

void Journey::TapTab(int command)
{
    // Works on a copy of the tabs, so the iterator and the end it is compared with belong to one
    // list.
    const auto tabs = Get<CTabCtrl>(IDC_MENUBAR).GetTabs();
    const auto tab = std::ranges::find(tabs, command, &TabItem::command);
    if (tab == tabs.end())
        throw std::runtime_error("no tab " + std::to_string(command));
    Tap({tab->rect.Center().x, CenterOf(IDC_MENUBAR).y});
    WaitForLoader();
}

std::u16string Journey::GetPlace()
{
    return GetBrowser().FindById<CTextCtrl>(IDC_PATH)->GetText();
}

std::vector<std::u16string> Journey::GetEntries()
{
    std::vector<std::u16string> names;
    for (const catalog::CItem* item : GetBrowser().GetItems().GetEntries())
        names.push_back(item->GetDisplayName());
    return names;
}

std::u16string Journey::GetSelectedEntry()
{
    const int index = GetBrowser().GetListView().GetFirstSelected();
    return index == kNoItem ? u"" : GetEntries().at(index);
}

Rect Journey::GetEntryRect(std::u16string_view name, ItemPart part)
{
    const std::vector<std::u16string> names = GetEntries();
    const auto shown = std::ranges::find(names, name);
    // The displayed name is tried first and the first match wins; failing that, FindByName looks
    // the name up in the items, which is how a name with its extension is found.
    const int index = shown != names.end() ? static_cast<int>(shown - names.begin())
                                           : GetBrowser().GetItems().FindByName(name);
    // An entry behind a menu or another window is refused, as a tap at its place would land on
    // whatever is in front.
    if (index == kNoItem || !IsBrowserShown())
        throw std::runtime_error("no entry " + ToUtf8(name) + " on the screen:\n" + DescribeTexts());

    CBrowserListView& list = GetBrowser().GetListView();
    // Scroll first, then wait, then ask for the rectangle: scrolling moves the rows and may bring
    // up pictures still to be loaded.
    list.EnsureVisible(index);
    WaitForLoader();
    return list.GetItemRect(index, part).value();
}

ColorRef Journey::GetThumbnailColor(std::u16string_view name)
{
    return ColorAt(GetEntryRect(name, ItemPart::Image).Center());
}

void Journey::OpenEntry(std::u16string_view name)
{
    Tap(GetEntryRect(name).Center());
    WaitForLoader();
}

void Journey::HoldEntry(std::u16string_view name)
{
    Hold(GetEntryRect(name).Center());
}

void Journey::CheckEntries(Texts names)
{
    TapTab(CMD_ACTIONS);
    // The rectangle is fetched anew for each name, because making one entry visible may shift the
    // others. The tab has to be tapped first, or these taps would open the entries.
    for (const std::u16string_view name : names)
        Tap(GetEntryRect(name).Center());
}

std::vector<std::u16string> Journey::GetMenuRows()
{
    std::vector<std::u16string> rows;
    for (const MenuItem& item : RequireMenu().GetCurrentList()) {
        if (!item.flags.Has(MIF_HEADER))
            rows.push_back(item.text);
    }
    return rows;
}

void Journey::Choose(Texts rows)
{
    for (const std::u16string_view text : rows) {
        // Looked up afresh for each row, as tapping a submenu changes the current list. The
        // reference is not used after the tap.
        const CMenuItemList& list = RequireMenu().GetCurrentList();
        const auto row = std::find_if(list.begin(), list.end(), [&](const MenuItem& item) {
            return item.text == text && !item.flags.Has(MIF_HEADER);
        });
        if (row == list.end())
            throw std::runtime_error("no row " + ToUtf8(text) + " in the menu:\n" + DescribeTexts());
        // The index counts headers too, since GetItemRect works on the full list; this is why the
        // search skips them rather than filtering them out.
        Tap(RequireMenu().GetItemRect(static_cast<int>(row - list.begin()))->Center());
    }
    // A command may leave a dialog or the viewer in front, and then the caller decides what to
    // wait for.
    if (IsBrowserShown())
        WaitForLoader();
}

void Journey::ChooseFromMainMenu(Texts rows)
{
    TapTab(CMD_MENU);
    Choose(rows);
}

void Journey::ChooseFromEntryMenu(std::u16string_view name, Texts rows)
{
    HoldEntry(name);
    Choose(rows);
}

void Journey::ChooseFromActionsMenu(Texts rows)
{
    // Not to be confused with CMD_ACTIONS, the tab that CheckEntries taps: this is the id of a
    // control, which must be on the screen already.
    TapControl(CMD_ACTION);
    Choose(rows);
}

} // namespace orvane::test
