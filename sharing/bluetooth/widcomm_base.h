#pragma once

#include "platform/base/flags.h"
#include "platform/system/event.h"
#include "sharing/bluetooth/widcomm_api.h"
#include "sharing/bluetooth/widcomm_device.h"

#include <memory>
#include <string_view>

namespace orvane::sharing {

/// The callbacks that we register with the stack.
enum class WidcommCallback : std::uint32_t {
    DeviceStatus = 0x1,
    DeviceFound = 0x2,
    InquiryComplete = 0x4,
    FtpOpenResponse = 0x8,
    FtpCloseResponse = 0x10,
    FtpProgress = 0x20,
    FtpPutResponse = 0x400,
    FtpAbortResponse = 0x1000,
};
using WidcommCallbacks = platform::Flags<WidcommCallback>;

inline constexpr WidcommCallbacks kEveryWidcommCallback{
    WidcommCallback::DeviceStatus,    WidcommCallback::DeviceFound,      WidcommCallback::InquiryComplete,
    WidcommCallback::FtpOpenResponse, WidcommCallback::FtpCloseResponse, WidcommCallback::FtpProgress,
    WidcommCallback::FtpPutResponse,  WidcommCallback::FtpAbortResponse,
};

/// The word given with a callback's registration, which comes back with every call of it.
using CallbackWord = std::uintptr_t;

/// One object of the stack's API, over the bound library. The library calls the `On` operations on threads
/// of its own, from the registration of a callback until it is cleared; what they touch is atomic.
class CWidcommBase {
public:
    CWidcommBase();
    CWidcommBase(const CWidcommBase&) = delete;
    CWidcommBase& operator=(const CWidcommBase&) = delete;
    /// Releases the API object.
    virtual ~CWidcommBase();

    /// Makes the API object, and connects to a stack that is ready.
    bool Connect();
    void ReleaseApi();

    /// Bits that could not be registered are taken out of `callbacks`; true when none was.
    bool RegisterCallbacks(WidcommCallbacks& callbacks, CallbackWord word);
    void ClearCallbacks(WidcommCallbacks callbacks);

    /// These answer whether the stack took the request. Those that end in a callback reset the event first.
    bool StartInquiry();
    bool StopInquiry();
    bool SupportsFileTransfer(const WidcommDevice& device);
    /// The answer comes with the FTP open response.
    bool OpenFtpConnection(const WidcommDevice& device);
    bool CloseFtpConnection();
    bool PutFile(std::u16string_view path);
    bool AbortFtp();

    bool HasConnection() const { return connection_ != 0; }
    CallbackWord GetWord(WidcommCallback callback) const;

    virtual void OnDeviceStatus(CallbackWord, long, long) {}
    virtual void OnDeviceFound(CallbackWord, const WidcommDevice&, bool /*is_connected*/) {}
    virtual void OnInquiryComplete(CallbackWord, long, short) {}
    virtual void OnFtpOpenResponse(CallbackWord, long /*handle*/, long /*result*/) {}
    virtual void OnFtpCloseResponse(CallbackWord, long /*handle*/, long /*result*/) {}
    virtual void OnFtpProgress(CallbackWord, long /*handle*/, short /*transaction*/, long /*sent*/,
                               long /*number*/, long /*result*/)
    {
    }
    virtual void OnFtpPutResponse(CallbackWord, long /*handle*/, long /*result*/) {}
    virtual void OnFtpAbortResponse(CallbackWord, long, long) {}

protected:
    /// 0 when there is none.
    std::atomic<long> connection_ = 0;
    /// Auto-reset; set by the callbacks that end a request.
    platform::Event event_;

private:
    struct alignas(std::max_align_t) ApiObject {
        std::array<std::byte, kWidcommObjectSize> storage;
    };

    bool RegisterCallback(WidcommCallback callback, CallbackWord word);
    bool RegisterProgress();
    void ClearCallback(WidcommCallback callback);
    static std::size_t IndexOf(WidcommCallback callback);
    std::atomic<CallbackWord>& WordOf(WidcommCallback callback);
    void* Api() const { return api_object_.get(); }

    std::unique_ptr<ApiObject> api_object_;
    std::array<std::atomic<CallbackWord>, 8> words_{};
};

} // namespace orvane::sharing
