#pragma once

#include "platform/window/messages.h"

#include <array>
#include <cstdint>

namespace orvane::sharing {

/// A device that an inquiry has found, as the stack reports it.
struct WidcommDevice {
    std::uint16_t service_classes = 0;
    std::uint8_t major_class = 0;
    std::uint8_t minor_class = 0;
    std::uint8_t format_flag = 0;
    std::array<std::uint8_t, 6> address{};
    std::array<std::uint8_t, 248> name{}; ///< UTF-8, and ends in a 0.

    /// From the three bytes of the class of device, the most significant first.
    static WidcommDevice FromReport(const unsigned char* address, const unsigned char* classes,
                                    const unsigned char* name);
};

// From the sender to the picker, wParam 0.
/// lParam: a `WidcommDevice` made with `new`, which the receiver deletes.
inline constexpr platform::MessageId WM_WIDCOMM_DEVICE_FOUND = platform::WM_USER + 232;
inline constexpr platform::MessageId WM_WIDCOMM_INQUIRY_DONE = platform::WM_USER + 233;
inline constexpr platform::MessageId WM_WIDCOMM_FTP_OPENED = platform::WM_USER + 234;

/// The picker's images, in the order of its strips.
enum BtDeviceIcon : int {
    BTICON_SEARCHING = 0,
    BTICON_OTHER = 1,
    BTICON_COMPUTER = 2,
    BTICON_HANDHELD = 3,
    BTICON_PHONE = 4,
    BTICON_ACCESS_POINT = 5,
    BTICON_AUDIO = 6,
    BTICON_PERIPHERAL = 7,
};

BtDeviceIcon GetBtDeviceIcon(const WidcommDevice& device);

} // namespace orvane::sharing
