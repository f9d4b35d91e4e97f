/*
 * Checks streams over memory, files and HTTP, and the copying from a stream to a file. Most tests
 * compare what a stream delivers with noise that is the same in every run, so a failure can be
 * repeated. Files live on a simulated device, and downloads come from a local test server that can
 * leave out the length, stall or break off.
 */
#include "foundation/io/crc32.h"
#include "foundation/io/memory_stream.h"
#include "foundation/io/open_stream.h"
#include "foundation/io/read_ahead_stream.h"
#include "platform/text/convert.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/http_server.h"
#include "tests/support/platform/scripted_device.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane::foundation {
namespace {

using platform::AsBytes;
using platform::AsText;
using Delivery = test::HttpReply::Delivery;

std::string MakeNoise(std::size_t size)
{
    // The default seed makes equal sizes give equal contents.
    std::minstd_rand random;
    std::string noise(size, 0);
    std::generate(noise.begin(), noise.end(), [&] { return static_cast<char>(random()); });
    return noise;
}

std::string ReadText(CStream& stream, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    // A short read gives a short string, so comparing the text also checks the count.
    bytes.resize(stream.Read(bytes));
    return std::string(AsText(bytes));
}

TEST(Crc32, GivesTheCheckValueInOnePieceOrTwo)
{
    EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926);
    // The second argument is the finished checksum of the part before, so pieces are chained in
    // reading order. With nothing before, it is 0, which is also the checksum of no bytes.
    EXPECT_EQ(Crc32(AsBytes("6789"), Crc32(AsBytes("12345"))), 0xCBF43926);
    EXPECT_EQ(Crc32({}), 0U);
}

TEST(MemoryStream, StaysInsideItsBlock)
{
    std::vector<std::uint8_t> block(100);
    const StreamPtr stream = CreateMemoryStream(block);
    // An offset from the end counts backwards here: 100 - 10 = 90. Targets outside the block are
    // moved to its nearest edge.
    EXPECT_EQ(stream->Seek(10, STREAM_SEEK_END), 90);
    EXPECT_EQ(stream->Seek(-5, STREAM_SEEK_BEGIN), 0);
    EXPECT_EQ(stream->Seek(INT64_MAX, STREAM_SEEK_CURRENT), 100);
    EXPECT_EQ(stream->GetSize(), 100);

    stream->SeekTo(98);
    EXPECT_EQ(stream->Write(AsBytes("hello")), 2U);
    EXPECT_TRUE(stream->IsEOF());
    stream->SeekTo(10);
    EXPECT_TRUE(stream->WriteAll(AsBytes("hello")));
    // The size is now where the last write ended, 10 + 5. Seeking and reading still reach the
    // whole block, as the last two bytes show below.
    EXPECT_EQ(stream->GetSize(), 15);
    stream->SeekTo(98);
    EXPECT_EQ(ReadText(*stream, 5), "he");

    // A stream over constant bytes takes no writes, and an empty block gives no stream at all.
    EXPECT_EQ(CreateMemoryStream(std::as_const(block))->Write(AsBytes("x")), 0U);
    EXPECT_FALSE(CreateMemoryStream(std::span<std::uint8_t>()));
}

TEST(ReadAheadStream, DeliversTheSameBytesThroughAnyMixOfCalls)
{
    const std::string data = MakeNoise(1000);
    CMemoryStream inner(AsBytes(data));
    CReadAheadStream stream(inner, 64, 0);
    std::minstd_rand random;
    std::size_t position = 0;
    // The variable position is the model: it follows each step, and the bytes delivered must match
    // the data there. With 1000 bytes and buffers from 0 to 447, the steps cross buffer edges and
    // the end many times.
    for (int step = 0; step < 5000; ++step) {
        const std::size_t amount = random() % 150;
        std::string got;
        switch (random() % 5) {
        case 0:
            got = ReadText(stream, amount);
            ASSERT_EQ(got.size(), std::min(amount, data.size() - position));
            break;
        case 1:
            // ReadDirect may give fewer bytes than asked for, but none only at the end, even for
            // an amount of 0. The result is copied because it is a view.
            got = AsText(stream.ReadDirect(amount));
            ASSERT_EQ(got.empty(), position == data.size());
            break;
        case 2:
            position = std::min(position + amount / 4, data.size());
            ASSERT_TRUE(stream.SeekTo(position));
            break;
        case 3:
            // The amount is at most 149, so this lands between 106 and 1000 and never before the
            // start.
            position = data.size() - amount * 6;
            ASSERT_EQ(stream.Seek(-6 * static_cast<int>(amount), STREAM_SEEK_END), std::int64_t(position));
            break;
        default:
            // Changing the buffer in mid-stream must neither lose nor repeat bytes.
            stream.SetBufferSize(amount * 3);
        }
        ASSERT_EQ(got, data.substr(position, got.size())) << step;
        position += got.size();
    }
    // Unlike the memory stream, this one refuses a target before the start instead of moving it to
    // 0.
    EXPECT_EQ(stream.Seek(-2000, STREAM_SEEK_CURRENT), -1);
}

TEST(FileStream, ReadsToTheEndAndBack)
{
    test::TestDevice device;
    const std::string data = MakeNoise(100000);
    device.WriteFile(u"\\Temp\\a.bin", data);
    EXPECT_FALSE(OpenBufferedStream(u"\\Temp\\missing.bin"));

    const StreamPtr stream = OpenBufferedStream(u"\\Temp\\a.bin");
    EXPECT_EQ(ReadText(*stream, 100000), data);
    // Reading exactly up to the end is enough, without a further read that returns nothing.
    EXPECT_TRUE(stream->IsEOF());
    EXPECT_TRUE(stream->SeekTo(0));
    EXPECT_EQ(ReadText(*stream, 10), data.substr(0, 10));
    // The reading stream is still open, and it keeps others from opening the file for writing.
    EXPECT_FALSE(OpenStream(u"\\Temp\\a.bin", StreamAccess::ReadWrite));
}

