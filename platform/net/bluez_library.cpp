/*
 * Loads BlueZ's shared library at run time and hands out a table of its functions, or null if it
 * cannot be used. Load fills the table once, GetBluez keeps the outcome, and FindBluetoothAdapter
 * calls through it.
 */
#include "platform/net/bluez_library.h"

#include <dlfcn.h>
#include <optional>

namespace orvane::platform {
namespace {

std::optional<BluezLibrary> Load()
{
    void* library = dlopen("libbluetooth.so.3", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    // The function type is deduced from the field, so the cast follows the declaration in BlueZ's
    // header.
    const auto bind = [library]<typename Function>(Function*& entry, const char* name) {
        entry = reinterpret_cast<Function*>(dlsym(library, name));
        return entry != nullptr;
    };
    BluezLibrary bluez{};
    const bool is_complete =
        bind(bluez.for_each_dev, "hci_for_each_dev") && bind(bluez.devinfo, "hci_devinfo") &&
        bind(bluez.open_dev, "hci_open_dev") && bind(bluez.close_dev, "hci_close_dev") &&
        bind(bluez.inquiry, "hci_inquiry") && bind(bluez.read_remote_name, "hci_read_remote_name") &&
        bind(bluez.connect, "sdp_connect") && bind(bluez.close, "sdp_close") &&
        bind(bluez.uuid16_create, "sdp_uuid16_create") && bind(bluez.list_append, "sdp_list_append") &&
        bind(bluez.list_free, "sdp_list_free") &&
        bind(bluez.service_search_attr_req, "sdp_service_search_attr_req") &&
        bind(bluez.get_access_protos, "sdp_get_access_protos") &&
        bind(bluez.get_proto_port, "sdp_get_proto_port") && bind(bluez.record_free, "sdp_record_free") &&
        bind(bluez.data_free, "sdp_data_free");
    // One missing entry rejects the table, so callers need not test single fields. The library is
    // not closed after success, as the pointers lead into it.
    if (!is_complete)
        return std::nullopt;
    return bluez;
}

} // namespace

const BluezLibrary* GetBluez()
{
    // A failure is remembered too: a library installed later is not noticed until the program
    // restarts.
    static const std::optional<BluezLibrary> bluez = Load();
    return bluez ? &*bluez : nullptr;
}

int FindBluetoothAdapter()
{
    const BluezLibrary* bluez = GetBluez();
    if (!bluez)
        return -1;
    // A flag of 0 takes an adapter that is down too, so that it can be switched on.
    return bluez->for_each_dev(
        0, [](int, int, long) { return 1; }, 0);
}

} // namespace orvane::platform
