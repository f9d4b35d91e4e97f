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

/// A stack of pictures that is larger than its room, drawn whole at the largest size that keeps its shape.
bool DrawFittedStack(CCanvas& canvas, const imaging::BitmapView& stack, const Rect& room)
{
    const Size from = stack.GetSize();
    if (from.width <= room.Width() && from.height <= room.Height())
        return false;
    const bool by_width = from.width * room.Height() >= from.height * room.Width();
    const Size fitted = by_width ? Size{room.Width(), from.height * room.Width() / from.width}
                                 : Size{from.width * room.Height() / from.height, room.Height()};
    imaging::CImageBuffer color;
    imaging::CImageBuffer alpha;
    if (!ShrinkKeyedThumbnail(stack, fitted, color, alpha))
        return false;
    const Point corner =
        room.TopLeft() + Point{(room.Width() - fitted.width) / 2, (room.Height() - fitted.height) / 2};
    const imaging::BitmapView color_view = color.GetView();
    const imaging::BitmapView alpha_view = alpha.GetView();
    return canvas.BlitImageStretched(Rect::At(corner, fitted), {&color_view, &alpha_view}, {-1, -1});
}

/// False when there is none to draw. A stack in the icons look is fitted to `room`, the part of the cell
/// that its name leaves free; a picture fills the cell and is cut to it.
bool DrawThumbnail(CCanvas& canvas, const CItem& item, const Rect& rect, std::optional<Rect> room)
{
    const ItemLock lock = LockItemThumbnail(item);
    if (lock.Image())
        lock.Image()->GetState().Clear(ImageStateFlag::Changed);
    imaging::CImageBuffer* const thumbnail = lock.ImageWithPixels();
    if (!thumbnail)
        return false;

    const Size shown{thumbnail->GetWidth(), std::max(thumbnail->GetHeight() - kHiddenBottomRows, 1)};
    const bool is_keyed = thumbnail->GetState().Has(kKeyedThumbnail);
    if (is_keyed && room && DrawFittedStack(canvas, thumbnail->GetView(Rect::OfSize(shown)), *room))
        return true;
    const Rect& within = is_keyed && room ? *room : rect;
    const Point corner =
        within.TopLeft() + Point{(within.Width() - shown.width) / 2, (within.Height() - shown.height) / 2};
    ImageEffects effects;
    if (is_keyed)
        effects.key_color = kThumbnailKeyColor;
    const ClipScope within_cell(canvas, rect);
    canvas.DrawImage(corner, thumbnail->GetView(), Rect::OfSize(shown), effects);
    return true;
}

/// A picture's info line that is wider than its room loses fields from its start, so that its end, the size,
/// stays whole: "12/29/26  |  12.3M" where "4000x3000 |  12/29/26  |  12.3M" does not fit. Its last field
/// alone is cut at its end, as any text.
std::u16string_view FitInfoLine(std::u16string_view line, platform::Font font, int width)
{
    while (platform::GetTextExtent(font, line).width > width) {
        const std::size_t bar = line.find(u'|');
        if (bar == std::u16string_view::npos)
            break;
        line.remove_prefix(bar + 1);
        line.remove_prefix(std::min(line.find_first_not_of(u' '), line.size()));
    }
    return line;
}

} // namespace

void CBrowserListView::DrawItemText(const ListItemInfo& info, const Rect& rect)
{
    // A folder's counts go together: "3 Folders" alone would hide its pictures.
    const CItem* const item = items_.GetItem(info.item);
    if (info.sub_item != kInfoColumn || info.mode == ListMode::Icons || !item || !item->IsPicture()) {
        CListView::DrawItemText(info, rect);
        return;
    }
    ListItemInfo fitted = info;
    fitted.text = FitInfoLine(info.text, info.font, rect.Width());
    CListView::DrawItemText(fitted, rect);
}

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
    const CItem& item = *items_.GetItem(info.item);
    // Above the name, where the cell has one.
    std::optional<Rect> room;
    if (info.mode == ListMode::Icons) {
        room = rect;
        if (!info.text.empty() && info.text_rect.top > rect.top)
            room->bottom = std::min(room->bottom, info.text_rect.top);
    }
    if (!DrawThumbnail(canvas, item, rect, room)) {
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
