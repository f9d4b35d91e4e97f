#include "sharing/obex/open_target.h"

#include "foundation/device/wait_cursor.h"
#include "sharing/obex/device_dialog.h"
#include "sharing/obex/obex_target.h"
#include "sharing/send_string_ids.h"
#include "skin/dialogs/message_box.h"

#include <atomic>

namespace orvane::sharing {

using namespace platform;

namespace {

std::atomic<bool> is_bluetooth_enabled = true;

/// The radio's mode before the transfer; it is put back only when this switched the radio on.
RadioMode saved_radio_mode = RadioMode::On;

bool EnableBtRadio()
{
    const auto mode = GetRadioMode();
    if (!mode)
        return true;
    if (!*mode)
        return false;
    saved_radio_mode = **mode;
    if (saved_radio_mode != RadioMode::Off)
        return true;
    const foundation::CWaitCursor wait_cursor;
    return SetRadioMode(RadioMode::On) == ErrorCode::Success;
}

void RestoreBtRadioMode()
{
    if (saved_radio_mode == RadioMode::Off) {
        SetRadioMode(RadioMode::Off);
        saved_radio_mode = RadioMode::On;
    }
}

/// True to go on without the radio.
bool AskToGoOnWithoutRadio()
{
    if (skin::ShowMessageBoxFmt(skin::MB_YESNO | skin::MB_ICONQUESTION, kNoTitle, IDS_BT_ACTIVATION_FAILED) !=
        IDYES)
        return true;
    is_bluetooth_enabled = false;
    return false;
}

} // namespace

bool IsObexBluetoothEnabled()
{
    return is_bluetooth_enabled;
}

Result<shell::ShellFolderPtr> OpenObexTarget(WindowHandle owner, PeerTransport transport)
{
    const bool is_bluetooth = transport == PeerTransport::Bluetooth;
    if (is_bluetooth && !EnableBtRadio() && !AskToGoOnWithoutRadio())
        return ErrorCode::NotSupported;

    ObexDevicePtr device = RunObexDeviceDlg(transport);
    if (!device) {
        RestoreBtRadioMode();
        return ErrorCode::Handled;
    }
    bool is_connected = false;
    {
        const foundation::CWaitCursor wait_cursor;
        is_connected = device->Connect();
    }
    if (!is_connected) {
        RestoreBtRadioMode();
        ReportObexRefusal();
        return ErrorCode::Handled;
    }
    return shell::ShellFolderPtr(new CObexTarget(owner, std::move(device), RestoreBtRadioMode));
}

} // namespace orvane::sharing
