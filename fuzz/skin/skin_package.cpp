// An input is a whole package when it starts like one, and else a description for the default package's
// pictures. Whatever loads is laid out and drawn, and each of its screens is built as the program would,
// with the controls of every template it takes after.

#include "platform/text/convert.h"
#include "skin/controls/button.h"
#include "skin/loading/skin.h"
#include "skin/paint/canvas.h"
#include "skin/style/resource_styles.h"
#include "skin/window/skin_frame.h"
#include "tests/support/platform/scripted_device.h"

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

void BuildScreens(const foundation::XmlNode& root, CSkinWindow& window)
{
    for (const foundation::XmlNode& element : ChildrenOf(root)) {
        auto* const style = GetElementStyle<CControlStyle>(element);
        if (!style || !IsControlElement(GetElementType(element)))
            continue;
        CControl screen;
        screen.CreateRoot(window, nullptr, style, {}, Visible::Yes, UpdateNow::Yes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The device and its window last until the process ends.
    static test::ScriptedDevice& device = *new test::ScriptedDevice({240, 320});
    static CSkinFactory skin;
    static CSkinFrame& frame = *[] {
        auto* made = new CSkinFrame;
        made->Create({.full_screen = true});
        return made;
    }();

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
    if (skin.GetRoot())
        BuildScreens(*skin.GetRoot(), frame);
    skin.Clear();
    return 0;
}
