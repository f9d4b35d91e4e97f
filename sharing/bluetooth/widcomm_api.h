#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// The API class `CWBtAPI` of a Widcomm stack's library, "wbtapice.dll". The library exports the class's
// members; we look them up by their decorated names and run them on 4 bytes of storage of our own, the
// object's first argument. One binding serves the whole program and is counted by its users.

namespace orvane::sharing {

/// The library's result enumeration. 0 is success.
using WBtRc = int;

/// Decorated by its type, as the library declares it.
enum FtpTransaction : int {};

struct ServiceClassId {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;
};

/// Every call that we make is about this service.
inline constexpr ServiceClassId kObexFileTransfer{
    0x00001106, 0x0000, 0x1000, {0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB}};

inline constexpr std::size_t kWidcommObjectSize = 4;

using DeviceAddressBytes = unsigned char*;

/// The members with a text, in one of the two character types that a library may declare.
template <typename Char>
struct WidcommTextCalls {
    using ProgressCallback = void (*)(void*, long handle, short transaction, const Char* name, long sent,
                                      long number, long result);
    using TransactionCallback = void (*)(void*, long handle, FtpTransaction transaction, const Char* name,
                                         long sent, long number, long result);
    using PutResponseCallback = void (*)(void*, long handle, const Char* name, long result);

    WBtRc (*set_progress)(void*, ProgressCallback, void*) = nullptr;
    WBtRc (*set_transaction_progress)(void*, TransactionCallback, void*) = nullptr;
    WBtRc (*set_put_response)(void*, PutResponseCallback, void*) = nullptr;
    WBtRc (*get_service_state)(void*, DeviceAddressBytes, const ServiceClassId*, const Char* name,
                               long* state, long* other) = nullptr;
    WBtRc (*open_connection)(void*, DeviceAddressBytes, ServiceClassId, const Char* name,
                             long* handle) = nullptr;
    WBtRc (*put_file)(void*, long handle, const Char* path) = nullptr;
};

struct WidcommEntryPoints {
    using StatusCallback = void (*)(void*, long, long);
    using DeviceFoundCallback = void (*)(void*, DeviceAddressBytes address, unsigned char* classes,
                                         unsigned char* name, int connected);
    using InquiryCompleteCallback = void (*)(void*, long, short);
    using ResponseCallback = void (*)(void*, long handle, long result);

    void (*construct)(void*) = nullptr;
    void (*destruct)(void*) = nullptr;
    WBtRc (*connect_to_server)(void*, bool start, unsigned int seconds) = nullptr;
    WBtRc (*device_is_ready)(void*) = nullptr;    ///< Version 3: 0 when ready.
    int (*device_is_ready_bool)(void*) = nullptr; ///< Version 2: non-zero when ready.

    WBtRc (*set_device_status)(void*, StatusCallback, void*) = nullptr;
    WBtRc (*set_device_found)(void*, DeviceFoundCallback, void*) = nullptr;
    WBtRc (*set_inquiry_complete)(void*, InquiryCompleteCallback, void*) = nullptr;
    WBtRc (*set_open_response)(void*, ResponseCallback, void*) = nullptr;
    WBtRc (*set_close_response)(void*, ResponseCallback, void*) = nullptr;
    WBtRc (*set_abort_response)(void*, ResponseCallback, void*) = nullptr;

    void (*clear_device_status)(void*) = nullptr;
    void (*clear_device_found)(void*) = nullptr;
    void (*clear_inquiry_complete)(void*) = nullptr;
    void (*clear_open_response)(void*) = nullptr;
    void (*clear_close_response)(void*) = nullptr;
    void (*clear_progress)(void*) = nullptr;
    void (*clear_put_response)(void*) = nullptr;
    void (*clear_abort_response)(void*) = nullptr;

    WBtRc (*start_inquiry)(void*) = nullptr;
    WBtRc (*stop_inquiry)(void*) = nullptr;
    WBtRc (*close_connection)(void*, long handle) = nullptr;
    WBtRc (*abort)(void*, long handle) = nullptr;

    /// Where a library has both forms of a member, the 16-bit one is used.
    WidcommTextCalls<unsigned short> utf16;
    WidcommTextCalls<wchar_t> wide;

    int version = 0; ///< 3 or 2; 0 while unbound.
};

/// Loads the library, or counts one more user of it. False when it or a member that we need is missing.
bool BindWidcommApi();
void UnbindWidcommApi();

/// Null members while unbound.
const WidcommEntryPoints& GetWidcommApi();

} // namespace orvane::sharing
