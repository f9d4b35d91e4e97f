/*
 * Lets the user place a picture under a fixed frame and reports the part inside it. The entry's
 * picture is decoded if need be and stays locked while a modal dialog shows it in an image view,
 * whose tracker rect is the frame. Turning and zooming change the view's transform, and each turn
 * sets the lowest zoom anew so that the frame stays filled. Saving converts the frame to picture
 * coordinates. The dialog writes into a working copy, which reaches the caller only after Save.
 */
#include "viewer/tools/clip_picture_dialog.h"

#include "catalog/items/item.h"
#include "catalog/items/item_list.h"
#include "foundation/device/wait_cursor.h"
#include "imaging/image_buffer.h"
#include "platform/window/metrics.h"
#include "platform/window/screen.h"
#include "skin/controls/drag_grip.h"
#include "skin/dialogs/message_box.h"
#include "skin/dialogs/skin_dialog.h"
#include "skin/string_ids.h"
#include "skin/view/image_view.h"
#include "skin/view/image_view_style.h"
#include "skin/window/skin_window.h"
#include "viewer/command_ids.h"
#include "viewer/tools/tick_slider.h"
#include "viewer/viewer_host.h"

#include <cmath>

namespace orvane::viewer {

using namespace skin;

namespace {

constexpr int kQuarterTurn = 90;
constexpr double kMaximumZoom = 100.0;
// This bound holds only until `KeepFrameFull` replaces it with the zoom that fills the frame.
constexpr double kMinimumZoom = 0.01;
constexpr int kGripSteps = 100;
constexpr double kGripStepFactor = 1.1;

/// The one picture of the dialog, wherever the view looks for its neighbours.
class CClipImageSource final : public IImageSource {
public:
    explicit CClipImageSource(imaging::CImageBuffer& picture) : picture_(picture) {}

    // The offset is ignored, as there is but one picture; `HasImage` tells the view that it has no
    // neighbours. The buffer is borrowed, so releasing does nothing and the picture must outlive
    // the source.
    imaging::CImageBuffer* GetImage(int, double) override { return &picture_; }
    PictureInfo GetInfo(int) override { return {picture_.GetWidth(), picture_.GetHeight(), kZoomFill, 0}; }
    void ReleaseImage(int, imaging::CImageBuffer*) override {}
    void Move(int) override {}
    bool HasImage(int offset) override { return offset == 0; }

private:
    imaging::CImageBuffer& picture_;
};

/// The largest rect of the target's shape that the view holds, in its middle.
Rect FrameIn(const Rect& view, Size target)
{
    if (target.IsEmpty() || view.IsEmpty())
        return view;
    // The smaller factor makes both sides fit: a 480 x 800 target in a 480 x 640 view gets min(1,
    // 0.8) = 0.8, which makes a frame of 384 x 640, 48 pixels from the left.
    const double scale = std::min(static_cast<double>(view.Width()) / target.width,
                                  static_cast<double>(view.Height()) / target.height);
    const Size frame{static_cast<int>(std::lround(target.width * scale)),
                     static_cast<int>(std::lround(target.height * scale))};
    return Rect::At(
        {view.left + (view.Width() - frame.width) / 2, view.top + (view.Height() - frame.height) / 2}, frame);
}

/// Its frame keeps the target's shape at any size of the view.
class CClipImageView final : public CImageView {
public:
    explicit CClipImageView(Size target) : target_(target) {}

    void Layout(const Rect& parent_rect) override
    {
        // The base class lays out first, because the frame is computed from `rect_` as it stands
        // after that call.
        CImageView::Layout(parent_rect);
        SetTrackerRect(FrameIn(rect_, target_));
    }

private:
    Size target_;
};

class CClipPictureDlg final : public CSkinDialog {
public:
    CClipPictureDlg(imaging::CImageBuffer& picture, ClipResult& result)
        : CSkinDialog("ClipPicture"), source_(picture), result_(result)
    {
    }

