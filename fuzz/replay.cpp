// Stands in for libFuzzer: feeds a fuzz target every file of one corpus folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    int replayed = 0;
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty iteration instead
    // of an exception; the count then stays 0 and the exit code is 1.
    for (const auto& entry : std::filesystem::directory_iterator(argc == 2 ? argv[1] : "", error)) {
        // Flushed before the target runs, so that after a crash the last name printed is the file
        // that caused it.
        std::cout << entry.path().string() << std::endl;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> data(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(data.data(), data.size());
        ++replayed;
    }
    if (replayed == 0)
        std::cerr << "Give a corpus folder with at least one file.\n";
    return replayed == 0 ? 1 : 0;
}
