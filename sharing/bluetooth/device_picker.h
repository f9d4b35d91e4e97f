#pragma once

#include "sharing/bluetooth/widcomm_device.h"
#include "shell/native/dialog_base.h"

#include <memory>

namespace orvane::platform {
class ListViewWindow;
}

namespace orvane::sharing {

class CWidcommSender;

inline constexpr platform::ResourceId IDD_BT_DEVICES = 4108;
inline constexpr platform::ResourceId IDR_BT_DEVICES_MENU = 4193;
inline constexpr platform::ResourceId IDB_BT_DEVICES_16 = 4022;
inline constexpr platform::ResourceId IDB_BT_DEVICES_32 = 4023;
inline constexpr int IDC_BT_DEVICE_LIST = 4186;
/// How long a device may take to accept the connection.
inline constexpr platform::WParam IDT_BT_CONNECT = 1;
inline constexpr std::uint32_t kBtConnectTimeoutMs = 20000;

/// Lists the devices that an inquiry finds and offer file transfer, and connects to the one chosen. The list
/// opens with a placeholder row, which says whether the inquiry still runs; every other row owns its
/// device's record.
class CBtDevicePickerDlg final : public shell::CDialogBase {
public:
    CBtDevicePickerDlg(CWidcommSender& sender, platform::WindowHandle owner, std::u16string& device_name);

    platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                 platform::LParam lparam) override;

private:
    bool OnInitDialog() override;
    void OnSize() override;
    std::optional<platform::LResult> OnNotify(int control_id, platform::NotifyHeader& header) override;
    bool OnCommand(platform::WParam wparam, platform::LParam lparam) override;
    void OnDestroy() override;

    void AddDevice(std::unique_ptr<WidcommDevice> device);
    void EndInquiry();
    void OnConnected();
    void OnConnectTimeout();
    void Choose();
    void ShowConnectError() const;
    std::shared_ptr<platform::ListViewWindow> GetList() const;

    CWidcommSender& sender_;
    std::u16string& device_name_;
    bool is_inquiry_running_ = false;
    const WidcommDevice* chosen_ = nullptr; ///< Owned by its row.
};

/// True when a device was picked and connected.
bool RunDevicePicker(CWidcommSender& sender, platform::WindowHandle owner, std::u16string& device_name);

} // namespace orvane::sharing
