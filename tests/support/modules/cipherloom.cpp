// A toy encryption plug-in: "a.jpg" becomes "a.jpg.loom" with every byte turned over, and back.
//
// It sees device paths, as the real one does, and finds the device's files from where it was installed: in
// \Windows, one level below the device's root. A source whose name holds "fail" makes it write half its
// target and answer an error of its own; one whose name holds "refuse" makes it answer that error at once.

#include "tests/support/modules/device_root.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr char16_t kSuffix[] = u".loom";
constexpr std::size_t kSuffixLength = 5;
constexpr std::uint32_t kOwnError = 40;

struct Context {
    std::string root;
};

std::string ToDesktop(const Context& context, const char16_t* device_path)
{
    return test_modules::ToDesktop(context.root, device_path);
}

std::size_t Length(const char16_t* text)
{
    std::size_t length = 0;
    while (text[length])
        ++length;
    return length;
}

bool HasSuffix(const char16_t* path)
{
    const std::size_t length = Length(path);
    return length > kSuffixLength &&
           std::memcmp(path + length - kSuffixLength, kSuffix, kSuffixLength * sizeof(char16_t)) == 0;
}

std::uint32_t Turn(const Context& context, const char16_t* source, bool remove_source, bool encrypt)
{
    const std::string from = ToDesktop(context, source);
    const std::string to = encrypt ? from + ".loom" : from.substr(0, from.size() - kSuffixLength);
    if (from.find("refuse") != std::string::npos)
        return kOwnError;
    std::ifstream in(from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return kOwnError;
    for (char& byte : bytes)
        byte = static_cast<char>(~byte);
    const bool fails = from.find("fail") != std::string::npos;
    std::ofstream(to, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size() / (fails ? 2 : 1)));
    if (fails)
        return kOwnError;
    if (remove_source)
        std::remove(from.c_str());
    return 0;
}

} // namespace

struct LoomContext : Context {};
struct LoomParameters {
    std::uint8_t work_area[2564];
    bool remove_source;
};

extern "C" {

[[gnu::visibility("default")]] LoomContext* LoomCreate()
{
    auto* context = new LoomContext;
    context->root = test_modules::FindDeviceRoot();
    return context;
}

[[gnu::visibility("default")]] void LoomDestroy(LoomContext* context)
{
    delete context;
}

[[gnu::visibility("default")]] bool LoomGetPasswordDlg(LoomParameters*, bool, void*, std::uint32_t)
{
    return true;
}

[[gnu::visibility("default")]] void LoomGetErrString(std::uint32_t, char16_t* text, std::size_t capacity)
{
    const char16_t message[] = u"The loom broke.";
    for (std::size_t i = 0; i < capacity && i < sizeof(message) / sizeof(char16_t); ++i)
        text[i] = message[i];
}

[[gnu::visibility("default")]] bool LoomSetEncryptionPath(LoomContext*, char16_t* path, int)
{
    if (HasSuffix(path))
        return false;
    std::memcpy(path + Length(path), kSuffix, sizeof(kSuffix));
    return true;
}

[[gnu::visibility("default")]] bool LoomSetDecryptionPath(LoomContext*, char16_t* path, int)
{
    if (!HasSuffix(path))
        return false;
    path[Length(path) - kSuffixLength] = u'\0';
    return true;
}

[[gnu::visibility("default")]] std::uint32_t LoomEncryptFile(LoomContext* context, const char16_t* source,
                                                             LoomParameters* parameters, void*)
{
    return Turn(*context, source, parameters->remove_source, true);
}

[[gnu::visibility("default")]] std::uint32_t LoomDecryptFile(LoomContext* context, const char16_t* source,
                                                             LoomParameters* parameters, void*)
{
    return Turn(*context, source, parameters->remove_source, false);
}

} // extern "C"
