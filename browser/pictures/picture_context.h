#pragma once

#include "catalog/items/item_list.h"
#include "catalog/settings/viewer_settings.h"
#include "skin/control/command.h"
#include "skin/list/item_loader.h"
#include "skin/list/list_view.h"

#include <atomic>
#include <functional>

namespace orvane::browser {

/// Where in the list the viewer is; each is an index or `kNoItem`. The loader's thread reads them too.
struct ViewerPosition {
    std::atomic<int> current = skin::kNoItem;
    /// To be decoded ahead, once the picture under way is done.
    std::atomic<int> preload = skin::kNoItem;
    /// Set for as long as a slide show runs.
    std::atomic<int> next_slide = skin::kNoItem;

    bool IsInSlideShow() const { return next_slide != skin::kNoItem; }

    /// The entry whose picture is given up last.
    int GetKeptEntry() const
    {
        const int slide = next_slide;
        return slide != skin::kNoItem ? slide : current.load();
    }
};

/// The parts of the browser that decoding and handing out pictures work with. All are the browser's.
struct PictureContext {
    catalog::CItemList& items;
    /// Off the UI thread, only its geometry may be read.
    skin::CListView& list_view;
    skin::CItemLoader& loader;
    const catalog::ViewerSettings& settings;
    ViewerPosition& position;
    /// To the frame, from any thread.
    std::function<void(const skin::Command&)> post;
};

} // namespace orvane::browser
