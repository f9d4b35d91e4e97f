#pragma once

#include "platform/files/volumes.h"

namespace orvane::foundation {

/// The storage cards that are there now. Each is a folder of that name in the root. The network folder, which
/// the device lists among them, is left out.
std::vector<platform::FindData> ListStorageCards();

/// The same one by one.
struct StorageCardSearch {
    std::vector<platform::FindData> cards;
    std::size_t current = 0;

    const platform::FindData& Card() const { return cards[current]; }
};
std::optional<StorageCardSearch> FindFirstStorageCard();
bool FindNextStorageCard(StorageCardSearch& search);

/// "\Network", or its name in the system's language when a folder of that name exists.
std::u16string GetNetworkFolderName();

/// Whether the network's shares appear in the file system.
bool IsNetworkRootRegistered();

/// The device's answer, or else the usual place of the folder, where it has one.
std::optional<std::u16string> GetSpecialFolder(platform::SpecialFolder folder);

} // namespace orvane::foundation
