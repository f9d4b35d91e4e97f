// How the browser's list draws its cells. docs/skins.md lists the elements that it looks for in a grid.

#include "browser/list/browser_list_view.h"
#include "catalog/thumbnails/stacked_thumbnail.h"
#include "platform/text/format.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"

namespace orvane::browser {

using namespace catalog;
using namespace skin;
using imaging::ImageStateFlag;

namespace {

constexpr ColorRef kDefaultIconBackground = Rgb(0xFA, 0xFA, 0xFA);
constexpr int kHiddenBottomRows = 2;
constexpr ImageFlags kCentered{IMGF_CENTERH, IMGF_CENTERV};

/// The cells of the "placeholder" image. One that is no image list serves for all.
enum PlaceholderCell { kPictureCell, kBrokenCell, kFolderCell, kAlbumCell };

PlaceholderCell ChoosePlaceholder(const CItem& item)
{
    if (item.IsPicture())
        return item.HasError() ? kBrokenCell : kPictureCell;
    return item.IsFolder() ? kFolderCell : kAlbumCell;
}

/// False when there is none to draw.
bool DrawThumbnail(CCanvas& canvas, const CItem& item, const Rect& rect)
{
    const ItemLock lock = LockItemThumbnail(item);
    if (lock.Image())
        lock.Image()->GetState().Clear(ImageStateFlag::Changed);
    imaging::CImageBuffer* const thumbnail = lock.ImageWithPixels();
    if (!thumbnail)
        return false;

    const Size shown{thumbnail->GetWidth(), std::max(thumbnail->GetHeight() - kHiddenBottomRows, 1)};
    const Point corner =
        rect.TopLeft() + Point{(rect.Width() - shown.width) / 2, (rect.Height() - shown.height) / 2};
    ImageEffects effects;
    if (thumbnail->GetState().Has(kKeyedThumbnail))
        effects.key_color = kThumbnailKeyColor;
    const ClipScope within_cell(canvas, rect);
    canvas.DrawImage(corner, thumbnail->GetView(), Rect::OfSize(shown), effects);
    return true;
}

} // namespace

void CBrowserListView::DrawItem(const ListItemInfo& info, const Rect& clip)
{
    CListView::DrawItem(info, clip);
    // A row shows its selection by its fill, which a picture would cover.
    const auto* const pen = FindLookPart<CPenStyle>("Selection", SkinElementType::Pen);
    if (info.mode == ListMode::Icons && info.IsSelected() && pen && pen->GetColor())
        info.canvas->DrawFrame(info.image_rect, *pen->GetColor(), platform::BorderUnits(2));
}

void CBrowserListView::DrawItemIcon(const ListItemInfo& info, const Rect& rect)
{
    CCanvas& canvas = *info.canvas;
    if (!DrawThumbnail(canvas, *items_.GetItem(info.item), rect)) {
        if (mode_ != BROWSE_HOME)
            DrawMissingThumbnail(canvas, info.item, rect);
        else if (auto* const emblems = FindLookPart<CImageStyle>("tiles", SkinElementType::Image))
            emblems->Draw(canvas, rect, info.item, kCentered);
    }
    if (const auto* const border = FindLookPart<CPenStyle>("Border", SkinElementType::Pen))
        border->DrawBorder(canvas, {rect.left, rect.top, rect.right, rect.bottom - 1});
}

void CBrowserListView::DrawMissingThumbnail(CCanvas& canvas, int index, const Rect& rect) const
{
    if (const auto* const background = FindLookPart<CFillStyle>("iconbkgnd", SkinElementType::Fill))
        background->FillRect(canvas, rect);
    else
        canvas.FillAlpha(rect, kDefaultIconBackground);

    if (const int percent = loader_.GetCurrentItem() == index ? loader_.GetProgress() : 0; percent >= 1) {
        if (const auto* const font = FindLookPart<CFontStyle>("progress", SkinElementType::Font))
            font->DrawStyledText(canvas.GetDC(), platform::Format(u"%d%%", percent), rect,
                                 platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
    } else if (auto* const placeholder = FindLookPart<CImageStyle>("placeholder", SkinElementType::Image)) {
        placeholder->Draw(canvas, rect, ChoosePlaceholder(*items_.GetItem(index)), kCentered);
    }
}

} // namespace orvane::browser
