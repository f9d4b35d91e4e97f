/*
 * Finds strings and binary resources in a folder of files, or strings alone in a single file.
 * Strings are all read when a module is loaded and looked up in memory, while other resources are
 * searched for on disk at each call. A default handle shares one set that belongs to the
 * executable.
 */
#include "platform/system/resources.h"

#include "platform/files/desktop.h"
#include "platform/files/file_system.h"
#include "platform/system/string_file.h"
#include "platform/text/case.h"
#include "platform/text/numbers.h"

#include <unordered_map>

namespace orvane::platform {

struct ResourceModule::Loaded {
    explicit Loaded(std::string desktop_path) : path(std::move(desktop_path))
    {
        if (!IsDesktopFolder(path)) {
            AddStrings(path);
            return;
        }
        const std::string folder = JoinDesktopPath(path, "strings");
        for (const std::string& name : ListDesktopFolder(folder)) {
            if (name.ends_with(".txt"))
                AddStrings(JoinDesktopPath(folder, name));
        }
    }

    void AddStrings(const std::string& file)
    {
        for (StringEntry& entry : ParseStringFile(ReadDesktopFile(file).value_or({})).entries)
            strings.emplace(entry.id, std::move(entry.text));
    }

    std::string path;
    std::unordered_map<ResourceId, std::u16string> strings;
};

Result<ResourceModule> ResourceModule::Load(std::u16string_view path)
{
    const auto desktop_path = ToDesktopPath(path);
    if (!desktop_path || !GetFileAttributes(path))
        return ErrorCode::ModuleNotFound;
    ResourceModule module;
    module.loaded_ = std::make_shared<const Loaded>(*desktop_path);
    // A folder without strings may still hold other resources, but a single file without any is no
    // module.
    if (module.loaded_->strings.empty() && !IsDesktopFolder(*desktop_path))
        return ErrorCode::BadFormat;
    return module;
}

const ResourceModule::Loaded& ResourceModule::Get() const
{
    if (loaded_)
        return *loaded_;
    // Built once, at the first use by any thread, and never destroyed, so it still works while the
    // program shuts down.
    static const auto* const of_executable = new Loaded(JoinDesktopPath(GetExecutableFolder(), "resources"));
    return *of_executable;
}

std::u16string ResourceModule::LoadString(ResourceId id) const
{
    const auto& strings = Get().strings;
    const auto found = strings.find(id);
    return found == strings.end() ? std::u16string() : found->second;
}

std::optional<std::vector<std::uint8_t>> ResourceModule::LoadResource(std::string_view type,
                                                                      ResourceId id) const
{
    const std::string folder = JoinDesktopPath(Get().path, ToLower(type));
    for (const std::string& name : ListDesktopFolder(folder)) {
        // Cuts "130-tree-icons.png" to "130". A name that doesn't start with a number never equals
        // the id.
        if (ParseInteger(name.substr(0, name.find_first_of("-."))) != id)
            continue;
        // If this file can't be read, the search goes on to another with the same id.
        if (const auto content = ReadDesktopFile(JoinDesktopPath(folder, name)))
            return std::vector<std::uint8_t>(content->begin(), content->end());
    }
    return std::nullopt;
}

} // namespace orvane::platform
