#pragma once

#include "platform/system/module.h"
#include "tests/support/platform/test_device.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::test {

/// The faults that the test stacks of tests/support/modules/ can be given.
enum StackFault : int {
    kStackNotReady = 0x1,
    kStackRefusesServer = 0x2,
    kStackRefusesCallbacks = 0x4,
    kStackRefusesInquiry = 0x8,
    kStackRefusesOpen = 0x10,
    kStackSilentOpen = 0x20,
    kStackRefusesPut = 0x40,
    kStackFailsPut = 0x80,
    kStackShortPut = 0x100,
    kStackDropsDuringPut = 0x200,
    kStackHoldsPut = 0x400,
};

struct StackDevice {
    std::array<std::uint8_t, 6> address;
    std::array<std::uint8_t, 3> classes;
    const char* name;
    bool offers_file_transfer = true;
};

// Neighbours for the tests.
inline constexpr StackDevice kPhone{{0x00, 0x12, 0x34, 0x56, 0x78, 0x01}, {0x5A, 0x02, 0x0C}, "Anna's phone"};
inline constexpr StackDevice kLaptop{
    {0x00, 0x12, 0x34, 0x56, 0x78, 0x02}, {0x00, 0x01, 0x0C}, "Office laptop"};
inline constexpr StackDevice kHeadset{
    {0x00, 0x12, 0x34, 0x56, 0x78, 0x03}, {0x24, 0x04, 0x04}, "Headset", false};

/// A Widcomm stack of one API version, installed as "wbtapice.dll", and held loaded so that the test can
/// script it and read its log. It starts with no neighbours, and tells the size of a file from the device.
class StackLibrary {
public:
    /// `source` is "widcomm_v3" or "widcomm_v2".
    StackLibrary(TestDevice& device, std::string_view source);

    void AddDevice(const StackDevice& device);
    /// The inquiry waits there for `Resume`.
    void AddPause();
    void Resume();
    void SetFaults(int faults);

    /// The calls since the last time, one a line.
    std::string TakeLog();

private:
    template <typename Function, typename... Arguments>
    auto Call(const char* name, Arguments... arguments) const
    {
        return module_.GetProcAddress<Function>(name)(arguments...);
    }

    platform::Module module_;
};

/// The vendor's send-to library, installed as "BTCESendTo.dll" and held loaded.
class SendToLibrary {
public:
    explicit SendToLibrary(TestDevice& device);

    void Refuse(bool refuses);
    std::string TakeLog();

private:
    platform::Module module_;
};

} // namespace orvane::test
