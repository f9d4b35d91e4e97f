/*
 * Runs the modal dialog in which the user picks a Bluetooth device and connects to it. The sender
 * reports through window messages: a device found may become a row that owns its record, the
 * inquiry's end removes or rewords the placeholder row, and the answer to a connection attempt
 * closes the dialog. Choosing a row stops the inquiry, opens the connection and starts a timer,
 * which closes the dialog if no answer comes in time. `OnDestroy` frees the records, in rows and
 * in messages still queued.
 */
#include "sharing/bluetooth/device_picker.h"

#include "imaging/system_decoder.h"
#include "platform/controls/list_view.h"
#include "platform/text/convert.h"
#include "platform/window/cursor.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "sharing/bluetooth/bluetooth_strings.h"
#include "sharing/bluetooth/widcomm_sender.h"
#include "skin/dialogs/message_box.h"

#include <algorithm>

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr int kLargeIconWidth = 32;
constexpr int kListMarginUnits = 6;
/// Of a device's name in the connect error.
constexpr std::size_t kErrorNameCapacity = 64;

// Null for the placeholder row, whose data is 0.
const WidcommDevice* DeviceOf(LParam data)
{
    return PointerFrom<const WidcommDevice>(data);
}

std::u16string GetDeviceName(const WidcommDevice& device)
{
    const auto* const begin = reinterpret_cast<const char*>(device.name.data());
    // A name may fill its field with no zero at the end; the search then stops at the field's end.
    const std::string_view utf8(begin, std::find(begin, begin + device.name.size(), '\0'));
    return FromUtf8Strict(utf8).value_or(FromAnsi(utf8));
}

} // namespace

CBtDevicePickerDlg::CBtDevicePickerDlg(CWidcommSender& sender, WindowHandle owner,
                                       std::u16string& device_name)
    : CDialogBase(IDD_BT_DEVICES, owner), sender_(sender), device_name_(device_name)
{
}

std::shared_ptr<ListViewWindow> CBtDevicePickerDlg::GetList() const
{
    return NativeControl::Find<ListViewWindow>(GetDlgItem(IDC_BT_DEVICE_LIST));
}

bool CBtDevicePickerDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    const auto list = GetList();
    if (list) {
        // Small system icons narrower than 32 pixels select the 16-pixel strip, others the
        // 32-pixel one.
        const bool is_small = GetSystemMetrics(SM_CXSMICON) < kLargeIconWidth;
        const int cell = is_small ? kLargeIconWidth / 2 : kLargeIconWidth;
        if (auto images = imaging::CreateImageListFromPng(is_small ? IDB_BT_DEVICES_16 : IDB_BT_DEVICES_32,
                                                          {cell, cell}))
            list->SetImageList(std::move(*images));
        list->SetColumnText(foundation::LoadResString(IDS_DEVICES));
    }
    // Comes before the inquiry starts, so that its reports have a window to go to.
    sender_.SetTargetWindow(handle_);
    // Set before the placeholder row is added, since the row's text depends on it. If the inquiry
    // fails to start, the row says at once that no device was found.
    is_inquiry_running_ = sender_.StartInquiry();
    if (list)
        list->AppendItem(0);
    SetTitleItem(shell::IDC_DIALOG_TITLE, shell::WithSeparator::Yes);
    InitDialogFullScreen(shell::DoneButton::Yes, shell::WithMenuBar::Yes);
    CreateMenuBar(IDR_BT_DEVICES_MENU, shell::HideSipButton::Yes);
    return true;
}

void CBtDevicePickerDlg::OnSize()
{
    const int margin_x = kListMarginUnits * GetSystemMetrics(SM_CXBORDER);
    const int margin_y = kListMarginUnits * GetSystemMetrics(SM_CYBORDER);
    StretchItem({shell::Align::Far, margin_x}, {shell::Align::Far, margin_y}, IDC_BT_DEVICE_LIST);
    CDialogBase::OnSize();
}

std::optional<LResult> CBtDevicePickerDlg::OnNotify(int control_id, NotifyHeader& header)
{
    // Rows hold only their data; text and icon are worked out when the list asks, so a redraw is
    // enough to change the placeholder's wording.
    if (header.code != LVN_GETDISPINFO)
        return CDialogBase::OnNotify(control_id, header);
    auto& info = reinterpret_cast<ListViewDispInfo&>(header);
    if (const WidcommDevice* device = DeviceOf(info.data)) {
        info.text = GetDeviceName(*device);
        info.image = GetBtDeviceIcon(*device);
    } else {
        info.text = foundation::LoadResString(is_inquiry_running_ ? IDS_SEARCHING : IDS_NO_DEVICE_FOUND);
        info.image = BTICON_SEARCHING;
    }
    return 1;
}

LResult CBtDevicePickerDlg::WindowProc(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_WIDCOMM_DEVICE_FOUND:
        // The message carries ownership of the record. Taking it over at once frees it on the
        // paths where `AddDevice` turns the device down.
        AddDevice(std::unique_ptr<WidcommDevice>(PointerFrom<WidcommDevice>(lparam)));
        return 1;
    case WM_WIDCOMM_INQUIRY_DONE:
        EndInquiry();
        return 1;
    case WM_WIDCOMM_FTP_OPENED:
        OnConnected();
        return 1;
    case WM_TIMER:
        if (wparam == IDT_BT_CONNECT)
            OnConnectTimeout();
        return 0;
    default:
        return CDialogBase::WindowProc(message, wparam, lparam);
    }
}

