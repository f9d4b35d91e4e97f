#pragma once

#include <initializer_list>
#include <type_traits>

namespace orvane::platform {

/// A set of an enum's bits: `Flags<FileAttribute>{FileAttribute::Hidden, FileAttribute::System}`.
template <typename Enum>
class Flags {
public:
    using Bits = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}
    constexpr Flags(std::initializer_list<Enum> flags)
    {
        for (const Enum flag : flags)
            Set(flag);
    }

    /// For words that come from, or go to, a file, the registry or a message.
    static constexpr Flags FromBits(Bits bits) { return static_cast<Enum>(bits); }
    constexpr Bits ToBits() const { return bits_; }

    /// Whether every one of the flags is set.
    constexpr bool Has(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
    constexpr bool HasAny(Flags flags) const { return (bits_ & flags.bits_) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }

    constexpr void Set(Flags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
    constexpr void Clear(Flags flags) { *this = Without(flags); }
    constexpr void Toggle(Flags flags) { bits_ ^= flags.bits_; }
    constexpr Flags Without(Flags flags) const { return FromBits(bits_ & ~flags.bits_); }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr bool operator==(const Flags&, const Flags&) = default;

private:
    Bits bits_ = 0;
};

} // namespace orvane::platform

namespace orvane {
using platform::Flags;
}
