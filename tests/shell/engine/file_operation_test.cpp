/*
 * Runs copies, moves, encryption and decryption on files that lie in desktop folders, then reads
 * the folders back and compares them with contents kept in memory. The largest test strikes the
 * run at file call 1, then 2, then 3, until a run ends before the fault comes due, so the points
 * of failure need no list. Lay sets up the folders, RunOn or RunCrypt starts the engine, and
 * ReadTree brings back what is there afterwards. The scripted dialogs take the place of the user,
 * and what they recorded is checked along with the files.
 */
#include "foundation/settings/reg_key.h"
#include "shell/engine/file_op_dialogs.h"
#include "shell/engine/file_operation.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_modules.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/test_device.h"
#include "tests/support/shell/scripted_dialogs.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace orvane::shell {
namespace {

using test::FileFaults;
using Files = std::map<std::string, std::string>;

using test::ScriptedDialogs;

// The failure trace prints the numbers: Copy is 0, Move 1, MoveSourcesLast 2. The last is the same
// move command as Move, with one more flag set in RunOn.
enum class Way { Copy, Move, MoveSourcesLast };
// IoError and DiskFull make a file call return an error code. Cancel fails no call; it sets the
// dialogs' cancelled flag at that moment.
enum class Fault { IoError, DiskFull, Cancel };

/// Three pictures and a folder, taken into a folder of the same volume or of a card, where an older namesake
/// of one of them may wait.
class FileOperationFaults : public testing::Test {
protected:
    static constexpr std::u16string_view kSource = u"\\Src";

