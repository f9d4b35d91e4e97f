/*
 * Checks typed registry values and the choice of the language module on a simulated device. The
 * registry test writes through one key and reads through another, so that values must really have
 * been stored. The language test stores a language setting, loads the module for it, and then
 * looks at the language, the text and whether the executable serves as the module.
 */
#include "foundation/settings/language.h"
#include "foundation/settings/reg_key.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

namespace orvane::foundation {
namespace {

using namespace platform;

TEST(RegKey, ReadsOnlyValuesThatFit)
{
    test::TestDevice device;
    // The doubled separator at the end must not matter: the reader below reaches the same key by
    // its plain path.
    CRegKey writer(u"Software\\Test\\\\");
    // Without write access Open does not create the missing key, and no value can be set while no
    // key is open.
    EXPECT_FALSE(writer.Open(u"Sub") || writer.SetDword(u"Number", 1));
    ASSERT_TRUE(writer.Open(u"Sub", RegAccess::Write));
    int number = -3;
    RegExchangeDword(writer, u"Number", number, RegAccess::Write);
    writer.SetBinary(u"Short", std::array<std::uint8_t, 2>{1, 2});
    writer.SetString(u"Text", u"123456789");

    CRegKey reader(u"Software\\Test\\Sub");
    ASSERT_TRUE(reader.Open());
    // A failed read must leave this value alone.
    number = 7;
    // Two bytes are too few for a number, so this fails just like a missing value.
    EXPECT_FALSE(reader.GetDword(u"Short", number) || reader.GetDword(u"Missing", number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(RegExchangeDword(reader, u"Number", number, RegAccess::Read));
    EXPECT_EQ(number, -3);
    // The limit counts the terminator, so nine characters need 10. A text that is too long is
    // refused, not cut.
    EXPECT_EQ(reader.GetString(u"Text", 10), u"123456789");
    EXPECT_EQ(reader.GetString(u"Text", 9), std::nullopt);
}

TEST(Language, FallsBackToEnglishAndThenToTheExecutable)
{
    constexpr ResourceId kText = 999999;
    test::TestDevice device;
    device.WriteFile(u"\\v1.0\\Texts.0407.mui", "999999=Abbrechen\n");
    device.WriteFile(u"\\v1.0\\Texts.0409.mui", "999999=Cancel\n");
    // Only the low 16 bits of the setting count, so 0x10407 means 0x0407, and the extension of
    // Texts.exe gives way to .0407.mui. There is no file for 0x040C, so the English one steps in.
    // A setting of 0 means English, which loads a file only with Always. With Never the language
    // is kept, but the texts come from the executable, which has no text 999999.
    const struct {
        std::uint32_t setting;
        std::u16string_view module;
        LanguageModuleUse use;
        LanguageId id;
        std::u16string text;
    } cases[] = {
        {0x10407, u"\\v1.0\\Texts.exe", LanguageModuleUse::UnlessEnglish, 0x0407, u"Abbrechen"},
        {0x040C, u"\\v1.0\\Texts", LanguageModuleUse::UnlessEnglish, kEnglish, u"Cancel"},
        {0x040C, u"", LanguageModuleUse::UnlessEnglish, kEnglish, u""},
        {0, u"\\v1.0\\Texts", LanguageModuleUse::UnlessEnglish, kEnglish, u""},
        {0x0407, u"\\v1.0\\Texts", LanguageModuleUse::Never, 0x0407, u""},
        {0, u"\\v1.0\\Texts", LanguageModuleUse::Always, kEnglish, u"Cancel"},
    };
    for (const auto& expected : cases) {
        RegistrySetDword(RegRoot::LocalMachine, u"Software\\TALVO\\Orvane", u"LangID", expected.setting);
        LoadLanguageModule(u"Orvane", expected.module, expected.use);
        EXPECT_EQ(GetLanguageId(), expected.id);
        EXPECT_EQ(LoadResString(kText), expected.text);
        EXPECT_EQ(GetLanguageModule().IsExecutable(), expected.text.empty());
    }
    // The last case left the English file loaded. Five characters include the terminator, so four
    // letters remain.
    EXPECT_EQ(LoadResString(kText, 5), u"Canc");
    FreeLanguageModule();
    EXPECT_EQ(LoadResString(kText), u"");
}

} // namespace
} // namespace orvane::foundation
