/*
 * Opens a Widcomm connection for the shell. The one-argument `OpenWidcommSender` calls its
 * two-argument overload, which also supplies the device's name, and wraps both results in a
 * `CWidcommConnection`. That object owns the sender and passes it to `WidcommSendFile` for each
 * file; a null sender comes back as null.
 */
#include "sharing/bluetooth/bluetooth_stacks.h"

#include "sharing/bluetooth/widcomm_sender.h"

namespace orvane::sharing {
namespace {

class CWidcommConnection final : public shell::IWidcommSender {
public:
    CWidcommConnection(WidcommSenderPtr sender, std::u16string device_name)
        : sender_(std::move(sender)), device_name_(std::move(device_name))
    {
    }

    std::u16string GetDeviceName() const override { return device_name_; }

    platform::ErrorCode SendFile(std::u16string_view path, shell::CProgress* progress) override
    {
        return WidcommSendFile(sender_.get(), path, progress);
    }

private:
    WidcommSenderPtr sender_;
    std::u16string device_name_;
};

} // namespace

std::unique_ptr<shell::IWidcommSender> OpenWidcommSender(platform::WindowHandle owner)
{
    std::u16string device_name;
    WidcommSenderPtr sender = OpenWidcommSender(owner, device_name);
    if (!sender)
        return nullptr;
    return std::make_unique<CWidcommConnection>(std::move(sender), std::move(device_name));
}

} // namespace orvane::sharing