// Turns down reports that arrive after the inquiry has ended, devices without file transfer, and
// an address that is already listed.
void CBtDevicePickerDlg::AddDevice(std::unique_ptr<WidcommDevice> device)
{
    const auto list = GetList();
    if (!list || !is_inquiry_running_ || !sender_.SupportsFileTransfer(*device))
        return;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const WidcommDevice* listed = DeviceOf(list->GetItemData(row));
        if (listed && listed->address == device->address)
            return;
    }
    // From here the row owns the record, until `OnDestroy` deletes it. The newest device becomes
    // the selected one.
    list->Select(list->AppendItem(ToLParam(device.release())));
}

void CBtDevicePickerDlg::EndInquiry()
{
    is_inquiry_running_ = false;
    const auto list = GetList();
    if (!list)
        return;
    // With only the placeholder left, a redraw switches its text to "no device found". Otherwise
    // it is removed from row 0, where it was added first.
    if (list->GetItemCount() <= 1)
        list->Update();
    else if (!DeviceOf(list->GetItemData(0)))
        list->DeleteItem(0);
}

void CBtDevicePickerDlg::OnConnected()
{
    // Stopped before the error message, so that the timeout cannot report the same attempt again.
    KillTimer(handle_, IDT_BT_CONNECT);
    SetCursor(Cursor::None);
    // The message says only that the attempt is over; the sender knows whether it succeeded.
    if (sender_.HasConnection()) {
        EndDialog(IDOK);
    } else {
        ShowConnectError();
        EndDialog(IDCANCEL);
    }
    // Cleared last, because `ShowConnectError` takes the device's name from it.
    chosen_ = nullptr;
}

void CBtDevicePickerDlg::OnConnectTimeout()
{
    SetCursor(Cursor::None);
    KillTimer(handle_, IDT_BT_CONNECT);
    ShowConnectError();
    EndDialog(IDCANCEL);
    chosen_ = nullptr;
}

bool CBtDevicePickerDlg::OnCommand(WParam wparam, LParam lparam)
{
    // OK does not reach the base class, so the dialog stays open until the device answers or the
    // timer fires.
    const int id = LowWord(wparam) == shell::CMD_DIALOG_OK ? IDOK : LowWord(wparam);
    if (id == IDOK) {
        Choose();
        return true;
    }
    // A cancel may come while a connection is pending and the wait cursor is showing.
    if (id == IDCANCEL)
        SetCursor(Cursor::None);
    return CDialogBase::OnCommand(wparam, lparam);
}

void CBtDevicePickerDlg::Choose()
{
    const auto list = GetList();
    const std::optional<int> row = list ? list->GetSelection() : std::nullopt;
    const WidcommDevice* device = row ? DeviceOf(list->GetItemData(*row)) : nullptr;
    if (!device) {
        MessageBeep(skin::MB_ICONHAND);
        return;
    }
    // Writes to the caller's string before the outcome is known, so the name means something only
    // when the picker returns true.
    device_name_ = list->GetItemText(*row);
    chosen_ = device;
    // Clearing the flag also makes `AddDevice` refuse reports that are still on their way.
    if (is_inquiry_running_) {
        sender_.StopInquiry();
        is_inquiry_running_ = false;
    }
    sender_.OpenFtpConnection(*device);
    SetCursor(Cursor::Wait);
    SetTimer(handle_, IDT_BT_CONNECT, kBtConnectTimeoutMs);
}

void CBtDevicePickerDlg::ShowConnectError() const
{
    // Read as the list shows it: a UTF-8 name read as 8-bit text would not be the one that the user chose.
    const std::u16string name = chosen_ ? GetDeviceName(*chosen_) : u"???";
    // Leaves room for a terminator within the capacity of 64, so at most 63 units of the name are
    // shown.
    const std::u16string text = Format(foundation::LoadResString(IDS_CANNOT_CONNECT_DEVICE),
                                       std::u16string(Truncate(name, kErrorNameCapacity - 1)));
    skin::ShowMessageBox(text, {}, skin::MB_OK | skin::MB_ICONHAND);
}

void CBtDevicePickerDlg::OnDestroy()
{
    // Nothing is posted to the window once its rows have gone.
    sender_.SetTargetWindow({});
    if (is_inquiry_running_) {
        sender_.StopInquiry();
        is_inquiry_running_ = false;
    }
    if (const auto list = GetList()) {
        // The placeholder's null pointer passes through `delete` without effect.
        for (int row = list->GetItemCount() - 1; row >= 0; --row)
            delete DeviceOf(list->GetItemData(row));
    }
    // Reports still on their way would be lost with the window.
    Message pending;
    // A record in a queued message has no owner yet. The filter takes out only device reports.
    while (PeekMessage(pending, {WM_WIDCOMM_DEVICE_FOUND, WM_WIDCOMM_DEVICE_FOUND, handle_}, PM_REMOVE))
        delete DeviceOf(pending.lparam);
    CDialogBase::OnDestroy();
}

bool RunDevicePicker(CWidcommSender& sender, WindowHandle owner, std::u16string& device_name)
{
    CBtDevicePickerDlg picker(sender, owner, device_name);
    return picker.DoModal() == IDOK;
}

} // namespace orvane::sharing
