#pragma once

#include <cstdint>

namespace orvane::imaging {

/// How the picture code, a format module or a reader of record files fared.
enum class ImageResult : std::uint32_t {
    IMG_OK = 0,
    IMGERR_NO_MEMORY = 0x20000001,       ///< A picture buffer could not be created.
    IMGERR_EXCEPTION = 0x20000002,       ///< Something was thrown while decoding or encoding.
    IMGERR_OPEN = 0x20000004,            ///< A stream or file could not be opened.
    IMGERR_STREAM = 0x20000005,          ///< An item has no stream, or a target could not be written.
    IMGERR_BAD_DATA = 0x20000006,        ///< The data is short or inconsistent.
    IMGERR_WRITE = 0x20000007,           ///< A folder-thumbnail file could not be written.
    IMGERR_RECORD_SIZE = 0x20000008,     ///< A picture record states a size other than 200.
    IMGERR_NO_LOADER = 0x20000009,       ///< No format module serves the file name.
    IMGERR_VERSION = 0x2000000A,         ///< An album or cache file of an unknown version.
    IMGERR_ABORTED = 0x2000000F,         ///< Stopped by a progress callback or the abort flag.
    IMGERR_NO_IMAGE = 0x20000010,        ///< No picture, or an invalid source.
    IMGERR_INCOMPLETE = 0x20000011,      ///< The data holds no further frame, or not yet.
    IMGERR_CANNOT_SAVE = 0x20000012,     ///< The target format cannot be written.
    IMGERR_SAVE_FAILED = 0x20000014,     ///< An export could not be saved.
    IMGERR_FORMAT = 0x20000015,          ///< A pixel format that the operation does not handle.
    IMGERR_NOTHING_TO_SAVE = 0x20000016, ///< An export had no picture.
    IMGERR_ITEM_GONE = 0x20000017,       ///< A list entry could not be locked after its decode.
};

/// The codes carry their own prefix, so `imaging::IMGERR_OPEN` names one in full.
using enum ImageResult;

} // namespace orvane::imaging
