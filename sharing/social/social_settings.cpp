#include "sharing/social/social_settings.h"

#include "foundation/settings/reg_key.h"

namespace orvane::sharing {
namespace {

struct SettingName {
    std::u16string_view name;
    std::u16string SocialSettings::*value;
};

constexpr SettingName kSettings[] = {
    {u"ApiKey", &SocialSettings::api_key},         {u"Secret", &SocialSettings::secret},
    {u"AppId", &SocialSettings::app_id},           {u"RestServer", &SocialSettings::rest_server},
    {u"MobileSite", &SocialSettings::mobile_site}, {u"LoginSite", &SocialSettings::login_site},
    {u"MainSite", &SocialSettings::main_site},     {u"Domain", &SocialSettings::domain},
};

} // namespace

SocialSettings LoadSocialSettings()
{
    SocialSettings settings;
    foundation::CRegKey key(kSocialKey);
    if (!key.Open())
        return settings;
    for (const auto& [name, value] : kSettings)
        settings.*value = key.GetString(name).value_or(u"");
    return settings;
}

std::vector<std::u16string> FindMissingSettings(const SocialSettings& settings)
{
    std::vector<std::u16string> missing;
    for (const auto& [name, value] : kSettings)
        if ((settings.*value).empty())
            missing.emplace_back(name);
    return missing;
}

} // namespace orvane::sharing
