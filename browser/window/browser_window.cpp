// The browser's life: its settings, its controls, and its answer to low memory.

#include "browser/window/browser_window.h"

#include "browser/command_ids.h"
#include "browser/string_ids.h"
#include "foundation/device/gsensor.h"
#include "platform/system/device.h"
#include "platform/system/error_text.h"
#include "platform/system/memory.h"
#include "platform/text/convert.h"
#include "platform/window/queue.h"
#include "skin/controls/tab_control.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/message_box.h"
#include "skin/window/skin_window.h"
#include "viewer/slideshow/slide_show.h"
#include "viewer/window/picture_window.h"

namespace orvane::browser {

using namespace catalog;
using namespace skin;

namespace {

// Builds the browser's controls from the skin, joins them to the loader and the settings, and
// takes all of it down again in a fixed order. CreateRootByName works from the table below;
// CreateChild picks out the controls that the browser keeps pointers to and puts its own list view
// in place of the generic one. OnCreate then connects the loader, whose results return to the
// window as posted commands. When the allocator runs short, OnLowMemory frees images from the list
// step by step, unless the list is being changed by another thread.
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Control, "TitleBar", IDC_TITLEBAR},
    {SkinElementType::Button, "Icon", IDC_ICON},
    {SkinElementType::Button, "Close", CMD_CLOSE},
    {SkinElementType::Text, "Title", IDC_TITLE, IDS_APP_TITLE},
    {SkinElementType::Text, "Path", IDC_PATH},
    {SkinElementType::ListView, "ListView", IDC_LIST},
    {SkinElementType::TabCtrl, "MenuBar", IDC_MENUBAR},
    {SkinElementType::Control, "ActionsBar", IDC_ACTIONSBAR},
    {SkinElementType::Button, "Action", CMD_ACTION, IDS_ACTION},
    {SkinElementType::Button, "Cancel", CMD_ACTIONS_CLOSE, CMD_CLOSE},
};

// Handed to the loader in ConnectLoader.
constexpr platform::Milliseconds kRefreshPause = 300;
/// Freed on top of what an allocation asks for, so that the next small one need not ask again.
constexpr std::size_t kLowMemoryMargin = std::size_t{128} << 10;

// Set for the life of the browser, null before and after; GetBrowser can therefore return null.
CBrowserWnd* the_browser = nullptr;

} // namespace

CBrowserWnd* GetBrowser()
{
    return the_browser;
}

bool CreateMainWindowLayout(CBrowserWnd& browser, CSkinWindow& frame, UpdateNow update)
{
    // A skin without the list counts as a failure, since the rest of the browser uses list_view_
    // without a test. The search comes second because the controls must have been created.
    return browser.CreateRootByName(frame, nullptr, kMainScreenName, kBindings, Visible::Yes, update) &&
           browser.FindById<CBrowserListView>(IDC_LIST);
}

CBrowserWnd::CBrowserWnd() : save_options_(LoadSaveOptions())
{
    settings_.available_memory = platform::GlobalMemoryStatus().available_physical;
    ExchangeBrowserSettings(settings_, Exchange::Load);
    ExchangeViewerSettings(viewer_settings_, Exchange::Load);
    // From here on an allocation can call back into this object, so the destructor has to take the
    // handler away again.
    foundation::GetAllocator().SetLowMemoryHandler(&OnLowMemory, this);
    the_browser = this;
}

CBrowserWnd::~CBrowserWnd()
{
    // The window has gone, and with it the means to tell the user.
    static_cast<void>(ClearList());
    // ClearList has already ended the slide show, which refers to this window.
    picture_window_.reset();
    foundation::GetAllocator().SetLowMemoryHandler(nullptr, nullptr);
    the_browser = nullptr;
    // OnClose has saved the settings too; this catches what has changed since, and the case where
    // it was not called.
    ExchangeBrowserSettings(settings_, Exchange::Save);
    ExchangeViewerSettings(viewer_settings_, Exchange::Save);

    // The earlier stops ended the work but kept the thread. It must end before the members go,
    // because its callback uses this object and decoder_.
    loader_.Stop(foundation::Wait::Yes, EndThread::Yes);
    // The controls point into the skin, which goes before the base class does.
    DeleteChildren();
}

void CBrowserWnd::OnClose()
{
    // The caches are written but the list stays filled, since the window is still standing.
    const bool are_notes_kept = WriteFolderCaches();
    ExchangeBrowserSettings(settings_, Exchange::Save);
    ExchangeViewerSettings(viewer_settings_, Exchange::Save);
    const platform::ErrorCode settings_error = platform::RegFlush();

    // Also where the user closed the program from the desktop: its window still stands.
    const platform::QuitPause pause;
    // Both messages wait until everything has been saved, so an unanswered box does not hold up
    // the writing.
    if (!are_notes_kept)
        TellNotesNotKept(GetPlaceTitle(place_));
    if (settings_error != platform::ErrorCode::Success)
        TellSettingsNotKept(settings_error);
}

void CBrowserWnd::TellSettingsNotKept(platform::ErrorCode error)
{
    if (filling_) {
        // No box opens in the middle of a fill. A later error replaces an earlier one, and
        // FillList reports what is left at its end.
        unsaid_settings_failure_ = error;
        return;
    }
    // The user is told once in the life of the browser; later failures return here.
    if (std::exchange(was_settings_failure_told_, true))
        return;
    const std::u16string file = platform::FromUtf8(platform::GetDeviceConfig().registry_file);
    skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONEXCLAMATION, IDS_APP_TITLE, IDS_SETTINGS_NOT_KEPT,
                            file, platform::GetSystemMessage(error));
}

