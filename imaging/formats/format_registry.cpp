/*
 * Maps file extensions to format rows and module records, and loads a module when a loader is
 * first wanted from it. Registration fills the records and the extension table, and lookups and
 * enumeration read them without loading anything. CreateImageLoader finds the record, makes sure
 * its module is loaded and asks it for the loader. One mutex guards the registry pointer and the
 * records behind it.
 */
#include "imaging/formats/format_registry.h"

#include "foundation/containers/string_table.h"
#include "foundation/memory/allocator.h"
#include "imaging/abort.h"
#include "platform/files/file_system.h"
#include "platform/system/module.h"

#include <deque>
#include <mutex>

namespace orvane::imaging {

struct ImagePluginRecord {
    /// Until the module is loaded, this has only the table that it was registered with.
    ImagePluginDesc desc;
    foundation::CMemAllocator* allocator = nullptr;
    platform::Module module;
    std::u16string path; ///< Empty when there is no usable module.
};

namespace {

std::u16string ResolveModulePath(std::u16string_view name)
{
    const bool absolute = name.starts_with(u'\\') || (name.size() > 1 && name[1] == u':');
    return absolute ? std::u16string(name)
                    : std::u16string(platform::kProgramFolder).append(u"\\").append(name);
}

class CImageFormatRegistry {
public:
    bool Register(std::u16string_view module_name, ImageFormatTable formats,
                  foundation::CMemAllocator* allocator)
    {
        // Added before the module is looked for, so a missing file still leaves the formats known,
        // with an empty path that prevents loading.
        ImagePluginRecord& record = records_.emplace_back();
        record.desc.formats = formats;
        record.allocator = allocator;
        RegisterFormatTable(formats, record);
        if (module_name.empty())
            return true;
        std::u16string path = ResolveModulePath(module_name);
        if (!platform::GetFileAttributes(path))
            return false;
        record.path = std::move(path);
        return true;
    }

    ImageFormatMatch Find(std::u16string_view file_name) const
    {
        const ImageFormatMatch* match = extensions_.Lookup(GetFormatExtension(file_name));
        return match ? *match : ImageFormatMatch{};
    }

    const ImageFormatEntry* Next(ImageFormatCursor& cursor) const
    {
        // Moving on to the next record also sets the row back to 0, so each table is read from its
        // start.
        for (; cursor.plugin < records_.size(); cursor = {.plugin = cursor.plugin + 1}) {
            const ImageFormatTable formats = records_[cursor.plugin].desc.formats;
            // A row without extensions is passed over, not the rest of its module.
            while (cursor.row < formats.size()) {
                const ImageFormatEntry& format = formats[cursor.row++];
                if (!format.extensions.empty())
                    return &format;
            }
        }
        return nullptr;
    }

    static bool EnsurePluginLoaded(ImagePluginRecord& record)
    {
        if (record.module || record.path.empty())
            return record.desc.create_loader != nullptr;

        // A load can fail for a passing reason, so the path stays for the next request.
        Result<platform::Module> module = platform::LoadLibrary(record.path);
        if (!module)
            return false;

        auto* const query = module->GetProcAddress<ImagePluginEntry>(kImagePluginEntryName);
        const ImagePluginDesc* const desc = query ? query() : nullptr;
        // Size and version are checked before the other members are used. Unlike a failed load, a
        // mismatch is final: with the path cleared, later requests do not try again.
        if (!desc || desc->size != ImagePluginDesc::kSize || desc->version != ImagePluginDesc::kVersion) {
            record.path.clear();
            return false;
        }
        // The module gets its allocator before it is asked for its first loader.
        if (desc->init && record.allocator)
            desc->init(*record.allocator);
        if (desc->set_abort_query)
            desc->set_abort_query(IsImageAbort);
        // This replaces the registered table as well: Next then lists the module's own rows, while
        // lookups still return the rows entered at registration.
        record.desc = *desc;
        record.module = std::move(*module);
        return desc->create_loader != nullptr;
    }

private:
    void RegisterFormatTable(ImageFormatTable formats, ImagePluginRecord& record)
    {
        for (const ImageFormatEntry& entry : formats) {
            if (entry.extensions.empty())
                break;
            for (const std::u16string_view extension : entry.extensions)
                Enter(extension, {&record, &entry});
            if (!entry.default_extension.empty())
                Enter(entry.default_extension, {&record, &entry});
        }
    }

