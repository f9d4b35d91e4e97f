/*
 * Checks the file calls on a test device, whose backslash paths stand for real files that the
 * tests also reach through DesktopPath. It covers creation modes, sharing, attributes, large
 * sizes, moving, replacing and copying, with both the returned error and the content left behind
 * being checked. FileFaults makes a chosen system call fail, or runs a function at that point, and
 * the copy tests repeat with a later call until the copy has no more calls to strike.
 */
#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"
#include "platform/text/convert.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kA = u"\\Temp\\a";
constexpr std::u16string_view kB = u"\\Temp\\b";

// The tests share two paths in \Temp, and the device member gives each test a fresh set of
// folders.
class Files : public testing::Test {
protected:
    // By default the file is opened for reading and writing and shared with nobody. A result that
    // is not kept closes its file at the end of the statement, so Open(...).error() leaves nothing
    // open to disturb the next call.
    static Result<File> Open(FileCreation creation, FileAccess access = FileAccess::ReadWrite,
                             FileShare share = FileShare::None)
    {
        return CreateFile(kA, access, share, creation);
    }

    test::TestDevice device;
};

TEST_F(Files, EachCreationModeTreatsAPresentAndAMissingFileInItsWay)
{
    // The columns are the mode, the error when the file is missing, the error when it is present,
    // and what an existing file holding "old" contains afterwards.
    const std::tuple<FileCreation, ErrorCode, ErrorCode, std::string> cases[] = {
        {FileCreation::CreateNew, ErrorCode::Success, ErrorCode::FileExists, "old"},
        {FileCreation::CreateAlways, ErrorCode::Success, ErrorCode::Success, ""},
        {FileCreation::OpenExisting, ErrorCode::FileNotFound, ErrorCode::Success, "old"},
        {FileCreation::OpenAlways, ErrorCode::Success, ErrorCode::Success, "old"},
        {FileCreation::TruncateExisting, ErrorCode::FileNotFound, ErrorCode::Success, ""},
    };
    for (const auto& [creation, when_missing, when_present, content] : cases) {
        // The result is ignored because in the first round there is nothing to delete.
        DeleteFile(kA);
        EXPECT_EQ(Open(creation).error(), when_missing);
        device.WriteFile(kA, "old");
        EXPECT_EQ(Open(creation).error(), when_present);
        EXPECT_EQ(device.ReadFile(kA), content);
    }
}

TEST_F(Files, SharingModesHoldUntilTheFileIsClosed)
{
    device.WriteFile(kA, "old");
    device.WriteFile(kB, "new");
    // Opened under a spelling in another case: the sharing rules below have to follow the file,
    // not the text of its path.
    auto reader = OpenFileForReading(u"\\TEMP\\A");

    EXPECT_TRUE(OpenFileForReading(kA));
    EXPECT_EQ(Open(FileCreation::OpenExisting, FileAccess::Read, FileShare::None).error(),
              ErrorCode::SharingViolation);
    // CreateAlways empties an existing file, so the sharing check must come before that. The
    // content read below shows that the refused call changed nothing.
    EXPECT_EQ(Open(FileCreation::CreateAlways, FileAccess::Write, FileShare::ReadWrite).error(),
              ErrorCode::SharingViolation);
    EXPECT_EQ(DeleteFile(kA), ErrorCode::SharingViolation);
    EXPECT_EQ(DeleteAndRenameFile(kA, kB), ErrorCode::SharingViolation);
    EXPECT_EQ(device.ReadFile(kA), "old");

    EXPECT_EQ(reader->Close(), ErrorCode::Success);
    EXPECT_EQ(DeleteFile(kA), ErrorCode::Success);
}

TEST_F(Files, AReadOnlyFileIsNeitherWrittenNorDeletedNorReplaced)
{
    device.WriteFile(kA, "old");
    ASSERT_EQ(SetFileAttributes(kA, FileAttribute::ReadOnly), ErrorCode::Success);
    // The attribute has to stop three different routes: emptying the file, deleting it, and
    // replacing it as a whole.
    EXPECT_EQ(Open(FileCreation::CreateAlways).error(), ErrorCode::AccessDenied);
    EXPECT_EQ(DeleteFile(kA), ErrorCode::AccessDenied);
    EXPECT_EQ(WriteFileBytes(kA, AsBytes("new")), ErrorCode::AccessDenied);
    EXPECT_EQ(device.ReadFile(kA), "old");

    ASSERT_EQ(SetFileAttributes(kA, FileAttribute::Normal), ErrorCode::Success);
    EXPECT_EQ(DeleteFile(kA), ErrorCode::Success);
}