CControl* CBrowserWnd::CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    CControl* const control = CControl::CreateChild(parent, style, bindings);
    // A failed creation is treated as id 0, falls to the default case and returns null.
    switch (control ? control->GetId() : 0) {
    case IDC_LIST:
        // The new list view is returned, not the control it has replaced, so the parent gets the
        // right one.
        return MakeListView(*control);
    case IDC_MENUBAR:
        // Null if the skin declares the element as another type; RebuildMenuBar tests for that, as
        // FillList does for the path text.
        menu_bar_ = dynamic_cast<CTabCtrl*>(control);
        control->SetState({}, TABF_COMMANDBAR, Redraw::Yes);
        break;
    case IDC_ACTIONSBAR:
        actions_bar_ = control;
        break;
    case IDC_PATH:
        path_text_ = dynamic_cast<CTextCtrl*>(control);
        break;
    case IDC_TITLE:
        control->SetState(CTRLF_NOPOINTER, CTRLF_OWNERDRAW, Redraw::Yes);
        break;
    default:
        break;
    }
    return control;
}

CControl* CBrowserWnd::MakeListView(CControl& generic)
{
    list_view_ = generic.ReplaceWith<CBrowserListView>(this, items_, loader_);
    list_view_->InsertColumn(0, {.width = -1});
    list_view_->InsertColumn(1, {.format = ColumnFormat::Bottom, .width = 100});
    list_view_->InsertColumn(2, {.format = ColumnFormat::Right, .width = 50});
    list_view_->SetViewLook(ViewLook::Details);
    return list_view_;
}

void CBrowserWnd::OnCreate(CControl* parent)
{
    CControl::OnCreate(parent);
    // Without a list the loader stays unconnected, and CreateMainWindowLayout reports the failure.
    if (list_view_) {
        ConnectLoader();
        list_view_->SetFocus();
    }
    // The callback captures the window handle alone and posts the error code as command data, so
    // it does not touch the browser from wherever it is called.
    settings_watch_.emplace([window = GetWindow()->GetHandle()](platform::ErrorCode error) {
        const Command command{.id = CMD_SETTINGS_NOT_KEPT, .data = static_cast<platform::LParam>(error)};
        platform::PostMessage(window, platform::WM_COMMAND, command.ToWParam(), command.data);
    });
    // After a failed start the flag in settings_ prevents another attempt here.
    if (!settings_.flags.Has(BrowserFlag::GSensorAbsent))
        ApplyGSensorSetting();
}

void CBrowserWnd::ConnectLoader()
{
    // By its handle: the window object is the UI thread's.
    const auto post = [window = GetWindow()->GetHandle()](const Command& command) {
        platform::PostMessage(window, platform::WM_COMMAND, command.ToWParam(), command.data);
    };
    context_.on_folder_thumb_ready = [post](ItemId folder) {
        post({.id = CMD_FOLDER_THUMB_READY, .data = ToParam(folder)});
    };

    const PictureContext context{items_, *list_view_, loader_, viewer_settings_, viewer_position_, post};
    // The decoder comes before the picture source, which is given a reference to it, and before
    // the loader callback, which dereferences it.
    decoder_.emplace(context);
    picture_source_.emplace(context, *decoder_);

    loader_.SetView(list_view_);
    loader_.SetRefreshPause(kRefreshPause);
    loader_.SetCallback([this](ItemLoaderOp op, ItemLoaderData data, int value) {
        return decoder_->OnLoaderEvent(op, data, value);
    });
}

bool CBrowserWnd::ApplyGSensorSetting()
{
    // Switching the sensor off cannot fail, so it answers true; false means that a wanted sensor
    // did not start.
    if (!settings_.flags.Has(BrowserFlag::UseGSensor)) {
        foundation::StopGSensor();
        return true;
    }
    const bool started = foundation::StartGSensor(GetWindow()->GetHandle());
    if (!started)
        settings_.flags.Set(BrowserFlag::GSensorAbsent);
    return started;
}

bool CBrowserWnd::OnLowMemory(int attempt, std::size_t bytes_wanted, void* browser)
{
    // Attempts count from 1 and go further each time: distant pictures, then thumbnails, then all
    // other pictures. Attempt 4 returns false, as there is nothing left to offer.
    constexpr MemoryLevel kLevels[] = {MemoryLevel::DistantPictures, MemoryLevel::Thumbnails,
                                       MemoryLevel::AllOtherPictures};
    if (attempt < 1 || attempt > std::ssize(kLevels))
        return false;
    // The margin is 131072 bytes, so a request for 100000 asks for 231072 to be freed.
    static_cast<CBrowserWnd*>(browser)->FreeImageMemory(bytes_wanted + kLowMemoryMargin,
                                                        kLevels[attempt - 1]);
    // The answer is true even if nothing was freed, which leaves the next level open to a further
    // attempt.
    return true;
}

bool CBrowserWnd::FreeImageMemory(std::size_t bytes_wanted, MemoryLevel level)
{
    // Does not wait for the lock: the thread that holds it may itself be waiting for the one that
    // needs memory. The test for an empty list also covers the time before list_view_ exists.
    const std::unique_lock lock(list_change_mutex_, std::try_to_lock);
    if (!lock || items_.GetCount() == 0)
        return false;
    return FreeListMemory(items_, list_view_->GetVisibleItems(), viewer_position_.GetKeptEntry(),
                          bytes_wanted, level) > 0;
}

} // namespace orvane::browser
