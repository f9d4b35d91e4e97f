#pragma once

#include <cstdint>

namespace orvane::catalog {

/// Names an item without keeping it alive. No two items of a run have the same id, so a posted command
/// carries one in place of a pointer, and `CItemList::Find` tells its receiver whether the item is still
/// there.
enum class ItemId : std::intptr_t { None = 0 };

/// For the parameter of a message, and back.
constexpr std::intptr_t ToParam(ItemId id)
{
    return static_cast<std::intptr_t>(id);
}
constexpr ItemId ItemIdFromParam(std::intptr_t param)
{
    return static_cast<ItemId>(param);
}

} // namespace orvane::catalog
