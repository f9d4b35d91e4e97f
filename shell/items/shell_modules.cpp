#include "shell/items/shell_modules.h"

#include "foundation/settings/language.h"
#include "platform/base/lasting.h"
#include "shell/items/shell_icons.h"
#include "shell/plugins/zip_module.h"

namespace orvane::shell {
namespace {

struct Modules {
    CFsModule file_system;
    CZipModule archives;
};

std::optional<Modules>& GetSlot()
{
    return platform::Lasting<std::optional<Modules>>();
}

Modules& GetModules()
{
    return GetSlot() ? *GetSlot() : GetSlot().emplace();
}

} // namespace

void InitShellModules(std::u16string_view language_product)
{
    if (!language_product.empty())
        foundation::LoadLanguageModule(language_product);
    GetModules();
}

void FreeShellModules(FreeLanguage free_language)
{
    GetSlot().reset();
    FreeShellIcons();
    if (free_language == FreeLanguage::Yes)
        foundation::FreeLanguageModule();
}

CFsModule& GetFsModule()
{
    return GetModules().file_system;
}

CZipModule& GetZipModule()
{
    return GetModules().archives;
}

} // namespace orvane::shell
