#include "sharing/bluetooth/widcomm_device.h"

#include <algorithm>

namespace orvane::sharing {
namespace {

// Major classes of device.
constexpr std::uint8_t kComputer = 1;
constexpr std::uint8_t kPhone = 2;
constexpr std::uint8_t kNetworkAccessPoint = 3;
constexpr std::uint8_t kAudioVideo = 4;
constexpr std::uint8_t kPeripheral = 5;
constexpr std::uint8_t kImaging = 6;

// Minor classes of a computer that fits in a hand.
constexpr std::uint8_t kFirstHandheld = 4;
constexpr std::uint8_t kLastHandheld = 6;

} // namespace

WidcommDevice WidcommDevice::FromReport(const unsigned char* address, const unsigned char* classes,
                                        const unsigned char* name)
{
    WidcommDevice device;
    device.service_classes = static_cast<std::uint16_t>(classes[0] << 3 | classes[1] >> 5);
    device.major_class = classes[1] & 0x1F;
    device.minor_class = static_cast<std::uint8_t>((classes[2] & 0xFC) >> 2);
    device.format_flag = classes[2] & 0x02;
    std::copy_n(address, device.address.size(), device.address.begin());
    // The stack's name need not end in a 0 of its own.
    std::copy_n(name, device.name.size() - 1, device.name.begin());
    return device;
}

BtDeviceIcon GetBtDeviceIcon(const WidcommDevice& device)
{
    switch (device.major_class) {
    case kComputer:
        return device.minor_class >= kFirstHandheld && device.minor_class <= kLastHandheld ? BTICON_HANDHELD
                                                                                           : BTICON_COMPUTER;
    case kPhone:
        return BTICON_PHONE;
    case kNetworkAccessPoint:
        return BTICON_ACCESS_POINT;
    case kAudioVideo:
        return BTICON_AUDIO;
    case kPeripheral:
    case kImaging:
        return BTICON_PERIPHERAL;
    default:
        return BTICON_OTHER;
    }
}

} // namespace orvane::sharing
