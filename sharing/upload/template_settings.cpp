#include "sharing/upload/template_settings.h"

#include "foundation/settings/reg_key.h"

namespace orvane::sharing {

namespace {

constexpr std::u16string_view kTemplateServerValue = u"TemplateServer";
constexpr std::u16string_view kSecretValue = u"Secret";

} // namespace

UploadTemplateSettings LoadUploadTemplateSettings()
{
    UploadTemplateSettings settings;
    foundation::CRegKey key(kPictureShareKey);
    if (!key.Open())
        return settings;
    settings.template_server = key.GetString(kTemplateServerValue).value_or(u"");
    settings.secret = key.GetString(kSecretValue).value_or(u"");
    return settings;
}

std::vector<std::u16string> FindMissingTemplateSettings(const UploadTemplateSettings& settings)
{
    std::vector<std::u16string> missing;
    if (settings.template_server.empty())
        missing.emplace_back(kTemplateServerValue);
    if (settings.secret.empty())
        missing.emplace_back(kSecretValue);
    return missing;
}

} // namespace orvane::sharing