    CControl* CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings) override
    {
        CControl* const control = CControl::CreateChild(parent, style, bindings);
        switch (control ? control->GetId() : 0) {
        case IDC_CLIP_VIEW:
            // The skin's plain control is swapped for the class that the dialog needs. The result
            // may be null, so the handlers test it before they use it.
            view_ = control->ReplaceWith<CClipImageView>(result_.target);
            if (view_) {
                view_->SetSource(&source_);
                view_->SetZoomRange(kMinimumZoom, kMaximumZoom);
                view_->SetHighQuality(true);
            }
            return view_;
        case IDC_CLIP_ZOOM:
            return grip_ = control->ReplaceWith<CDragGrip>();
        case IDC_CLIP_TRANSPARENCY:
            return slider_ = control->ReplaceWith<CTickSlider>();
        default:
            return control;
        }
    }

    void OnCreate(CControl* parent) override
    {
        CSkinDialog::OnCreate(parent);
        if (slider_) {
            // A negative transparency means that the result offers none, and the slider stays
            // hidden.
            slider_->Show(result_.transparency >= 0);
            slider_->SetRange(ClipResult::kFaintest, ClipResult::kOpaque);
            slider_->SetPos(result_.transparency);
        }
        FillFrame();
    }

    // The window lays a dialog out only when the screen changes.
    void Layout(const Rect& parent_rect) override
    {
        CSkinDialog::Layout(parent_rect);
        FillFrame();
    }

    bool OnCommand(const Command& command) override
    {
        switch (command.id) {
        case IDC_CLIP_SAVE:
            Save();
            return true;
        case CMD_CLOSE: // Back
            EndModal(platform::IDCANCEL);
            return true;
        case IDC_CLIP_LEFT:
        case IDC_CLIP_RIGHT:
            if (view_) {
                view_->SetRotation(view_->GetRotation() +
                                   (command.id == IDC_CLIP_LEFT ? kQuarterTurn : -kQuarterTurn));
                KeepFrameFull();
            }
            return true;
        case IDC_CLIP_ZOOM:
            OnZoomGrip(command);
            return true;
        case IDC_CLIP_TRANSPARENCY:
            OnSlider(command);
            return true;
        default:
            return CSkinDialog::OnCommand(command);
        }
    }

private:
    // Puts the view back to its start, without pan and with the frame just filled. A new layout
    // thus drops the user's pan and zoom, while nothing here touches the rotation.
    void FillFrame()
    {
        if (!view_)
            return;
        view_->SetTrackerRect(FrameIn(view_->GetRect(), result_.target));
        view_->SetPanOffset({}, Clamp::Yes);
        view_->SetZoom(kZoomFill);
        KeepFrameFull();
        // The first call ran under the range of an earlier frame or the wide one from
        // `CreateChild`; this one runs under the range of the present frame.
        view_->SetZoom(kZoomFill);
        if (result_.transparency >= 0)
            SetOpacity(result_.transparency);
    }

    /// The frame is never to show anything beside the picture: the lowest zoom is the one that fills it with
    /// the picture as it is turned now, and a zoom below it rises to it.
    void KeepFrameFull()
    {
        // A quarter turn changes this zoom: in a 480 x 800 frame, a picture of 800 x 600 needs
        // max(0.6, 1.33) = 1.33, but turned only max(0.8, 1) = 1.
        const double lowest = view_->GetTransform().ResolveZoom(kZoomFill);
        view_->SetZoomRange(lowest, kMaximumZoom);
        if (view_->GetZoom() < lowest)
            view_->SetZoom(lowest);
    }

    void Save()
    {
        if (!view_)
            return;
        const CViewTransform& transform = view_->GetTransform();
        // The clip is in pixels of the decoded picture, which may differ from the file's, so that
        // picture's size goes along for later scaling. The intersection trims whatever part of the
        // frame lies beyond the picture. The transparency is already there from `OnSlider`.
        result_.picture = transform.GetContentSize();
        result_.clip =
            transform.ViewToContent(view_->GetTrackerRect()).Intersection(Rect::OfSize(result_.picture));
        result_.rotation = transform.GetRotation();
        EndModal(platform::IDOK);
    }

