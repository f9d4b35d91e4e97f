/*
 * Holds the basic containers to exact numbers: capacities, addresses, byte totals and hash values,
 * so that a changed growth step or block size shows up here. The string table builds on the string
 * hash, which orders its entries, and compares the names themselves where hashes are equal.
 * Callbacks in these tests write to static variables, because the lambdas capture nothing.
 */
#include "foundation/containers/string_list.h"
#include "foundation/containers/string_table.h"
#include "platform/text/format.h"

#include <gmock/gmock.h>

namespace orvane::foundation {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(DynArray, GrowsInStepsWithZeroedElements)
{
    CIndexArray array;
    array.Add(7);
    EXPECT_EQ(array.GetCapacity(), 20);
    array.RemoveAt(0);
    // The slot held 7 before, so it has to be cleared when it is handed out again.
    EXPECT_EQ(*array.AppendOne(), 0);
    array.AppendN(20);
    // 21 elements would fit into 40, so growth does not simply stop at the next multiple of 20.
    EXPECT_EQ(array.GetCapacity(), 60);
    EXPECT_THAT(std::vector(array.begin(), array.end()), Each(0));

    EXPECT_EQ(array.AppendN(-1), nullptr);
    // 21 + INT_MAX does not fit into an int. The request is refused and the array stays as it was.
    EXPECT_EQ(array.AppendN(INT_MAX), nullptr);
    EXPECT_EQ(array.GetCount(), 21);
}

TEST(DynArray, ShowsEachLeavingElementToTheCallbackOnce)
{
    static std::vector<int> left;
    // The static vector outlives the test and would keep old elements if the test were repeated in
    // one process.
    left.clear();
    {
        CIndexArray array([](int& element) { left.push_back(element); });
        for (const int element : {1, 2, 3})
            array.Add(element);
        EXPECT_FALSE(array.RemoveAt(-1));
        EXPECT_FALSE(array.RemoveAt(3));
        EXPECT_TRUE(array.RemoveAt(1));

        // While the array is no owner, 1 and 3 leave without a call.
        array.SetOwner(false);
        array.RemoveAll();
        array.SetOwner(true);
        array.Add(4);
        array.Add(5);
        // The heir reports 4 and 5 when it goes out of scope. The array it was moved from must be
        // empty by then, or they would be reported twice.
        const CIndexArray heir = std::move(array);
    }
    EXPECT_THAT(left, ElementsAre(2, 4, 5));
}

TEST(StringList, FindsWithOrWithoutCase)
{
    CStringList list;
    list.Add(u"Été");
    list.Add(u"été");
    EXPECT_EQ(list.Find(u"été"), 0);
    EXPECT_EQ(list.Find(u"été", CaseSensitive::Yes), 1);
    EXPECT_EQ(list.Find(u"ÉTÉ", CaseSensitive::Yes), -1);
    EXPECT_EQ(list.FindFrom([](const auto&) { return true; }, 2), -1);
}

TEST(MemPool, PacksSmallRequestsAndAlignsObjects)
{
    CMemPool pool;
    // Sizes are rounded up to 4, so the requests start at 0, 4 and 8. The double would come next
    // at 12 but needs a multiple of 8 and goes to 16.
    auto* first = static_cast<char*>(pool.Alloc(1));
    EXPECT_EQ(pool.Alloc(2), first + 4);
    EXPECT_EQ(pool.Alloc(3), first + 8);
    EXPECT_EQ(static_cast<void*>(pool.New<double>()), first + 16);
    EXPECT_EQ(pool.StrDup(std::u16string_view())[0], u'\0');
    EXPECT_STREQ(pool.StrDup("name"), "name");
}

TEST(MemPool, StartsABlockWhenARequestReachesTheEnd)
{
    CMemPool pool;
    // A request that would end exactly at the end of a block starts a new one: after 1 byte,
    // rounded to 4, 4088 more reach 4092 and fit, but the next 4 would reach 4096. The 10000 get a
    // block of their own size: 12288 + 10000 = 22288.
    const std::pair<std::size_t, std::size_t> size_and_total[] = {
        {4096, 4096}, {1, 8192}, {4088, 8192}, {4, 12288}, {10000, 22288}};
    for (const auto& [size, total] : size_and_total) {
        ASSERT_TRUE(pool.AllocZero(size));
        EXPECT_EQ(pool.GetTotalBytes(), total) << size;
    }
    // Rounded up to a multiple of 4, this size would wrap round to 0.
    EXPECT_EQ(pool.Alloc(SIZE_MAX), nullptr);

    pool.Reset();
    EXPECT_EQ(pool.GetTotalBytes(), 0U);
    EXPECT_TRUE(pool.Alloc(1));
}

TEST(StringHash, KeepsTheValuesThatFilesStore)
{
    EXPECT_EQ(HashStringW(u"ab"), 97U * 33 + 98);
    // Only the a is raised to A, 65; the é keeps its code 0xE9. The wide and the narrow hash must
    // agree on this.
    EXPECT_EQ(HashStringNoCaseW(u"aé"), 65U * 33 + 0xE9);
    EXPECT_EQ(HashStringNoCaseA("a\xE9"), 65U * 33 + 0xE9);
}

TEST(StringTable, TellsApartNamesThatShareAHash)
{
    // Both hashes are 1665: 48 * 33 + 81 and 49 * 33 + 48.
    ASSERT_EQ(HashStringNoCaseW(u"0Q"), HashStringNoCaseW(u"10"));
    CStringTable<int> table;
    table.Add(u"0Q").entry->value = 1;
    EXPECT_EQ(table.Find(u"10"), -1);

    EXPECT_EQ(table.Add(u"10").index, 1);
    EXPECT_FALSE(table.Add(u"0q").added);
    EXPECT_EQ(*table.Lookup(u"0q"), 1);
    EXPECT_EQ(*table.Lookup(u"10"), 0);

    CStringTable<> exact(CaseSensitive::Yes);
    exact.Add(u"Name");
    EXPECT_TRUE(exact.Add(u"NAME").added);
}

TEST(StringTable, StaysSortedAndKeepsItsEntriesInPlace)
{
    constexpr int kCount = 1000;
    const auto name_of = [](int number) { return platform::Format(u"\\Folder %d\\picture", number); };
    CStringTable<std::u16string> table;
    std::vector<std::u16string*> values;
    // Takes the address of each value while the table is still growing. Later insertions may
    // change an entry's index but must not move the entry, or the comparison below fails.
    for (int i = 0; i < kCount; ++i)
        values.push_back(&(table.Add(name_of(i)).entry->value = name_of(i)));

    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(table.Lookup(name_of(i)), values[i]);
        ASSERT_LE(table[std::max(i - 1, 0)].hash, table[i].hash);
    }

    static int removed;
    removed = 0;
    table.SetCallback([](auto&) { ++removed; });
    table.RemoveAll();
    EXPECT_EQ(removed, kCount);
    EXPECT_EQ(table.Find(name_of(0)), -1);
}

} // namespace
} // namespace orvane::foundation
