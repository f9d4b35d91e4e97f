/*
 * Keeps the current language and the module that texts come from as one record behind a mutex.
 * LoadLanguageModule reads the setting, looks for a matching .mui file and stores the result; the
 * getters return values, not references into the record. A default record stands for English and
 * the executable's own resources.
 */
#include "foundation/settings/language.h"

#include "foundation/files/path.h"
#include "foundation/settings/reg_key.h"
#include "platform/base/lasting.h"
#include "platform/system/module.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"

#include <mutex>

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr std::size_t kLabelCapacity = 255;

struct Language {
    LanguageId id = kEnglish;
    ResourceModule module;
};

// Worker threads load texts too.
std::mutex language_mutex;

void SetLanguage(Language language)
{
    const std::lock_guard lock(language_mutex);
    Lasting<Language>() = std::move(language);
}

// 0 counts as not set, so a key that does not open and a stored 0 both mean English.
LanguageId ReadLanguageSetting(std::u16string_view product)
{
    LanguageId id = 0;
    CRegKey key(u"Software\\Talvo");
    if (key.Open(product))
        key.GetDword(u"LangID", id);
    return id == 0 ? kEnglish : id;
}

std::u16string GetLanguageModulePath(std::u16string_view module_name, LanguageId id)
{
    std::u16string path = module_name.empty() ? GetModuleFileName() : JoinPath(kProgramFolder, module_name);
    // Removes an extension only if the last dot comes after the last backslash. Orvane.exe with id
    // 1031, which is 0x0407, becomes Orvane.0407.mui.
    if (const std::size_t last = path.find_last_of(u".\\"); path[last] == u'.')
        path.resize(last);
    return Format(u"%s.%04x.mui", path, id);
}

Language FindLanguage(std::u16string_view module_name, LanguageId id)
{
    if (auto module = ResourceModule::Load(GetLanguageModulePath(module_name, id)))
        return {id, *std::move(module)};
    // Recurses at most once, as English does not fall back again. The id returned belongs to what
    // was found, not to what was asked for.
    return id == kEnglish ? Language{} : FindLanguage(module_name, kEnglish);
}

} // namespace

void LoadLanguageModule(std::u16string_view product, std::u16string_view module_name, LanguageModuleUse use)
{
    const LanguageId id = ReadLanguageSetting(product);
    const bool wants_module =
        use == LanguageModuleUse::Always || (use == LanguageModuleUse::UnlessEnglish && id != kEnglish);
    // Without a module, the id from the setting is kept although the texts are the executable's.
    // The search ends before SetLanguage takes the lock.
    SetLanguage(wants_module ? FindLanguage(module_name, id) : Language{id, GetAppInstance()});
}

void FreeLanguageModule()
{
    SetLanguage({});
}

LanguageId GetLanguageId()
{
    const std::lock_guard lock(language_mutex);
    return Lasting<Language>().id;
}

ResourceModule GetLanguageModule()
{
    const std::lock_guard lock(language_mutex);
    return Lasting<Language>().module;
}

std::u16string LoadResString(ResourceId id, std::size_t capacity, const ResourceModule& module)
{
    // 0 is dealt with first, because subtracting 1 from it would wrap round to a huge limit.
    return capacity == 0 ? std::u16string() : std::u16string(Truncate(module.LoadString(id), capacity - 1));
}

std::u16string LoadResStringShared(ResourceId id, const ResourceModule& module)
{
    return LoadResString(id, kLabelCapacity, module);
}

} // namespace orvane::foundation
