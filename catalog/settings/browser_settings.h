#pragma once

#include "catalog/settings/settings_store.h"
#include "catalog/settings/sort_order.h"
#include "platform/base/flags.h"

#include <cstdint>
#include <string>

namespace orvane::catalog {

/// Bits without a name here are carried and written back.
enum class BrowserFlag : std::uint32_t {
    DontCutThumbnails = 0x2, ///< Thumbnails fit into their cell instead of filling it.
    SlideShowForAlbums = 0x4,
    CloseViewerAfter = 0x8, ///< Leaving a picture named on the command line ends the program.
    UseGSensor = 0x10,
    GSensorAbsent = 0x20,
    ConfirmOverwrite = 0x2000,
    ConfirmReadOnly = 0x4000,
    ConfirmDelete = 0x8000,
    ShowHidden = 0x40000,
    EnlargeSmallThumbnails = 0x80000,
    RemoveBlackBorder = 0x100000,
};
using BrowserFlags = Flags<BrowserFlag>;

/// What goes into the folder caches. Without `Enabled` the others mean nothing.
enum class CachingFlag : std::uint32_t {
    Thumbnails = 0x1,
    ViewState = 0x10, ///< Zoom, position and rotation.
    Enabled = 0x80000000,
};
using CachingFlags = Flags<CachingFlag>;

/// The record behind the registry key "Browser".
struct BrowserSettings {
    static constexpr std::uint32_t kCacheEveryThumbnail = 0;
    static constexpr std::uint32_t kCacheNoThumbnail = 1;

    std::u16string flash_card_dir;

    /// Bytes of free memory when the program started. The owner sets it before loading; it is not stored.
    std::uint64_t available_memory = 0;

    std::uint32_t show_flags = 0xE202;                    ///< Holds the sort order.
    BrowserFlags flags = BrowserFlags::FromBits(0x8E11C); ///< Loading adds a bit for the system's version.
    CachingFlags caching = CachingFlags::FromBits(0x80000021);

    /// A thumbnail is cached when decoding it took this many milliseconds; or one of the two constants.
    std::uint32_t thumb_caching_timeout = 300;

    bool ask_associations = false; ///< Not stored.
    std::uint32_t ask_to_associate = 1;
    std::uint32_t thumb_cache_mem = 20; ///< Percent of `available_memory`.
    std::uint32_t num_of_subfolders = 2;
    int picked_tree_depth = 200; ///< Not stored.

    /// The box that pictures are shrunk into for e-mail, infrared and Bluetooth; a width of 0 leaves them.
    std::uint32_t resize_bth_and_email_x = 0;
    std::uint32_t resize_bth_and_email_y = 0;
    std::uint32_t resize_mms = 0;

    SortOrder GetSortOrder() const { return SortOrder::FromShowFlags(show_flags); }
    void SetSortOrder(SortOrder order) { show_flags = order.IntoShowFlags(show_flags); }

    /// How many bytes the decoded thumbnails of a list may take.
    std::uint64_t GetThumbnailBudget() const { return available_memory * thumb_cache_mem / 100; }

    bool Caches(CachingFlag what) const { return caching.Has({CachingFlag::Enabled, what}); }

    friend bool operator==(const BrowserSettings&, const BrowserSettings&) = default;
};

/// Loads the defaults and then what the registry has, answering true; or writes the record when it differs
/// from the one last loaded or written, answering whether it did.
bool ExchangeBrowserSettings(BrowserSettings& settings, Exchange direction);

} // namespace orvane::catalog
