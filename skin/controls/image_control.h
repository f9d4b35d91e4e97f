#pragma once

#include "imaging/image_buffer.h"
#include "skin/control/control.h"
#include "skin/style/control_style.h"
#include "skin/style/image_style.h"

namespace orvane::skin {

/// The "imgctrl" element: a control that also takes the attributes of an "image".
class CImgCtrlStyle : public CControlStyle {
public:
    using CControlStyle::CControlStyle;

    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    CImageStyle& GetImage() { return image_; }

private:
    CImageStyle image_;
};

/// Shows a picture that code has put in, or else the image of its style.
class CImgCtrl : public CControl {
public:
    explicit CImgCtrl(const Rect& rect = {}, int id = 0, CImgCtrlStyle* style = nullptr);

    /// Drawn unscaled at the top-left corner. Whoever changes it invalidates the control.
    imaging::CImageBuffer& GetPicture() { return picture_; }
    /// Shows that cell of the style's image list in this control alone.
    void SetImageIndex(int index);

    void Paint(CCanvas& canvas, const Rect& clip) override;

private:
    void PaintOwnPicture(CCanvas& canvas);

    imaging::CImageBuffer picture_;
    int image_index_ = CImageStyle::kOwnIndex;
};

} // namespace orvane::skin
