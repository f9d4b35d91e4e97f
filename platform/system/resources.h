#pragma once

#include "platform/base/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

using ResourceId = std::uint32_t;

/// A handle to the resources of the executable or of a language module. Both are a folder of readable files:
///
///     strings/*.txt          lines "4367=Text", in UTF-8, with \n, \t and \\ escapes and # comments
///     <type>/<id>.<any>      one resource each, also named <id>-<what it is>.<any>: png/130-tree-icons.png
///
/// A language module with nothing but strings may be one file of such lines instead. Any thread may read.
class ResourceModule {
public:
    /// The executable's own resources, from `resources/` in the repository.
    ResourceModule() = default;

    /// Loads a language module from its device path.
    static Result<ResourceModule> Load(std::u16string_view path);

    bool IsExecutable() const { return loaded_ == nullptr; }

    /// Empty when the module has no such string.
    std::u16string LoadString(ResourceId id) const;

    /// The type is the folder's name, in any case: "PNG", "dialog", "menu".
    std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view type, ResourceId id) const;

private:
    struct Loaded;
    const Loaded& Get() const;

    std::shared_ptr<const Loaded> loaded_;
};

} // namespace orvane::platform
