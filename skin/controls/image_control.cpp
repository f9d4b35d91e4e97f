#include "skin/controls/image_control.h"

#include "skin/paint/canvas.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

void CImgCtrlStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    image_.CopyFrom(static_cast<const CImgCtrlStyle&>(source).image_);
}

bool CImgCtrlStyle::SetAttribute(std::string_view name, std::string_view value)
{
    return CControlStyle::SetAttribute(name, value) || image_.SetAttribute(name, value);
}

CImgCtrl::CImgCtrl(const Rect& rect, int id, CImgCtrlStyle* style) : CControl(rect, id, style) {}

void CImgCtrl::SetImageIndex(int index)
{
    image_index_ = index;
    Invalidate();
}

void CImgCtrl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (picture_.HasBitmap()) {
        PaintOwnPicture(canvas);
    } else if (auto* style = GetStyleAs<CImgCtrlStyle>()) {
        // Another user of the picture may have put its background into the transparent entry.
        CImageStyle& image = style->GetImage();
        image.SetKeyColor(image.GetTransparentColor());
        image.DrawDefault(canvas, rect_, image_index_);
    }
    PaintChildren(canvas, clip);
}

void CImgCtrl::PaintOwnPicture(CCanvas& canvas)
{
    canvas.DrawImage(rect_.TopLeft(), picture_.GetView());
    if (const CPenStyle* border = GetStyle() ? GetStyle()->GetPenStyle("Border") : nullptr)
        border->DrawBorder(canvas, Rect::At(rect_.TopLeft(), picture_.GetSize()));
}

} // namespace orvane::skin
