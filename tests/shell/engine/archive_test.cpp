/*
 * Runs file operations on archives that a test plug-in reads and writes, and compares the disk and
 * the archives before and after. The fixture installs the plug-in, lays out a source folder with
 * pictures and an archive, and has its own reader and writer for the archive format, so that
 * results are not checked by the code under test. Tests turn paths into shell items, pass them to
 * FileOperation and read failures from scripted dialogs. The plug-in fails on certain file names,
 * and its log tells which archives it has let go of.
 */
#include "foundation/settings/reg_key.h"
#include "platform/system/module.h"
#include "shell/engine/file_op_messages.h"
#include "shell/engine/file_operation.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_folder.h"
#include "shell/items/shell_modules.h"
#include "tests/support/platform/test_device.h"
#include "tests/support/platform/test_window.h"
#include "tests/support/shell/scripted_dialogs.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace orvane::shell {
namespace {

using test::ScriptedDialogs;
/// By the path below the folder or inside the archive, with "/"; a folder has the content "<folder>".
using Files = std::map<std::string, std::string>;

// Stands for a folder wherever a Files map is written, read or compared. A file with exactly this
// content would be written as a folder.
constexpr std::string_view kFolderMark = "<folder>";

/// Archives of the plug-in in tests/support/modules, taken apart and put together here on the disk.
class ArchivePlugIn : public testing::Test {
protected:
    static constexpr std::u16string_view kArchive = u"\\Src\\pics.zip";

    void SetUp() override
    {
        // The plug-in has to be both on the device and named in the registry, where the shell
        // looks for its modules. Lay comes last and only needs the disk.
        device.InstallModule("arcvane", u"Arcvane.dll");
        foundation::CRegKey key(u"Software\\Talvo\\Rover\\Modules");
        ASSERT_TRUE(key.Open(u"Arcvane", foundation::RegAccess::Write));
        key.SetString(u"Library", u"\\Windows\\Arcvane.dll");
        Lay();
    }

    // Modules are unloaded here, while the device that they were installed on still exists.
    void TearDown() override { FreeShellModules(); }

