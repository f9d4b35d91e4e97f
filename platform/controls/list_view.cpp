#include "platform/controls/list_view.h"

#include "platform/controls/control_look.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace orvane::platform {
namespace {

constexpr TextFormat kRowFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// In border units.
constexpr int kHeadingHeight = 22;
constexpr int kRowHeight = 32;
constexpr int kPadding = 8;

} // namespace

void ListViewWindow::SetColumnText(std::u16string_view text)
{
    heading_ = text;
    Update();
}

void ListViewWindow::SetImageList(ImageList images)
{
    images_ = std::move(images);
    Update();
}

int ListViewWindow::AppendItem(LParam data)
{
    rows_.push_back(data);
    Update();
    return GetItemCount() - 1;
}

void ListViewWindow::DeleteItem(int row)
{
    if (!HasRow(row))
        return;
    rows_.erase(rows_.begin() + row);
    if (selection_ == row)
        selection_.reset();
    else if (selection_ > row)
        --*selection_;
    Update();
}

LParam ListViewWindow::GetItemData(int row) const
{
    return HasRow(row) ? rows_[static_cast<std::size_t>(row)] : 0;
}

void ListViewWindow::Select(int row)
{
    if (!HasRow(row))
        return;
    selection_ = row;
    scroller_.EnsureVisible(row);
    InvalidateRect(GetWindow());
}

void ListViewWindow::Update()
{
    scroller_.SetLayout(GetRowArea(), BorderUnits(kRowHeight), GetItemCount());
    InvalidateRect(GetWindow());
}

LResult ListViewWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        Update();
        Select(selection_.value_or(-1));
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(GetWindow());
        [[fallthrough]];
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        Select(scroller_.OnStylus(message, PointFrom(lparam)).value_or(-1));
        InvalidateRect(GetWindow());
        return 0;
    case WM_KEYDOWN:
        Select(scroller_.GetRowAfterKey(static_cast<KeyCode>(wparam), selection_).value_or(-1));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    default:
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

ListViewDispInfo ListViewWindow::AskParent(int row) const
{
    const auto id = static_cast<int>(GetWindowLong(GetWindow(), GWL_ID));
    ListViewDispInfo info{.header = {GetWindow(), id, LVN_GETDISPINFO}, .row = row, .data = GetItemData(row)};
    if (HasRow(row))
        SendMessage(GetParent(GetWindow()), WM_NOTIFY, static_cast<WParam>(id), ToLParam(&info));
    return info;
}

Rect ListViewWindow::GetRowArea() const
{
    Rect area = GetClientRect(GetWindow());
    area.top = std::min(heading_.empty() ? 0 : BorderUnits(kHeadingHeight), area.bottom);
    return area;
}

void ListViewWindow::Paint() const
{
    PaintDC dc = BeginPaint(GetWindow());
    PaintStaticBackground(dc, GetWindow());
    const Rect area = GetRowArea();
    dc.SelectFont(GetFont());
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, heading_, Rect{BorderUnits(kPadding), 0, area.right, area.top}, kRowFormat);

    dc.IntersectClipRect(area);
    FillSysColor(dc, area, COLOR_WINDOW);
    const auto [first, end] = scroller_.GetVisibleRows();
    for (int row = first; row < end; ++row)
        PaintRow(dc, row);
    scroller_.PaintIndicator(dc);
}

void ListViewWindow::PaintRow(DeviceContext& dc, int row) const
{
    const ListViewDispInfo info = AskParent(row);
    const Rect rect = scroller_.GetRowRect(row);
    if (selection_ == row)
        FillRect(dc, rect, CreateSolidBrush(GetSelectedRowColor(GetSysColor(COLOR_WINDOW))));

    Rect text = rect.Inflated(-BorderUnits(kPadding), 0);
    if (images_) {
        const Size icon = images_->GetIconSize();
        images_->Draw(info.image, dc, {text.left, rect.Center().y - icon.height / 2});
        text.left += icon.width + BorderUnits(kPadding);
    }
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, info.text, text, kRowFormat);
}

} // namespace orvane::platform
