/*
 * Takes the input as the index file of a recycle bin, edits it through one index object and checks
 * the result through a second one.
 */
#include "shell/recycle/recycle_index.h"
#include "tests/support/platform/test_device.h"

#include <cstdlib>

using namespace orvane;
using namespace orvane::shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::u16string_view kBin = u"\\~Recycled";
    constexpr std::u16string_view kOutsider = u"\\outside.jpg";
    constexpr std::u16string_view kOrigin = u"\\My Documents\\added.jpg";
    // The device lasts from input to input, so both files are written anew each time.
    static test::TestDevice device;
    device.WriteFile(kOutsider, "photo");
    device.WriteFile(u"\\~Recycled\\~Recycle.trb", std::span(data, size));

    bool was_added = false;
    {
        // The scope ends this index before the next one opens, which then has to work from what
        // this one left behind.
        CRecycleBinIndex index(kBin, CreateIndex::Yes);
        index.Find(u"a.jpg");
        index.RemoveRange(1, 1);
        index.PurgeTo(1000);
        was_added = index.Add(1, kOrigin);
    }

    // Whatever was in the index, a new entry can be found again, and nothing outside the bin is deleted.
    CRecycleBinIndex index(kBin, CreateIndex::No);
    // An entry that is not found gives an empty origin, which differs from kOrigin and so aborts
    // as well.
    if (was_added && index.Find(u"added.jpg").value_or(RecycleEntry{}).origin != kOrigin)
        std::abort();
    index.PurgeTo(0);
    if (!device.Exists(kOutsider))
        std::abort();
    return 0;
}
