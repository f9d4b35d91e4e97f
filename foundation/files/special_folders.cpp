#include "foundation/files/special_folders.h"

#include "foundation/files/file_utils.h"
#include "foundation/settings/reg_key.h"
#include "platform/system/locale.h"
#include "platform/text/case.h"

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr std::u16string_view kMyPictures = u"\\My Documents\\My Pictures";

struct LocalName {
    std::u16string_view language;
    std::u16string_view folder;
};

constexpr LocalName kNetworkFolders[] = {
    {u"German", u"\\Netzwerk"}, {u"French", u"\\Réseau"},   {u"Italian", u"\\Rete"}, {u"Spanish", u"\\Red"},
    {u"Portuguese", u"\\Rede"}, {u"Japanese", u"\\ﾈｯﾄﾜｰｸ"}, {u"Chinese", u"\\網路"},
};

std::optional<std::u16string> GetUsualFolder(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Programs:
        return u"\\Windows\\Start Menu\\Programs";
    case SpecialFolder::Personal:
        return u"\\My Documents";
    case SpecialFolder::Favorites:
    case SpecialFolder::StartMenu:
        return u"\\Windows\\Start Menu";
    case SpecialFolder::Startup:
        return u"\\Windows\\StartUp";
    case SpecialFolder::Network:
        return GetNetworkFolderName();
    case SpecialFolder::MyPictures:
        if (IsDirectory(kMyPictures))
            return std::u16string(kMyPictures);
        return GetSpecialFolder(SpecialFolder::Personal);
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<FindData> ListStorageCards()
{
    const std::u16string network = GetNetworkFolderName().substr(1);
    std::vector<FindData> cards = FindFlashCards();
    std::erase_if(
        cards, [&](const FindData& card) { return card.name.empty() || EqualsNoCase(card.name, network); });
    return cards;
}

std::optional<StorageCardSearch> FindFirstStorageCard()
{
    StorageCardSearch search{ListStorageCards()};
    return search.cards.empty() ? std::nullopt : std::optional(std::move(search));
}

bool FindNextStorageCard(StorageCardSearch& search)
{
    if (search.current + 1 >= search.cards.size())
        return false;
    ++search.current;
    return true;
}

std::u16string GetNetworkFolderName()
{
    const std::u16string language = GetSystemLanguageName();
    for (const LocalName& name : kNetworkFolders) {
        if (EqualsNoCase(language, name.language) && IsDirectory(name.folder))
            return std::u16string(name.folder);
    }
    return u"\\Network";
}

bool IsNetworkRootRegistered()
{
    CRegKey key(u"Comm\\Redir");
    return key.Open() && key.GetDword(u"RegisterFSRoot").value_or(0) != 0;
}

std::optional<std::u16string> GetSpecialFolder(SpecialFolder folder)
{
    auto path = SHGetSpecialFolderPath(folder);
    return path && !path->empty() ? path : GetUsualFolder(folder);
}

} // namespace orvane::foundation
