/*
 * Exercises format registration, lookup, listing and module loading, then loading and saving
 * pictures through a toy module. Formats live in one registry shared by the process, so the
 * fixture destroys it after each test. The derived fixture installs and registers the module, then
 * drives an image buffer with three-byte files that choose the action, bits and number of frames.
 */
#include "foundation/io/memory_stream.h"
#include "imaging/formats/format_registry.h"
#include "platform/files/file_system.h"
#include "platform/system/module.h"
#include "platform/text/convert.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>
#include <thread>

namespace orvane::imaging {
namespace {

using foundation::CMemoryStream;
using testing::ElementsAre;

constexpr std::u16string_view kToyPath = u"\\Windows\\Toy.dll";
constexpr std::u16string_view kToyExtensions[] = {u"toy"};
constexpr std::u16string_view kShownExtensions[] = {u"shown"};
constexpr ImageFormatEntry kToyFormats[] = {
    {u"Toy", u"toy", kToyExtensions, {ImageFormatFlag::CanLoad, ImageFormatFlag::CanSave}},
    {u"Only shown", u"shown", kShownExtensions, ImageFormatFlag::CanLoad},
};

class FormatRegistry : public testing::Test {
protected:
    // This body runs before device_ is destroyed, so the registry goes while the test device still
    // stands, and the next test starts with no formats.
    ~FormatRegistry() override { DestroyImageFormatRegistry(); }

    bool RegisterToy() { return RegisterImageFormats(kToyPath, kToyFormats, &foundation::GetAllocator()); }

    void InstallModule(std::string_view source)
    {
        platform::DeleteFile(kToyPath);
        device_.InstallModule(source, u"Toy.dll");
    }

    static std::vector<std::u16string_view> ListDescriptions()
    {
        std::vector<std::u16string_view> descriptions;
        for (ImageFormatCursor cursor; const ImageFormatEntry* entry = EnumImageFormats(cursor);)
            descriptions.push_back(entry->description);
        return descriptions;
    }

