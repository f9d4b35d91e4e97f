/*
 * Checks how a skin description becomes a tree of styles: templates, defaults, colour masks,
 * scaling and shared pictures. Each test wraps its elements in an application element, packs them
 * with two small bitmaps into one file on a scripted device, and loads that file into the same
 * factory. Loading again replaces the earlier skin, so styles and names are looked up after the
 * load they belong to. Some tests load several skins in a row to see that nothing carries over.
 */
#include "skin/loading/skin.h"

#include "skin/style/attributes.h"
#include "skin/style/control_style.h"
#include "skin/style/resource_styles.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/skin/test_package.h"

#include <gmock/gmock.h>

#include <chrono>

namespace orvane::skin {
namespace {

using testing::ElementsAre;
using Type = SkinElementType;

// Rects are resolved against this parent, so a result of 200 by 100 means that the parent's size
// was taken.
constexpr Rect kParent{0, 0, 200, 100};

class Skin : public testing::Test {
protected:
    // A failed assertion returns from this helper but not from the test that called it.
    void Load(const std::string& elements, const std::string& attributes = R"(vga="1")")
    {
        ASSERT_TRUE(TryLoad(elements, attributes));
    }

    bool TryLoad(const std::string& elements, const std::string& attributes = R"(vga="1")")
    {
        // A picture of one pixel that loads, beside "bad.bmp", which starts like a bitmap but is
        // too short to be one.
        const std::string dot = test::MakePaletteBitmap({1, 1}, [](Point) { return 255; });
        device_.WriteFile(u"\\a.tpk", test::MakePackage({{u"Default.skn", "<application " + attributes + ">" +
                                                                              elements + "</application>"},
                                                         {u"dot.bmp", dot},
                                                         {u"bad.bmp", "BM?"}}));
        // The name is given without its extension: "\a" finds the file "\a.tpk" written above.
        return skin_.LoadSkin(u"\\a");
    }

    CControlStyle& Control(std::string_view name)
    {
        // The element must exist, as the result of the search is used unchecked.
        return *skin_.FindElementStyle<CControlStyle>(name, Type::Control);
    }

    // Lists the children in document order, with "" for an unnamed one. The views refer to the
    // loaded tree and must not be kept across another load.
    std::vector<std::string_view> ChildNames(std::string_view name)
    {
        std::vector<std::string_view> names;
        for (const foundation::XmlNode& child : Control(name).GetChildElements())
            names.push_back(child.name);
        return names;
    }

