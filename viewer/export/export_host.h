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
    virtual catalog::ViewerSettings& GetViewerSettings() = 0;

    /// Makes room for a large decode, at the cost of all decoded pictures but the viewer's and its
    /// neighbours.
    virtual void FreeDistantPictures(std::size_t bytes_wanted) = 0;

protected:
    ~IExportHost() = default;
};

} // namespace orvane::viewer
