#include "shell/native/menu_object.h"

#include "foundation/device/screen_utils.h"
#include "foundation/settings/language.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr int kCaptionHeightUnits = 18;
constexpr int kCaptionFontSize = -12;

void DrawCaption(DeviceContext& dc, const Rect& rect, std::u16string_view text)
{
    const SavedDC saved(dc);
    FillRect(dc, rect, CreateSolidBrush(GetCaptionColor()));
    dc.SelectFont(foundation::CreateSystemFont(foundation::Bold::Yes, kCaptionFontSize));
    dc.SetTextColor(Rgb(255, 255, 255));
    dc.SetBkMode(BkMode::Transparent);
    DrawText(dc, text, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

} // namespace

ColorRef GetCaptionColor()
{
    constexpr int kBrightest = 254;
    const ColorRef color = GetSysColor(COLOR_ACTIVECAPTION);
    const int strongest = std::max<int>({RedOf(color), GreenOf(color), BlueOf(color), 1});
    const auto brighten = [&](int channel) { return channel * kBrightest / strongest; };
    return Rgb(brighten(RedOf(color)), brighten(GreenOf(color)), brighten(BlueOf(color)));
}

bool CMenuObject::OnOwnerDraw(MessageId message, LParam lparam)
{
    if (message != WM_MEASUREITEM && message != WM_DRAWITEM)
        return false;
    OwnerDrawMenuItem& item = *PointerFrom<OwnerDrawMenuItem>(lparam);
    if (item.item_data != this)
        return false;
    if (message == WM_MEASUREITEM)
        item.height = BorderUnits(kCaptionHeightUnits);
    else
        DrawCaption(*item.dc, item.rect, foundation::LoadResString(caption_id_));
    return true;
}

} // namespace orvane::shell
