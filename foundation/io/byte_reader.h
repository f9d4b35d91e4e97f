#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace orvane::foundation {

enum class ByteOrder { Little, Big };

/// Reads the fields of a file or packet. A read past the end gives zeros and marks the reader as failed, so a
/// parser can take a whole record and ask `Ok` once.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data, ByteOrder order = ByteOrder::Little)
        : data_(data), order_(order)
    {
    }

    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }

    void Seek(std::size_t position)
    {
        position_ = 0;
        Skip(position);
    }
    void Skip(std::size_t count) { Bytes(count); }

    /// The next bytes, or none when fewer are left.
    std::span<const std::uint8_t> Bytes(std::size_t count)
    {
        if (count > Remaining()) {
            ok_ = false;
            position_ = data_.size();
            return {};
        }
        position_ += count;
        return data_.subspan(position_ - count, count);
    }

    std::uint8_t U8() { return Integer<std::uint8_t>(); }
    std::uint16_t U16() { return Integer<std::uint16_t>(); }
    std::uint32_t U32() { return Integer<std::uint32_t>(); }
    std::uint64_t U64() { return Integer<std::uint64_t>(); }
    std::int8_t I8() { return Integer<std::int8_t>(); }
    std::int16_t I16() { return Integer<std::int16_t>(); }
    std::int32_t I32() { return Integer<std::int32_t>(); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }

    /// Exactly `count` UTF-16 units, zeros included.
    std::u16string Utf16(std::size_t count)
    {
        if (count > Remaining() / 2) {
            Skip(Remaining() + 1);
            return {};
        }
        std::u16string text(count, u'\0');
        for (char16_t& unit : text)
            unit = U16();
        return text;
    }

private:
    template <typename T>
    T Integer()
    {
        const auto bytes = Bytes(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            value = value << 8 | bytes[order_ == ByteOrder::Big ? i : bytes.size() - 1 - i];
        return static_cast<T>(value);
    }

    std::span<const std::uint8_t> data_;
    ByteOrder order_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

} // namespace orvane::foundation