    test::ScriptedDevice device_;
    CSkinFactory skin_;
};

TEST_F(Skin, TemplatesGiveTheirAttributesAndTheChildrenThatAreMissing)
{
    // "first" overrides the template's x with 9 and keeps 2, 3 and 4 from it. Its own fill stays
    // in front and wins over the template's, "kept" is added, and so are both unnamed controls,
    // which do not count as duplicates of each other. "second" then takes the result from "first".
    // The first reference is written "#base" for "Base", so case does not matter.
    Load(R"(<macros>
              <control name="Base" rect="1,2,3,4" style="hide">
                <control name="kept"/> <fill name="own" color="#010101"/> <control/> <control/>
              </control>
            </macros>
            <Control NAME="#base.first" posx="9"><fill name="own" color="#020202"/></Control>
            <control name="#first.second"/>
            <control name="#absent.third"/>)");

    for (const char* name : {"first", "second"}) {
        EXPECT_EQ(Control(name).GetRect(kParent), Rect::At({9, 2}, {3, 4})) << name;
        EXPECT_FALSE(Control(name).GetControlFlags().Has(CTRLF_VISIBLE)) << name;
        EXPECT_THAT(ChildNames(name), ElementsAre("own", "kept", "", "")) << name;
        EXPECT_EQ(Control(name).GetFillStyle("own")->GetColor(), Rgb(2, 2, 2)) << name;
    }
    // With no such template the element still gets its name and, having no rect, fills its parent.
    EXPECT_EQ(Control("third").GetRect(kParent), kParent);
}

TEST_F(Skin, NoElementTakesAfterItselfOrItsAncestor)
{
    // "inner" names the template it lies in, which would nest without end if it were followed.
    // "#.self" has an empty template name.
    Load(R"(<macros><control name="A"><control name="#A.inner"/></control></macros>
            <control name="#A.outer"/> <control name="#.self"><control name="child"/></control>)");

    const auto* inner = Control("outer").FindChildStyle("inner", Type::Control);
    ASSERT_TRUE(inner);
    // It is copied into "outer" as a plain child, with nothing of the template inside it.
    EXPECT_FALSE(inner->GetNode()->first_child);
    EXPECT_THAT(ChildNames("self"), ElementsAre("child"));
}

TEST_F(Skin, RefusesADescriptionThatWouldMakeTooMuchOfItself)
{
    const struct {
        std::string elements;
        bool loads;
    } cases[] = {
        {test::MakeChainedTemplates(4, 50), false}, {test::MakeChainedTemplates(3, 50), false},
        {test::MakeChainedTemplates(4, 10), true},  {test::MakeChainedTemplates(1, 2000), true},
        {test::MakeNestedTemplates(2, 150), false}, {test::MakeNestedTemplates(2, 120), true},
    };
    for (const auto& [elements, loads] : cases) {
        EXPECT_EQ(TryLoad(elements), loads) << elements.substr(0, 200);
        // The fifth case fails right after the fourth has loaded, so finding no "screen" shows
        // that a refused skin leaves none of its predecessor's elements behind.
        EXPECT_EQ(skin_.FindElementStyle("screen", Type::Control) != nullptr, loads)
            << elements.substr(0, 200);
    }
}

// Looking each template up among thousands of siblings, or an element's own children up among thousands,
// would take billions of steps here.
TEST_F(Skin, ReadsLongListsOfElementsInLinearTime)
{
    constexpr int kCount = 100'000;
    // A chain in which each element takes after the one just before it: c1 after c0, c2 after c1.
    // The first link is written here because it has no predecessor.
    std::string after_the_one_before = R"(<macros/><control name="c0"/>)";
    std::string children;
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "c" + std::to_string(i);
        if (i > 0)
            after_the_one_before += R"(<control name="#c)" + std::to_string(i - 1) + "." + name + R"("/>)";
        children += R"(<control name=")" + name + R"("/>)";
    }
    // Template and element hold the same 100,000 names, so each child of the template has a
    // namesake to be found among the element's own.
    const std::string all_of_its_own = R"(<macros><control name="T">)" + children +
                                       R"(</control></macros><control name="#T.screen">)" + children +
                                       "</control>";

