#pragma once

// Knows which module serves which file extension, and loads the module when the first loader is asked for.
// Formats are registered before other threads start, and destroyed after they have ended; in between, any
// thread may ask.

#include "imaging/formats/plugin_api.h"

namespace orvane::imaging {

struct ImagePluginRecord;

enum class NeedSave : bool { No, Yes };

/// Enters a table's extensions, in place of earlier ones of the same name. A relative module name lies in the
/// program's folder. False for an empty table and for a module that does not exist; then, as without a module
/// name, the extensions are known but cannot be loaded.
bool RegisterImageFormats(std::u16string_view module_name, ImageFormatTable formats,
                          foundation::CMemAllocator* allocator);

/// A format and the module that serves it.
struct ImageFormatMatch {
    ImagePluginRecord* plugin = nullptr;
    const ImageFormatEntry* entry = nullptr;

    explicit operator bool() const { return entry != nullptr; }
};

/// Goes by the name's extension (`GetFormatExtension`), in any case.
ImageFormatMatch FindImageFormat(std::u16string_view file_name, NeedSave need_save = NeedSave::No);

/// Null unless the name is that of a picture that the program can show.
const ImageFormatEntry* GetImageFormatEntry(std::u16string_view file_name);

/// Null when no usable module serves the name.
ImageLoaderPtr CreateImageLoader(std::u16string_view file_name);

struct ImageFormatCursor {
    std::size_t plugin = 0;
    std::size_t row = 0;
};

/// The next format that has extensions; null at the end.
const ImageFormatEntry* EnumImageFormats(ImageFormatCursor& cursor);

/// Forgets all formats and unloads the modules. Every loader and metadata object must be gone by then.
void DestroyImageFormatRegistry();

/// The program's own formats, served by its format module. Whoever first needs pictures holds one: unless
/// formats are registered already, it registers them, and it destroys the registry when it goes.
class CProgramFormats {
public:
    CProgramFormats();
    CProgramFormats(const CProgramFormats&) = delete;
    CProgramFormats& operator=(const CProgramFormats&) = delete;
    ~CProgramFormats();

    bool OwnsRegistry() const { return owns_registry_; }

private:
    bool owns_registry_ = false;
};

} // namespace orvane::imaging
