// An input is a whole package when it starts like one, and else a description for the default package's
// pictures. Whatever loads is laid out and drawn.

#include "platform/text/convert.h"
#include "skin/controls/button.h"
#include "skin/loading/skin.h"
#include "skin/paint/canvas.h"
#include "skin/style/resource_styles.h"
#include "tests/support/platform/test_device.h"

namespace {

using namespace orvane;
using namespace orvane::skin;

void DrawElement(const foundation::XmlNode& element, CCanvas& canvas, const Rect& rect)
{
    if (auto* button = GetElementStyle<CButtonStyle>(element))
        button->DrawButton(canvas, rect, BTNF_LOOK);
    if (auto* image = GetElementStyle<CImageStyle>(element)) {
        image->SetKeyColor(Rgb(1, 2, 3));
        image->DrawDefault(canvas, rect);
    }
    if (auto* fill = GetElementStyle<CFillStyle>(element))
        fill->FillRect(canvas, rect);
    if (auto* pen = GetElementStyle<CPenStyle>(element))
        pen->DrawBorder(canvas, rect);
}

void DrawChildren(const foundation::XmlNode& parent, CCanvas& canvas, const Rect& parent_rect)
{
    for (const foundation::XmlNode& element : ChildrenOf(parent)) {
        const auto* control = GetElementStyle<CControlStyle>(element);
        const Rect rect = control ? control->GetRect(parent_rect, Orientation::Wide) : parent_rect;
        DrawElement(element, canvas, rect);
        if (!element.shared)
            DrawChildren(element, canvas, rect);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static test::TestDevice device;
    static CSkinFactory skin;

    const std::string_view input = platform::AsText({data, size});
    if (input.starts_with("TP#")) {
        device.WriteFile(u"\\Skin\\fuzzed.tpk", input);
        skin.LoadSkin(u"\\Skin\\fuzzed.tpk");
    } else {
        skin.LoadSkinText(input);
    }

    foundation::OwnedDib picture;
    if (skin.GetRoot() && picture.Create({48, 40}, 16)) {
        CBitmapCanvas canvas(picture);
        DrawChildren(*skin.GetRoot(), canvas, {-4, -4, 60, 60});
    }
    skin.Clear();
    return 0;
}