    for (const std::string& elements : {after_the_one_before, all_of_its_own}) {
        const auto started = std::chrono::steady_clock::now();
        // Both are refused for their size, so what is timed is the work done up to the refusal.
        EXPECT_FALSE(TryLoad(elements)) << "more than a skin may make of itself";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    }
}

TEST_F(Skin, DefaultsServeTheirTagOrMakeANewOne)
{
    // A named default defines a new tag, here `bar`, and one without a name applies to plain
    // controls. A tag that nothing defines stays in the tree with its attributes.
    Load(R"(<defaults>
              <control name="Bar" rect="0,0,0,10"><fill name="ofBar"/></control>
              <control rect="5,5,5,5"><fill name="ofAll"/></control>
            </defaults>
            <bar name="top"/> <control name="plain"/> <unknown colour="red"/>)");

    // The width of 0 becomes the parent's 200, while the height of 10 is kept.
    EXPECT_EQ(Control("top").GetRect(kParent), (Rect{0, 0, 200, 10}));
    // The nameless default is not added on top of the named one, or "ofAll" would appear here too.
    EXPECT_THAT(ChildNames("top"), ElementsAre("ofBar"));
    EXPECT_EQ(Control("plain").GetRect(kParent), (Rect{5, 5, 10, 10}));
    EXPECT_THAT(ChildNames("plain"), ElementsAre("ofAll"));
    EXPECT_EQ(foundation::FindXmlNode(skin_.GetRoot()->first_child, "unknown")->first_attribute->value,
              "red");
}

TEST_F(Skin, ColorMaskTintsByOpacityAndEndsWithItsSkin)
{
    const std::string elements = R"(<control name="c"><color name="half" color="#000080" opacity="50"/>
        <color name="none" color="#000080" opacity="0"/> <pen color="#000080" opacity="50"/></control>)";
    Load(elements, R"(colorMask="#FF0000")");
    // At opacity 50 about half of each colour remains: the mask's red 255 gives 126 and the
    // element's blue 128 gives 64. Opacity 0 leaves the colour as written, and the pen is not
    // tinted although it has an opacity.
    EXPECT_EQ(Control("c").GetColorStyle("half")->GetColor(), Rgb(126, 0, 64));
    EXPECT_EQ(Control("c").GetColorStyle("none")->GetColor(), Rgb(0, 0, 128));
    EXPECT_EQ(Control("c").GetPenStyle()->GetColor(), Rgb(0, 0, 128));

    // The same elements without a mask must show their plain colour again.
    Load(elements);
    EXPECT_EQ(Control("c").GetColorStyle("half")->GetColor(), Rgb(0, 0, 128));
}

TEST_F(Skin, PackageAndScaleFollowTheScreensShorterSide)
{
    // 640 by 360 still counts as small because its shorter side is 360; at 480 the VGA package is
    // chosen, whichever way the screen is turned.
    const struct {
        Size screen;
        std::u16string package;
        int scale;
    } cases[] = {
        {{240, 320}, u"Default.tpk", 1},
        {{640, 360}, u"Default.tpk", 1},
        {{480, 640}, u"Default.vga.tpk", 2},
        {{640, 480}, u"Default.vga.tpk", 2},
    };
    const std::u16string folder = u"\\Program Files\\Orvane\\Skins\\";
    for (const auto& [screen, package, scale] : cases) {
        device_.Resize(screen);
        EXPECT_EQ(GetSkinPackagePath(), folder + package) << screen.width;
        // A skin not marked as VGA is doubled on the larger screens, and one that is marked keeps
        // scale 1 on each of them.
        Load("", R"(vga="0")");
        EXPECT_EQ(GetSkinScale(), scale) << screen.width;
        Load("", R"(vga="1")");
        EXPECT_EQ(GetSkinScale(), 1) << screen.width;
    }
    // The dot in the name is not taken for an extension, so ".tpk" is still added.
    EXPECT_EQ(GetSkinPackagePath(u"my.blue"), folder + u"my.blue.tpk");
    EXPECT_FALSE(skin_.LoadSkin(u"absent"));
    // Here the package exists, but the description asked for is not in it.
    EXPECT_FALSE(skin_.LoadSkin(u"\\a", u"absent.skn"));
}

TEST_F(Skin, StylesShareAPictureUntilTheLastLetsGo)
{
    Load(
        R"(<image name="a" source="dot.bmp"/><image name="b" source_a="DOT.bmp"/><image name="c" source="bad.bmp"/>)");
    auto& first = *skin_.FindElementStyle<CImageStyle>("a", Type::Image);
    auto& second = *skin_.FindElementStyle<CImageStyle>("b", Type::Image);

    ASSERT_TRUE(first.GetImage());
    // One picture serves both, though one style names it as its colour source and the other, in
    // different case, as its alpha source.
    EXPECT_EQ(first.GetImage(), second.GetImage(ImagePlane::Alpha));
    // Takes a third hold on the picture and gives it back at once, just to get at the slot, which
    // stays valid when its image is gone.
    SkinPicture* slot = skin_.LoadImage(u"dot.bmp");
    skin_.ReleaseImage(slot);

    first.ReleaseImages();
    first.ReleaseImages();
    EXPECT_TRUE(slot->image) << "a second release takes nothing from the other style";
    second.ReleaseImages();
    EXPECT_FALSE(slot->image);
    EXPECT_EQ(first.GetCellSize(), (Size{1, 1})) << "it loads again";

    EXPECT_FALSE(skin_.FindElementStyle<CImageStyle>("c", Type::Image)->GetImage());
    EXPECT_FALSE(skin_.LoadImage(u"absent.bmp"));
}

} // namespace
} // namespace orvane::skin
