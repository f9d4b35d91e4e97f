/*
 * Times the copy of a folder through FileOperation against cp -r, in turns on the same disk. A
 * benchmark builds one CopyRun, which writes the source folders once, and MeasureRatio then runs
 * both ways for five iterations, with 2 as the limit of their ratio. Each way asks MakeTarget for
 * a folder of its own, and nothing here deletes the copies: the large file needs 256 MB for itself
 * and 10 × 256 MB for its copies. A copy that fails on either side ends the process, so a broken
 * run gives no ratio.
 */
#include "bench/ratio.h"
#include "platform/graphics/drawing_observer.h"
#include "platform/system/clock.h"
#include "shell/engine/file_operation.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_modules.h"
#include "tests/support/skin/skinned_device.h"

#include <cstdlib>
#include <fstream>

namespace orvane::bench {
namespace {

using namespace shell;

constexpr std::size_t kLargeSize = 256 << 20;
constexpr int kSmallCount = 2000;
constexpr std::size_t kSmallSize = 40 << 10;

/// The desktop's clock, which the progress dialog's share of the time is measured by, and no test looking at
/// the texts drawn.
class AsInTheProgram {
public:
    // The members' initialisers have saved the clock and the observer before this body replaces
    // them. Saving them after these two calls would keep the replacements.
    AsInTheProgram()
    {
        platform::SetClock(nullptr);
        platform::DrawingObserver::current = nullptr;
    }

    ~AsInTheProgram()
    {
        platform::DrawingObserver::current = observer_;
        platform::SetClock(&device_clock_);
    }

    AsInTheProgram(const AsInTheProgram&) = delete;
    AsInTheProgram& operator=(const AsInTheProgram&) = delete;

private:
    platform::Clock& device_clock_ = platform::GetClock();
    platform::DrawingObserver* observer_ = platform::DrawingObserver::current;
};

/// Copies a folder into another, through the engine with its progress dialog, or with cp.
class CopyRun {
public:
    CopyRun()
    {
        device_.UseDefaultSkin();
        device_.MakeFolder(u"\\Large");
        device_.MakeFolder(u"\\Small");
        Fill(device_.DesktopPath(u"\\Large") / "movie.mp4", kLargeSize);
        for (int number = 0; number < kSmallCount; ++number)
            Fill(device_.DesktopPath(u"\\Small") / ("IMG_" + std::to_string(number) + ".jpg"), kSmallSize);
    }

    ~CopyRun() { device_.Close(); }

    void CopyOurs(std::u16string_view folder)
    {
        // The folder is made before the program starts, so that it exists when ItemFromPath looks
        // for it.
        const std::u16string target_path = MakeTarget();
        device_.Start([&] {
            // Declared first and so destroyed last: the clock and the observer come back after the
            // two items are released.
            const AsInTheProgram program;
            const ShellItemPtr source = *ItemFromPath(folder);
            const ShellItemPtr target = *ItemFromPath(target_path);
            // The array holds bare pointers, so source and target have to live until FileOperation
            // returns.
            const CShellItem* items[] = {source.get()};
            if (FileOperation({.command = FILEOP_COPY, .items = items, .destination = target.get()}) !=
                ErrorCode::Success)
                std::abort();
            FreeShellModules();
        });
    }

    void CopyWithCp(std::u16string_view folder)
    {
        // The target exists already, so cp puts the folder inside it, as in Copy2/Large, and does
        // not copy onto its name.
        const std::string command = "cp -r '" + device_.DesktopPath(folder).string() + "' '" +
                                    device_.DesktopPath(MakeTarget()).string() + "'";
        if (std::system(command.c_str()) != 0)
            std::abort();
    }

private:
    static void Fill(const std::filesystem::path& file, std::size_t size)
    {
        std::string bytes(size, '\0');
        // Marks one byte in every 4096 with the block's number, which starts again after 256
        // blocks. A 40 KB file gets 0 to 9 at offsets 0 to 36864, so its blocks differ from each
        // other.
        for (std::size_t i = 0; i < size; i += 4096)
            bytes[i] = static_cast<char>(i / 4096);
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
    }

    /// Each copy goes to a new folder: files deleted just before would make the disk slower to create others.
    std::u16string MakeTarget()
    {
        const std::string name = "Copy" + std::to_string(++copies_);
        // Widens character by character, which is enough because the name holds only ASCII letters
        // and digits.
        const std::u16string target = u"\\" + std::u16string(name.begin(), name.end());
        device_.MakeFolder(target);
        return target;
    }

    test::SkinnedDevice device_;
    int copies_ = 0;
};

void CopyAgainstCp(benchmark::State& state, std::u16string_view folder)
{
    CopyRun run;
    MeasureRatio(
        state, 2, [&] { run.CopyOurs(folder); }, [&] { run.CopyWithCp(folder); });
}
BENCHMARK_CAPTURE(CopyAgainstCp, one_large_file, std::u16string_view(u"\\Large"))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyAgainstCp, small_files, std::u16string_view(u"\\Small"))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane::bench
