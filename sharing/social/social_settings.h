#pragma once

#include <string>
#include <vector>

namespace orvane::sharing {

/// Under the machine's root: the social network's resize settings and what the client needs to reach it.
inline constexpr std::u16string_view kSocialKey = u"Software\\TALVO\\Orvane\\Facebook";

/// What the network gave this program, and where it lives. Nothing is built in: each is a registry value.
struct SocialSettings {
    std::u16string api_key;     ///< "ApiKey"
    std::u16string secret;      ///< "Secret", the application's
    std::u16string app_id;      ///< "AppId"
    std::u16string rest_server; ///< "RestServer", a host name, as the others
    std::u16string mobile_site; ///< "MobileSite"
    std::u16string login_site;  ///< "LoginSite", reached over HTTPS
    std::u16string main_site;   ///< "MainSite"
    std::u16string domain;      ///< "Domain", as the pages name the network in their addresses
};

SocialSettings LoadSocialSettings();

/// The names of the values that are missing or empty.
std::vector<std::u16string> FindMissingSettings(const SocialSettings& settings);

} // namespace orvane::sharing