    void Enter(std::u16string_view extension, ImageFormatMatch match)
    {
        if (auto* entry = extensions_.Add(extension).entry)
            entry->value = match;
    }

    // A deque, because matches hold the addresses of records: emplace_back leaves existing
    // elements where they are, while a growing vector would move them.
    std::deque<ImagePluginRecord> records_;
    foundation::CStringTable<ImageFormatMatch> extensions_;
};

// The first loader may be asked for by two threads at once, and the module must be set up only once.
std::mutex registry_mutex;
// Null until the first registration, and again after destruction.
CImageFormatRegistry* registry = nullptr;

} // namespace

bool RegisterImageFormats(std::u16string_view module_name, ImageFormatTable formats,
                          foundation::CMemAllocator* allocator)
{
    if (formats.empty())
        return false;
    const std::lock_guard lock(registry_mutex);
    if (!registry)
        registry = new CImageFormatRegistry;
    return registry->Register(module_name, formats, allocator);
}

ImageFormatMatch FindImageFormat(std::u16string_view file_name, NeedSave need_save)
{
    const std::lock_guard lock(registry_mutex);
    // The lock ends with this function, but the record that the match points to lives until the
    // registry is destroyed.
    const ImageFormatMatch match = registry ? registry->Find(file_name) : ImageFormatMatch{};
    return match && need_save == NeedSave::Yes && !match.entry->CanSave() ? ImageFormatMatch{} : match;
}

const ImageFormatEntry* GetImageFormatEntry(std::u16string_view file_name)
{
    return FindImageFormat(file_name).entry;
}

ImageLoaderPtr CreateImageLoader(std::u16string_view file_name)
{
    const std::lock_guard lock(registry_mutex);
    // Asks the registry directly, since FindImageFormat would lock the same non-recursive mutex
    // again. The lock is also held while the module is set up and makes the loader, so module code
    // running here must not call back into these functions.
    ImagePluginRecord* const plugin = registry ? registry->Find(file_name).plugin : nullptr;
    if (!plugin || !CImageFormatRegistry::EnsurePluginLoaded(*plugin))
        return nullptr;
    return plugin->desc.create_loader(file_name);
}

const ImageFormatEntry* EnumImageFormats(ImageFormatCursor& cursor)
{
    const std::lock_guard lock(registry_mutex);
    return registry ? registry->Next(cursor) : nullptr;
}

void DestroyImageFormatRegistry()
{
    const std::lock_guard lock(registry_mutex);
    // With the pointer set to null first, later queries find no formats, and a second call deletes
    // nothing.
    delete std::exchange(registry, nullptr);
}

CProgramFormats::CProgramFormats()
{
    // Without the module no file is a picture: a folder of them lists plain files, none of which fails to
    // open.
    if (ImageFormatCursor cursor;
        !EnumImageFormats(cursor) && platform::GetFileAttributes(ResolveModulePath(kImagePluginFileName))) {
        // EnumImageFormats has released the mutex by now, so registering can lock it. The object
        // that gets here owns the registry and must outlive the others: one made later finds
        // formats and owns nothing, yet loses them when the owner goes.
        RegisterImageFormats(kImagePluginFileName, kBuiltInFormats, &foundation::GetAllocator());
        owns_registry_ = true;
    }
}

CProgramFormats::~CProgramFormats()
{
    if (owns_registry_)
        DestroyImageFormatRegistry();
}

} // namespace orvane::imaging
