#pragma once

#include "foundation/io/byte_reader.h"

#include <bit>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::foundation {

/// Lays out the fields of a file or packet in a buffer that grows.
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::Little) : order_(order) {}

    void U8(std::uint8_t value) { data_.push_back(value); }
    void U16(std::uint16_t value) { Integer(value, 2); }
    void U32(std::uint32_t value) { Integer(value, 4); }
    void U64(std::uint64_t value) { Integer(value, 8); }
    void I8(std::int8_t value) { U8(static_cast<std::uint8_t>(value)); }
    void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    void F64(double value) { U64(std::bit_cast<std::uint64_t>(value)); }

    void Bytes(std::span<const std::uint8_t> bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
    void Zeros(std::size_t count) { data_.resize(data_.size() + count); }

    /// Neither writes a terminator.
    void Text(std::string_view text) { data_.insert(data_.end(), text.begin(), text.end()); }
    void Utf16(std::u16string_view text)
    {
        for (const char16_t unit : text)
            U16(unit);
    }

    std::size_t Position() const { return data_.size(); }
    std::span<const std::uint8_t> Data() const { return data_; }
    std::vector<std::uint8_t> Take() { return std::exchange(data_, {}); }

private:
    void Integer(std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            U8(static_cast<std::uint8_t>(value >> 8 * (order_ == ByteOrder::Big ? size - 1 - i : i)));
    }

    std::vector<std::uint8_t> data_;
    ByteOrder order_;
};

} // namespace orvane::foundation
