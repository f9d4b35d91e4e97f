#pragma once

#include "skin/view/view_geometry.h"

namespace orvane::skin {

// A zoom is a factor or one of these modes.
/// The whole picture, as large as the view allows.
inline constexpr double kZoomFit = -1.0;
/// As small as still covers the view.
inline constexpr double kZoomFill = -2.0;

// A rotation is degrees counter-clockwise or one of these, which turn a picture that is too large for the
// view when it lies across it.
inline constexpr int kRotateAutoLeft = -1;
inline constexpr int kRotateAutoRight = -2;

/// A picture's full size, and how it is to be shown.
struct PictureInfo {
    int width = 0;
    int height = 0;
    double zoom = 1.0;
    int rotation = 0;

    Size GetSize() const { return {width, height}; }
};

/// How a picture lies in a view. "Content" coordinates are the pixels of the upright picture at full size.
class CViewTransform {
public:
    CViewTransform() = default;
    CViewTransform(const Rect& view, const PictureInfo& info);
    CViewTransform(const CViewTransform&) = default;
    CViewTransform& operator=(const CViewTransform&) = delete;
    virtual ~CViewTransform() = default;

    virtual Rect GetViewRect() const { return view_; }
    virtual Size GetContentSize() const { return content_; }

    /// Back to the state, and the zoom range, of a new transform.
    void Init();
    /// Takes the zoom, the rotation, the pan and the pin.
    void CopyFrom(const CViewTransform& other) { state_ = other.state_; }

    /// The factor in force.
    double GetZoom() const { return state_.zoom; }
    double GetRequestedZoom() const { return state_.requested_zoom; }
    /// Neither clamps the zoom nor moves the pan.
    void SetZoom(double zoom);
    /// The factor that a zoom stands for at the present rotation; always positive.
    double ResolveZoom(double zoom) const;
    /// Either may be a mode.
    void SetZoomRange(double minimum, double maximum);
    /// The zoom itself, or the end of the range that it lies beyond.
    double ClampZoom(double zoom) const;

    /// 0, 90, 180 or 270.
    int GetRotation() const { return state_.rotation; }
    int GetRequestedRotation() const { return state_.requested_rotation; }
    /// An angle that is no multiple of 90 shows the picture upright.
    void SetRotation(int rotation);

    /// From the middle of the zoomed, upright picture to its point at the view's centre.
    Point GetPanOffset() const { return state_.pan; }
    void SetPanOffset(Point pan) { state_.pan = pan; }
    /// From the middle of the view rect to the view's centre, about which zooming happens.
    Point GetPinOffset() const { return state_.pin; }
    void SetPinOffset(Point pin) { state_.pin = pin; }
    /// Centres the picture along an axis where it is smaller than the view, and else closes any gap.
    void ClampPan();
    /// The point plus the turned delta.
    static Point PanRotated(Point point, Point delta, int degrees);

    Point GetViewCenter() const;
    Point GetContentCenter() const;
    Rect ContentToView(const Rect& rect) const;
    Rect ViewToContent(const Rect& rect) const;
    /// Where the whole picture lies.
    Rect GetContentViewRect() const;

private:
    struct State {
        double requested_zoom = 1.0;
        int requested_rotation = 0;
        Point pin;
        Point pan;
        double zoom = 1.0;
        int rotation = 0;
    };

    int ResolveRotation(int rotation) const;

    State state_;
    double minimum_zoom_ = kZoomFill;
    double maximum_zoom_ = 1.0;
    Rect view_;
    Size content_;
};

} // namespace orvane::skin
