#pragma once

#include <cstddef>

namespace orvane::catalog {
struct SaveOptions;
struct ViewerSettings;
} // namespace orvane::catalog

namespace orvane::viewer {

/// What an export needs of the browser.
class IExportHost {
public:
    virtual const catalog::SaveOptions& GetSaveOptions() const = 0;
    virtual const catalog::ViewerSettings& GetViewerSettings() const = 0;

    /// Frees the decoded pictures that are not about to be shown, ahead of a large decode.
    virtual void FreeDistantPictures(std::size_t bytes_wanted) = 0;

protected:
    ~IExportHost() = default;
};

} // namespace orvane::viewer
