#include "sharing/login/password_store.h"

#include "foundation/settings/reg_key.h"
#include "platform/system/crypto.h"
#include "platform/text/convert.h"
#include "sharing/social/social_settings.h"

namespace orvane::sharing {
namespace {

std::optional<platform::DesKey> DerivePasswordKey(const std::string& phrase)
{
    const auto digest = platform::CryptHashMd5(platform::AsBytes(phrase));
    if (!digest)
        return std::nullopt;
    return platform::CryptDeriveKey(*digest);
}

} // namespace

std::optional<std::string> GetPassPhrase()
{
    foundation::CRegKey key(kSocialKey);
    const auto phrase = key.Open() ? key.GetString(u"PassPhrase") : std::nullopt;
    if (!phrase || phrase->empty())
        return std::nullopt;
    return platform::ToAnsi(*phrase);
}

std::optional<std::vector<std::uint8_t>> EncryptPassword(std::u16string_view password,
                                                         const std::string& phrase)
{
    std::vector<std::uint8_t> plain = platform::ToUtf16Bytes(password);
    plain.insert(plain.end(), 2, 0);
    const auto key = DerivePasswordKey(phrase);
    auto cipher = key ? platform::CryptEncrypt(*key, plain) : std::nullopt;
    if (!cipher || cipher->size() > kMostStoredPasswordBytes)
        return std::nullopt;
    return cipher;
}

std::optional<std::u16string> DecryptPassword(const std::vector<std::uint8_t>& stored,
                                              const std::string& phrase)
{
    const auto key = DerivePasswordKey(phrase);
    const auto plain = key && stored.size() <= kMostStoredPasswordBytes ? platform::CryptDecrypt(*key, stored)
                                                                        : std::nullopt;
    if (!plain || plain->size() < 2 || plain->size() % 2 != 0 || (*plain)[plain->size() - 1] != 0 ||
        (*plain)[plain->size() - 2] != 0)
        return std::nullopt;
    return platform::FromUtf16Bytes(*plain);
}

} // namespace orvane::sharing
