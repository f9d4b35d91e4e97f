#pragma once

#include "browser/list/browser_list_view.h"
#include "browser/pictures/picture_memory.h"
#include "browser/pictures/picture_source.h"
#include "browser/window/place.h"
#include "catalog/settings/save_options.h"
#include "catalog/sources/recent_list.h"
#include "platform/system/registry.h"
#include "shell/engine/file_op_command.h"
#include "skin/loading/skin.h"
#include "viewer/viewer_host.h"

#include <mutex>
#include <optional>
#include <vector>

namespace orvane::skin {
class CTabCtrl;
class CTextCtrl;
} // namespace orvane::skin

namespace orvane::sharing {
enum class UploadService;
}

namespace orvane::viewer {
class CPictureWnd;
class CSlideShow;
} // namespace orvane::viewer

namespace orvane::browser {

inline constexpr std::string_view kMainScreenName = "MainWnd";

// For `ShowPicture`: from the selected entry, and around the ends of the list.
inline constexpr int kPreviousEntry = -1;
inline constexpr int kNextEntry = -2;

enum class PushHistory : bool { No, Yes };
/// Whether a new list has its thumbnails decoded at once, or only once the caller asks.
enum class ThumbnailScan : bool { Later, Now };

/// The main screen, and the controller of the whole program: it owns the skin, the settings, the list of the
/// present place and the loader that decodes it. UI thread only, unless a method says otherwise.
///
/// The loader's thread reads the list without a lock. So entries are added, moved and removed only after
/// `BeginListChange`, which stops it.
class CBrowserWnd : public skin::CControl, public viewer::IViewerHost {
public:
    CBrowserWnd();
    ~CBrowserWnd() override;

    catalog::BrowserSettings& GetSettings() { return settings_; }
    catalog::ViewerSettings& GetViewerSettings() override { return viewer_settings_; }
    const catalog::SaveOptions& GetSaveOptions() const override { return save_options_; }
    catalog::CItemList& GetItems() override { return items_; }
    skin::CItemLoader& GetLoader() override { return loader_; }
    /// These two exist once `CreateMainWindowLayout` has succeeded.
    CBrowserListView& GetListView() { return *list_view_; }
    CPictureSource& GetPictureSource() { return *picture_source_; }

    /// Starts or stops the sensor as the settings say. One that does not start is marked absent for good.
    bool ApplyGSensorSetting();
    /// The window is about to go: writes the notes and the settings while the user can still be told that
    /// they could not be kept, also when the program was asked to end from the desktop.
    void OnClose();

    // Places: browser_places.cpp

    /// Lets the items take this picture in place of a decode of their own. It has to outlive the browser.
    void UseEarlyPicture(catalog::CEarlyPicture* picture) { context_.early_picture = picture; }
    /// Shows a folder, an album's pictures, or a file in its folder; for anything else, Home.
    void OpenPath(std::u16string_view command_line);
    void SwitchMode(catalog::BrowseMode mode, std::u16string_view path = {},
                    PushHistory push = PushHistory::No, ThumbnailScan scan = ThumbnailScan::Now);
    /// Lists the pictures of an album file, as a tap on it would; with the settings' say, plays them at once.
    void ShowAlbumFile(std::u16string_view path);
    /// Shows a folder that the user has picked, as the start of a new history.
    void ShowPickedFolder(std::u16string_view folder, bool with_subfolders);
    /// False when there is nowhere to go.
    bool Back();
    const Place& GetPlace() const { return place_; }

    // The list: browser_list.cpp

    /// Does not return before the loader has let go of the items.
    void StopLoader() override;
    /// Has the loader see to the missing thumbnails, beginning with those in view.
    void ScanVisibleRange();
    /// Redraws the cells whose thumbnail has changed.
    void RefreshVisible();
    /// Leaves the loader stopped. The entry that moves up into the place of the selected one is selected.
    void RemoveEntry(int index);
    /// The checked entries in check-box mode, else the selected ones.
    std::vector<int> CollectSelection() const;

    // The viewer and the slide show: browser_viewer.cpp

    /// Null until a picture has been opened.
    viewer::CPictureWnd* GetPictureWindow() const { return picture_window_.get(); }
    bool IsViewerShown() const;
    void ShowPicture(int index, viewer::Animate animate) override;
    void StopSlideShow();

    int GetSelectedIndex() const override { return list_view_->GetFirstSelected(); }
    int GetViewerIndex() const override { return viewer_position_.current; }
    void SetViewerIndex(int index) override { picture_source_->SetCurrent(index); }
    void SetNextSlide(int index) override { viewer_position_.next_slide = index; }
    void FreeDistantPictures(std::size_t bytes_wanted) override;
    void AppendSubmenu(skin::CMenuItemList& menu, int command) override;
    void AppendCommands(skin::CMenuItemList& menu, int command) override;
    void RunPictureCommand(int command) override;
    void RunOptions() override;

    /// A command from the menu of an entry. True when it was handled.
    bool OnItemAction(int command, int index);

    /// Runs a command of the File, Send To or Upload To menu on these entries, given in ascending order; with
    /// none, on the selection; in the viewer, on its picture. False when there is nothing to do.
    bool DoSelectionCommand(int command, std::vector<int> selection = {});

