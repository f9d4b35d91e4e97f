#pragma once

#include "foundation/io/memory_stream.h"
#include "imaging/image_buffer.h"
#include "platform/system/memory.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/test_device.h"

namespace orvane::test {

/// Each target that includes this file names its format.
extern const std::u16string_view kFuzzedExtension;

/// Puts a file through everything that the program asks of a picture reader.
class PictureReader {
public:
    PictureReader()
    {
        platform::SetMemoryBudget(16 << 20);
        Read({}, 0);
    }

    int Read(const std::uint8_t* data, std::size_t size) const
    {
        foundation::CMemoryStream stream(std::span(data, size));
        imaging::ImageInfo info;
        imaging::MetadataPtr tags;
        imaging::CImageBuffer::ReadInfo(stream, kFuzzedExtension, info, &tags);
        for (const auto tag :
             {imaging::ExifTag::GPSLatitude, imaging::ExifTag::Make, imaging::ExifTag::FNumber}) {
            if (tags)
                tags->GetTag(tag);
        }

        imaging::ImageLoadOptions thumbnail{.flags = imaging::ImageLoadFlag::AllowEmbeddedThumbnail};
        thumbnail.SetThumbnailBox({7, 5});
        imaging::ImageLoadOptions part{.flags = imaging::ImageLoadFlag::ScreenDepth,
                                       .crop = Rect{1, 2, 9, 300}};
        imaging::ImageLoadOptions whole;
        imaging::CImageBuffer picture;
        for (imaging::ImageLoadOptions* options : {&whole, &thumbnail, &part}) {
            // Giving up on huge pictures, as a user can, keeps the fuzzer quick.
            options->progress = [calls = 0](int, int) mutable { return ++calls < 20; };
            stream.SeekTo(0);
            picture.LoadFrame(stream, kFuzzedExtension, options, options == &part ? 1 : 0);
        }
        return 0;
    }

private:
    TestDevice device_;
    ScopedImageFormats formats_;
};

inline const PictureReader& GetPictureReader()
{
    static const PictureReader reader;
    return reader;
}

} // namespace orvane::test

/// Loads the format module before fuzzing begins, so that the fuzzer sees its code.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    orvane::test::GetPictureReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return orvane::test::GetPictureReader().Read(data, size);
}
