#pragma once

#include "catalog/settings/settings_store.h"
#include "foundation/settings/reg_key.h"
#include "platform/base/flags.h"
#include "platform/files/file_info.h"

namespace orvane::catalog {

/// A record's subkey, open for one direction, so that the record names each of its values once. While the
/// subkey is not open, nothing is read or written.
class CRecordExchange {
public:
    CRecordExchange(std::u16string_view subkey, Exchange direction)
        : key_(kSettingsKey),
          access_(direction == Exchange::Save ? foundation::RegAccess::Write : foundation::RegAccess::Read)
    {
        key_.Open(subkey, access_);
    }

    bool IsOpen() const { return key_.IsOpen(); }

    template <typename Number>
    void Value(std::u16string_view name, Number& number)
    {
        foundation::RegExchangeDword(key_, name, number, access_);
    }

    template <typename Enum>
    void Value(std::u16string_view name, Flags<Enum>& flags)
    {
        auto bits = flags.ToBits();
        Value(name, bits);
        flags = Flags<Enum>::FromBits(bits);
    }

    void Value(std::u16string_view name, std::u16string& path)
    {
        if (access_ == foundation::RegAccess::Write)
            key_.SetString(name, path);
        else
            path = key_.GetString(name, platform::kMaxPath).value_or(path);
    }

private:
    foundation::CRegKey key_;
    foundation::RegAccess access_;
};

} // namespace orvane::catalog
