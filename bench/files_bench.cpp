#include "bench/ratio.h"
#include "platform/files/find.h"
#include "platform/files/pending_file.h"
#include "platform/text/format.h"
#include "tests/support/platform/test_device.h"

#include <dirent.h>
#include <sys/stat.h>

namespace orvane::bench {
namespace {

using namespace platform;

void ReadAndStat(const std::filesystem::path& folder)
{
    DIR* stream = opendir(folder.c_str());
    struct stat status;
    while (const dirent* entry = readdir(stream))
        benchmark::DoNotOptimize(fstatat(dirfd(stream), entry->d_name, &status, 0));
    closedir(stream);
}

/// The device's share of listing a folder; sorting and the items come on top.
void FindTenThousandFiles(benchmark::State& state)
{
    test::TestDevice device;
    for (int number = 0; number < 10'000; ++number)
        device.WriteFile(Format(u"\\Temp\\IMG_%05d.jpg", number), "");
    const std::filesystem::path folder = device.DesktopPath(u"\\Temp");
    MeasureRatio(
        state, 2, [] { benchmark::DoNotOptimize(FindAllFiles(u"\\Temp\\*")); }, [&] { ReadAndStat(folder); });
}
BENCHMARK(FindTenThousandFiles)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Each new name is looked for in every case, which must not mean reading the folder each time.
void FillAFolderTenTimesAsLarge(benchmark::State& state)
{
    test::TestDevice device;
    int folders = 0;
    const auto fill = [&](int count) {
        const std::u16string folder = Format(u"\\Temp\\%d", ++folders);
        device.MakeFolder(folder);
        for (int number = 0; number < count; ++number)
            WriteFileBytes(Format(u"%s\\IMG_%05d.jpg", folder, number), {}, Durability::Cached);
    };
    MeasureRatio(
        state, 13, [&] { fill(5000); }, [&] { fill(500); });
}
BENCHMARK(FillAFolderTenTimesAsLarge)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane::bench