TEST(FileStream, OpeningKeepsTheOldTailButCopyingCutsIt)
{
    test::TestDevice device;
    device.WriteFile(u"\\Temp\\a.txt", "a long text");
    // The temporary stream closes at the end of this statement, before the file is read back.
    OpenStream(u"\\Temp\\a.txt", StreamAccess::ReadWrite)->Write(AsBytes("A"));
    EXPECT_EQ(device.ReadFile(u"\\Temp\\a.txt"), "A long text");

    EXPECT_TRUE(CopyStreamToFile(*CreateMemoryStream(AsBytes("short")), u"\\Temp\\a.txt"));
    EXPECT_EQ(device.ReadFile(u"\\Temp\\a.txt"), "short");
}

TEST(CopyStreamToFile, LeavesTheWholeFileOrNoneWhateverFails)
{
    test::TestDevice device;
    const std::string data = MakeNoise(2 * 65536);
    device.WriteFile(u"\\Temp\\source.bin", data);
    // Each round lets a later file operation fail, until n is beyond the last one and the copy
    // succeeds. The source is opened before the faults are set up, so its opening is not among
    // them.
    for (int n = 1;; ++n) {
        const StreamPtr source = OpenBufferedStream(u"\\Temp\\source.bin");
        const test::FileFaults faults(n, ErrorCode::IoDevice);
        const bool copied = CopyStreamToFile(*source, u"\\Temp\\copy.bin");
        // A copy may report success only if no fault occurred, and after a failure no partial file
        // may remain.
        ASSERT_NE(copied, faults.HasStruck()) << n;
        ASSERT_EQ(device.Exists(u"\\Temp\\copy.bin"), copied) << n;
        if (copied)
            break;
    }
    EXPECT_EQ(device.ReadFile(u"\\Temp\\copy.bin"), data);
}

class HttpStream : public testing::Test {
protected:
    HttpStream() { server_.StandInFor(u"pictures.test"); }
    void Serve(Delivery delivery) { server_.Serve("/a.jpg", {.body = body_, .delivery = delivery}); }

    static constexpr std::u16string_view kAddress = u"http://pictures.test/a.jpg";
    test::ScriptedDevice device_;
    test::HttpServer server_;
    const std::string body_ = MakeNoise(200000);
};

TEST_F(HttpStream, DownloadsWithOrWithoutALength)
{
    for (const Delivery delivery : {Delivery::Whole, Delivery::WithoutLength}) {
        Serve(delivery);
        const StreamPtr stream = OpenBufferedStream(u"HTTP://pictures.test:8080/a.jpg");
        ASSERT_TRUE(stream);
        // Without a length in the reply, the size is unknown and reads as -1.
        EXPECT_EQ(stream->GetSize(), delivery == Delivery::Whole ? 200000 : -1);

        // As a decoder does: a look at the start, a jump ahead, and then everything.
        EXPECT_EQ(ReadText(*stream, 4), body_.substr(0, 4));
        EXPECT_TRUE(stream->SeekTo(150000));
        EXPECT_EQ(ReadText(*stream, 4), body_.substr(150000, 4));
        EXPECT_TRUE(stream->SeekTo(0));
        EXPECT_TRUE(CopyStreamToFile(*stream, u"\\Temp\\a.jpg"));
        EXPECT_EQ(device_.ReadFile(u"\\Temp\\a.jpg"), body_);
    }
    EXPECT_EQ(server_.GetRequests().front().headers.at("user-agent"), "Talvo HTTP Agent");
}

TEST_F(HttpStream, DoesNotOpenWhatItCannotGet)
{
    Serve(Delivery::Whole);
    EXPECT_FALSE(OpenStream(u"https://pictures.test/a.jpg"));
    // This address has 26 + 1 + 120 = 147 characters, which is too long. Like the https one, it
    // must be refused before any request goes out, so the server's list is checked before the next
    // call.
    EXPECT_FALSE(OpenStream(std::u16string(kAddress) + u'?' + std::u16string(120, u'x')));
    EXPECT_TRUE(server_.GetRequests().empty());
    EXPECT_FALSE(OpenStream(u"http://pictures.test/missing.jpg"));

    Serve(Delivery::Never);
    // The server never replies, so the second argument has to end the wait.
    EXPECT_FALSE(CreateHttpStream(kAddress, 200));
}

TEST_F(HttpStream, ADownloadThatBreaksOffIsNoCopy)
{
    for (const Delivery delivery : {Delivery::CutShort, Delivery::Stalled}) {
        Serve(delivery);
        const StreamPtr stream = CreateHttpStream(kAddress, 1000);
        // The stream opens before all the data has arrived, so the failure shows only while
        // copying.
        ASSERT_TRUE(stream);
        EXPECT_FALSE(CopyStreamToFile(*stream, u"\\Temp\\a.jpg"));
        EXPECT_FALSE(device_.Exists(u"\\Temp\\a.jpg"));

        Serve(Delivery::Whole);
        // A restart downloads the address again through the same stream. It returns 1, not a
        // position.
        EXPECT_EQ(stream->Seek(0, STREAM_SEEK_RESTART), 1);
        // The other name keeps a.jpg absent for the check in the next round.
        EXPECT_TRUE(CopyStreamToFile(*stream, u"\\Temp\\b.jpg"));
    }
}

} // namespace
} // namespace orvane::foundation