TEST_F(Files, APipeOrAFolderIsRefusedWithoutWaiting)
{
    // Opening a pipe for reading normally blocks until somebody writes to it. Nobody does here, so
    // an open that waited would hang the test.
    ASSERT_EQ(mkfifo(device.DesktopPath(kA).c_str(), 0600), 0);
    EXPECT_EQ(OpenFileForReading(kA).error(), ErrorCode::AccessDenied);
    EXPECT_EQ(OpenFileForReading(u"\\Temp").error(), ErrorCode::AccessDenied);
}

TEST_F(Files, SizesAndPositionsGoBeyondFourGigabytes)
{
    // 5 GiB, which does not fit in 32 bits. Writing three bytes there makes the size kFar + 3, so
    // one byte back from the end is kFar + 2, and SetEndOfFile cuts the file at that position.
    constexpr std::int64_t kFar = std::int64_t{5} << 30;
    auto file = Open(FileCreation::CreateNew);
    ASSERT_TRUE(file->Seek(kFar));
    ASSERT_EQ(file->Write(AsBytes("end")), ErrorCode::Success);
    EXPECT_EQ(*file->Seek(-1, SeekOrigin::End), kFar + 2u);
    EXPECT_EQ(file->SetEndOfFile(), ErrorCode::Success);
    // Without an origin the offset counts from the start of the file, so -1 is refused wherever
    // the position is.
    EXPECT_EQ(file->Seek(-1).error(), ErrorCode::NegativeSeek);
    EXPECT_EQ(GetFileInformation(kA)->size, kFar + 2u);
}

TEST_F(Files, MovingNeverReplacesAndStaysOnItsVolume)
{
    const std::u16string card = device.AddCard(u"One");
    device.WriteFile(kA, "a");
    device.WriteFile(kB, "b");
    device.WriteFile(card + u"\\c", "c");

    EXPECT_EQ(MoveFile(kA, kB), ErrorCode::AlreadyExists);
    EXPECT_EQ(MoveFile(kA, u"\\None\\a"), ErrorCode::PathNotFound);
    // A rename cannot cross from one volume to another. The refusal is reported instead of being
    // turned into a copy, and it also applies between two cards.
    EXPECT_EQ(MoveFile(kA, card + u"\\a"), ErrorCode::NotSameDevice);
    EXPECT_EQ(MoveFile(card + u"\\c", device.AddCard(u"Two") + u"\\c"), ErrorCode::NotSameDevice);
    EXPECT_EQ(MoveFile(kA, u"\\My Documents\\a"), ErrorCode::Success);
    EXPECT_EQ(device.ReadFile(kB), "b");
}

