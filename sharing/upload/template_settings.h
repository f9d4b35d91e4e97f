#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::sharing {

/// Under the machine's root: the picture-sharing service's resize settings and what its uploads need.
inline constexpr std::u16string_view kPictureShareKey = u"Software\\TALVO\\Orvane\\Flicker";

/// The values that templates keep from one upload to the next (SET_REGVAL, GET_REGVAL).
inline constexpr std::u16string_view kTemplateValuesKey = u"Software\\TALVO\\Orvane\\ImgUpload";

/// Where templates come from, and the service's secret that they sign with. Nothing is built in.
struct UploadTemplateSettings {
    /// "TemplateServer": the folder that holds "upl_provs.txt", an http or https address.
    std::u16string template_server;
    /// "Secret": 16 lower-case hexadecimal digits, given to templates as %FLICKR_SECRET%.
    std::u16string secret;
};

UploadTemplateSettings LoadUploadTemplateSettings();

/// The names of the values that are missing or empty.
std::vector<std::u16string> FindMissingTemplateSettings(const UploadTemplateSettings& settings);

} // namespace orvane::sharing
