/*
 * Loads and saves the browser's settings record through one shared list of values, so both
 * directions use the same names. A static copy of the record last exchanged lets a save without
 * changes end before the registry is opened.
 */
#include "catalog/settings/browser_settings.h"

#include "catalog/settings/record_exchange.h"
#include "foundation/device/os_version.h"

namespace orvane::catalog {

namespace {

// Nothing acts on these two any more, but they are part of the stored default.
constexpr BrowserFlag kNewSystemFlag{0x1};
constexpr BrowserFlag kOldSystemFlag{0x20000};

BrowserSettings MakeDefaults(std::uint64_t available_memory)
{
    BrowserSettings settings;
    settings.available_memory = available_memory;
    // The default bits 0x8E11C become 0x8E11D on a newer system and 0xAE11C on an older one.
    settings.flags.Set(foundation::IsCe5OrLater() ? kNewSystemFlag : kOldSystemFlag);
    return settings;
}

void ExchangeValues(BrowserSettings& settings, Exchange direction)
{
    CRecordExchange exchange(u"Browser", direction);
    exchange.Value(u"Caching", settings.caching);
    exchange.Value(u"ThumbCachingTimeout", settings.thumb_caching_timeout);
    exchange.Value(u"ThumbCacheMem", settings.thumb_cache_mem);
    exchange.Value(u"AskToAssociate", settings.ask_to_associate);
    exchange.Value(u"ShowFlags", settings.show_flags);
    exchange.Value(u"Flags", settings.flags);
    exchange.Value(u"FlashCardDir", settings.flash_card_dir);
    exchange.Value(u"NumOfSubfolders", settings.num_of_subfolders);
    exchange.Value(u"ResizeBthAndEmailX", settings.resize_bth_and_email_x);
    exchange.Value(u"ResizeBthAndEmailY", settings.resize_bth_and_email_y);
    exchange.Value(u"ResizeMMS", settings.resize_mms);
    if (settings.ask_to_associate != 0 || !exchange.IsOpen())
        settings.ask_associations = true;
}

} // namespace

bool ExchangeBrowserSettings(BrowserSettings& settings, Exchange direction)
{
    static BrowserSettings saved;
    // The defaults would wipe the memory figure that the owner has set, so it is handed on.
    if (direction == Exchange::Load)
        settings = MakeDefaults(settings.available_memory);
    else if (settings == saved)
        return false;
    ExchangeValues(settings, direction);
    // Copied after the exchange, which may have changed ask_associations; the comparison above
    // covers that field too.
    saved = settings;
    return true;
}

} // namespace orvane::catalog
