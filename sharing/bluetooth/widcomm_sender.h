#pragma once

#include "platform/base/error_code.h"
#include "platform/window/types.h"
#include "sharing/bluetooth/widcomm_base.h"

#include <memory>
#include <string>

namespace orvane::shell {
class CProgress;
}

namespace orvane::sharing {

/// A connection to one device through the stack, that puts files over OBEX File Transfer.
class CWidcommSender final : public CWidcommBase {
public:
    /// Where the inquiry reports go; none while no picker runs.
    void SetTargetWindow(platform::WindowHandle window) { target_window_ = window.id; }

    /// What the last response reported; 0 when all went well.
    long GetResult() const { return result_; }

    void OnDeviceFound(CallbackWord word, const WidcommDevice& device, bool is_connected) override;
    void OnInquiryComplete(CallbackWord word, long, short) override;
    void OnFtpOpenResponse(CallbackWord word, long handle, long result) override;
    void OnFtpCloseResponse(CallbackWord word, long handle, long result) override;
    void OnFtpProgress(CallbackWord word, long handle, short transaction, long sent, long number,
                       long result) override;
    void OnFtpPutResponse(CallbackWord word, long handle, long result) override;

private:
    friend platform::ErrorCode WidcommSendFile(CWidcommSender* sender, std::u16string_view path,
                                               shell::CProgress* progress);
    friend void CloseWidcommSender(CWidcommSender* sender);

    platform::WindowHandle GetTargetWindow() const { return {target_window_}; }

    std::atomic<std::uint32_t> target_window_ = 0;
    std::atomic<long> bytes_sent_ = 0;
    std::atomic<long> result_ = 0;
};

/// Closes the connection and deletes the sender.
struct WidcommSenderCloser {
    void operator()(CWidcommSender* sender) const;
};
using WidcommSenderPtr = std::unique_ptr<CWidcommSender, WidcommSenderCloser>;

/// Lets the user pick a device and connects to it; null when that failed, after its message, or was
/// cancelled. The device's name goes into `device_name`.
WidcommSenderPtr OpenWidcommSender(platform::WindowHandle owner, std::u16string& device_name);

/// Puts one file, with its progress and a way to cancel when a progress object is given. `InvalidParameter`
/// without a sender, or when the put did not start; `Handled` when it failed or was cancelled. Failures are
/// told to the user.
platform::ErrorCode WidcommSendFile(CWidcommSender* sender, std::u16string_view path,
                                    shell::CProgress* progress);

void CloseWidcommSender(CWidcommSender* sender);

} // namespace orvane::sharing