    test::TestDevice device_;
};

TEST_F(FormatRegistry, FindsFormatsByTheLastExtensionInAnyCase)
{
    EXPECT_FALSE(GetImageFormatEntry(u"a.jpg"));
    ASSERT_TRUE(RegisterImageFormats({}, kBuiltInFormats, nullptr));

    // Each case gives a name, the default extension of the format found and whether it can save.
    // Only the text after the last dot counts, so a.jpg.txt finds nothing, while a name without a
    // dot is itself taken as the extension.
    const std::tuple<std::u16string_view, std::u16string_view, bool> cases[] = {
        {u"A.JPEG", u"jpg", true}, {u"a.tar.gif", u"gif", true},
        {u"png", u"png", true},    {u"a.2bp", u"bmp", true},
        {u"a.fax", u"tif", false}, {u"a.jpg.txt", u"", false},
        {u"a.", u"", false},       {u"", u"", false},
    };
    for (const auto& [name, format, can_save] : cases) {
        const ImageFormatEntry* entry = GetImageFormatEntry(name);
        EXPECT_EQ(entry ? entry->default_extension : u"", format);
        EXPECT_EQ(bool(FindImageFormat(name, NeedSave::Yes)), can_save);
    }
    // These rows were registered with an empty module path, so the format is known but no loader
    // can be had for it.
    EXPECT_FALSE(CreateImageLoader(u"a.jpg"));
}

TEST_F(FormatRegistry, ListsEveryFormatThatHasExtensions)
{
    constexpr ImageFormatEntry kFormats[] = {
        {u"Toy", u"toy", kToyExtensions, ImageFormatFlag::CanLoad},
        {u"Nameless", u"", {}, ImageFormatFlag::CanLoad},
        {u"Only shown", u"shown", kShownExtensions, ImageFormatFlag::CanLoad},
    };
    ASSERT_TRUE(RegisterImageFormats({}, kFormats, nullptr));
    EXPECT_THAT(ListDescriptions(), ElementsAre(u"Toy", u"Only shown"));
}

TEST_F(FormatRegistry, KnowsTheFormatsOfAMissingModuleButNeverLoadsIt)
{
    // Registering while the module file is absent returns false yet still records the rows. The
    // absence is remembered, so installing the module afterwards does not help.
    EXPECT_FALSE(RegisterToy());
    InstallModule("toy_formats");
    EXPECT_TRUE(GetImageFormatEntry(u"a.toy"));
    EXPECT_FALSE(CreateImageLoader(u"a.toy"));
}

TEST_F(FormatRegistry, RetriesAModuleThatDidNotLoadAndThenListsItsOwnTable)
{
    // A file that exists but is no module lets the registration succeed, and its failed load may
    // be tried again later.
    device_.WriteFile(kToyPath, "not a module");
    ASSERT_TRUE(RegisterToy());
    RegisterImageFormats({}, std::span(kBuiltInFormats).last(1), nullptr);
    EXPECT_FALSE(CreateImageLoader(u"a.toy"));
    EXPECT_THAT(ListDescriptions(), ElementsAre(u"Toy", u"Only shown", u"Portable Network Format"));

    InstallModule("toy_formats");
    // Two threads race for the first successful load and both must get a loader. The thread is
    // joined before the fixture destroys the registry.
    std::jthread rival([] { EXPECT_TRUE(CreateImageLoader(u"b.toy")); });
    EXPECT_TRUE(CreateImageLoader(u"a.toy"));
    // Once loaded, the module's own table replaces the registered rows in the list, at the same
    // position, but a lookup still returns the registered row.
    EXPECT_THAT(ListDescriptions(), ElementsAre(u"The module's own row", u"Portable Network Format"));
    EXPECT_EQ(GetImageFormatEntry(u"a.toy"), &kToyFormats[0]);
}

TEST_F(FormatRegistry, GivesUpForGoodOnAModuleOfAnotherVersion)
{
    InstallModule("outdated_formats");
    ASSERT_TRUE(RegisterToy());
    // This failure is final: the right module installed afterwards is not tried.
    EXPECT_FALSE(CreateImageLoader(u"a.toy"));
    InstallModule("toy_formats");
    EXPECT_FALSE(CreateImageLoader(u"a.toy"));
}

TEST_F(FormatRegistry, TheProgramKnowsNoPictureWithoutItsFormatModule)
{
    const std::u16string module =
        std::u16string(platform::kProgramFolder).append(u"\\").append(kImagePluginFileName);
    {
        const CProgramFormats formats;
        EXPECT_TRUE(formats.OwnsRegistry());
        EXPECT_TRUE(GetImageFormatEntry(u"a.jpg"));
        EXPECT_TRUE(CreateImageLoader(u"a.jpg"));
    }
    ASSERT_EQ(platform::DeleteFile(module), ErrorCode::Success);
    const CProgramFormats formats;
    for (const std::u16string_view name : {u"a.jpg", u"a.png", u"a.tif", u"a.bmp"})
        EXPECT_FALSE(GetImageFormatEntry(name)) << platform::ToUtf8(name);
    ImageFormatCursor cursor;
    EXPECT_FALSE(EnumImageFormats(cursor));
}

class ImageFiles : public FormatRegistry {
protected:
    // The module must be in place before the registration, because a registration that misses its
    // file rules out later loads.
    ImageFiles()
    {
        InstallModule("toy_formats");
        RegisterToy();
    }

    std::u16string WriteToy(std::uint8_t action, std::uint8_t bits, std::uint8_t frames)
    {
        device_.WriteFile(u"\\a.toy", std::vector{action, bits, frames});
        return u"\\a.toy";
    }

    // Frame n starts with the byte 0x84 + 16 * n, so 0xA4 gives 32 / 16 = 2. Without a bitmap the
    // result is -1.
    int GetFrameShown() const { return picture_.HasBitmap() ? (*picture_.GetDesc().pixels - 0x84) / 16 : -1; }

