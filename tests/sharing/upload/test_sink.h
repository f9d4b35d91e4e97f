#pragma once

#include "foundation/io/memory_stream.h"
#include "platform/window/messages.h"
#include "sharing/upload/upload_sink.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::test {

/// Hands out pictures from memory, answers every question alike, and notes what the user was shown.
class TestUploadSink : public sharing::CUploadSink {
public:
    struct Picture {
        std::u16string name;
        std::vector<std::uint8_t> bytes;
    };

    std::vector<Picture> pictures;
    std::size_t handed_out = 0;
    std::vector<std::u16string> messages;
    std::vector<skin::MessageBoxFlags> message_flags;
    int answer = platform::IDYES;
    int progress_calls = 0;
    /// The Progress call that says stop, counted from 1; 0 never does.
    int stop_at_progress = 0;
    /// Hands the pictures out without their size.
    bool sizes_unknown = false;
    /// The picture, counted from 1, at which the user stops the upload, as when cancelling its resizing; 0
    /// for none.
    std::size_t stop_at_picture = 0;

    int MessageBox(std::u16string_view text, skin::MessageBoxFlags flags) override
    {
        messages.emplace_back(text);
        message_flags.push_back(flags);
        return answer;
    }

    sharing::UploadFile NextFile() override
    {
        if (handed_out == pictures.size())
            return {};
        if (handed_out + 1 == stop_at_picture) {
            StopByUser();
            return {};
        }
        const auto& picture = pictures[handed_out++];
        foundation::StreamPtr stream(
            new foundation::CMemoryStream(std::span<const std::uint8_t>(picture.bytes)));
        const auto size = sizes_unknown ? -1 : static_cast<std::int64_t>(picture.bytes.size());
        return sharing::UploadFile::Handed(std::move(stream), picture.name, size);
    }

    bool Progress(std::uint64_t /*done*/, std::uint64_t /*total*/) override
    {
        ++progress_calls;
        return stop_at_progress == 0 || progress_calls < stop_at_progress;
    }
};

/// Bytes that hold every value, line breaks and dashes among them, so that a picture that arrives whole
/// arrived byte for byte.
inline std::vector<std::uint8_t> MakePictureBytes(std::size_t size, std::uint32_t seed)
{
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    return bytes;
}

} // namespace orvane::test
