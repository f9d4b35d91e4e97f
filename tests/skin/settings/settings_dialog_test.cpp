/*
 * Runs the settings dialog on a simulated device and checks it from outside, by taps, keys, pixels
 * and the texts on the screen. A small skin gives the list rows of a known height and marks of
 * known colours. Each test passes a function that adds the rows of the root page; the fixture
 * opens the dialog, shows that page and waits until the device has settled, so a test can tap and
 * read at once.
 */
#include "skin/settings/settings_dialog.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;

constexpr ControlBinding kBindings[] = {
    {SkinElementType::ListView, "", IDC_LIST},          {SkinElementType::Text, "Title", IDC_TITLE},
    {SkinElementType::Text, "Path", IDC_PAGEPATH},      {SkinElementType::Control, "RootBar", IDC_ROOTBAR},
    {SkinElementType::Control, "BackBar", IDC_BACKBAR}, {SkinElementType::Button, "Back", CMD_BACK},
};

// The marks differ by colour, red for a check, green for a radio and blue for a page to open, so
// that one pixel tells them apart.
constexpr std::string_view kSkin = R"(<defaults><text size="12" color="#FFFFFF"/></defaults>
<control name="Settings"><fill color="#000000"/>
  <text name="Title" rect="0,0,100,20"/><text name="Path" rect="100,0,0,20"/>
  <listview rect="0,20,0,-30">
    <grid itemRect="0,0,0,40" imageRect="x,0,0,0" textRect="0,2,-30,36"><fill color="#000000"/>
      <font size="10" color="#FFFFFF"/><font name="Title" size="12" color="#FFFFFF"/>
      <button name="checkbox" rect="-20,c,16,16"><image name="Pressed" source_a="disc.16x16.bmp" colorize="#FF0000"/></button>
    </grid>
    <button name="radiobox" rect="-20,c,16,16"><image name="Pressed" source_a="disc.16x16.bmp" colorize="#00FF00"/></button>
    <button name="OpenPage" rect="-20,c,16,16" source_a="disc.16x16.bmp" colorize="#0000FF"/>
  </listview>
  <control name="RootBar" rect="0,-30,0,0"/>
  <control name="BackBar" rect="0,-30,0,0"><button name="Back"/></control>
</control>)";

class Page : public CSettingsPage {
public:
    explicit Page(std::function<void(CSettingsPage&)> add_rows) : add_rows_(std::move(add_rows)) {}

    void Fill() override
    {
        // Rows are added to an empty page only; a second call would otherwise double them.
        if (IsEmpty())
            add_rows_(*this);
    }
    bool OnCommand(int id, SettingItem* item) override
    {
        commands.emplace_back(id, item);
        return true;
    }

    std::vector<std::pair<int, SettingItem*>> commands;

private:
    std::function<void(CSettingsPage&)> add_rows_;
};

class SettingsDialog : public testing::Test {
protected:
    void TearDown() override { device.Close(); }

    void Open(std::function<void(CSettingsPage&)> add_rows)
    {
        device.UseSkin(kSkin);
        root.emplace(std::move(add_rows));
        dialog.emplace("Settings");
        // DoModal gives its result when the dialog ends, so the answer stays empty while a test is
        // still tapping.
        device.Start([this] { answer = dialog->DoModal(GetActiveView(), kBindings, UpdateNow::No); });
        dialog->ShowPage(*root, nullptr);
        device.Settle();
    }

    /// A letter for each row: Checked, Radio selected, Opens something, or a blank.
    std::string ReadMarks()
    {
        std::string marks;
        for (int row = 0; row < dialog->GetList()->GetItemCount(); ++row) {
            // A mark is 16 wide and begins 20 before the right edge at 240, which puts its centre
            // at 228. The list begins at 20 and its rows are 40 high, so row 1 has its middle at
            // 80.
            const ColorRef color = device.ColorAt({228, 40 + 40 * row});
            // The last entry is the fallback: with no colour lit, the search stops at index 3, the
            // blank.
            const bool lit[] = {RedOf(color) > 200, GreenOf(color) > 200, BlueOf(color) > 200, true};
            marks += "CRO "[std::ranges::find(lit, true) - lit];
        }
        return marks;
    }

    void TapRow(int row) { device.Tap({100, 40 + 40 * row}); }

    test::SkinnedDevice device{{240, 320}};
    std::optional<Page> root;
    std::optional<CSettingsDlg> dialog;
    std::optional<int> answer;
};