    void OnZoomGrip(const Command& command)
    {
        if (!view_)
            return;
        if (command.code == DRAGN_PRESSED) {
            zoom_at_press_ = view_->GetZoom();
            view_->SetHighQuality(false);
        } else if (command.code == DRAGN_MOVED && grip_) {
            // Each move is reckoned from the zoom at the press, so rounding does not add up. On a
            // grip 200 high, a travel of 20 makes 10 steps and divides the zoom by 1.1^10, about
            // 2.6; a negative travel enlarges. The bound of 1 prevents a division by zero.
            const auto steps = command.data * kGripSteps / std::max(grip_->GetRect().Height(), 1);
            view_->SetZoom(zoom_at_press_ * std::pow(kGripStepFactor, -steps));
        } else if (command.code == DRAGN_RELEASED) {
            Update();
            view_->SetHighQuality(true);
            view_->RedrawIfNeeded();
        }
    }

    void OnSlider(const Command& command)
    {
        if (!view_)
            return;
        // A move leaves the quality alone, a release brings it back, and any other code lowers it.
        if (command.code != DRAGN_MOVED)
            view_->SetHighQuality(command.code == DRAGN_RELEASED);
        result_.transparency = static_cast<int>(command.data);
        SetOpacity(result_.transparency);
        view_->Invalidate();
        Update();
    }

    // The callers have already tested `view_`. Only the low eight bits are passed on, and a style
    // of another class is left as it is.
    void SetOpacity(int transparency)
    {
        if (auto* style = dynamic_cast<CImageViewStyle*>(view_->GetStyle()))
            style->SetOpacity(transparency & 0xFF);
    }

    CClipImageSource source_;
    ClipResult& result_;
    CImageView* view_ = nullptr;
    CControl* grip_ = nullptr;
    CTickSlider* slider_ = nullptr;
    double zoom_at_press_ = 1.0;
};

ControlBinding MakeTitle(int title_id)
{
    return {SkinElementType::Text, "Title", 0, title_id};
}

} // namespace

bool RunClipPictureDlg(IViewerHost& host, int index, int title_id, ClipResult& result)
{
    catalog::CItem* const entry = host.GetItems().GetItem(index);
    if (!entry)
        return false;
    host.StopLoader();
    // The lock of this test ends with the condition, so this function does not hold it while
    // `LoadPicture` runs.
    if (!catalog::LockItemPicture(*entry).ImageWithPixels()) {
        const foundation::CWaitCursor wait_cursor;
        const Size screen = platform::GetScreenSize();
        imaging::ImageLoadOptions options{
            .flags = {imaging::ImageLoadFlag::Fill, imaging::ImageLoadFlag::HighQuality},
            .wanted_width = screen.width,
            .wanted_height = screen.height};
        host.GetItems().LoadPicture(index, options);
    }
    // Whether the load worked shows only here, by the pixels. This lock is declared before the
    // dialog and so outlives it, as the dialog merely borrows the buffer.
    const catalog::ItemLock lock = catalog::LockItemPicture(*entry);
    imaging::CImageBuffer* const picture = lock.ImageWithPixels();
    if (!picture) {
        platform::MessageBeep(MB_ICONHAND);
        return false;
    }

    const ControlBinding bindings[] = {
        MakeTitle(title_id),
        {SkinElementType::ImageView, "", IDC_CLIP_VIEW},
        {SkinElementType::ImgCtrl, "Zoom", IDC_CLIP_ZOOM},
        {SkinElementType::Button, "Back", CMD_CLOSE, IDS_BACK},
        {SkinElementType::Button, "Left", IDC_CLIP_LEFT},
        {SkinElementType::Button, "Save", IDC_CLIP_SAVE, CMD_SAVE},
        {SkinElementType::Button, "Right", IDC_CLIP_RIGHT},
        {SkinElementType::Button, "Cancel", platform::IDCANCEL, IDS_CANCEL},
        {SkinElementType::Slider, "Transparency", IDC_CLIP_TRANSPARENCY},
    };
    // The slider writes into the result at once, so the dialog gets a copy, and cancelling changes
    // nothing for the caller.
    ClipResult working = result;
    CClipPictureDlg dialog(*picture, working);
    if (!dialog.GetStyle() || dialog.DoModal(GetActiveView(), bindings, UpdateNow::Yes) != platform::IDOK)
        return false;
    result = working;
    return true;
}

} // namespace orvane::viewer
