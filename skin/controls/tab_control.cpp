#include "skin/controls/tab_control.h"

#include "foundation/memory/dib.h"
#include "foundation/settings/language.h"
#include "imaging/pixels/blit565.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

/// Two tabs stand at the ends of the bar, this far in.
constexpr int kPairInsetUnits = 10;
constexpr int kPairLiftUnits = 8;
constexpr int kRowLiftUnits = 7;
constexpr int kPictureDropUnits = 2;
constexpr int kTextBottomUnits = 4;
constexpr int kFullStrength = 100;
/// How much of the picture its reflection shows at the top, in 256ths. It fades out toward its bottom.
constexpr int kMirrorOpacity = 96;
constexpr int kScratchBits = 16;

} // namespace

void CTabStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    const auto& other = static_cast<const CTabStyle&>(source);
    mirror_ = other.mirror_;
    text_ = other.text_;
}

bool CTabStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (CControlStyle::SetAttribute(name, value))
        return true;
    if (name != "style")
        return false;
    for (const std::string_view word : SplitList(value)) {
        mirror_ |= foundation::EqualsNoCaseA(word, "mirror");
        text_ |= foundation::EqualsNoCaseA(word, "text");
    }
    return true;
}

CImageStyle* CTabStyle::GetTabImages(bool selected) const
{
    CImageStyle* const pressed = selected ? GetImageStyle("Pressed") : nullptr;
    return pressed && !pressed->GetCellSize().IsEmpty() ? pressed : GetImageStyle();
}

CTabCtrl::CTabCtrl(const Rect& rect, CControlStyle* style) : CControl(rect, 0, style)
{
    flags_ = CTRLF_VISIBLE;
}

int CTabCtrl::AddTab(int position, int command, int image)
{
    position = std::clamp(position, 0, GetCount());
    tabs_.insert(tabs_.begin() + position, {{}, command, image});
    if (selection_ >= position)
        ++selection_;
    ArrangeTabs();
    Invalidate();
    return position;
}

void CTabCtrl::DeleteAllTabs()
{
    tabs_.clear();
    selection_ = selection_before_press_ = kNoTab;
    Invalidate();
}

int CTabCtrl::Select(int index)
{
    const int previous = selection_;
    index = std::max(index, kNoTab);
    if (index == previous || index >= GetCount())
        return previous;
    selection_ = index;
    for (const int tab : {previous, index}) {
        if (tab != kNoTab)
            Invalidate(GetBounds(tab));
    }
    return previous;
}

void CTabCtrl::OnCreate(CControl*)
{
    ArrangeTabs();
}

void CTabCtrl::Layout(const Rect& parent_rect)
{
    CControl::Layout(parent_rect);
    ArrangeTabs();
}

void CTabCtrl::ArrangeTabs()
{
    const auto* style = GetStyleAs<CTabStyle>();
    CImageStyle* const images = style ? style->GetTabImages(true) : nullptr;
    const Size picture = images ? images->GetCellSize() : Size{};
    const bool is_pair = GetCount() == 2;

    const int available = rect_.Height() - (style && style->IsMirrored() ? picture.height / 2 : 0);
    int top = rect_.top + (available - picture.height) / 2;
    if (style && style->ShowsText())
        top -= BorderUnits(is_pair ? kPairLiftUnits : kRowLiftUnits);

    if (is_pair) {
        const int inset = BorderUnits(kPairInsetUnits);
        tabs_[0].rect = Rect::At({rect_.left + inset, top}, picture);
        tabs_[1].rect = Rect::At({rect_.right - inset - picture.width, top}, picture);
        return;
    }
    for (int index = 0; index < GetCount(); ++index) {
        const Rect column = GetColumn(index);
        tabs_[index].rect = {column.left, top, column.right, top + picture.height};
    }
}

Rect CTabCtrl::GetColumn(int index) const
{
    const int width = rect_.Width() / GetCount();
    return Rect::At({rect_.left + index * width, rect_.top}, {width, rect_.Height()});
}

Rect CTabCtrl::GetSelectionRect(int index) const
{
    const Rect& tab = tabs_[index].rect;
    const CFillStyle* const fill = GetStyle() ? GetStyle()->GetFillStyle("Selected") : nullptr;
    const Size size = fill && fill->GetImageStyle() ? fill->GetImageStyle()->GetCellSize() : Size{};
    if (size.IsEmpty())
        return tab;
    return Rect::At(
        {tab.left + (tab.Width() - size.width) / 2, rect_.top + (rect_.Height() - size.height) / 2}, size);
}

Rect CTabCtrl::GetBounds(int index) const
{
    // A long text, or a wide selection, reaches into the neighbours' columns.
    const Rect column = GetColumn(index);
    return column.Inflated(column.Width() / 2, 0).Union(GetSelectionRect(index));
}

int CTabCtrl::HitTestTab(Point point) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (GetColumn(index).Contains(point))
            return index;
    }
    return kNoTab;
}

