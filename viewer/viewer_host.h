#pragma once

#include "viewer/export/export_host.h"

namespace orvane::catalog {
class CItemList;
}

namespace orvane::skin {
class CItemLoader;
class CMenuItemList;
} // namespace orvane::skin

namespace orvane::viewer {

enum class Animate : bool { No, Yes };

/// What the picture window, the slide show and the picture tools need of the browser, which outlives them.
/// An index is that of an entry of the list, or -1 for none. UI thread only.
class IViewerHost : public IExportHost {
public:
    virtual catalog::CItemList& GetItems() = 0;

    virtual skin::CItemLoader& GetLoader() = 0;
    /// Does not return before the loader has let go of the items.
    virtual void StopLoader() = 0;

    virtual int GetSelectedIndex() const = 0;
    virtual int GetViewerIndex() const = 0;
    /// Selects the entry and makes it the picture source's current one. Showing it is left to the caller.
    virtual void SetViewerIndex(int index) = 0;
    /// The picture that a slide show is about to need, and that low memory must spare; -1 once it has ended.
    virtual void SetNextSlide(int index) = 0;
    /// Opens the viewer on the entry; when animated, out of its thumbnail.
    virtual void ShowPicture(int index, Animate animate) = 0;

    /// Adds the sub-menu `CMD_SEND_TO`, `CMD_SAVE` or `CMD_FILE`.
    virtual void AppendSubmenu(skin::CMenuItemList& menu, int command) = 0;
    /// Adds what that sub-menu holds, under its title.
    virtual void AppendCommands(skin::CMenuItemList& menu, int command) = 0;
    /// Runs a command of an entry's menu on the picture that the viewer shows.
    virtual void RunPictureCommand(int command) = 0;
    /// "Options & Settings", whose changes take effect at once.
    virtual void RunOptions() = 0;

protected:
    ~IViewerHost() = default;
};

} // namespace orvane::viewer
