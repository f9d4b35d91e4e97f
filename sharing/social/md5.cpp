#include "sharing/social/md5.h"

#include "platform/text/convert.h"

#include <algorithm>
#include <bit>

namespace orvane::sharing {
namespace {

constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

std::uint32_t ReadWord(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::size_t GetFill(const Md5Context& context)
{
    return context.count[0] % 64;
}

void CountBytes(Md5Context& context, std::size_t length)
{
    const std::uint64_t total =
        (static_cast<std::uint64_t>(context.count[1]) << 32 | context.count[0]) + length;
    context.count = {static_cast<std::uint32_t>(total), static_cast<std::uint32_t>(total >> 32)};
}

} // namespace

void Md5Init(Md5Context& context)
{
    context = {};
    context.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void Md5Transform(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block)
{
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = ReadWord(&block[i * 4]);
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t mixed = 0;
        int word = 0;
        switch (round) {
        case 0:
            mixed = (b & c) | (~b & d);
            word = step;
            break;
        case 1:
            mixed = (d & b) | (~d & c);
            word = (5 * step + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * step + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * step) % 16;
            break;
        }
        const std::uint32_t sum = a + mixed + kSines[step] + words[word];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round * 4 + step % 4]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void Md5Update(Md5Context& context, std::span<const std::uint8_t> bytes)
{
    std::size_t fill = GetFill(context);
    CountBytes(context, bytes.size());
    while (!bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), context.block.size() - fill);
        std::copy_n(bytes.begin(), taken, context.block.begin() + static_cast<std::ptrdiff_t>(fill));
        bytes = bytes.subspan(taken);
        fill += taken;
        if (fill == context.block.size()) {
            Md5Transform(context.state, context.block);
            fill = 0;
        }
    }
}

void Md5Final(Md5Context& context, Md5Bytes& digest)
{
    const std::uint64_t bits = (static_cast<std::uint64_t>(context.count[1]) << 32 | context.count[0]) * 8;
    std::array<std::uint8_t, 72> tail{0x80};
    const std::size_t fill = GetFill(context);
    const std::size_t padding = (fill < 56 ? 56 : 120) - fill;
    for (int i = 0; i < 8; ++i)
        tail[padding + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    Md5Update(context, std::span(tail).first(padding + 8));
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(context.state[i / 4] >> (8 * (i % 4)));
    context = {};
}

std::u16string Md5HexOfText(std::u16string_view text)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    const std::string bytes = platform::ToUtf8(text);
    Md5Context context;
    Md5Init(context);
    Md5Update(context, platform::AsBytes(bytes));
    Md5Bytes digest;
    Md5Final(context, digest);
    std::u16string hex;
    for (const std::uint8_t byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

} // namespace orvane::sharing