TEST_F(SettingsDialog, ChecksAndRadiosWriteTheirWordsAtOnce)
{
    enum class Option : std::uint32_t { Loud = 0x20 };
    enum class Speed { Slow, Medium, Quick };
    // Bit 0x01 belongs to none of the options here and has to survive each toggle of 0x20.
    auto options = Flags<Option>::FromBits(0x21);
    Speed speed = Speed::Quick;
    Open([&](CSettingsPage& page) {
        page.AddPageItem(IDS_YES, 0, SIF_CHECK | SIF_BIND_MASK, {options, Option::Loud});
        for (const Speed value : {Speed::Slow, Speed::Medium, Speed::Quick})
            page.AddPageItem(IDS_NO, 0, SIF_RADIO | SIF_BIND_VALUE, {speed, value});
    });
    EXPECT_EQ(ReadMarks(), "C  R");
    TapRow(2);
    EXPECT_EQ(speed, Speed::Medium);
    EXPECT_EQ(ReadMarks(), "C R ");
    TapRow(0);
    // There are four rows, so this tap lands below the last one and must change nothing.
    TapRow(5);
    EXPECT_EQ(options.ToBits(), 0x01U);
    EXPECT_EQ(ReadMarks(), "  R ");
    TapRow(0);
    EXPECT_EQ(options.ToBits(), 0x21U);
}

TEST_F(SettingsDialog, WalksDownItsPagesAndBackByStylusAndKeys)
{
    const auto leaf = [](CSettingsPage& page) { page.AddTextItem(0, u"Leaf", {}, SIF_RADIO | SIF_BACK); };
    const auto branch = [&](CSettingsPage& page) {
        page.AddPageItem(IDS_OK, 0, SIF_SUBPAGE, std::make_unique<Page>(leaf));
    };
    Open([&](CSettingsPage& page) {
        page.AddPageItem(IDS_YES, IDS_NO, SIF_SUBPAGE, std::make_unique<Page>(branch));
    });
    EXPECT_EQ(ReadMarks(), "O");

    for (const KeyCode key : {VK_DOWN, VK_RETURN})
        device.PressKey(key);
    // Yes and No are the texts of the root's row and OK is the row of the page it opened, so the
    // new page is headed by the row that led to it.
    EXPECT_TRUE(device.Shows(u"Yes") && device.Shows(u"No") && device.Shows(u"OK"));
    TapRow(0);
    EXPECT_FALSE(device.Shows(u"No"));
    // SIF_BACK makes choosing this row leave its page as well. That goes up one level, to the
    // branch and not to the root, so the back bar is still there.
    device.TapText(u"Leaf");
    EXPECT_FALSE(device.Shows(u"Leaf"));
    EXPECT_TRUE(device.Get(IDC_BACKBAR).IsVisible() && !device.Get(IDC_ROOTBAR).IsVisible());
    device.TapControl(CMD_BACK);
    EXPECT_TRUE(!device.Get(IDC_BACKBAR).IsVisible() && device.Get(IDC_ROOTBAR).IsVisible());

    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(SettingsDialog, ShowsBothLinesAndHandsCommandsToThePage)
{
    constexpr int kCommand = 14000;
    Open([&](CSettingsPage& page) {
        page.AddTextItem(kCommand, u"Format", u"JPG", SIF_BULLET | SIF_COMMAND);
        page.AddFormattedItem(IDS_CANCEL, SIF_INDENT, u"%d x %d", 4, 3);
        page.AddBoundItem(IDS_OK, {}, SIF_BULLET);
    });
    std::vector<std::u16string> texts;
    for (const test::ShownText& shown : device.GetTexts())
        texts.push_back(shown.text);
    // Bullet and indent go before the second line. The last row has no second line, and so no lone
    // bullet either.
    EXPECT_THAT(texts, testing::ElementsAre(u"Format", u"  - JPG", u"Cancel", u"    4 x 3", u"OK"));

    TapRow(0);
    // This row has no SIF_COMMAND and reports nothing. The command sent below comes from no row,
    // so the page gets it with a null item.
    TapRow(1);
    dialog->SendCommand({kCommand, 0, 12345});
    EXPECT_THAT(root->commands, testing::ElementsAre(testing::Pair(kCommand, root->GetItem(0)),
                                                     testing::Pair(kCommand, nullptr)));
}

} // namespace
} // namespace orvane::skin
