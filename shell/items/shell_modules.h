#pragma once

#include <string_view>

namespace orvane::shell {

class CFsModule;
class CZipModule;

/// Makes the modules, which look for their plug-ins but load none. With a product, its language module is
/// loaded first.
void InitShellModules(std::u16string_view language_product = {});

enum class FreeLanguage { No, Yes };

/// No record, folder or stream may be left.
void FreeShellModules(FreeLanguage free_language = FreeLanguage::No);

// Both call `InitShellModules` if nobody has.
CFsModule& GetFsModule();
CZipModule& GetZipModule();

} // namespace orvane::shell
