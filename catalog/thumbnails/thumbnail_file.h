#pragma once

#include "catalog/records/record_format.h"
#include "catalog/thumbnails/folder_info.h"
#include "imaging/image_buffer.h"

// The file that keeps a folder's stack: docs/formats/folder-thumbnail.md.
namespace orvane::catalog {

/// Decodes a whole file. The picture has pixels exactly when the summary keeps any.
Result<FolderSummary, imaging::ImageResult> ParseFolderThumbnail(std::span<const std::uint8_t> file,
                                                                 imaging::CImageBuffer& picture);

struct FolderThumbnailFile {
    FolderSummary summary;
    bool expired = false; ///< It was written more than an hour ago.
};

/// `IMGERR_OPEN` when there is no such file.
Result<FolderThumbnailFile, imaging::ImageResult> ReadFolderThumbnail(std::u16string_view path,
                                                                      imaging::CImageBuffer& picture);

/// Replaces the file, whole or not at all. The picture goes in when the summary keeps any.
imaging::ImageResult WriteFolderThumbnail(std::u16string_view path, const FolderSummary& summary,
                                          const imaging::CImageBuffer& picture);

} // namespace orvane::catalog
