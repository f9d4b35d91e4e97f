#include "foundation/memory/allocator.h"
#include "imaging/formats/format_registry.h"
#include "imaging/formats/format_table.h"
#include "skin/loading/element_table.h"
#include "skin/loading/skin.h"

namespace orvane::skin {

CSkinFactory::CSkinFactory()
{
    if (imaging::ImageFormatCursor cursor; !imaging::EnumImageFormats(cursor)) {
        imaging::RegisterImageFormats(u"Pixfold.dll", imaging::kBuiltInFormats, &foundation::GetAllocator());
        owns_formats_ = true;
    }
}

CSkinFactory::~CSkinFactory()
{
    Clear();
    if (owns_formats_) {
        imaging::DestroyImageFormatRegistry();
        // The handler belongs to the skin's owner, which is going too.
        foundation::GetAllocator().SetLowMemoryHandler(nullptr, nullptr);
    }
}

void CSkinFactory::RegisterElementTypes()
{
    for (const ElementKind& kind : GetElementKinds())
        RegisterElement(kind.type, kind.name);
}

std::unique_ptr<CSkinStyle> CSkinFactory::CreateStyle(SkinElementType type)
{
    return CreateSkinStyle(type);
}

} // namespace orvane::skin
