#pragma once

#include "viewer/command_ids.h"
#include "viewer/viewer_host.h"
#include "viewer/window/picture_image_view.h"

#include <array>
#include <memory>
#include <vector>

namespace orvane::catalog {
class CItem;
}

namespace orvane::skin {
class CPopupMenu;
class CTabCtrl;
class CTextCtrl;
} // namespace orvane::skin

namespace orvane::viewer {

class CAdjustPane;
class CProgressBar;
class CSlideShow;
class CWebPictureLoader;

inline constexpr int kNoPane = 0;
/// For `ShowPane`: without animation, the panes beside the current one go too.
inline constexpr int kHideAllPanes = -1;

/// The full-screen viewer: an image view, and the panes that come and go over it. At most one pane is the
/// current one; the page pane and one edit pane may stand beside it.
///
/// What the user does to a picture is written into its item when it is left. The item is only borrowed, so
/// whoever clears the list calls `LeaveEntry` first.
class CPictureWnd : public skin::CControl {
public:
    explicit CPictureWnd(IViewerHost& host);
    ~CPictureWnd() override;

    void SetImageSource(skin::IImageSource* source) { view_->SetSource(source); }
    /// `CreatePictureWnd` makes no viewer without one.
    skin::CImageView& GetImageView() { return *view_; }
    /// The drawing notes of the current entry. Null only while the viewer is being built.
    CNotesCanvas* GetNotesCanvas() { return view_ ? &view_->GetNotes() : nullptr; }
    /// Drops what has been drawn since the entry was shown.
    void ReloadNotes();
    /// Set for as long as one runs or is paused.
    void SetSlideShow(CSlideShow* slide_show);
    CSlideShow* GetSlideShow() const { return slide_show_; }

    // The picture: picture_entry.cpp

    catalog::CItem* GetEntry() const { return entry_; }
    /// The one way in which a picture becomes current. The image source has moved to it already.
    void ShowEntry(catalog::CItem* entry);
    /// The same, with no pane over it and the view as the entry's stored state says.
    void OpenEntry(catalog::CItem* entry);
    /// The same as the displayed root, with the picture growing out of its thumbnail.
    void OpenWithZoomAnimation(catalog::CItem* entry, const Rect& thumbnail);
    /// Stores the viewing state and lets go of the entry, unless that is also the next one.
    void LeaveEntry(const catalog::CItem* next);
    /// The entry's stored state has been taken back under the viewer: shows it as it is stored now.
    void ReloadEntry();
    /// Stops an animation, which keeps its file open. `ShowEntry` starts it again.
    void StopWebPicture();
    /// The loader has decoded the current entry, or a sharper version of it.
    void OnPictureLoaded();
    /// A negative value hides the bar.
    void SetProgress(int percent);
    /// Says so when the entry's picture cannot be read, in place of its caption.
    void TellIfUnreadable();
    /// By -1 or +1, in a picture of several pages. False when the page stays.
    bool GoToPage(int delta);

    // The panes: picture_panes.cpp

    /// Null when the skin lacks it.
    CControl* GetPane(int id) const;
    int GetCurrentPane() const { return current_pane_; }
    /// The tools and the opening pane give way to the notes pane after five seconds.
    void ShowPane(int id, Animate animate);
    /// `kNoPane` closes the open one. True when a pane was opened.
    bool SelectEditPane(int id);
    /// Shows the notes pane, and keeps it when all panes are hidden; or hides it.
    void PinNotesPane(bool pinned);

    CControl* CreateChild(CControl& parent, skin::CControlStyle& style, skin::BindingTable bindings) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;
    bool OnCommand(const skin::Command& command) override;

private:
    friend std::unique_ptr<CPictureWnd> CreatePictureWnd(CControl& browser, IViewerHost& host);

    // picture_window.cpp
    CControl* MakeImageView(CControl& generic);

    // picture_entry.cpp
    void StoreViewState();
    void StoreZoom();
    void LetGoOfEntry();
    void LoadNotes();
    /// The page pane of a document, the frames of an animation: known only once the picture is decoded.
    void OfferPagesOrFrames();
    bool ZoomOutOfThumbnail(const catalog::CItem& entry, const Rect& thumbnail);
    void UpdatePageInfo();
    bool DecodePage(int page);
    void OpenWebPicture();
    void OnWebPictureTimer();

    // picture_panes.cpp
    CControl* KeepPane(CControl& pane);
    void AddEditMenuBar(skin::CTabCtrl& bar);
    void SwitchPane(CControl* show, CControl* hide, Animate animate);
    void HideAllPanes();
    void MarkOpenEditTab();
    /// An edit pane that covers part of the zoom bar would leave it without its lower end, so the bar goes
    /// meanwhile.
    void ShowZoomBarUnlessCovered();
    void FinishEditing();
    void RestartPaneTimer();
    void OnPaneTimer();

    // picture_commands.cpp
    void OnViewGesture(int code, Point point);
    void ToggleTools();
    double GetToggleZoom() const;
    void OnZoomGrip(const skin::Command& command);
    void UpdateZoomText(bool show);
    void Rotate(int degrees);
    void PageTo(int direction);
    void OnAdjustSlider(const skin::Command& command);
    void RunMenu();
    void RunSendMenu();
    void ResizeCopy();
    void TrackMenu(skin::CPopupMenu& menu);
    void OnSlidePlay(int code);
    void Close();
    bool PassToEditPane(const skin::Command& command);

    IViewerHost& host_;
    CSlideShow* slide_show_ = nullptr;

    // A skin may leave out any of these but the view, and may have several of those in a vector.
    CPictureImageView* view_ = nullptr;
    std::array<CControl*, IDC_PANE_PAGES - IDC_PANE_NOTES + 1> panes_{};
    std::vector<skin::CTabCtrl*> edit_menu_bars_;
    std::vector<skin::CTextCtrl*> notes_texts_;
    CAdjustPane* adjust_pane_ = nullptr;
    skin::CTextCtrl* zoom_text_ = nullptr;
    CControl* zoom_grip_ = nullptr;
    CProgressBar* progress_bar_ = nullptr;

    int current_pane_ = kNoPane;
    CControl* edit_pane_ = nullptr;
    bool notes_pinned_ = false;
    int pane_timer_ = 0;

    catalog::CItem* entry_ = nullptr;
    /// The view is still set up for the picture before, as there was nothing of this one to show.
    bool view_is_stale_ = false;
    bool was_turned_ = false;
    bool was_zoomed_ = false;
    int page_ = 0;
    double zoom_at_press_ = 1.0;
    std::unique_ptr<CWebPictureLoader> web_picture_;
    int web_picture_timer_ = 0;
};

/// Builds the viewer in the browser's window, without displaying it. Null when the skin has no such screen.
std::unique_ptr<CPictureWnd> CreatePictureWnd(skin::CControl& browser, IViewerHost& host);

} // namespace orvane::viewer
