/*
 * Saves loaded pictures and has other programs, or the metadata reader, look at the result. The
 * pixel tests load a source, save it under several extensions and let `convert` read each file
 * back through DifferenceFrom. The tag tests use exiftool on one side, to write tags that our
 * reader must find or to list those that a save has written.
 */
#include "tests/pixfold/format_fixture.h"

#include "foundation/io/memory_stream.h"
#include "foundation/io/open_stream.h"

namespace orvane::test {
namespace {

using namespace imaging;

class SavingTest : public FormatTest {
protected:
    MetadataPtr ReadTags(std::string_view name)
    {
        MetadataPtr metadata;
        // Reading must succeed even for a file without tags, so a null result means that there are
        // none, as with bare.jpg.
        EXPECT_TRUE(
            CImageBuffer::ReadInfo(*foundation::OpenStream(PathOf(name)), PathOf(name), info_, &metadata));
        return metadata;
    }
};

TEST_F(SavingTest, WritesWhatAnotherProgramReadsBack)
{
    Shell("convert photo.ppm -colors 100 palette.gif; ppmtopgm photo.ppm >grey.pgm");
    const std::pair<const char*, ImageLoadFlags> sources[] = {
        {"photo.ppm", {}}, {"photo.ppm", ImageLoadFlag::ScreenDepth}, {"palette.gif", {}}, {"grey.pgm", {}}};
    for (const auto& [source, flags] : sources) {
        ASSERT_EQ(Load(source, {.flags = flags}), IMG_OK);
        // A GIF holds at most 256 colours. Sources of 8 bits or less must come back exactly, while
        // deeper ones may lose up to 8 per sample.
        const double gif_loss = picture_.GetBitsPerPixel() > 8 ? 8 : 0;
        for (const auto& [name, loss] :
             {std::pair{"a.jpg", 6.0}, {"a.png", 0}, {"a.bmp", 0}, {"a.gif", gif_loss}}) {
            ASSERT_EQ(Save(name), IMG_OK);
            EXPECT_LE(DifferenceFrom(name), loss) << source << " to " << name;
        }
    }
}

TEST_F(SavingTest, ReportsAFullDiskAndACancel)
{
    ASSERT_EQ(Load("photo.ppm"), IMG_OK);
    for (const char* name : {"a.jpg", "a.png", "a.bmp", "a.gif"}) {
        ASSERT_EQ(Save(name), IMG_OK);
        // Sized from the save that just succeeded, less one byte, so the stream runs full only at
        // the very end and even that late failure has to be reported.
        std::vector<std::uint8_t> one_byte_short(device_.ReadFile(PathOf(name)).size() - 1);
        foundation::CMemoryStream stream(one_byte_short);
        EXPECT_EQ(picture_.Save(stream, PathOf(name), nullptr, 95), IMGERR_STREAM) << name;
        EXPECT_EQ(Save(name, {.progress = [](int done, int) { return done == 0; }}), IMGERR_ABORTED) << name;
    }
}

TEST_F(SavingTest, ReadsTagsAndPositionsFromEveryFormatThatHasThem)
{
    Shell("convert photo.ppm -write a.jpg -write a.png -write a.psd a.tif; cjpeg photo.ppm >bare.jpg; "
          "exiftool -q -EXIF:Make=Kamera -EXIF:Artist=\"$(printf 'Ren\\351')\" -EXIF:Copyright='Zoë' "
          "-EXIF:ImageDescription=$(printf %03000d 0) -EXIF:FNumber=2.8 -EXIF:GPSLatitude=48.1234 "
          "-EXIF:GPSLongitude=11.5 -EXIF:GPSLongitudeRef=W a.jpg a.png a.tif a.psd");
    for (const char* name : {"a.jpg", "a.png", "a.tif", "a.psd"}) {
        SCOPED_TRACE(name);
        const MetadataPtr tags = ReadTags(name);
        ASSERT_TRUE(tags);
        const auto get = [&](ExifTag tag) { return tags->GetTag(tag).value_or(TagValue{}); };
        EXPECT_EQ(get(ExifTag::Make).text, u"Kamera");
        EXPECT_EQ(get(ExifTag::Artist).text, u"René");
        EXPECT_EQ(get(ExifTag::Copyright).text, u"Zoë");
        EXPECT_EQ(get(ExifTag::ImageDescription).text.size(), TagValue::kMaxTextLength);
        EXPECT_EQ(get(ExifTag::FNumber).text, u"f/2.8");
        EXPECT_NEAR(get(ExifTag::GPSLatitude).number.value_or(0), 48.1234, 1e-6);
        EXPECT_EQ(get(ExifTag::GPSLongitude).text, u"11° 30' 0.00\"");
        EXPECT_EQ(get(ExifTag::GPSLongitudeRef).text, kGpsWest);
        EXPECT_FALSE(tags->GetTag(ExifTag::Flash));
    }
    EXPECT_FALSE(ReadTags("bare.jpg"));
}

TEST_F(SavingTest, ACopyKeepsTheTagsButNeitherTheTurnNorTheOldThumbnail)
{
    Shell("cjpeg photo.ppm >a.jpg; cp a.jpg old.jpg; "
          "exiftool -q -n -Orientation=6 -Model=M1 -GPSLatitude=48.5 '-ThumbnailImage<=old.jpg' a.jpg");
    MetadataPtr tags = CImageBuffer().OpenMetadata(PathOf("a.jpg"));
    ASSERT_TRUE(tags);
    ASSERT_EQ(Load("a.jpg"), IMG_OK);
    ASSERT_TRUE(tags->SetTag(ExifTag::Software, "Tested"));
    // `info` points at `tags`, so changes made to the tags between the two saves reach the second
    // file.
    ImageInfo info{.metadata = &tags};
    ASSERT_EQ(Save("b.jpg", {.info = &info}), IMG_OK);
    // Loading has already turned the pixels upright, so the copy must say 1, or viewers would turn
    // it again. The width tag follows the turned picture, 45 and not 61, and "-" means that no
    // thumbnail was kept.
    EXPECT_EQ(Shell("exiftool -n -T -Orientation -Model -Software -GPSLatitude -ExifImageWidth "
                    "-ThumbnailLength b.jpg"),
              "1\tM1\tTested\t48.5\t45\t-\n");
    EXPECT_LE(DifferenceFrom("b.jpg -auto-orient"), 6);

    ASSERT_TRUE(tags->SetThumbnail(picture_.GetDesc()));
    ASSERT_EQ(Save("b.jpg", {.info = &info}), IMG_OK);
    EXPECT_EQ(Shell("exiftool -b -ThumbnailImage b.jpg | identify -format %wx%h -"), "45x61");
}

} // namespace
} // namespace orvane::test
