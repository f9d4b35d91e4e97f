#pragma once

#include "platform/system/resources.h"

namespace orvane::foundation {

using LanguageId = std::uint16_t;

inline constexpr LanguageId kEnglish = 1033;

enum class LanguageModuleUse {
    UnlessEnglish, ///< The executable's own texts are English.
    Always,
    Never,
};

/// Chooses where texts come from, by the product's "LangID" setting: Orvane.0407.mui for German, else the
/// English module, else the executable. `module_name` replaces the executable's name; it is a whole path or a
/// name in the program's folder.
void LoadLanguageModule(std::u16string_view product, std::u16string_view module_name = {},
                        LanguageModuleUse use = LanguageModuleUse::UnlessEnglish);

/// Goes back to the executable's own texts.
void FreeLanguageModule();

LanguageId GetLanguageId();
platform::ResourceModule GetLanguageModule();

/// The executable's own resources.
inline platform::ResourceModule GetAppInstance()
{
    return {};
}

/// A text, cut to fit `capacity` characters together with a terminator; empty when the module lacks it.
std::u16string LoadResString(platform::ResourceId id, std::size_t capacity = std::u16string::npos,
                             const platform::ResourceModule& module = GetLanguageModule());

/// A label or a short message: at most 254 characters.
std::u16string LoadResStringShared(platform::ResourceId id,
                                   const platform::ResourceModule& module = GetLanguageModule());

} // namespace orvane::foundation