TEST_F(Files, ReplacingKeepsTheTargetsPermissionsAndCopyingKeepsTheTime)
{
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    // The fraction is a whole number of 100 ns steps, the unit of a Windows file time, so the time
    // can be compared exactly after the copy.
    const FileTime time = FileTimeFromUnix(1'000'000'000, 123'456'700);
    ASSERT_EQ(Open(FileCreation::CreateNew)->SetTimes({}, time), ErrorCode::Success);
    device.WriteFile(kB, "old");
    // Permissions narrower than the usual ones, so that a target recreated with default
    // permissions would be noticed.
    fs::permissions(device.DesktopPath(kB), kPrivate);

    EXPECT_EQ(CopyFile(kA, kB, IfExists::Fail), ErrorCode::FileExists);
    EXPECT_EQ(CopyFile(kA, kB, IfExists::Replace), ErrorCode::Success);
    EXPECT_EQ(GetFileInformation(kB)->last_write_time, time);
    EXPECT_EQ(fs::status(device.DesktopPath(kB)).permissions(), kPrivate);
}

TEST_F(Files, ALinkNeverTakesThePlaceOfTheFileThatItPointsTo)
{
    device.WriteFile(kA, "only copy");
    fs::create_symlink("a", device.DesktopPath(kB));
    // The first path is the one replaced. Renaming the link b over a would destroy the content and
    // leave a link named a that points to itself.
    EXPECT_NE(DeleteAndRenameFile(kA, kB), ErrorCode::Success);
    EXPECT_EQ(device.ReadFile(kA), "only copy");
}

TEST_F(Files, ACopyIsWholeOrChangesNothingWhicheverCallFails)
{
    const std::string content(600'000, 'n');
    device.WriteFile(kA, content);
    const struct {
        ErrorCode error;
        bool replaces;
        bool has_unnamed_files;
    } runs[] = {
        {ErrorCode::IoDevice, false, true},  {ErrorCode::IoDevice, true, true},
        {ErrorCode::DiskFull, false, true},  {ErrorCode::DiskFull, true, true},
        {ErrorCode::IoDevice, false, false}, {ErrorCode::IoDevice, true, false},
    };
    for (const auto& [error, replaces, has_unnamed_files] : runs) {
        int failures = 0;
        // The fault strikes at call n, so the rounds fail the first call, then the second, and so
        // on. The loop ends when the copy finishes before its nth call, which means that no call
        // is left to try.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(error) << " at call " << n
                                            << (replaces ? " replacing" : "")
                                            << (has_unnamed_files ? "" : " without unnamed files"));
            // The target is put in its starting state before the faults are set, so that this
            // preparation cannot be what is struck.
            fs::remove(device.DesktopPath(kB));
            if (replaces)
                device.WriteFile(kB, "old");
            test::FileFaults faults(n, error);
            if (!has_unnamed_files)
                faults.RefuseUnnamedFiles();
            const ErrorCode result = CopyFile(kA, kB, IfExists::Replace);
            const bool succeeded = result == ErrorCode::Success;
            // A struck call need not make the copy fail, since it may have another way to finish.
            // Only rounds that report the injected error count as failures.
            failures += result == error;
            // The source, and the target if it was there before or the copy succeeded. One entry
            // more would be a temporary file left behind, one fewer a lost target.
            ASSERT_EQ(device.List(u"\\Temp").size(), succeeded || replaces ? 2u : 1u);
            if (succeeded || replaces) {
                ASSERT_TRUE(device.ReadFile(kB) == (succeeded ? content : "old"));
            }
            if (!faults.HasStruck())
                break;
        }
        // Guards against a loop that ends early and so proves nothing.
        EXPECT_GE(failures, 6);
    }
}

TEST_F(Files, ACopyIsNeverSeenUnderItsNameUntilItIsWhole)
{
    const std::string content(600'000, 'w');
    device.WriteFile(kA, content);
    for (const bool has_unnamed_files : {true, false}) {
        std::size_t sightings = 0;
        for (int n = 1;; ++n) {
            fs::remove(device.DesktopPath(kB));
            std::vector<std::string> seen;
            // Here nothing fails: the function looks at the target just before call n, so over the
            // rounds it sees the folder between the steps of the copy.
            test::FileFaults look(n, [&] {
                if (device.Exists(kB))
                    seen.push_back(device.ReadFile(kB));
            });
            if (!has_unnamed_files)
                look.RefuseUnnamedFiles();
            ASSERT_EQ(CopyFile(kA, kB, IfExists::Fail), ErrorCode::Success);
            for (const std::string& copy : seen)
                ASSERT_TRUE(copy == content) << "before call " << n << ", " << copy.size() << " bytes";
            sightings += seen.size();
            if (!look.HasStruck())
                break;
        }
        // Between its naming and the calls that end the copy, it is there to be seen.
        EXPECT_GT(sightings, 0u);
        EXPECT_EQ(device.List(u"\\Temp").size(), 2u);
    }
}

TEST_F(Files, AFailedCloseIsReportedAndLosesWhatWasNotFlushed)
{
    auto file = Open(FileCreation::CreateNew);
    file->Write(AsBytes("safe"));
    ASSERT_EQ(file->Flush(), ErrorCode::Success);
    // Written after the flush, so these bytes still depend on the close, which is the first call
    // after the fault is set.
    file->Write(AsBytes(" lost"));
    const test::FileFaults faults(1, ErrorCode::IoDevice);
    EXPECT_EQ(file->Close(), ErrorCode::IoDevice);
    EXPECT_EQ(device.ReadFile(kA), "safe");
}

} // namespace
} // namespace orvane::platform
