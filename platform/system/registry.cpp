/*
 * Keeps registry values in a sorted tree of full key names and tells watchers of changes. Reads
 * and changes run inside Store().Use, and a change calls NoteChange there so that the store learns
 * of it. Setting or deleting carries the old value out of that block; watchers are called after
 * it, and then file types are followed if the key is under ClassesRoot. The one-value functions
 * near the end go through the same open-key calls, so their changes notify in the same way.
 */
#include "platform/system/registry.h"

#include "platform/base/lasting.h"
#include "platform/system/desktop_file_types.h"
#include "platform/system/registry_store.h"
#include "platform/text/convert.h"

namespace orvane::platform {

struct RegistryWatch {
    std::u16string key;
    std::u16string name;
    RegistryCallback callback;
    std::uint32_t mask;

    // With mask 1, a change from 4 to 5 is noticed, as 4 ^ 5 = 1, but 4 to 6 is not, as the XOR is
    // 2. A number that is created or deleted has type None on one side, so it is compared whole
    // and noticed whatever the mask.
    bool Notices(const RegValue& before, const RegValue& after) const
    {
        if (before.type == RegType::Dword && after.type == RegType::Dword)
            return ((before.AsDword().value_or(0) ^ after.AsDword().value_or(0)) & mask) != 0;
        return before != after;
    }
};

namespace {

// Only weak references are held: the caller's notification owns the watch, and dropping it ends
// the calls.
struct Watches {
    std::mutex mutex;
    std::vector<std::weak_ptr<RegistryWatch>> all;
};

RegistryStore& Store()
{
    return Lasting<RegistryStore>();
}

std::u16string GetFullName(const RegKey& key)
{
    return GetFullKeyName(key.root, key.path);
}

/// No lock is held during a callback, so that it may use the registry.
void Notify(std::u16string_view key, std::u16string_view name, const RegValue& before, const RegValue& after)
{
    auto& watches = Lasting<Watches>();
    std::unique_lock lock(watches.mutex);
    // The copy lets a callback add watches without disturbing this loop; they hear of the next
    // change. Locking each in turn skips those released meanwhile and keeps the current one alive
    // through its call.
    const auto candidates = watches.all;
    lock.unlock();
    for (const auto& candidate : candidates) {
        const auto watch = candidate.lock();
        if (watch && EqualsNoCase(watch->key, key) && EqualsNoCase(watch->name, name) &&
            watch->Notices(before, after))
            watch->callback(after);
    }
}

/// Sets the value, or without one deletes it.
ErrorCode ChangeValue(const RegKey& key, std::u16string_view name, const std::optional<RegValue>& value)
{
    const std::u16string full_name = GetFullName(key);
    const auto before = Store().Use([&](RegTree& tree) -> Result<RegValue> {
        const auto found = tree.find(full_name);
        if (found == tree.end() || (!value && !found->second.contains(name)))
            return ErrorCode::FileNotFound;
        Store().NoteChange();
        // A new name starts as an empty RegValue, so its watchers see a change from type None.
        if (value)
            return std::exchange(found->second[std::u16string(name)], *value);
        return found->second.extract(std::u16string(name)).mapped();
    });
    if (before)
        Notify(full_name, name, *before, value.value_or(RegValue{}));
    if (before && key.root == RegRoot::ClassesRoot)
        FollowFileTypes();
    return before.error();
}

Result<RegValue> GetValue(RegRoot root, std::u16string_view path, std::u16string_view name)
{
    return RegQueryValue({root, std::u16string(path)}, name);
}

ErrorCode SetValue(RegRoot root, std::u16string_view path, std::u16string_view name, RegValue value)
{
    const auto key = RegCreateKey(root, path);
    return key ? RegSetValue(*key, name, std::move(value)) : key.error();
}

} // namespace

RegValue RegValue::Dword(std::uint32_t number)
{
    RegValue value{RegType::Dword, {}};
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    for (const int shift : {0, 8, 16, 24})
        value.data.push_back(static_cast<std::uint8_t>(number >> shift));
    return value;
}

RegValue RegValue::String(std::u16string_view text)
{
    return {RegType::String, ToUtf16Bytes(std::u16string(text) + u'\0')};
}

RegValue RegValue::Binary(std::span<const std::uint8_t> bytes)
{
    return {RegType::Binary, {bytes.begin(), bytes.end()}};
}

std::optional<std::uint32_t> RegValue::AsDword() const
{
    if (data.size() != sizeof(std::uint32_t))
        return std::nullopt;
    // Bytes are promoted to int, which cannot hold 0x80 << 24, so the top byte is widened to
    // unsigned first.
    return data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24;
}

std::u16string RegValue::AsString() const
{
    return FromUtf16Bytes(data);
}

Result<RegKey> RegOpenKey(RegRoot root, std::u16string_view path)
{
    RegKey key{root, std::u16string(path)};
    // This only answers whether the key exists now; later calls find it again by name, which is
    // why they fail once it is deleted.
    if (!Store().Use([&](const RegTree& tree) { return tree.contains(GetFullName(key)); }))
        return ErrorCode::FileNotFound;
    return key;
}

Result<RegKey> RegCreateKey(RegRoot root, std::u16string_view path)
{
    RegKey key{root, std::u16string(path)};
    const std::u16string full_name = GetFullName(key);
    Store().Use([&](RegTree& tree) {
        key.is_new = !tree.contains(full_name);
        if (key.is_new) {
            AddKey(tree, full_name);
            Store().NoteChange();
        }
    });
    return key;
}

ErrorCode RegDeleteKey(RegRoot root, std::u16string_view path)
{
    const std::u16string full_name = GetFullKeyName(root, path);
    if (full_name == GetFullKeyName(root, {}))
        return ErrorCode::AccessDenied;
    RegTree deleted;
    Store().Use([&](RegTree& tree) {
        // The closing backslash keeps the deletion of Foo from taking Foobar with it.
        const std::u16string prefix = full_name + u'\\';
        // The names below a key stand together in the sorted tree. key++ steps on before the node
        // is extracted, which would invalidate the iterator.
        for (auto key = tree.lower_bound(prefix); key != tree.end() && StartsWithNoCase(key->first, prefix);)
            deleted.insert(tree.extract(key++));
        // Extracting a missing key gives an empty node, whose insertion does nothing; if nothing
        // lay below it either, the answer becomes FileNotFound.
        deleted.insert(tree.extract(full_name));
        Store().NoteChange();
    });
    // The nodes were moved out whole, so each lost value is still at hand to report now that Use
    // has returned.
    for (const auto& [key, values] : deleted) {
        for (const auto& [name, value] : values)
            Notify(key, name, value, {});
    }
    if (!deleted.empty() && root == RegRoot::ClassesRoot)
        FollowFileTypes();
    return deleted.empty() ? ErrorCode::FileNotFound : ErrorCode::Success;
}

Result<RegValue> RegQueryValue(const RegKey& key, std::u16string_view name)
{
    return Store().Use([&](const RegTree& tree) -> Result<RegValue> {
        const auto found = tree.find(GetFullName(key));
        if (found == tree.end() || !found->second.contains(name))
            return ErrorCode::FileNotFound;
        return found->second.find(name)->second;
    });
}

ErrorCode RegSetValue(const RegKey& key, std::u16string_view name, RegValue value)
{
    return ChangeValue(key, name, std::move(value));
}

ErrorCode RegDeleteValue(const RegKey& key, std::u16string_view name)
{
    return ChangeValue(key, name, std::nullopt);
}

std::vector<std::u16string> RegEnumKeys(const RegKey& key)
{
    const std::u16string prefix = GetFullName(key) + u'\\';
    std::vector<std::u16string> names;
    Store().Use([&](const RegTree& tree) {
        for (auto at = tree.lower_bound(prefix); at != tree.end() && StartsWithNoCase(at->first, prefix);
             ++at) {
            // Deeper keys share the prefix too: below A, A\B is listed as B, but A\B\C has another
            // backslash and is passed over.
            if (at->first.find(u'\\', prefix.size()) == prefix.npos)
                names.push_back(at->first.substr(prefix.size()));
        }
    });
    return names;
}

std::vector<std::u16string> RegEnumValues(const RegKey& key)
{
    std::vector<std::u16string> names;
    Store().Use([&](const RegTree& tree) {
        // A key that has been deleted gives an empty list, not an error.
        if (const auto found = tree.find(GetFullName(key)); found != tree.end()) {
            for (const auto& value : found->second)
                names.push_back(value.first);
        }
    });
    return names;
}

ErrorCode RegFlush()
{
    return Store().Flush();
}

RegistryFailureWatch::RegistryFailureWatch(std::function<void(ErrorCode)> callback)
{
    Store().SetWriteFailureCallback(std::move(callback));
}

RegistryFailureWatch::~RegistryFailureWatch()
{
    Store().SetWriteFailureCallback({});
}

std::optional<std::uint32_t> RegistryGetDword(RegRoot root, std::u16string_view path,
                                              std::u16string_view name)
{
    const auto value = GetValue(root, path, name);
    // Strings are refused because length alone can mislead: the text A with its terminator is 41
    // 00 00 00, four bytes, which would read as 65. Four bytes of binary do pass.
    return value && value->type != RegType::String ? value->AsDword() : std::nullopt;
}

std::optional<std::u16string> RegistryGetString(RegRoot root, std::u16string_view path,
                                                std::u16string_view name)
{
    const auto value = GetValue(root, path, name);
    return value && value->type == RegType::String ? std::optional(value->AsString()) : std::nullopt;
}

ErrorCode RegistrySetDword(RegRoot root, std::u16string_view path, std::u16string_view name,
                           std::uint32_t number)
{
    return SetValue(root, path, name, RegValue::Dword(number));
}

ErrorCode RegistrySetString(RegRoot root, std::u16string_view path, std::u16string_view name,
                            std::u16string_view text)
{
    return SetValue(root, path, name, RegValue::String(text));
}

RegistryNotification RegistryNotifyCallback(RegRoot root, std::u16string_view path, std::u16string_view name,
                                            RegistryCallback callback, std::uint32_t mask)
{
    auto watch = std::make_shared<RegistryWatch>(
        RegistryWatch{GetFullKeyName(root, path), std::u16string(name), std::move(callback), mask});
    auto& watches = Lasting<Watches>();
    const std::lock_guard lock(watches.mutex);
    // Released watches are cleared out here, at the next registration, so the list does not grow
    // with those that came and went.
    std::erase_if(watches.all, [](const auto& old) { return old.expired(); });
    watches.all.push_back(watch);
    return watch;
}

} // namespace orvane::platform
