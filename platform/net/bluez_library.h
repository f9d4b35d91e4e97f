#pragma once

#include <bluetooth/bluetooth.h>
#include <bluetooth/hci.h>
#include <bluetooth/hci_lib.h>
#include <bluetooth/sdp.h>
#include <bluetooth/sdp_lib.h>

namespace orvane::platform {

/// The entries of BlueZ's library. It is not linked: most desktops that run the program have no adapter.
struct BluezLibrary {
    decltype(&hci_for_each_dev) for_each_dev;
    decltype(&hci_devinfo) devinfo;
    decltype(&hci_open_dev) open_dev;
    decltype(&hci_close_dev) close_dev;
    decltype(&hci_inquiry) inquiry;
    decltype(&hci_read_remote_name) read_remote_name;
    decltype(&::sdp_connect) connect;
    decltype(&::sdp_close) close;
    decltype(&sdp_uuid16_create) uuid16_create;
    decltype(&sdp_list_append) list_append;
    decltype(&sdp_list_free) list_free;
    decltype(&sdp_service_search_attr_req) service_search_attr_req;
    decltype(&sdp_get_access_protos) get_access_protos;
    decltype(&sdp_get_proto_port) get_proto_port;
    decltype(&sdp_record_free) record_free;
    decltype(&sdp_data_free) data_free;
};

/// Loads the library at the first call; null when the desktop lacks it.
const BluezLibrary* GetBluez();

/// The first adapter, up or down; -1 when there is none.
int FindBluetoothAdapter();

} // namespace orvane::platform
