#pragma once

#include "imaging/formats/load_options.h"
#include "skin/settings/settings_page.h"

namespace orvane::catalog {
class CItem;
}

namespace orvane::browser {

/// "5.493Mb": what a picture of that depth and size takes in memory, in rows of whole words.
std::u16string FormatPictureMemory(int bits_per_pixel, int width, int height);

/// The rows of one entry: what the file and the browser know of it, then the tags of its metadata.
class CPropertiesPage : public skin::CSettingsPage {
public:
    /// All three must outlive the page; there may be no metadata.
    CPropertiesPage(catalog::CItem& item, const imaging::IImageMetadata* metadata,
                    const imaging::ImageInfo& info);

    void Fill() override;

private:
    void AddInformationRows();
    void AddPictureRows();
    void AddTagRows();

    catalog::CItem& item_;
    const imaging::IImageMetadata* metadata_;
    const imaging::ImageInfo& info_;
};

} // namespace orvane::browser
