/*
 * Hashes with MD5 and encrypts with DES through Nettle, which is opened at run time. The calls
 * that need it first fetch one shared table of entries, and give nothing when it could not be
 * filled. Encryption pads the text and then chains its blocks; decryption unchains them, then
 * checks the padding and cuts it off.
 */
#include "platform/system/crypto.h"

#include <algorithm>
#include <dlfcn.h>
#include <functional>
#include <nettle/des.h>
#include <nettle/nettle-meta.h>

namespace orvane::platform {
namespace {

/// The entries of Nettle. It is not linked, because most runs never need it.
struct Nettle {
    const nettle_hash* md5;
    decltype(&nettle_des_set_key) set_key;
    decltype(&nettle_des_encrypt) encrypt;
    decltype(&nettle_des_decrypt) decrypt;
};

std::optional<Nettle> Load()
{
    // The handle stays open after a success, because the entries point into the library until the
    // program ends.
    void* library = dlopen("libnettle.so.8", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    const Nettle nettle{
        static_cast<const nettle_hash*>(dlsym(library, "nettle_md5")),
        reinterpret_cast<decltype(Nettle::set_key)>(dlsym(library, "nettle_des_set_key")),
        reinterpret_cast<decltype(Nettle::encrypt)>(dlsym(library, "nettle_des_encrypt")),
        reinterpret_cast<decltype(Nettle::decrypt)>(dlsym(library, "nettle_des_decrypt")),
    };
    if (!nettle.md5 || !nettle.set_key || !nettle.encrypt || !nettle.decrypt)
        return std::nullopt;
    return nettle;
}

const std::optional<Nettle>& GetNettle()
{
    // Filled once, even when several threads call at the same time. A failed load is kept too, so
    // a missing library is not looked for again.
    static const std::optional<Nettle> nettle = Load();
    return nettle;
}

void MixIn(std::uint8_t* block, const std::uint8_t* previous)
{
    std::transform(block, block + DES_BLOCK_SIZE, previous, block, std::bit_xor<std::uint8_t>());
}

} // namespace

std::optional<Md5Digest> CryptHashMd5(std::span<const std::uint8_t> bytes)
{
    const auto& nettle = GetNettle();
    if (!nettle)
        return std::nullopt;
    // The eight-byte words keep the context aligned, and the extra one makes up for the division
    // rounding down: 100 bytes need 13 words, not 12.
    std::vector<std::uint64_t> context(nettle->md5->context_size / sizeof(std::uint64_t) + 1);
    Md5Digest digest{};
    nettle->md5->init(context.data());
    nettle->md5->update(context.data(), bytes.size(), bytes.data());
    nettle->md5->digest(context.data(), digest.size(), digest.data());
    return digest;
}

DesKey CryptDeriveKey(const Md5Digest& digest)
{
    DesKey key{};
    std::copy_n(digest.begin(), key.size(), key.begin());
    return key;
}

std::optional<std::vector<std::uint8_t>> CryptEncrypt(const DesKey& key, std::span<const std::uint8_t> plain)
{
    const auto& nettle = GetNettle();
    if (!nettle)
        return std::nullopt;
    des_ctx schedule{};
    nettle->set_key(&schedule, key.data());

    // One to eight, never zero: 5 bytes get three of value 3, and 8 bytes get a whole further
    // block of 8s. So the last byte is a count in every case.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::vector<std::uint8_t> cipher(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::copy(plain.begin(), plain.end(), cipher.begin());
    for (std::size_t at = 0; at < cipher.size(); at += DES_BLOCK_SIZE) {
        // The block before must already be encrypted here, so the loop cannot run in another
        // order. The first block has only the zero vector before it, which would change nothing.
        if (at > 0)
            MixIn(&cipher[at], &cipher[at - DES_BLOCK_SIZE]);
        nettle->encrypt(&schedule, DES_BLOCK_SIZE, &cipher[at], &cipher[at]);
    }
    return cipher;
}

std::optional<std::vector<std::uint8_t>> CryptDecrypt(const DesKey& key, std::span<const std::uint8_t> cipher)
{
    const auto& nettle = GetNettle();
    if (!nettle || cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;
    des_ctx schedule{};
    nettle->set_key(&schedule, key.data());

    std::vector<std::uint8_t> plain(cipher.size());
    nettle->decrypt(&schedule, cipher.size(), plain.data(), cipher.data());
    // The chain is undone with the encrypted blocks, which is why the output has a buffer of its
    // own.
    for (std::size_t at = DES_BLOCK_SIZE; at < plain.size(); at += DES_BLOCK_SIZE)
        MixIn(&plain[at], &cipher[at - DES_BLOCK_SIZE]);

    const std::uint8_t padding = plain.back();
    // The range is checked first, so that the count cannot start before the buffer, which holds at
    // least one block.
    if (padding == 0 || padding > DES_BLOCK_SIZE ||
        std::count(plain.end() - padding, plain.end(), padding) != padding)
        return std::nullopt;
    plain.resize(plain.size() - padding);
    return plain;
}

} // namespace orvane::platform
