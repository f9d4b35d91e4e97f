#include "foundation/memory/allocator.h"
#include "skin/loading/element_table.h"
#include "skin/loading/skin.h"

namespace orvane::skin {

CSkinFactory::CSkinFactory() = default;

CSkinFactory::~CSkinFactory()
{
    Clear();
    // The handler belongs to the skin's owner, which is going too.
    if (formats_.OwnsRegistry())
        foundation::GetAllocator().SetLowMemoryHandler(nullptr, nullptr);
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
