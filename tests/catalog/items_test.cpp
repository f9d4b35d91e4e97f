/*
 * Checks the entries of a browsed list: their order, names, ids, locks and view state, and how
 * their thumbnails and pictures are loaded, counted and freed. Tests write files to the device,
 * Browse turns a folder into entries, and the loads are then driven by index while Item looks an
 * entry up by name. An early picture, decoded before its entry exists, is handed over through the
 * shared context; the list has to be cleared and that pointer reset before the early picture is
 * destroyed.
 */
#include "catalog/items/early_picture.h"
#include "catalog/items/thumbnail_size.h"
#include "platform/files/file_hook.h"
#include "tests/catalog/catalog_test.h"
#include "tests/support/platform/process.h"

#include <atomic>
#include <future>

namespace orvane::test {
namespace {

using Items = CatalogTest;
using Texts = std::vector<std::u16string>;

TEST_F(Items, SortWithFoldersFirstAndAlwaysAscending)
{
    device.MakeFolder(u"\\P\\Zoo");
    device.MakeFolder(u"\\P\\art");
    // Size and age are chosen so that each key gives another order. The files d and c share the
    // size 10, which leaves their order to the rule for ties.
    const std::tuple<std::u16string, std::size_t, int> files[] = {
        {u"B.jpg", 30, 1}, {u"a.jpg", 20, 2}, {u"d.jpg", 10, 3}, {u"c.jpg", 10, 4}};
    for (const auto& [name, size, age] : files) {
        device.WriteFile(u"\\P\\" + name, std::string(size, 'x'));
        SetAge(u"\\P\\" + name, age);
    }
    Browse(u"\\P");

    // Folders stay in ascending order even where files descend, and case is ignored, so a.jpg
    // comes before B.jpg. Dates ascend from the oldest file, the one with the highest age. In the
    // descending order by size the tie of c and d is still settled by ascending name.
    const std::pair<SortOrder, Texts> cases[] = {
        {{SortKey::Name, true}, {u"art", u"Zoo", u"d.jpg", u"c.jpg", u"B.jpg", u"a.jpg"}},
        {{SortKey::None, false}, {u"art", u"Zoo", u"a.jpg", u"B.jpg", u"c.jpg", u"d.jpg"}},
        {{SortKey::Date, false}, {u"art", u"Zoo", u"c.jpg", u"d.jpg", u"a.jpg", u"B.jpg"}},
        {{SortKey::Size, true}, {u"art", u"Zoo", u"B.jpg", u"a.jpg", u"c.jpg", u"d.jpg"}},
    };
    for (const auto& [order, names] : cases) {
        list.SetSortOrder(order);
        list.Sort();
        EXPECT_EQ(Names(), names) << order.IntoShowFlags(0);
    }
}

TEST_F(Items, KnowTheirNamesPathsAndKinds)
{
    AddPicture(u"\\P\\Q\\x.tab.jpg");
    Browse(u"\\P\\Q");
    // The lookup ignores case, and only the last extension is split off: x.tab.jpg is a picture
    // named x.tab, not an album.
    CItem& picture = Item(u"X.TAB.JPG");
    EXPECT_TRUE(picture.IsPicture());
    EXPECT_EQ(picture.GetDisplayName(), u"x.tab");
    EXPECT_EQ(picture.GetExtension(), u"jpg");
    EXPECT_EQ(picture.GetDimensions(), (Size{64, 48}));
    EXPECT_TRUE(picture.GetInfoLine().starts_with(u"64x48 |  "));

    const platform::FindData folder = *platform::GetFileInformation(u"\\P");
    // The path of a ".." entry is worked out from its owner and not from the find data: from an
    // entry in \\P\\Q it leads to \\P, and from that parent one step further to the root.
    CItem* parent = CreateItem(list, u"..", folder, picture.GetOwner());
    EXPECT_EQ(parent->GetPath(), u"\\P");
    EXPECT_EQ(CreateItem(list, u"..", folder, parent)->GetPath(), u"\\");

    EXPECT_EQ(AddPathItem(list, u"\\P\\Q")->GetDisplayName(), u"Q");
    EXPECT_EQ(AddPathItem(list, u"\\P\\Q\\x.tab.jpg")->GetDisplayName(), u"x.tab");
    EXPECT_EQ(AddPathItem(list, u"\\P\\gone"), nullptr);
}

TEST_F(Items, AnIdFindsNothingOnceItsEntryIsGone)
{
    AddPicture(u"\\P\\a.jpg");
    AddPicture(u"\\P\\b.jpg");
    Browse(u"\\P");
    const CItem& removed = Item(u"a.jpg");
    const ItemId kept = Item(u"b.jpg").GetId();

    // A removed entry can no longer be found by its id, but the object itself stays readable for
    // code that still holds a reference, as the path below shows. The entry behind it moves from
    // index 1 to 0 and keeps its id.
    EXPECT_TRUE(list.RemoveAt(0));
    EXPECT_EQ(list.Find(removed.GetId()), nullptr);
    EXPECT_EQ(removed.GetPath(), u"\\P\\a.jpg");
    EXPECT_EQ(list.IndexOf(ItemIdFromParam(ToParam(kept))), 0);
    // Browsing the same folder again makes new entries with new ids, so an id must not be kept
    // across a browse in the hope of finding the same file.
    Browse(u"\\P");
    EXPECT_EQ(list.Find(kept), nullptr);
}

TEST_F(Items, ALockIsReentrantAndKeepsOtherThreadsOut)
{
    AddPicture(u"\\P\\a.jpg");
    Browse(u"\\P");
    CItem& item = Item(u"a.jpg");
    // Runs on another thread. The unlock there must have no effect, or the read after it would get
    // through while the test still holds the lock.
    const auto read_elsewhere = [&item] {
        item.Unlock(LockSlot::Thumbnail); // Not this thread's to give back.
        return item.GetTextNote();
    };

    ItemLock lock = LockItemThumbnail(item);
    item.SetTextNote(u"mine");
    // The lock is still held while this waits for the result, so the read has to give up with an
    // empty text; if it waited without limit, the test would hang.
    EXPECT_THAT(std::async(std::launch::async, read_elsewhere).get(), IsEmpty());
    // The read may begin before or after the unlock below. It has to deliver the text in both
    // cases, so a reader must wait a while before it gives up.
    auto waiting = std::async(std::launch::async, read_elsewhere);
    lock.Unlock();
    EXPECT_EQ(waiting.get(), u"mine");
}

TEST_F(Items, SettersTellChangesAndResetTakesBackOnlyItsGroups)
{
    AddPicture(u"\\P\\a.jpg");
    Browse(u"\\P");
    CItem& item = Item(u"a.jpg");
    // A new entry has no notes, so setting none is no change. The results let a caller act on real
    // changes only.
    EXPECT_FALSE(item.SetNotes({}));
    EXPECT_TRUE(item.SetNotes({1, 2}));
    EXPECT_FALSE(item.SetNotes({1, 2}));
    EXPECT_TRUE(item.SetColorAdjust({.contrast = 5}));
    EXPECT_FALSE(item.SetColorAdjust({.contrast = 5}));
    item.SetZoom(2);
    item.SetViewPosition({3, 4});

    // Zoom and position are both part of the view state, yet each is reset by its own group. The
    // contrast belongs to neither reset and has to survive both.
    item.Reset(ResetGroup::Position);
    EXPECT_EQ(item.GetViewState().position, ViewState::kUnsetPosition);
    EXPECT_EQ(item.GetViewState().zoom, 2);
    item.Reset({ResetGroup::Zoom, ResetGroup::Notes});
    EXPECT_FALSE(item.GetViewState().HasZoom());
    EXPECT_THAT(item.GetNotes(), IsEmpty());
    EXPECT_EQ(item.GetColorAdjust().contrast, 5);
}

TEST(GetThumbnailSize, CoversTheCellUnlessThatCutsTooMuch)
{
    constexpr BrowserFlags kEnlarge = BrowserFlag::EnlargeSmallThumbnails;
    // The cell is 64 by 64. At 86 by 64 the picture covers it and loses 22 columns, but covering
    // it with 256 by 64 would cut three quarters, so that one is fitted whole. Small pictures grow
    // only with the flag: 40 by 30 becomes 64 / 30 * 40 = 85 wide. A side never shrinks to 0, as
    // 9000 by 1 shows.
    const struct {
        Size picture;
        BrowserFlags flags;
        Size expected;
    } cases[] = {
        {{86, 64}, {}, {86, 64}},       {{256, 64}, {}, {64, 16}},
        {{64, 128}, {}, {32, 64}},      {{40, 30}, {}, {40, 30}},
        {{40, 30}, kEnlarge, {85, 64}}, {{40, 10}, kEnlarge, {64, 16}},
        {{9000, 1}, {}, {64, 1}},       {{128, 96}, BrowserFlag::DontCutThumbnails, {64, 48}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetThumbnailSize(c.picture, {64, 64}, c.flags), c.expected) << c.picture.width;
}

TEST_F(Items, ThumbnailsAreFittedTrimmedAndCounted)
{
    AddPicture(u"\\P\\panorama.jpg", kGreen, 0, {256, 64});
    device.WriteFile(u"\\P\\letterbox.png", RunProcess({"convert", "-size", "32x24", "xc:red", "-bordercolor",
                                                        "black", "-border", "0x4", "png24:-"})
                                                .out);
    // The border adds 4 black rows above and below, which makes the picture 32 by 32; with this
    // flag it is cut back to 24 rows. It has to be set before the thumbnails are loaded.
    settings.flags = BrowserFlag::RemoveBlackBorder;
    Browse(u"\\P");

    EXPECT_TRUE(list.NeedsThumbnail(0));
    const imaging::CImageBuffer& trimmed = LoadThumbnail(u"letterbox.png");
    const imaging::CImageBuffer& fitted = LoadThumbnail(u"panorama.jpg");
    EXPECT_FALSE(list.NeedsThumbnail(0));
    EXPECT_EQ(trimmed.GetSize(), (Size{32, 24}));
    EXPECT_EQ(fitted.GetSize(), (Size{32, 8}));
    EXPECT_THAT(MiddleOf(fitted), IsAbout(kGreen));
    EXPECT_EQ(list.GetThumbnailBytes(), trimmed.GetDibSize() + fitted.GetDibSize());

    // Loading a thumbnail that is already there must not add its bytes a second time, and a reset
    // has to take off exactly those of its own entry.
    LoadThumbnail(u"panorama.jpg");
    Item(u"letterbox.png").Reset(ResetGroup::Thumbnail);
    EXPECT_EQ(list.GetThumbnailBytes(), fitted.GetDibSize());
}

TEST_F(Items, APictureIsDecodedAgainOnlyForItsFullSize)
{
    AddPicture(u"\\P\\a.jpg", kRed, 0, {256, 192});
    Browse(u"\\P");
    CItem& item = Item(u"a.jpg");
    imaging::ImageLoadOptions options;
    // The second, larger wish does not lead to another decode: the load reports success and keeps
    // the 64 by 48 picture. Only the FullSize flag below replaces it.
    for (const Size wanted : {Size{64, 48}, Size{128, 96}}) {
        options.wanted_width = wanted.width;
        options.wanted_height = wanted.height;
        EXPECT_EQ(list.LoadPicture(0, options), IMG_OK);
        EXPECT_EQ(item.GetPictureSize(), (Size{64, 48}));
    }
    EXPECT_TRUE(item.NeedsLoad());

    options.flags = imaging::ImageLoadFlag::FullSize;
    EXPECT_EQ(list.LoadPicture(0, options), IMG_OK);
    EXPECT_EQ(item.GetPictureSize(), (Size{256, 192}));
    EXPECT_FALSE(item.NeedsLoad());

    // Memory can run low in the middle of this very thread's work on the picture.
    const std::size_t bytes = list.GetPictureBytes();
    ItemLock in_use = LockItemPicture(item);
    // The lock is reentrant, so this thread could take it again; the free has to notice that the
    // picture is in use and return 0 bytes instead of pulling it from under its user.
    EXPECT_EQ(item.FreeImageIfIdle(LockSlot::Picture), 0U);
    in_use.Unlock();
    EXPECT_EQ(item.FreeImageIfIdle(LockSlot::Picture), bytes);
    EXPECT_EQ(list.GetPictureBytes(), 0U);
    EXPECT_TRUE(item.NeedsLoad());
}

/// Counts the times that a file of that name is opened, on any thread.
class OpenCounter {
public:
    explicit OpenCounter(std::u16string name)
    {
        // The hook holds a pointer to this object, so the counter must stay where it is while the
        // hook is set. It returns Success for every call and so only watches, without making any
        // file operation fail.
        platform::SetFileCallHook(
            [this, name = std::move(name)](platform::FileCall call, std::u16string_view path) {
                if (call == platform::FileCall::Open && path.ends_with(name))
                    ++opens_;
                return ErrorCode::Success;
            });
    }
    // Takes the hook out again, since a later file call would otherwise reach a destroyed counter.
    ~OpenCounter() { platform::SetFileCallHook({}); }

    int GetOpens() const { return opens_; }

private:
    std::atomic<int> opens_ = 0;
};

TEST_F(Items, AnEarlyPictureStandsInForTheDecodeOfItsFileOnceAndWithTheSameOptionsOnly)
{
    AddPicture(u"\\P\\a.jpg", kRed, 0, {256, 192});
    imaging::ImageLoadOptions screen;
    screen.wanted_width = 64;
    screen.wanted_height = 48;
    imaging::ImageLoadOptions larger = screen;
    larger.wanted_width = 128;
    larger.wanted_height = 96;

    for (const bool same_options : {true, false}) {
        // Set up before the early picture, so that the open made by the early decode is counted
        // too.
        const OpenCounter counter(u"a.jpg");
        std::optional<CEarlyPicture> early(std::in_place, u"\\P\\a.jpg", screen);
        // Has to be set before Browse, which creates the entry that takes the early picture up.
        context.early_picture = &*early;
        Browse(u"\\P");
        CItem& item = Item(u"a.jpg");
        // A thumbnail is another thing: the picture still waits.
        LoadThumbnail(u"a.jpg");
        EXPECT_TRUE(item.HasEarlyPicture());

        EXPECT_EQ(list.LoadPicture(0, same_options ? screen : larger), IMG_OK);
        EXPECT_EQ(item.GetPictureSize(), same_options ? (Size{64, 48}) : (Size{128, 96}));
        EXPECT_THAT(MiddleOf(*item.GetImage(LockSlot::Picture)), IsAbout(kRed));
        // The dimensions are those of the file, whatever size the picture was decoded to.
        EXPECT_EQ(item.GetDimensions(), (Size{256, 192}));
        EXPECT_FALSE(item.HasEarlyPicture());
        // The order matters: first the entries that may refer to the early picture, then the
        // pointer to it, then the early picture itself.
        list.Clear();
        context.early_picture = nullptr;
        early.reset();
        // The early decode's, the thumbnail's, and with other options the item's own.
        EXPECT_EQ(counter.GetOpens(), same_options ? 2 : 3) << same_options;
    }
}

TEST_F(Items, AnEarlyPictureThatCannotBeDecodedFailsItsItemAsItsOwnDecodeWould)
{
    device.WriteFile(u"\\P\\broken.jpg", "no picture");
    Browse(u"\\P");
    const imaging::ImageLoadOptions options;
    // The result of an ordinary decode serves as the yardstick, so the test doesn't depend on
    // which error a broken file gives. The second Browse below replaces this entry, which already
    // carries the failure.
    const imaging::ImageResult own = list.LoadPicture(0, options);
    EXPECT_NE(own, IMG_OK);

    CEarlyPicture early(u"\\P\\broken.jpg", options);
    context.early_picture = &early;
    Browse(u"\\P");
    EXPECT_EQ(list.LoadPicture(0, options), own);
    EXPECT_TRUE(Item(u"broken.jpg").HasError());
    EXPECT_FALSE(Item(u"broken.jpg").HasEarlyPicture());
    list.Clear();
    context.early_picture = nullptr;
}

TEST_F(Items, AFailureIsRememberedButAnAbortIsNot)
{
    AddPicture(u"\\P\\a.jpg");
    device.WriteFile(u"\\P\\broken.jpg", "no picture");
    Browse(u"\\P");

    imaging::ImageLoadOptions stopped = ThumbnailOptions();
    stopped.progress = [](int, int) { return false; };
    // An abort says nothing about the file, so the thumbnail stays due. The broken file at index 1
    // is different: it is not tried again, which would fail each time.
    EXPECT_EQ(list.LoadThumbnail(0, stopped), IMGERR_ABORTED);
    EXPECT_TRUE(list.NeedsThumbnail(0));

    EXPECT_NE(list.LoadThumbnail(1, ThumbnailOptions()), IMG_OK);
    EXPECT_FALSE(list.NeedsThumbnail(1));
    EXPECT_EQ(Item(u"broken.jpg").GetDimensions(), std::nullopt);
    // The folder holds two files, so index 2 is past the end; the load reports this as a result of
    // its own.
    EXPECT_EQ(list.LoadThumbnail(2, ThumbnailOptions()), IMGERR_ITEM_GONE);
}

} // namespace
} // namespace orvane::test
