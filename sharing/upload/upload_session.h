#pragma once

#include "platform/system/clock.h"
#include "sharing/upload/upload_sink.h"
#include "viewer/export/resize_options.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orvane::catalog {
class CItem;
class CItemList;
} // namespace orvane::catalog
namespace orvane::shell {
class CProgress;
}

namespace orvane::sharing {

enum class UploadService {
    PictureSharing = 0, ///< Through the service's upload template.
    SocialNetwork = 1,
};

/// The resize settings of an upload service, and what else it keeps under its key.
struct UploadSettings {
    viewer::ResizeOptions resize;
    std::uint32_t flags = 1;

    friend bool operator==(const UploadSettings&, const UploadSettings&) = default;
};

/// Reads the settings of the service's key (the defaults first), or writes them.
void LoadOrSaveResizeOptions(UploadSettings& settings, std::u16string_view service, bool write);

/// Uploads the pictures at those indices of the list, or without a selection all of its pictures.
void UploadPictures(UploadService service, catalog::CItemList& items, std::span<const int> selection);

/// The upload as a template sees it: it hands out the pictures one by one, resized when the settings ask for
/// it, and shows the progress. It owns the progress display.
class CUploadSession : public CUploadSink {
public:
    CUploadSession(std::vector<catalog::CItem*> pictures, const UploadSettings& settings,
                   std::unique_ptr<shell::CProgress> progress);
    ~CUploadSession() override;

    int MessageBox(std::u16string_view text, skin::MessageBoxFlags flags) override;
    UploadFile NextFile() override;
    bool Progress(std::uint64_t done, std::uint64_t total) override;

private:
    void DeleteCopy();

    std::vector<catalog::CItem*> pictures_;
    UploadSettings settings_;
    std::size_t next_ = 0;
    std::unique_ptr<shell::CProgress> progress_;
    platform::Milliseconds last_update_ = 0;
    std::u16string copy_path_;
};

} // namespace orvane::sharing
