#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace orvane::catalog {

/// Tells which pictures have left a folder. It lists the folder once, and only when first asked.
class CFolderContents {
public:
    explicit CFolderContents(std::u16string_view folder) : folder_(folder) {}

    /// Whether no file has that name, in any case. When the folder cannot be listed, nothing counts as gone.
    bool IsGone(std::u16string_view name);

private:
    void List();

    std::u16string_view folder_;
    bool listed_ = false;
    std::optional<std::unordered_set<std::u16string>> lower_case_names_;
};

} // namespace orvane::catalog