    void SetUp() override
    {
        card_ = device.AddCard(u"Card");
        // Large enough for the copy buffer to turn several times, and for the progress to be shown.
        originals_ = {{"a.jpg", MakeContent('a', 300'000)},
                      {"b.jpg", MakeContent('b', 5'000)},
                      {"Sub/c.jpg", MakeContent('c', 70'000)},
                      {"Sub/Deep/d.jpg", {}}};
        // At 20,000 bytes it is longer than the new b.jpg with its 5,000, and it has another seed,
        // so an old tail left behind a new beginning matches neither content.
        older_b_ = MakeContent('o', 20'000);
    }

    // Runs while the device still exists, since the fixture's members are destroyed after
    // TearDown.
    void TearDown() override { FreeShellModules(); }

    static std::string MakeContent(char seed, std::size_t size)
    {
        std::string content(size, seed);
        // The remainder is taken before the seed is added: for 'a' (97) the bytes go 97, 104, 111,
        // and at i = 36, where 252 % 251 is 1, 98. The pattern repeats after 251 bytes, which
        // divides no power of two, so a block of such a size that is dropped, doubled or misplaced
        // shifts the pattern and shows.
        for (std::size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(seed + i * 7 % 251);
        return content;
    }

    // Both folders are removed first, so nothing of an earlier run counts in the next one. On the
    // first call they may not exist yet, which remove_all accepts.
    void Lay(std::u16string_view target, bool has_older_namesake)
    {
        std::filesystem::remove_all(device.DesktopPath(kSource));
        std::filesystem::remove_all(device.DesktopPath(target));
        for (const auto& [name, content] : originals_)
            test::WriteDesktopFile(device.DesktopPath(kSource) / name, content);
        device.MakeFolder(target);
        if (has_older_namesake)
            test::WriteDesktopFile(device.DesktopPath(target) / "b.jpg", older_b_);
    }

    // The request holds raw pointers and a view of them, so the items, the pointers and the
    // destination stay in locals here until FileOperation has returned. Overwriting is allowed
    // beforehand, so the older b.jpg needs no answer from the dialogs.
    ErrorCode RunOn(std::u16string_view target, Way run, ScriptedDialogs& dialogs,
                    const std::vector<std::u16string_view>& names = {u"a.jpg", u"b.jpg", u"Sub"})
    {
        std::vector<ShellItemPtr> items;
        for (const std::u16string_view name : names)
            items.push_back(*ItemFromPath(std::u16string(kSource) + u'\\' + std::u16string(name)));
        const ShellItemPtr destination = *ItemFromPath(target);
        std::vector<const CShellItem*> pointers;
        for (const ShellItemPtr& item : items)
            pointers.push_back(item.get());

        FileOpRequest request{.command = run == Way::Copy ? FILEOP_COPY : FILEOP_MOVE,
                              .flags = FileOpFlag::OverwriteWithoutAsking,
                              .items = pointers,
                              .destination = destination.get()};
        if (run == Way::MoveSourcesLast)
            request.flags.Set(FileOpFlag::DeleteSourcesLast);
        return FileOperation(request, dialogs);
    }

    /// Every file of the folder, by its name below it.
    Files ReadTree(std::u16string_view folder) const
    {
        Files files;
        const std::filesystem::path root = device.DesktopPath(folder);
        // The directory iterator throws on a root that does not exist, so a missing folder is read
        // as an empty one.
        if (!std::filesystem::exists(root))
            return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // A folder gets no entry of its own; it shows through the files below it, as in
            // "Sub/c.jpg".
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), root).string()] =
                    test::ReadDesktopFile(entry.path());
        }
        return files;
    }

    /// Whatever happened, each picture is whole where it was or where it was going, the namesake is the old
    /// one or the new, nothing else lies about, and success means that all is done.
    void ExpectNothingLost(std::u16string_view target, Way run, bool had_namesake, ErrorCode result)
    {
        const Files left = ReadTree(kSource);
        const Files arrived = ReadTree(target);
        // A name that is not among the originals is compared with "?", so a stray file in the
        // source fails here too, as does a picture that was cut short.
        for (const auto& [name, content] : left)
            EXPECT_EQ(originals_.count(name) ? originals_.at(name) : "?", content) << "left behind: " << name;
        for (const auto& [name, content] : arrived) {
            // In the target, b.jpg alone may have either of two contents, and the old one just
            // when a namesake was laid there. A temporary or half-written file matches neither.
            const bool is_known = originals_.count(name) && originals_.at(name) == content;
            EXPECT_TRUE(is_known || (name == "b.jpg" && had_namesake && content == older_b_))
                << "arrived damaged or unknown: " << name;
        }
        // A picture may be in both places, as when a move is stopped between the copy and the
        // deletion. It must not be missing or damaged in both.
        for (const auto& [name, content] : originals_) {
            const bool is_left = left.count(name) && left.at(name) == content;
            const bool has_arrived = arrived.count(name) && arrived.at(name) == content;
            EXPECT_TRUE(is_left || has_arrived) << "lost: " << name;
            // With the check of contents above, this means that b.jpg is in the target after each
            // outcome, as the whole old file or the whole new one.
            if (had_namesake && name == "b.jpg") {
                EXPECT_TRUE(arrived.count(name)) << "the namesake is gone";
            }
            // Any other result allows a mix of moved and unmoved pictures. Success demands that
            // all have arrived and, for both kinds of move, that no source is left.
            if (result == ErrorCode::Success) {
                EXPECT_TRUE(has_arrived) << "success without " << name;
                EXPECT_TRUE(run == Way::Copy || !left.count(name)) << "success with the source of " << name;
            }
        }
    }

    // Puts the plug-in on the device and enters it in the registry. It has to come before
    // RunCrypt. The function returns void because ASSERT_TRUE leaves it with a plain return.
    void InstallLoom()
    {
        device.InstallModule("cipherloom", u"Cipherloom.dll");
        foundation::CRegKey key(u"Software\\Talvo\\Rover\\Modules");
        ASSERT_TRUE(key.Open(u"Cipherloom", foundation::RegAccess::Write));
        key.SetString(u"Library", u"\\Windows\\Cipherloom.dll");
    }

    // Gives no destination, so the results are expected beside their sources, as a.jpg.loom is
    // beside a.jpg. The dialogs are handed back with the result for the caller to check their
    // texts.
    static std::pair<ErrorCode, ScriptedDialogs> RunCrypt(FileOpCommand command,
                                                          const std::vector<std::u16string_view>& names)
    {
        std::vector<ShellItemPtr> items;
        std::vector<const CShellItem*> pointers;
        for (const std::u16string_view name : names) {
            items.push_back(*ItemFromPath(std::u16string(kSource) + u'\\' + std::u16string(name)));
            // This is the address of the item, not of its place in the vector, so it stays good
            // when the vector grows.
            pointers.push_back(items.back().get());
        }
        ScriptedDialogs dialogs;
        const ErrorCode result = FileOperation({.command = command, .items = pointers}, dialogs);
        return {result, dialogs};
    }

    test::TestDevice device;
    std::u16string card_;
    // The keys use "/" and are relative to the folder, the form that ReadTree gives, so the two
    // maps can be compared directly.
    Files originals_;
    std::string older_b_;
};

TEST_F(FileOperationFaults, NothingIsLostWhicheverFileCallFailsOrIsCancelled)
{
    const std::u16string same_volume = u"\\Dst";
    const std::u16string other_volume = card_ + u"\\Dst";
    const struct {
        Way run;
        std::u16string_view target;
        bool has_older_namesake;
        // Rows that name three values keep true; the two rows with a fourth value turn it off.
        bool has_unnamed_files = true;
    } runs[] = {
        {Way::Copy, same_volume, false},
        {Way::Copy, other_volume, true},
        {Way::Copy, other_volume, true, false},
        {Way::Move, same_volume, false},
        {Way::Move, same_volume, true},
        {Way::Move, other_volume, false},
        {Way::Move, other_volume, true},
        {Way::Move, other_volume, true, false},
        {Way::MoveSourcesLast, other_volume, true},
    };
    const struct {
        Fault fault;
        bool goes_on;
    } faults[] = {
        {Fault::IoError, true}, {Fault::IoError, false}, {Fault::DiskFull, true}, {Fault::Cancel, false}};

    // Nine runs by four faults make 36 combinations, each of which goes through its own series of
    // calls.
    for (const auto& [run, target, has_older_namesake, has_unnamed_files] : runs) {
        for (const auto& [fault, goes_on] : faults) {
            // The loop has no bound of its own. If a run made 12 file calls, n = 1 to 12 would
            // strike and n = 13 would pass untouched, which ends the series at the break below.
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message()
                             << "run " << static_cast<int>(run) << " onto "
                             << (target == same_volume ? "this" : "another") << " volume"
                             << (has_older_namesake ? " with a namesake" : "")
                             << (has_unnamed_files ? "" : " without unnamed files") << ", fault "
                             << static_cast<int>(fault) << (goes_on ? " going on" : "") << " at call " << n);
                Lay(target, has_older_namesake);
                ScriptedDialogs dialogs;
                dialogs.goes_on = goes_on;
                // The faults are set up after Lay and dropped before the trees are read, so
                // neither the preparation nor the checks run under them. They are declared after
                // the dialogs, to which the cancelling callback keeps a reference, and so are
                // destroyed first.
                std::optional<FileFaults> faults_now;
                if (fault == Fault::Cancel)
                    faults_now.emplace(n, [&dialogs] { dialogs.cancelled = true; });
                else
                    faults_now.emplace(n, fault == Fault::IoError ? ErrorCode::GeneralFailure
                                                                  : ErrorCode::DiskFull);
                if (!has_unnamed_files)
                    faults_now->RefuseUnnamedFiles();
                const ErrorCode result = RunOn(target, run, dialogs);
                // Has to be asked before the reset, which destroys the object that knows.
                const bool has_struck = faults_now->HasStruck();
                faults_now.reset();

                ExpectNothingLost(target, run, has_older_namesake, result);
                // Going on after an error must not turn the result into a success. A fault that
                // led to no error message may still end in one, if the engine found another way.
                if (fault != Fault::Cancel && dialogs.errors > 0) {
                    EXPECT_NE(result, ErrorCode::Success);
                }
                if (!has_struck) {
                    EXPECT_EQ(result, ErrorCode::Success);
                    // A move within a volume only renames.
                    EXPECT_EQ(dialogs.has_shown_progress, run == Way::Copy || target == other_volume);
                    break;
                }
                // Stops at the first failing call, as the later ones would mostly repeat the same
                // report.
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST_F(FileOperationFaults, NothingIsTouchedWhenTheDestinationIsTheSourceOrWithinIt)
{
    // The same folder by a second path, and by a path on another volume.
    std::filesystem::create_directory_symlink(device.DesktopPath(kSource), device.DesktopPath(u"\\Link"));
    const std::u16string on_card = card_ + u"\\Photos";
    // The links hold the path of the source, so they lead to it again after Lay has deleted and
    // rebuilt it.
    std::filesystem::create_directory_symlink(device.DesktopPath(kSource), device.DesktopPath(on_card));
    // Two records copied into their own folder are refused here, whereas a single one becomes a
    // copy in the next test.
    const struct {
        Way run;
        std::vector<std::u16string_view> names;
        std::u16string target;
    } cases[] = {
        {Way::Copy, {u"Sub"}, u"\\Src\\Sub\\Deep"},  {Way::Move, {u"Sub"}, u"\\Src\\Sub"},
        {Way::Move, {u"Sub"}, u"\\Link\\Sub\\Deep"}, {Way::Move, {u"a.jpg", u"b.jpg"}, u"\\Link"},
        {Way::Copy, {u"a.jpg", u"Sub"}, u"\\Src"},   {Way::Move, {u"a.jpg", u"b.jpg"}, on_card},
        {Way::Move, {u"Sub"}, on_card + u"\\Sub"},
    };
    for (const auto& [run, names, target] : cases) {
        SCOPED_TRACE(std::string(target.begin(), target.end()));
        Lay(u"\\Dst", false);
        ScriptedDialogs dialogs;
        EXPECT_NE(RunOn(target, run, dialogs, names), ErrorCode::Success);
        // The refusal comes once for the whole request, also where two names are given.
        EXPECT_EQ(dialogs.errors, 1);
        // Comparing the whole maps also catches a file that was added, not just one that was lost.
        EXPECT_EQ(ReadTree(kSource), originals_);
    }
}

TEST_F(FileOperationFaults, OneRecordCopiedIntoItsOwnFolderBecomesTheNextFreeCopy)
{
    Lay(u"\\Dst", false);
    const struct {
        std::u16string_view name;
        std::string expected;
    } cases[] = {
        {u"a.jpg", "Copy of a.jpg"},
        {u"a.jpg", "Copy (2) of a.jpg"},
        // An earlier copy's prefix is replaced, not doubled.
        {u"Copy of a.jpg", "Copy (3) of a.jpg"},
        {u"Sub", "Copy of Sub/Deep/d.jpg"},
    };
    // The cases build on each other without a new Lay: the first takes "Copy of a.jpg", so the
    // second gets number 2 and the third, which copies that first copy, number 3.
    for (const auto& [name, expected] : cases) {
        ScriptedDialogs dialogs;
        // The command is a move, yet the source has to stay; the last loop finds each original
        // still in place.
        EXPECT_EQ(RunOn(kSource, Way::Move, dialogs, {name}), ErrorCode::Success);
        EXPECT_TRUE(ReadTree(kSource).contains(expected)) << expected;
    }
    const Files tree = ReadTree(kSource);
    EXPECT_EQ(tree.at("Copy (3) of a.jpg"), originals_.at("a.jpg"));
    EXPECT_EQ(tree.at("Copy of Sub/c.jpg"), originals_.at("Sub/c.jpg"));
    for (const auto& [name, content] : originals_)
        EXPECT_EQ(tree.at(name), content) << name;
}

TEST_F(FileOperationFaults, EncryptsAndDecryptsThroughThePlugInAndKeepsWhatItFailsOn)
{
    InstallLoom();
    Lay(u"\\Dst", false);
    test::WriteDesktopFile(device.DesktopPath(kSource) / "fail.jpg", "half of this goes");
    test::WriteDesktopFile(device.DesktopPath(kSource) / "old.jpg.loom", "already");

    // Three are encrypted: a.jpg and the two files within Sub. The file old.jpg.loom counts as
    // encrypted before, and fail.jpg gives the error, which remains the result despite the three
    // successes.
    auto [result, dialogs] = RunCrypt(FILEOP_ENCRYPT, {u"a.jpg", u"Sub", u"fail.jpg", u"old.jpg.loom"});
    EXPECT_EQ(result, ErrorCode{40});
    EXPECT_THAT(dialogs.explanations, testing::ElementsAre(u"The loom broke."));
    EXPECT_THAT(dialogs.informed, testing::ElementsAre(u"3 file(s) were successfully encrypted.\n"
                                                       u"1 file(s) were encrypted before."));
    Files tree = ReadTree(kSource);
    EXPECT_THAT(tree, testing::Contains(testing::Key("a.jpg.loom")));
    EXPECT_THAT(tree, testing::Contains(testing::Key("Sub/Deep/d.jpg.loom")));
    EXPECT_FALSE(tree.contains("a.jpg"));
    // What failed is as it was, and nothing of its half-made target is left.
    EXPECT_EQ(tree.at("fail.jpg"), "half of this goes");
    EXPECT_FALSE(tree.contains("fail.jpg.loom"));

    // The three are a.jpg.loom and the two files within Sub. The skipped one is b.jpg, which was
    // left out of the encryption above.
    std::tie(result, dialogs) = RunCrypt(FILEOP_DECRYPT, {u"a.jpg.loom", u"Sub", u"b.jpg"});
    EXPECT_EQ(result, ErrorCode::Success);
    EXPECT_THAT(dialogs.informed, testing::ElementsAre(u"3 file(s) were successfully decrypted.\n"
                                                       u"1 file(s) were skipped (they were not encrypted)."));
    tree = ReadTree(kSource);
    for (const auto& [name, content] : originals_)
        EXPECT_EQ(tree.at(name), content) << name;
}

TEST_F(FileOperationFaults, APlugInThatFailsLeavesATwinOfItsTargetInAnotherCaseAlone)
{
    InstallLoom();
    Lay(u"\\Dst", false);
    test::WriteDesktopFile(device.DesktopPath(kSource) / "refuse.jpg", "stays");
    // The target for refuse.jpg would be refuse.jpg.loom, which differs from this name in case
    // alone. A cleanup that looked for its target without regard to case would delete this file.
    test::WriteDesktopFile(device.DesktopPath(kSource) / "REFUSE.JPG.loom", "another file");

    const auto [result, dialogs] = RunCrypt(FILEOP_ENCRYPT, {u"refuse.jpg"});
    EXPECT_EQ(result, ErrorCode{40});
    const Files tree = ReadTree(kSource);
    // The word "gone" stands for a missing file, so that the test reports it by name where at()
    // would throw.
    for (const auto& [name, content] : Files{{"refuse.jpg", "stays"}, {"REFUSE.JPG.loom", "another file"}})
        EXPECT_EQ(tree.contains(name) ? tree.at(name) : "gone", content) << name;
    EXPECT_FALSE(tree.contains("refuse.jpg.loom"));
}

// The target has 5 + 245 = 250 characters. Adding "\a.jpg" makes 256, which fits; adding
// "\Sub\c.jpg" makes 260, which leaves no room for the terminating null within MAX_PATH.
TEST_F(FileOperationFaults, APathTooLongIsRefusedAndNotCut)
{
    // Room for the pictures and the folder, but not for what is in the folder.
    const std::u16string target = u"\\Dst\\" + std::u16string(245, u'x');
    for (const Way run : {Way::Copy, Way::Move}) {
        Lay(target, false);
        ScriptedDialogs dialogs;
        const ErrorCode result = RunOn(target, run, dialogs);
        EXPECT_NE(result, ErrorCode::Success);
        EXPECT_GE(dialogs.errors, 1);
        // A file written under a shortened name would be reported here as unknown.
        ExpectNothingLost(target, run, false, result);
        const Files arrived = ReadTree(target);
        EXPECT_TRUE(arrived.count("a.jpg"));
        EXPECT_FALSE(arrived.count("Sub/c.jpg"));
    }
}

} // namespace
} // namespace orvane::shell