    // Puts \Src and \Out back to a known state, so a test may call it again between runs. The
    // names full.jpg, nocommit.jpg and broken.jpg matter: the tests expect the plug-in to fail on
    // them with a full disk, a write fault and a read fault.
    void Lay()
    {
        std::filesystem::remove_all(device.DesktopPath(u"\\Src"));
        std::filesystem::remove_all(device.DesktopPath(u"\\Out"));
        pictures_ = {{"a.jpg", std::string(70'000, 'a')},
                     {"full.jpg", std::string(90'000, 'f')},
                     {"nocommit.jpg", "never stored"},
                     {"Sub/c.jpg", std::string(40'000, 'c')}};
        for (const auto& [name, content] : pictures_)
            test::WriteDesktopFile(device.DesktopPath(u"\\Src") / name, content);
        WriteArchive(kArchive, {{"x.jpg", std::string(50'000, 'x')},
                                {"Sub", std::string(kFolderMark)},
                                {"Sub/y.jpg", "y"},
                                {"broken.jpg", std::string(60'000, 'b')}});
        device.MakeFolder(u"\\Out");
    }

    // Writes "ARCV" and then the entries without a count. An entry is a 2-byte name length, the
    // name in 2-byte units with backslashes, a folder flag, an 8-byte size and the content, with
    // the low byte first. "Sub/y.jpg" with the content "y" takes 2 + 18 + 1 + 8 + 1 = 30 bytes.
    // Each char becomes one unit, so names must be ASCII. The map sorts by name, which puts a
    // folder before what is in it.
    void WriteArchive(std::u16string_view path, const Files& entries)
    {
        std::string bytes = "ARCV";
        const auto put = [&](std::uint64_t value, int width) {
            for (int i = 0; i < width; ++i)
                bytes += static_cast<char>(value >> 8 * i & 0xFF);
        };
        for (const auto& [name, content] : entries) {
            const bool is_folder = content == kFolderMark;
            put(name.size(), 2);
            for (const char unit : name)
                put(unit == '/' ? '\\' : unit, 2);
            put(is_folder, 1);
            put(is_folder ? 0 : content.size(), 8);
            bytes += is_folder ? "" : content;
        }
        test::WriteDesktopFile(device.DesktopPath(path), bytes);
    }

    // Reverses WriteArchive, so that an archive read back equals the map it was written from,
    // whatever the order of its entries.
    Files ReadArchive(std::u16string_view path) const
    {
        const std::string bytes = test::ReadDesktopFile(device.DesktopPath(path));
        EXPECT_EQ(bytes.substr(0, 4), "ARCV");
        const auto take = [&](std::size_t& at, int width) {
            std::uint64_t value = 0;
            // Starts at the highest byte, since the lowest is stored first: 09 00 gives 0 and then
            // 0 * 256 + 9 = 9. The cast keeps bytes above 0x7F from turning negative and filling
            // the upper bits.
            for (int i = width; i-- > 0;)
                value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
            at += width;
            return value;
        };
        Files entries;
        // There is no count of entries, so reading goes on until the bytes are used up. An archive
        // of four bytes is thus an empty one.
        for (std::size_t at = 4; at < bytes.size();) {
            std::string name;
            for (auto length = take(at, 2); length > 0; --length) {
                const auto unit = static_cast<char>(take(at, 2));
                name += unit == '\\' ? '/' : unit;
            }
            const bool is_folder = take(at, 1) == 1;
            const auto size = take(at, 8);
            entries[name] = is_folder ? std::string(kFolderMark) : bytes.substr(at, size);
            at += size;
        }
        return entries;
    }

    /// Every file below the folder, without the archives.
    Files ReadTree(std::u16string_view folder) const
    {
        Files files;
        const std::filesystem::path root = device.DesktopPath(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Folders are not recorded, so an empty folder that is left behind does not show in a
            // comparison.
            if (entry.is_regular_file() && entry.path().extension() != ".zip")
                files[std::filesystem::relative(entry.path(), root).string()] =
                    test::ReadDesktopFile(entry.path());
        }
        return files;
    }

    // The names must exist below the folder, because each result is dereferenced. The caller owns
    // the items.
    std::vector<ShellItemPtr> ItemsOf(std::u16string_view folder,
                                      const std::vector<std::u16string_view>& names)
    {
        std::vector<ShellItemPtr> items;
        for (const std::u16string_view name : names)
            items.push_back(*ItemFromPath(std::u16string(folder) + u'\\' + std::u16string(name)));
        return items;
    }

    /// The archive's own records, as a user who has opened it sees them.
    std::vector<ShellItemPtr> ListArchive(const CShellItem& archive)
    {
        // Lists the top level alone: of the four entries that Lay writes, "Sub/y.jpg" is not among
        // the three returned. Listing also makes the plug-in open the archive, which some tests
        // use for that effect and ignore the result.
        ShellFolderPtr folder = *archive.module->CreateFolder({});
        const CShellItem* const items[] = {&archive};
        EXPECT_EQ(folder->Begin({EnumFlag::Folders, EnumFlag::Files}, items), S_OK);
        std::vector<ShellItemPtr> listed;
        for (auto item = folder->Next(); item; item = folder->Next())
            listed.push_back(std::move(*item));
        folder->End();
        return listed;
    }

    ErrorCode Run(FileOpCommand command, const std::vector<ShellItemPtr>& items,
                  const CShellItem* destination, ScriptedDialogs& dialogs)
    {
        // These pointers only borrow the items, so the vector of the caller must stay alive until
        // FileOperation returns.
        std::vector<const CShellItem*> pointers;
        for (const ShellItemPtr& item : items)
            pointers.push_back(item.get());
        return FileOperation({.command = command,
                              .flags = FileOpFlag::OverwriteWithoutAsking,
                              .items = pointers,
                              .destination = destination},
                             dialogs);
    }

    // Returns the paths of the archives that the plug-in has released since the last call, each
    // followed by a line break. Tests also call it just to empty the log. The function is looked
    // up in the loaded module, so without the plug-in a fixed text comes back that matches no
    // path.
    std::u16string TakeReleased() const
    {
        const platform::Module plugin = platform::GetModuleHandle(u"Arcvane.dll");
        auto* take = plugin ? plugin.GetProcAddress<const char16_t*()>("ArcvaneTakeLog") : nullptr;
        return take ? take() : u"(not loaded)";
    }

    test::TestDevice device;
    Files pictures_;
};

TEST_F(ArchivePlugIn, TakesFilesForArchivesByTheirExtensionOnlyWhileThePlugInIsThere)
{
    // Numbered parts need two digits, so x.r07 is an archive and x.r7 is not. Of the archives,
    // only the two zip kinds take drops.
    const struct {
        std::u16string_view name;
        bool is_archive;
        bool takes_drops;
    } files[] = {
        {u"x.ZIP", true, true},  {u"x.zipx", true, true}, {u"x.rar", true, false},
        {u"x.r07", true, false}, {u"x.r7", false, true},  {u"x.jpg", false, true},
    };
    for (const auto& file : files)
        test::WriteDesktopFile(device.DesktopPath(u"\\Kinds\\" + std::u16string(file.name)), "");
    device.MakeFolder(u"\\Kinds\\Sub");

    // The pass with the plug-in has to come first, because the other one deletes its library and
    // does not bring it back.
    for (const bool has_plugin : {true, false}) {
        SCOPED_TRACE(has_plugin ? "with the plug-in" : "without it");
        if (!has_plugin) {
            // The library is unloaded before its file goes; a module still in memory would go on
            // recognizing archives.
            FreeShellModules();
            std::filesystem::remove(device.DesktopPath(u"\\Windows\\Arcvane.dll"));
        }
        for (const auto& [name, is_archive, takes_drops] : files) {
            const ShellItemPtr item = *ItemFromPath(u"\\Kinds\\" + std::u16string(name));
            EXPECT_EQ(item->IsArchive(), is_archive && has_plugin)
                << testing::PrintToString(std::u16string(name));
            const CShellItem* const items[] = {item.get()};
            const auto caps = item->module->GetAttributesOf(items, {SFGAO_CANCOPY, SFGAO_DROPTARGET});
            // Without the plug-in x.rar is an ordinary file like the others, and all of them are
            // expected to take drops.
            EXPECT_EQ(caps->Has(SFGAO_DROPTARGET), takes_drops || !has_plugin)
                << testing::PrintToString(std::u16string(name));
        }

        // A folder tree lists the archives with the folders.
        const ShellItemPtr folder = *ItemFromPath(u"\\Kinds");
        const ShellFolderPtr listing = *folder->module->CreateFolder({});
        const CShellItem* const folders[] = {folder.get()};
        // Files are not asked for, so x.jpg and x.r7 stay out of the listing in both passes.
        ASSERT_EQ(listing->Begin({EnumFlag::Folders, EnumFlag::ArchivesAsFolders}, folders), S_OK);
        std::vector<std::u16string> listed;
        for (auto item = listing->Next(); item; item = listing->Next())
            listed.push_back((*item)->name);
        listing->End();
        const std::vector<std::u16string> with_archives{u"Sub", u"x.ZIP", u"x.r07", u"x.rar", u"x.zipx"};
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(
                                has_plugin ? with_archives : std::vector<std::u16string>{u"Sub"}));
    }
}

TEST_F(ArchivePlugIn, ExtractsAllButTheFileThatCannotBeReadAndLeavesNothingOfIt)
{
    const ShellItemPtr archive = *ItemFromPath(kArchive);
    ASSERT_TRUE(archive->IsArchive());
    const ShellItemPtr out = *ItemFromPath(u"\\Out");
    std::vector<ShellItemPtr> items;
    items.push_back(*ItemFromPath(kArchive));
    const Files before = ReadArchive(kArchive);

    ScriptedDialogs dialogs;
    // One unreadable file makes the whole result a failure, but the other files are still
    // extracted.
    EXPECT_NE(Run(FILEOP_EXTRACT, items, out.get(), dialogs), ErrorCode::Success);
    // A file inside an archive is named by the path of the archive with its own name behind it.
    EXPECT_THAT(dialogs.failures,
                testing::ElementsAre(testing::Pair(u"\\Src\\pics.zip\\broken.jpg", ErrorCode::ReadFault)));
    // The missing broken.jpg is the point here: what had been written of it before the read fault
    // must be removed.
    EXPECT_EQ(ReadTree(u"\\Out"), (Files{{"x.jpg", before.at("x.jpg")}, {"Sub/y.jpg", "y"}}));
    EXPECT_EQ(ReadArchive(kArchive), before);
}

TEST_F(ArchivePlugIn, CopiesAndMovesIntoAnArchiveAllThatItCanStoreAndKeepsTheRest)
{
    using Failures = std::vector<std::pair<std::u16string, ErrorCode>>;
    // The comparison includes the order, which is that of the names handed over below.
    const Failures two_failures{{u"\\Src\\full.jpg", ErrorCode::DiskFull},
                                {u"\\Src\\nocommit.jpg", ErrorCode::WriteFault}};
    const std::vector<std::u16string_view> all{u"a.jpg", u"full.jpg", u"nocommit.jpg", u"Sub"};
    // A move into an archive takes its sources away only once the archive has answered for all of them.
    const struct {
        FileOpCommand command;
        std::vector<std::u16string_view> names;
        Failures failures;
        // The files that must have left \Src. The second run expects none, not even a.jpg, which
        // did reach the archive: with two failures among the sources the move keeps them all. The
        // third run has no failures, so its sources go.
        std::vector<std::string> gone;
    } runs[] = {
        {FILEOP_COPY, all, two_failures, {}},
        {FILEOP_MOVE, all, two_failures, {}},
        {FILEOP_MOVE, {u"a.jpg", u"Sub"}, {}, {"a.jpg", "Sub/c.jpg"}},
    };
    for (const auto& [command, names, failures, gone] : runs) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(command) << " of " << names.size());
        // Each run changes the folder or the archive, so both are laid out anew.
        Lay();
        // The archive's own "full.jpg" is older: a failed overwrite must leave it.
        WriteArchive(kArchive, {{"full.jpg", "older"}});
        // The item is made after the archive has been rewritten, so it describes the file that the
        // run will use.
        const ShellItemPtr archive = *ItemFromPath(kArchive);

        ScriptedDialogs dialogs;
        const ErrorCode result = Run(command, ItemsOf(u"\\Src", names), archive.get(), dialogs);
        EXPECT_EQ(result == ErrorCode::Success, failures.empty());
        EXPECT_EQ(dialogs.failures, failures);
        // The same content holds for all three runs. In the first two the failed overwrite leaves
        // the older full.jpg, and the third does not touch it. nocommit.jpg must leave no entry at
        // all.
        EXPECT_EQ(ReadArchive(kArchive), (Files{{"a.jpg", pictures_.at("a.jpg")},
                                                {"full.jpg", "older"},
                                                {"Sub", std::string(kFolderMark)},
                                                {"Sub/c.jpg", pictures_.at("Sub/c.jpg")}}));
        Files kept = pictures_;
        for (const std::string& name : gone)
            kept.erase(name);
        EXPECT_EQ(ReadTree(u"\\Src"), kept);
    }
}

TEST_F(ArchivePlugIn, CopiesAndMovesOutOfAnArchiveAndTakesAwayOnlyWhatArrived)
{
    const ShellItemPtr archive = *ItemFromPath(kArchive);
    const ShellItemPtr out = *ItemFromPath(u"\\Out");
    const Files before = ReadArchive(kArchive);
    // The items are used for both runs below. That works because copying leaves the archive as it
    // was.
    const std::vector<ShellItemPtr> listed = ListArchive(*archive);
    ASSERT_EQ(listed.size(), 3U);
    const std::vector<ShellItemPtr>& items = listed;

    ScriptedDialogs copying;
    EXPECT_NE(Run(FILEOP_COPY, items, out.get(), copying), ErrorCode::Success);
    const Files extracted{{"x.jpg", before.at("x.jpg")}, {"Sub/y.jpg", "y"}};
    EXPECT_EQ(ReadTree(u"\\Out"), extracted);
    EXPECT_EQ(ReadArchive(kArchive), before);

    // The folder is emptied so that the files of the copy cannot pass for those of the move.
    std::filesystem::remove_all(device.DesktopPath(u"\\Out"));
    device.MakeFolder(u"\\Out");
    ScriptedDialogs moving;
    EXPECT_NE(Run(FILEOP_MOVE, items, out.get(), moving), ErrorCode::Success);
    EXPECT_EQ(ReadTree(u"\\Out"), extracted);
    // Sub is gone with its file, since everything in it arrived. broken.jpg could not be read, so
    // it must stay in the archive.
    EXPECT_EQ(ReadArchive(kArchive), (Files{{"broken.jpg", before.at("broken.jpg")}}));
}

TEST_F(ArchivePlugIn, DeletesFromAnArchiveAtOnceWhatTheUserAgreesTo)
{
    test::TestWindow owner(platform::Rgb(0, 0, 0));
    std::vector<std::u16string> asked;
    // Answers the prompts that the operation sends to its owner window. Returning nothing leaves a
    // message to the usual handling; 1 agrees and 0 refuses.
    owner.SetHandler([&](const platform::Message& message) -> std::optional<platform::LResult> {
        if (message.message != WM_FILEOP_PROMPT)
            return std::nullopt;
        const auto& prompt = *platform::PointerFrom<FileOpPrompt>(message.lparam);
        // The path is copied, because the prompt belongs to the sender of the message.
        asked.emplace_back(prompt.first_path);
        // Nothing in an archive can go to the recycle bin.
        EXPECT_TRUE(prompt.kind.Has(PromptBit::Permanent));
        // Agrees to x.jpg and refuses the folder Sub.
        return prompt.first_path.ends_with(u".jpg") ? 1 : 0;
    });
    const ShellItemPtr archive = *ItemFromPath(kArchive);
    const std::vector<ShellItemPtr> listed = ListArchive(*archive);
    std::vector<const CShellItem*> pointers;
    for (const ShellItemPtr& item : listed) {
        // Leaves broken.jpg out of the operation, so it also serves to show that entries not asked
        // for are kept.
        if (item->name != u"broken.jpg")
            pointers.push_back(item.get());
    }
    const Files before = ReadArchive(kArchive);

    ScriptedDialogs dialogs;
    FileOperation({.command = FILEOP_DELETE, .owner = owner, .items = pointers}, dialogs);
    // Sub/y.jpg does not appear although it ends in ".jpg": once its folder is refused, there is
    // no question about what is in it.
    EXPECT_THAT(asked, testing::ElementsAre(u"\\Src\\pics.zip\\Sub", u"\\Src\\pics.zip\\x.jpg"));
    EXPECT_THAT(dialogs.failures, testing::IsEmpty());
    // The folder that the user kept keeps all that is in it.
    EXPECT_EQ(ReadArchive(kArchive), (Files{{"Sub", std::string(kFolderMark)},
                                            {"Sub/y.jpg", "y"},
                                            {"broken.jpg", before.at("broken.jpg")}}));
}

TEST_F(ArchivePlugIn, IsLetGoOfBeforeItIsOverwrittenOrRenamedAndIsNotMovedIntoItself)
{
    const ShellItemPtr archive = *ItemFromPath(kArchive);
    const auto items = ItemsOf(u"\\Src", {u"pics.zip"});
    // Makes the plug-in open the archive. The next call then empties the log, so that later
    // entries come from the operations under test.
    ListArchive(*archive);
    TakeReleased();

    ScriptedDialogs into_itself;
    // Source and destination are the same archive. The move must end with one error and leave all
    // four entries in place.
    EXPECT_NE(Run(FILEOP_MOVE, items, archive.get(), into_itself), ErrorCode::Success);
    EXPECT_EQ(into_itself.errors, 1);
    EXPECT_EQ(ReadArchive(kArchive).size(), 4U);

    // Copied over an archive of the same name, and then deleted.
    WriteArchive(u"\\Out\\pics.zip", {});
    // The archive just written to \Out has no entries, so equality with the source below proves
    // that it was replaced.
    const ShellItemPtr out = *ItemFromPath(u"\\Out");
    ScriptedDialogs copying;
    EXPECT_EQ(Run(FILEOP_COPY, items, out.get(), copying), ErrorCode::Success);
    EXPECT_THAT(copying.failures, testing::IsEmpty());
    EXPECT_EQ(ReadArchive(u"\\Out\\pics.zip"), ReadArchive(kArchive));
    // The plug-in must release the destination, as an open archive could not be replaced. The log
    // may hold other paths too, so the entry is searched for.
    EXPECT_NE(TakeReleased().find(u"\\Out\\pics.zip\n"), std::u16string::npos);

    // Moved within its volume, it is renamed.
    device.MakeFolder(u"\\Moved");
    const ShellItemPtr moved = *ItemFromPath(u"\\Moved");
    ScriptedDialogs moving;
    EXPECT_EQ(Run(FILEOP_MOVE, ItemsOf(u"\\Out", {u"pics.zip"}), moved.get(), moving), ErrorCode::Success);
    EXPECT_EQ(ReadArchive(u"\\Moved\\pics.zip"), ReadArchive(kArchive));
    // The check above has emptied the log, so finding the same path again shows that the move
    // released it as well.
    EXPECT_NE(TakeReleased().find(u"\\Out\\pics.zip\n"), std::u16string::npos);
}

TEST_F(ArchivePlugIn, IsLetGoOfBeforeItGoesToTheBinOrIsEncryptedAndIsDuplicatedWhole)
{
    const ShellItemPtr archive = *ItemFromPath(kArchive);
    ListArchive(*archive);
    TakeReleased();
    const Files contents = ReadArchive(kArchive);

    ScriptedDialogs duplicating;
    const ShellItemPtr source_folder = *ItemFromPath(u"\\Src");
    // The destination is the folder that the archive is already in, so the copy gets a new name
    // instead of overwriting its source.
    EXPECT_EQ(Run(FILEOP_COPY, ItemsOf(u"\\Src", {u"pics.zip"}), source_folder.get(), duplicating),
              ErrorCode::Success);
    EXPECT_EQ(ReadArchive(u"\\Src\\Copy of pics.zip"), contents);

    // Encrypting needs a plug-in of its own, which is installed and registered like the one in
    // SetUp.
    device.InstallModule("cipherloom", u"Cipherloom.dll");
    foundation::CRegKey key(u"Software\\Talvo\\Rover\\Modules");
    ASSERT_TRUE(key.Open(u"Cipherloom", foundation::RegAccess::Write));
    key.SetString(u"Library", u"\\Windows\\Cipherloom.dll");
    ScriptedDialogs encrypting;
    // No destination is given, and the encrypted file appears beside its source with ".loom"
    // added.
    EXPECT_EQ(Run(FILEOP_ENCRYPT, ItemsOf(u"\\Src", {u"Copy of pics.zip"}), nullptr, encrypting),
              ErrorCode::Success);
    EXPECT_TRUE(std::filesystem::exists(device.DesktopPath(u"\\Src\\Copy of pics.zip.loom")));
    // The whole log is compared: since it was emptied near the start, the one release is that of
    // the file being encrypted, and duplicating adds none.
    EXPECT_EQ(TakeReleased(), u"\\Src\\Copy of pics.zip\n");

    test::TestWindow owner(platform::Rgb(0, 0, 0));
    // Agrees to every prompt, so the delete goes through.
    owner.SetHandler([](const platform::Message& message) -> std::optional<platform::LResult> {
        return message.message == WM_FILEOP_PROMPT ? std::optional<platform::LResult>(1) : std::nullopt;
    });
    const auto items = ItemsOf(u"\\Src", {u"pics.zip"});
    const CShellItem* const pointers[] = {items.front().get()};
    ScriptedDialogs deleting;
    // Called directly and not through Run, because the prompt needs an owner window to go to.
    EXPECT_EQ(FileOperation({.command = FILEOP_DELETE, .owner = owner, .items = pointers}, deleting),
              ErrorCode::Success);
    EXPECT_FALSE(std::filesystem::exists(device.DesktopPath(kArchive)));
    // The archive goes to the bin as one file under its own name, with its entries untouched.
    EXPECT_EQ(ReadArchive(u"\\~Recycled\\pics.zip"), contents);
    EXPECT_NE(TakeReleased().find(u"\\Src\\pics.zip\n"), std::u16string::npos);
}

} // namespace
} // namespace orvane::shell
