/*
 * Checks how a package is opened, searched and read, using small packages built in memory and
 * written to a test device. `Open` puts the given bytes in place of the previous package, and
 * `Read` turns an entry into a string that the tests can compare. Several names are chosen to
 * share one hash, so that a lookup by hash alone would fail.
 */
#include "skin/loading/res_package.h"

#include "foundation/text/string_hash.h"
#include "tests/support/platform/test_device.h"
#include "tests/support/skin/test_package.h"

#include <gtest/gtest.h>

namespace orvane::skin {
namespace {

class ResPackage : public testing::Test {
protected:
    bool Open(std::string_view bytes)
    {
        // Closed first, so that the file is not rewritten while the package still has it open.
        package_.Close();
        device_.WriteFile(u"\\Skin\\a.tpk", bytes);
        return package_.Open(u"\\Skin\\a.tpk");
    }

    // Gives "missing" when there is no stream, which keeps an absent entry apart from an empty
    // one, read as "".
    std::string Read(std::u16string_view name, CResPackage::Cache cache = CResPackage::Cache::No)
    {
        const auto stream = package_.OpenStream(name, cache);
        if (!stream)
            return "missing";
        std::vector<std::uint8_t> bytes(stream->GetSize());
        // Cut to what was really read, so a short read shows up as a shorter string.
        bytes.resize(stream->Read(bytes));
        return {bytes.begin(), bytes.end()};
    }

    test::TestDevice device_;
    CResPackage package_;
};

TEST_F(ResPackage, FindsEntriesInAnyCaseAndTellsTwinsOfOneHashApart)
{
    // Fails the build if the hash changes so that these names no longer collide, since the test
    // would then prove nothing.
    static_assert(foundation::HashStringNoCaseW(u"AZ") == foundation::HashStringNoCaseW(u"B9"));
    ASSERT_TRUE(Open(
        test::MakePackage({{u"Default.skn", "text"}, {u"AZ", "first"}, {u"B9", "second"}, {u"none", ""}})));

    EXPECT_EQ(Read(u"default.SKN"), "text");
    EXPECT_EQ(Read(u"az"), "first");
    EXPECT_EQ(Read(u"b9"), "second");
    EXPECT_EQ(Read(u"none"), "");
    EXPECT_EQ(Read(u"@{"), "missing") << "a third name with the twins' hash";
    // The name comes back as the package spells it, not as it was asked for.
    EXPECT_EQ(package_.GetEntryName(*package_.Find(u"default.skn")), u"Default.skn");
}

TEST_F(ResPackage, AnswersNoOtherEntryForANameItLacks)
{
    // The twin stands alone in one package and between other entries in the next, so the lookup is
    // tried at both sizes.
    const std::vector<test::PackageEntry> packages[] = {
        {{u"AZ", "picture"}},
        {{u"Default.skn", "text"}, {u"AZ", "picture"}, {u"none", ""}},
    };
    for (const auto& entries : packages) {
        ASSERT_TRUE(Open(test::MakePackage(entries)));
        EXPECT_EQ(Read(u"az"), "picture") << entries.size();
        EXPECT_EQ(Read(u"B9"), "missing") << entries.size();
        EXPECT_FALSE(package_.Find(u"B9")) << entries.size();
    }
}

TEST_F(ResPackage, PrefersLooseFilesAndSharesCachedStreams)
{
    ASSERT_TRUE(Open(test::MakePackage({{u"a", "packed a"}, {u"b", "packed b"}})));
    device_.WriteFile(u"\\Skin\\a", "loose a");
    device_.WriteFile(u"\\c", "absolute");

    EXPECT_EQ(Read(u"a"), "loose a");
    EXPECT_EQ(Read(u"\\c"), "absolute");
    // Has to precede the cached read below, after which both calls return the same stream.
    EXPECT_NE(package_.OpenStream(u"b"), package_.OpenStream(u"b"));
    EXPECT_EQ(Read(u"b", CResPackage::Cache::Yes), "packed b");
    EXPECT_EQ(Read(u"b"), "packed b") << "rewound";
    EXPECT_EQ(package_.OpenStream(u"b"), package_.OpenStream(u"b"));
}

TEST_F(ResPackage, KeepsOnlyWhatLiesWhollyInTheFile)
{
    const std::string good = test::MakePackage({{u"a", "1234"}, {u"b", "5678"}});
    // The first entry takes 14 + 4 + 4 bytes after a header of 7, so the second begins at byte 29.
    constexpr std::size_t kSecondEntry = 7 + 14 + 4 + 4;
    // Lengths 0 to 6 cut the header and fail to open, 7 to 28 open with no entry, and from 29 on
    // the first entry is kept. The full length is left out, so the second never counts.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_EQ(Open(good.substr(0, length)), length >= 7) << length;
        EXPECT_EQ(package_.GetCount(), length < kSecondEntry ? 0U : 1U) << length;
    }

    const struct {
        const char* damage;
        std::size_t at;
        std::string bytes;
        // How many entries must survive. An inflated count still gives the 2 that exist, while
        // damage to the second entry leaves 1.
        std::size_t entries;
    } cases[] = {
        {"count", 5, "\xFF\xFF", 2},
        {"offset back to the start", kSecondEntry, "\x03", 1},
        {"offset that wraps around", kSecondEntry, "\xFF\xFF\xFF\xFF", 1},
        {"size", kSecondEntry + 4, "\xFF\xFF\xFF\xFF", 1},
        {"name length", kSecondEntry + 12, "\xFF\xFF", 1},
    };
    for (const auto& [damage, at, bytes, entries] : cases) {
        // Each case damages its own copy, so the damage does not add up.
        ASSERT_TRUE(Open(std::string(good).replace(at, bytes.size(), bytes))) << damage;
        EXPECT_EQ(package_.GetCount(), entries) << damage;
        EXPECT_EQ(Read(u"a"), "1234") << damage;
    }
    EXPECT_FALSE(Open(std::string(good).replace(3, 1, "\2"))) << "version";
    EXPECT_FALSE(Open(std::string(good).replace(0, 1, "X"))) << "magic";
}

} // namespace
} // namespace orvane::skin
