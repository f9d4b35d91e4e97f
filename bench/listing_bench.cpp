/*
 * Measures how long it takes to load a folder into a CItemList and sort it by date or by name. One
 * pair of benchmarks sets 10,000 files against a bare readdir with fstatat; the other sets 100,000
 * files against 10,000, to show how the time grows. All share the one Folders object, which
 * creates the files on first use, outside the measured loops.
 */
#include "bench/ratio.h"
#include "catalog/items/folder_loader.h"
#include "catalog/items/item_list.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/test_device.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <random>

namespace orvane::test {
namespace {

using namespace catalog;

constexpr std::u16string_view kSmallFolder = u"\\Small";
constexpr std::u16string_view kLargeFolder = u"\\Large";
constexpr int kSmallCount = 10'000;
constexpr int kLargeCount = 100'000;

/// Two folders of pictures, named as a camera names them and dated at random.
class Folders {
public:
    static Folders& Get()
    {
        static Folders folders;
        return folders;
    }

    void ListAndSort(std::u16string_view folder, SortKey key, int expected_count)
    {
        // A new list each time, so every run scans and sorts from the start. The count is checked
        // because a scan that missed files would otherwise pass for a fast one.
        CItemList list(context_);
        ScanSource(list, BROWSE_FOLDER, folder);
        list.SetSortOrder({key});
        list.Sort();
        if (list.GetCount() != expected_count)
            std::abort();
    }

    void ReadAndStat(std::u16string_view folder) const
    {
        DIR* directory = opendir(device_.DesktopPath(folder).c_str());
        struct stat status {};
        while (const dirent* entry = readdir(directory))
            benchmark::DoNotOptimize(fstatat(dirfd(directory), entry->d_name, &status, 0));
        closedir(directory);
    }

private:
    Folders()
    {
        Fill(kSmallFolder, kSmallCount);
        Fill(kLargeFolder, kLargeCount);
    }

    void Fill(std::u16string_view folder, int count)
    {
        device_.MakeFolder(folder);
        const std::filesystem::path desktop_folder = device_.DesktopPath(folder);
        const auto now = std::filesystem::file_time_type::clock::now();
        // Not seeded, so it gives the same sequence in each run; the dates spread over 100,000,000
        // seconds before now, a little more than three years.
        std::mt19937 random;
        for (int i = 0; i < count; ++i) {
            // Starting at 1,000,000 gives all numbers seven digits, IMG_1000000 to IMG_1099999 in
            // the large folder, so the order of the names is that of the numbers.
            const std::filesystem::path file =
                desktop_folder / ("IMG_" + std::to_string(1'000'000 + i) + ".jpg");
            std::ofstream(file).close();
            std::filesystem::last_write_time(file, now - std::chrono::seconds(random() % 100'000'000));
        }
    }

    TestDevice device_;
    ScopedImageFormats formats_;
    // Has to stand before context_, which is built from it.
    BrowserSettings settings_;
    CatalogContext context_{settings_};
};

void ListingAgainstReaddir(benchmark::State& state, SortKey key)
{
    Folders& folders = Folders::Get();
    bench::MeasureRatio(
        state, 4, [&] { folders.ListAndSort(kSmallFolder, key, kSmallCount); },
        [&] { folders.ReadAndStat(kSmallFolder); });
}
BENCHMARK_CAPTURE(ListingAgainstReaddir, by_date, SortKey::Date)->Iterations(30);
BENCHMARK_CAPTURE(ListingAgainstReaddir, by_name, SortKey::Name)->Iterations(30);

void ListingTenTimesAsMany(benchmark::State& state, SortKey key)
{
    Folders& folders = Folders::Get();
    // A sort of n log n steps grows by 10 × 16.6 / 13.3, about 12.5, for ten times the files,
    // which stays below 13; work that grows with the square would give 100.
    bench::MeasureRatio(
        state, 13, [&] { folders.ListAndSort(kLargeFolder, key, kLargeCount); },
        [&] { folders.ListAndSort(kSmallFolder, key, kSmallCount); });
}
BENCHMARK_CAPTURE(ListingTenTimesAsMany, by_date, SortKey::Date)->Iterations(15);
BENCHMARK_CAPTURE(ListingTenTimesAsMany, by_name, SortKey::Name)->Iterations(15);

} // namespace
} // namespace orvane::test