    CImageBuffer picture_;
};

TEST_F(ImageFiles, LoadDithersWhatHasMoreColorsThanAskedFor)
{
    using enum ImageLoadFlag;
    // Each case gives the file's bits, the flags asked for and the state expected. If both
    // reductions are asked for, 4096 wins; 16 bits already satisfy 65536 and are left alone.
    const std::tuple<std::uint8_t, ImageLoadFlags, ImageStateFlags> cases[] = {
        {24, ReduceTo65536, ImageStateFlag::ReducedTo65536},
        {24, {ReduceTo4096, ReduceTo65536}, ImageStateFlag::ReducedTo4096},
        {16, ReduceTo4096, ImageStateFlag::ReducedTo4096},
        {16, ReduceTo65536, {}},
        {8, ReduceTo4096, {}},
        {24, HighQuality, {}},
    };
    for (const auto& [bits, flags, state] : cases) {
        ImageLoadOptions options{.flags = flags};
        ASSERT_EQ(picture_.LoadFile(WriteToy('P', bits, 1), &options), IMG_OK);
        EXPECT_EQ(picture_.GetState(), state);
        EXPECT_EQ(*picture_.GetDesc().pixels, bits == 24 && !state.IsEmpty() ? 0x80 : 0x84);
        EXPECT_EQ(options.flags, flags | Keep24Bits);
    }
}

TEST_F(ImageFiles, EveryFailedLoadLeavesTheBufferEmpty)
{
    device_.WriteFile(u"\\a.txt", "text");
    device_.WriteFile(u"\\short.toy", "P");
    const std::pair<std::u16string, ImageResult> cases[] = {{u"\\a.txt", IMGERR_NO_LOADER},
                                                            {u"\\short.toy", IMGERR_BAD_DATA},
                                                            {WriteToy('T', 24, 1), IMGERR_EXCEPTION}};
    for (const auto& [path, result] : cases) {
        picture_.Create({2, 2}, 16);
        EXPECT_EQ(picture_.LoadFile(path), result);
        EXPECT_FALSE(picture_.HasBitmap());
    }
    EXPECT_EQ(picture_.LoadFile(u"\\missing.toy"), IMGERR_OPEN);
    EXPECT_FALSE(CImageBuffer::OpenMetadata(u"\\a.toy"));

    SetImageAbort(true);
    EXPECT_EQ(picture_.LoadFile(WriteToy('P', 24, 1)), IMGERR_ABORTED);
    EXPECT_TRUE(SetImageAbort(false));
}

TEST_F(ImageFiles, FramesFollowOneAnotherAndTheLastGoodOneStays)
{
    const std::u16string path = WriteToy('P', 24, 3);
    const std::tuple<int, ImageResult, int> steps[] = {
        {kNextFrame, IMG_OK, 0},
        {kNextFrame, IMG_OK, 1},
        {0, IMG_OK, 0},
        {2, IMG_OK, 2},
        {kNextFrame, IMGERR_INCOMPLETE, 2},
    };
    for (const auto& [frame, result, shown] : steps) {
        EXPECT_EQ(picture_.LoadFileFrame(path, nullptr, frame), result);
        EXPECT_EQ(GetFrameShown(), shown);
    }

    ASSERT_EQ(picture_.LoadFile(path), IMG_OK);
    // This rewrites the same path. The failed frame leaves frame 0 in place, whereas a failed
    // LoadFile empties the buffer.
    EXPECT_EQ(picture_.LoadFileFrame(WriteToy('T', 24, 3), nullptr, 1), IMGERR_EXCEPTION);
    EXPECT_EQ(GetFrameShown(), 0);
}

TEST_F(ImageFiles, AFirstFrameRequestReturnsToWhereTheEmbeddedFileBegins)
{
    std::vector<std::uint8_t> album{0, 0, 'P', 24, 3};
    CMemoryStream stream(album);
    // The file begins at offset 2. Rewinding to offset 0 would read 0, 0, P instead of P, 24, 3.
    stream.SeekTo(2);
    ASSERT_EQ(picture_.LoadFrame(stream, u"toy", nullptr, 2), IMG_OK);
    EXPECT_EQ(GetFrameShown(), 2);
}

TEST_F(ImageFiles, ReadInfoStartsFromAClearRecord)
{
    std::vector<std::uint8_t> file{'P', 24, 1};
    CMemoryStream stream(file);
    ImageInfo info{.height = 99};
    EXPECT_TRUE(CImageBuffer::ReadInfo(stream, u"toy", info));
    EXPECT_EQ(info.GetSize(), (Size{8, 0}));
    EXPECT_FALSE(CImageBuffer::ReadInfo(stream, u"txt", info));
}

TEST_F(ImageFiles, SaveAppliesWhatIsPendingToTheFileOnly)
{
    std::vector<std::uint8_t> file(4);
    CMemoryStream stream(file);
    EXPECT_EQ(picture_.Save(stream, u"a.toy", nullptr, 85), IMGERR_NO_IMAGE);
    picture_.Create({100, 60}, 24);
    EXPECT_EQ(picture_.Save(stream, u"a.shown", nullptr, 85), IMGERR_CANNOT_SAVE);

    // The crop leaves 80 x 20, the wanted width halves that to 40 x 10, and the turn makes it 10 x
    // 40. Each save writes width and height as two bytes, so the third one finds the stream full.
    ImageLoadOptions options{.wanted_width = 40, .crop = Rect{20, 0, 100, 20}, .rotation = 90};
    EXPECT_EQ(picture_.Save(stream, u"a.toy", &options, 85), IMG_OK);
    EXPECT_EQ(picture_.Save(stream, u"a.toy", nullptr, 85), IMG_OK);
    EXPECT_THAT(file, ElementsAre(10, 40, 100, 60));
    EXPECT_EQ(picture_.Save(stream, u"a.toy", nullptr, 85), IMGERR_STREAM);
}

} // namespace
} // namespace orvane::imaging