    /// Any thread. True when anything was freed.
    bool FreeImageMemory(std::size_t bytes_wanted, MemoryLevel level);

    skin::CControl* CreateChild(CControl& parent, skin::CControlStyle& style,
                                skin::BindingTable bindings) override;
    void OnCreate(CControl* parent) override;
    platform::LResult OnNotify(platform::NotifyHeader& notification) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;
    bool OnCommand(const skin::Command& command) override;

private:
    /// Exists while `FillList` runs, which dispatches messages when it takes long.
    struct Filling {
        platform::Milliseconds last_report = 0;
        bool is_aborted = false;
    };

    // browser_window.cpp
    CControl* MakeListView(CControl& generic);
    void ConnectLoader();
    static bool OnLowMemory(int attempt, std::size_t bytes_wanted, void* browser);
    /// Once a run; during a scan, once it has ended.
    void TellSettingsNotKept(platform::ErrorCode error);

    // browser_places.cpp
    void RebuildMenuBar(catalog::BrowseMode mode);
    /// Selects the entry of that name, and answers its index or `kNoItem`.
    int SelectByName(std::u16string_view name);
    void OpenEntry(int index);
    void GoHome();
    void TakePhoto();

    // browser_list.cpp
    [[nodiscard]] std::unique_lock<std::recursive_mutex> BeginListChange();
    void FillList(Place place, ThumbnailScan scan);
    /// False when the notes and adjustments of the pictures could not be written, and are lost.
    [[nodiscard]] bool ClearList();
    /// The same, but the list stays.
    [[nodiscard]] bool WriteFolderCaches();
    static void TellNotesNotKept(std::u16string_view place);
    void AddEntries();
    void AddFavorites();
    bool OnScanProgress();
    void SortList(catalog::SortKey key);
    void RedrawEntry(int index);

    // browser_viewer.cpp
    bool EnsurePictureWindow();
    /// Selects the entry of that name. True when it is a picture, which the viewer now shows.
    bool ShowPictureByName(std::u16string_view name);
    void ShowPictureNear(int index);
    void LetGoOfViewedEntry();
    void LeaveViewer();
    bool OnViewerCommand(const skin::Command& command);
    void OnItemLoaded(int index);
    void OnLoadProgress(int percent);
    void StartSlideShow();
    void DropEndedSlideShow();

    // browser_commands.cpp
    void OnCommandWhileFilling(const skin::Command& command);
    void OnHold(int index);
    void ShowActionsBar(bool show);
    void RunMainMenu();
    void RunActionsMenu();
    void SetViewLook(ViewLook look);
    void AddToFavorites(const catalog::CItem* place);
    void DeleteFavorite(int index);
    void DeleteCacheFiles();
    void ResetItem(int index);
    void SetToContact(int index);
    void SetAsHomeScreen(int index);

    // browser_selection.cpp
    void BrowseDevice();
    /// E-mail, MMS, infrared or Bluetooth.
    void SendCommand(std::span<const int> selection, int command);
    void FileCommand(std::span<const int> selection, shell::FileOpCommand command,
                     std::optional<std::u16string_view> destination = {});
    void RemoveVanishedEntries(std::span<const catalog::ItemId> ids);
    void UploadSelection(std::span<const int> selection, sharing::UploadService service);

    /// First, so that it goes last: it unloads the picture formats.
    skin::CSkinFactory skin_;
    catalog::BrowserSettings settings_;
    catalog::ViewerSettings viewer_settings_;
    catalog::SaveOptions save_options_;
    catalog::CRecentList favorites_ = catalog::CRecentList::Favorites();

    catalog::CatalogContext context_{settings_};
    catalog::CItemList items_{context_};
    /// Keeps the low-memory handler of another thread out of a list that is being changed.
    std::recursive_mutex list_change_mutex_;
    skin::CItemLoader loader_;
    ViewerPosition viewer_position_;
    std::optional<CItemDecoder> decoder_;
    std::optional<CPictureSource> picture_source_;

    std::unique_ptr<viewer::CPictureWnd> picture_window_;
    std::unique_ptr<viewer::CSlideShow> slide_show_;
    /// Where to go when the viewer is left.
    std::optional<catalog::BrowseMode> return_mode_;
    bool opened_from_command_line_ = false;

    Place place_;
    std::vector<HistoryEntry> history_;
    std::optional<Filling> filling_;
    /// The folder dialog's last answer.
    bool browses_subfolders_ = false;
    std::optional<platform::RegistryFailureWatch> settings_watch_;
    std::optional<platform::ErrorCode> unsaid_settings_failure_;
    bool was_settings_failure_told_ = false;

    // A skin may leave out any of them but the list view.
    CBrowserListView* list_view_ = nullptr;
    skin::CTabCtrl* menu_bar_ = nullptr;
    CControl* actions_bar_ = nullptr;
    skin::CTextCtrl* path_text_ = nullptr;
};

/// Builds the main screen from the loaded skin and shows it, painted now or with the next paint. False when
/// that has no screen with a list.
bool CreateMainWindowLayout(CBrowserWnd& browser, skin::CSkinWindow& frame, skin::UpdateNow update);

/// Null while there is none.
CBrowserWnd* GetBrowser();

} // namespace orvane::browser
