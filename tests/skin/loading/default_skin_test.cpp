// Holds for every fragment of the default skin, whoever adds one.

#include "imaging/image_buffer.h"
#include "skin/controls/image_control.h"
#include "skin/loading/skin.h"
#include "tests/support/platform/scripted_device.h"

#include <gtest/gtest.h>

namespace orvane::skin {
namespace {

using foundation::XmlNode;

// Climbs to the root, whose own name is left out: a button in a control right under the root gives
// "/control/button".
std::string PathOf(const XmlNode& element)
{
    return element.parent ? PathOf(*element.parent) + "/" + std::string(element.name) : "";
}

// Walks the tree below `parent`. A picture belongs either to an image control or to an image
// element of its own. An element without a source is not checked, but its children still are.
void ExpectPicturesLoad(const XmlNode& parent)
{
    for (const XmlNode& element : ChildrenOf(parent)) {
        auto* control = GetElementStyle<CImgCtrlStyle>(element);
        CImageStyle* image = control ? &control->GetImage() : GetElementStyle<CImageStyle>(element);
        if (image && image->HasSource()) {
            // A picture that fails to load may leave no plane, so the pointer is tested before its
            // depth.
            const imaging::CImageBuffer* plane = image->GetImage(ImagePlane::Alpha);
            EXPECT_TRUE(plane && plane->GetBitsPerPixel() == 8) << PathOf(element);
        }
        ExpectPicturesLoad(element);
    }
}

/// Of the controls whose place the skin alone decides.
void ExpectControlsInside(const XmlNode& parent, const Rect& parent_rect)
{
    using Type = SkinElementType;
    for (const XmlNode& element : ChildrenOf(parent)) {
        const Type type = GetElementType(element);
        // Skipping an element here also skips whatever lies inside it.
        if (type != Type::Control && type != Type::PopupDlg && type != Type::Button && type != Type::Text &&
            type != Type::Edit)
            continue;
        // Placed within the parent's rect, then handed down as the parent rect of the next level,
        // so each control is held to its nearest checked ancestor.
        const Rect rect = GetElementStyle<CControlStyle>(element)->GetRect(parent_rect);
        EXPECT_TRUE(!rect.IsEmpty() && parent_rect.Contains(rect)) << PathOf(element);
        ExpectControlsInside(element, rect);
    }
}

TEST(DefaultSkin, IsWholeAndFitsEveryScreen)
{
    for (const Size screen : {Size{240, 320}, {320, 240}, {240, 240}, {480, 640}, {800, 480}, {1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // Set up before the skin, which is loaded afresh for each screen size.
        const test::ScriptedDevice device(screen);
        CSkinFactory skin;
        ASSERT_TRUE(skin.LoadSkin());
        ExpectPicturesLoad(*skin.GetRoot());
        ExpectControlsInside(*skin.GetRoot(), Rect::OfSize(screen));
    }
}

} // namespace
} // namespace orvane::skin
