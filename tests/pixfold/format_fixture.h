#pragma once

#include "imaging/image_buffer.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

namespace orvane::test {

/// A device whose \Temp folder is where other programs write the files that we read, and read what we write.
/// It starts with "photo.ppm", 61 by 45 pixels of a real photo, and "clear.png", the same with soft holes.
class FormatTest : public testing::Test {
protected:
    static constexpr Size kPhotoSize{61, 45};

    FormatTest();

    /// Runs a shell command in the folder and gives its output. A failure fails the test.
    std::string Shell(const std::string& command) const;

    static std::u16string PathOf(std::string_view name);

    imaging::ImageResult Load(std::string_view name, imaging::ImageLoadOptions options = {});
    imaging::ImageResult Save(std::string_view name, imaging::ImageLoadOptions options = {}) const;

    /// The mean difference, per sample, between `picture_` and what `convert` makes of these arguments; 255
    /// when their sizes differ.
    double DifferenceFrom(const std::string& arguments) const;

    TestDevice device_;
    ScopedImageFormats formats_;
    imaging::CImageBuffer picture_;
    imaging::ImageInfo info_;
};

} // namespace orvane::test
