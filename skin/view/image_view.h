#pragma once

#include "skin/scroll/scroll_view.h"
#include "skin/view/image_source.h"
#include "skin/view/image_view_style.h"
#include "skin/view/picture_painter.h"

namespace orvane::skin {

/// The owner wants a picture at rest drawn in high quality: see `SetHighQuality`.
inline constexpr ControlFlag IVF_HIGHQUALITY{0x1};
/// The picture on the screen is of high quality, or needs none.
inline constexpr ControlFlag IVF_SHARP{0x40};

enum class Clamp : bool { No, Yes };

/// Shows the current picture of a source: zoomed, turned, dragged, and swiped to its neighbours. A picture
/// that moves is drawn with the fast scaler, and again with the smooth one once it rests. Controls that lie
/// over the view may be its children or its later siblings. Sends `CTLN_TAP` and `CTLN_DOUBLETAP`.
class CImageView : public CScrollView {
public:
    explicit CImageView(const Rect& rect = {}, int id = 0, CControlStyle* style = nullptr);

    /// The source stays the caller's.
    void SetSource(IImageSource* source) { source_ = source; }
    IImageSource* GetSource() const { return source_; }
    /// Shows the source's current picture as its `PictureInfo` says; does nothing while it has none.
    void ResetView();

    const CViewTransform& GetTransform() const { return transform_; }
    double GetZoom() const { return transform_.GetZoom(); }
    int GetRotation() const { return transform_.GetRotation(); }

    void SetZoomRange(double minimum, double maximum) { transform_.SetZoomRange(minimum, maximum); }
    /// A factor or a mode, clamped to the range.
    void SetZoom(double zoom);
    /// Zooms about a point of the window, and returns when that has been shown.
    void AnimateZoom(double target, Point point);
    /// Any multiple of 90 degrees, or an automatic rotation.
    void SetRotation(int rotation);

    void SetPanOffset(Point pan, Clamp clamp);
    /// The picture moves by minus the delta on the screen.
    void PanBy(Point delta, Clamp clamp);
    /// Makes a point of the window the one that zooming keeps still; without one, the view's middle.
    void PinPoint(std::optional<Point> point);

    /// Slides to the neighbour at -1 or +1 and makes it the source's current picture. False without one.
    bool PageTo(int direction);

    /// Empty without one. The next `Layout` takes the style's again.
    const Rect& GetTrackerRect() const { return tracker_; }
    void SetTrackerRect(const Rect& tracker);
    /// A picture's rect, grown about its middle to at least the size of the view.
    Rect GetPictureRect(const Rect& picture) const;

    const imaging::ColorAdjust& GetColorAdjust() const { return painter_.GetColorTable().GetAdjust(); }
    /// Rebuilds the colour table and invalidates the view.
    void SetColorAdjust(const imaging::ColorAdjust& adjust);

    /// Switch it off while a grip or a slider is changing the picture, and call `RedrawIfNeeded` afterwards.
    void SetHighQuality(bool wanted) { flags_.Set(IVF_HIGHQUALITY, wanted); }
    bool WantsHighQuality() const { return HasFlag(IVF_HIGHQUALITY); }
    /// Invalidates a view at rest that could look better: it was drawn fast, or the source has a picture of
    /// another size by now. True when it did.
    bool RedrawIfNeeded();

    void OnCreate(CControl* parent) override;
    void Layout(const Rect& parent_rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

    /// The pictures and the black around them, without the tracker and the children.
    virtual void PaintPicture(CCanvas& canvas, const Rect& clip);

protected:
    std::unique_ptr<CScroller> CreateScrollBar(Axis axis) override;
    void ScrollContent(CCanvas* canvas, Point delta) override;

private:
    class CZoomAnimation;
    class CPageSlideAnimation;

    /// Takes its view rect from the control and its picture size from the source.
    class Transform final : public CViewTransform {
    public:
        explicit Transform(const CImageView& view) : view_(view) {}
        Rect GetViewRect() const override;
        Size GetContentSize() const override;

    private:
        const CImageView& view_;
    };

    void FitToView();
    void ResolveTracker();
    void SyncScrollPosition();
    /// Whether the picture has been pulled far enough from that edge to make room for the neighbour.
    bool LeavesRoomFor(int offset) const;
    CViewTransform GetNeighbourTransform(int offset) const;
    bool CheckPaging();
    void OnRelease(GestureCode code, Point point, Point down);

    void PaintFrame(CCanvas& canvas);
    void PaintTracker(CCanvas& canvas);
    /// Answers the area that it has covered.
    Rect DrawPicture(CCanvas& canvas, const Rect& clip);
    bool DrawAtBestQuality(CCanvas& canvas, const imaging::CImageBuffer& picture, const PicturePlace& place,
                           const Rect& area);
    void DrawNeighbour(CCanvas& canvas, int offset, const Rect& clip);
    bool IsInMotion() const;
    bool IsInputPending();

    Transform transform_{*this};
    CPicturePainter painter_;
    IImageSource* source_ = nullptr;
    Rect tracker_;

    /// The current picture as it was last drawn: where, and from a buffer of what size.
    PicturePlace drawn_place_;
    Size drawn_size_;
    std::optional<std::uint32_t> last_input_check_;
};

} // namespace orvane::skin