void CTabCtrl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (const auto* style = GetStyleAs<CTabStyle>()) {
        const ClipScope repainted(canvas, clip);
        if (const CFillStyle* background = style->GetFillStyle())
            background->FillRect(canvas, rect_, clip);
        if (const CFillStyle* fill = style->GetFillStyle("Selected"); fill && selection_ != kNoTab)
            fill->FillRect(canvas, GetSelectionRect(selection_), clip);
        for (int index = 0; index < GetCount(); ++index) {
            if (GetBounds(index).Intersects(clip))
                PaintTab(canvas, *style, index);
        }
    }
    PaintChildren(canvas, clip);
}

void CTabCtrl::PaintTab(CCanvas& canvas, const CTabStyle& style, int index)
{
    const TabItem& tab = tabs_[index];
    const bool selected = index == selection_;
    if (CImageStyle* images = style.GetTabImages(selected)) {
        const Size size = images->GetCellSize();
        const Point corner{tab.rect.left + (tab.rect.Width() - size.width) / 2,
                           tab.rect.top + BorderUnits(kPictureDropUnits)};
        ImageEffects effects;
        if (images->GetColorizeColor())
            effects.strength = kFullStrength;
        const Rect picture = Rect::At(corner, size);
        images->Draw(canvas, picture, tab.image, {}, effects);
        // Also when the clip leaves out the picture itself.
        if (style.IsMirrored())
            DrawMirror(canvas, *images, picture, tab.image, effects);
    }

    const CFontStyle* font = selected ? style.GetFontStyle("Selected") : nullptr;
    if (!font)
        font = style.GetFontStyle();
    if (font && style.ShowsText()) {
        const Rect area{tab.rect.left, rect_.top, tab.rect.right,
                        rect_.bottom - BorderUnits(kTextBottomUnits)};
        font->DrawStyledText(canvas.GetDC(), foundation::LoadResStringShared(tab.command), area,
                             DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
    if (HasFlag(CTRLF_OWNERDRAW))
        OfferOwnerDraw(canvas, tab.command, tab.rect);
}

// What lies under the picture is copied upside down into a scratch picture, the tab's picture is drawn over
// that, and the copy is laid back faded. So the reflection shows the picture alone, not its background.
void CTabCtrl::DrawMirror(CCanvas& canvas, CImageStyle& images, const Rect& picture, int cell,
                          const ImageEffects& effects)
{
    const int rows = picture.Height() / 2;
    const Rect room = Rect{picture.left, picture.bottom, picture.right, picture.bottom + rows}
                          .Intersection(rect_)
                          .Intersection(canvas.GetClip());
    foundation::OwnedDib scratch;
    if (room.IsEmpty() || !canvas.HasPixels() || !scratch.Create(picture.GetSize(), kScratchBits))
        return;
    CBitmapCanvas flipped(scratch);
    // The row under the picture's bottom row reflects that bottom row.
    const auto reflected = [&](int y) {
        return Point{room.left - picture.left, 2 * picture.bottom - 1 - y - picture.top};
    };
    for (int y = room.top; y < room.bottom; ++y)
        std::copy_n(canvas.GetPixelPtr({room.left, y}), room.Width(), flipped.GetPixelPtr(reflected(y)));
    images.Draw(flipped, Rect::OfSize(picture.GetSize()), cell, {}, effects);
    for (int y = room.top; y < room.bottom; ++y) {
        const auto opacity = static_cast<std::uint8_t>(kMirrorOpacity * (picture.bottom + rows - y) / rows);
        Pixel565* const target = canvas.GetPixelPtr({room.left, y});
        const Pixel565* const source = flipped.GetPixelPtr(reflected(y));
        for (int x = 0; x < room.Width(); ++x)
            target[x] = imaging::BlendPixel565(target[x], source[x], opacity);
    }
}

bool CTabCtrl::OnEvent(ControlEvent event, CControl* other)
{
    // A press gives it the focus, but it has no use for keys: they stay with whoever had them.
    if (event == CTLEV_FOCUSGAINED && other && other->HasFlag(CTRLF_KEYTARGET))
        other->SetFocus();
    return CControl::OnEvent(event, other);
}

Gestures CTabCtrl::OnPointer(GestureCode code, Point point, Point)
{
    if (code.phase == GesturePhase::DragStart)
        return {};
    if (code.phase == GesturePhase::Release) {
        OnRelease(point);
        return {};
    }
    if (code.phase == GesturePhase::Query)
        selection_before_press_ = selection_;
    if (const int tab = HitTestTab(point); tab != kNoTab)
        Select(tab);
    return Gesture::FreeDrag | Gesture::Tap;
}

void CTabCtrl::OnRelease(Point point)
{
    const int tab = HitTestTab(point);
    if (HasFlag(TABF_COMMANDBAR))
        Select(kNoTab);
    else
        Select(tab != kNoTab ? tab : selection_before_press_);
    if (tab != kNoTab)
        PostCommand({tabs_[tab].command, selection_before_press_, tab});
    Update();
}

} // namespace orvane::skin
