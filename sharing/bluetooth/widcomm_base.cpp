#include "sharing/bluetooth/widcomm_base.h"

#include "sharing/bluetooth/library_text.h"

#include <bit>
#include <new>
#include <optional>
#include <string>

namespace orvane::sharing {
namespace {

constexpr unsigned int kServerTimeoutV3 = 10;
constexpr unsigned int kServerTimeoutV2 = 60;

constexpr WidcommCallback kCallbacksInSlotOrder[] = {
    WidcommCallback::DeviceStatus,    WidcommCallback::DeviceFound,      WidcommCallback::InquiryComplete,
    WidcommCallback::FtpOpenResponse, WidcommCallback::FtpCloseResponse, WidcommCallback::FtpProgress,
    WidcommCallback::FtpPutResponse,  WidcommCallback::FtpAbortResponse,
};

/// While the request goes out.
constexpr long kPendingConnection = -1;

bool Succeeded(WBtRc result)
{
    return result == 0;
}

/// Calls the member in the form that the library has, 16-bit texts first. Nothing when it has neither.
template <typename Pick, typename Invoke>
std::optional<WBtRc> CallWithText(std::u16string_view text, Pick pick, Invoke invoke)
{
    const WidcommEntryPoints& api = GetWidcommApi();
    if (const auto member = pick(api.utf16)) {
        const std::u16string copy(text);
        return invoke(member, reinterpret_cast<const unsigned short*>(copy.c_str()));
    }
    if (const auto member = pick(api.wide)) {
        const std::wstring copy = ToLibraryWide(text);
        return invoke(member, copy.c_str());
    }
    return std::nullopt;
}

CWidcommBase& Target(void* context)
{
    return *static_cast<CWidcommBase*>(context);
}

void ForwardDeviceStatus(void* context, long first, long second)
{
    CWidcommBase& target = Target(context);
    target.OnDeviceStatus(target.GetWord(WidcommCallback::DeviceStatus), first, second);
}

void ForwardDeviceFound(void* context, unsigned char* address, unsigned char* classes, unsigned char* name,
                        int connected)
{
    CWidcommBase& target = Target(context);
    target.OnDeviceFound(target.GetWord(WidcommCallback::DeviceFound),
                         WidcommDevice::FromReport(address, classes, name), connected != 0);
}

void ForwardInquiryComplete(void* context, long first, short second)
{
    CWidcommBase& target = Target(context);
    target.OnInquiryComplete(target.GetWord(WidcommCallback::InquiryComplete), first, second);
}

void ForwardFtpOpenResponse(void* context, long handle, long result)
{
    CWidcommBase& target = Target(context);
    target.OnFtpOpenResponse(target.GetWord(WidcommCallback::FtpOpenResponse), handle, result);
}

void ForwardFtpCloseResponse(void* context, long handle, long result)
{
    CWidcommBase& target = Target(context);
    target.OnFtpCloseResponse(target.GetWord(WidcommCallback::FtpCloseResponse), handle, result);
}

void ForwardFtpAbortResponse(void* context, long first, long second)
{
    CWidcommBase& target = Target(context);
    target.OnFtpAbortResponse(target.GetWord(WidcommCallback::FtpAbortResponse), first, second);
}

template <typename Char, typename Transaction>
void ForwardFtpProgress(void* context, long handle, Transaction transaction, const Char* /*name*/, long sent,
                        long number, long result)
{
    CWidcommBase& target = Target(context);
    target.OnFtpProgress(target.GetWord(WidcommCallback::FtpProgress), handle,
                         static_cast<short>(transaction), sent, number, result);
}

template <typename Char>
void ForwardFtpPutResponse(void* context, long handle, const Char* /*name*/, long result)
{
    CWidcommBase& target = Target(context);
    target.OnFtpPutResponse(target.GetWord(WidcommCallback::FtpPutResponse), handle, result);
}

} // namespace

CWidcommBase::CWidcommBase() = default;

CWidcommBase::~CWidcommBase()
{
    ReleaseApi();
}

bool CWidcommBase::Connect()
{
    ReleaseApi();
    const WidcommEntryPoints& api = GetWidcommApi();
    if (!api.construct)
        return false;
    api_object_.reset(new (std::nothrow) ApiObject{});
    if (!api_object_)
        return false;
    api.construct(Api());
    const bool is_ready = api.version == 3
                              ? Succeeded(api.connect_to_server(Api(), true, kServerTimeoutV3)) &&
                                    Succeeded(api.device_is_ready(Api()))
                              : Succeeded(api.connect_to_server(Api(), true, kServerTimeoutV2)) &&
                                    api.device_is_ready_bool(Api()) != 0;
    if (!is_ready)
        ReleaseApi();
    return is_ready;
}

void CWidcommBase::ReleaseApi()
{
    if (!api_object_)
        return;
    ClearCallbacks(kEveryWidcommCallback);
    GetWidcommApi().destruct(Api());
    api_object_.reset();
}

std::size_t CWidcommBase::IndexOf(WidcommCallback callback)
{
    const auto bit = static_cast<std::uint32_t>(callback);
    // The bits of the last two callbacks leave gaps for those that we never register.
    switch (callback) {
    case WidcommCallback::FtpPutResponse:
        return 6;
    case WidcommCallback::FtpAbortResponse:
        return 7;
    default:
        return static_cast<std::size_t>(std::countr_zero(bit));
    }
}

CallbackWord CWidcommBase::GetWord(WidcommCallback callback) const
{
    return words_[IndexOf(callback)];
}

std::atomic<CallbackWord>& CWidcommBase::WordOf(WidcommCallback callback)
{
    return words_[IndexOf(callback)];
}

bool CWidcommBase::RegisterCallbacks(WidcommCallbacks& callbacks, CallbackWord word)
{
    const WidcommCallbacks asked = callbacks;
    for (const WidcommCallback callback : kCallbacksInSlotOrder) {
        if (!asked.Has(callback))
            continue;
        WordOf(callback) = word;
        if (!RegisterCallback(callback, word)) {
            WordOf(callback) = 0;
            callbacks.Clear(callback);
        }
    }
    return callbacks == asked;
}

bool CWidcommBase::RegisterCallback(WidcommCallback callback, CallbackWord /*word*/)
{
    const WidcommEntryPoints& api = GetWidcommApi();
    if (!api_object_)
        return false;
    switch (callback) {
    case WidcommCallback::DeviceStatus:
        return Succeeded(api.set_device_status(Api(), ForwardDeviceStatus, this));
    case WidcommCallback::DeviceFound:
        return Succeeded(api.set_device_found(Api(), ForwardDeviceFound, this));
    case WidcommCallback::InquiryComplete:
        return Succeeded(api.set_inquiry_complete(Api(), ForwardInquiryComplete, this));
    case WidcommCallback::FtpOpenResponse:
        return Succeeded(api.set_open_response(Api(), ForwardFtpOpenResponse, this));
    case WidcommCallback::FtpCloseResponse:
        return Succeeded(api.set_close_response(Api(), ForwardFtpCloseResponse, this));
    case WidcommCallback::FtpProgress:
        return RegisterProgress();
    case WidcommCallback::FtpPutResponse: {
        const auto result = CallWithText(
            u"", [](const auto& calls) { return calls.set_put_response; },
            [this](auto member, auto text) {
                using Char = std::remove_cvref_t<decltype(*text)>;
                return member(Api(), ForwardFtpPutResponse<Char>, this);
            });
        return result && Succeeded(*result);
    }
    case WidcommCallback::FtpAbortResponse:
        return Succeeded(api.set_abort_response(Api(), ForwardFtpAbortResponse, this));
    }
    return false;
}

bool CWidcommBase::RegisterProgress()
{
    // With both forms, the stack gets both; with one, that one.
    const auto by_number = CallWithText(
        u"", [](const auto& calls) { return calls.set_progress; },
        [this](auto member, auto text) {
            using Char = std::remove_cvref_t<decltype(*text)>;
            return member(Api(), ForwardFtpProgress<Char, short>, this);
        });
    if (by_number && !Succeeded(*by_number))
        return false;
    const auto by_transaction = CallWithText(
        u"", [](const auto& calls) { return calls.set_transaction_progress; },
        [this](auto member, auto text) {
            using Char = std::remove_cvref_t<decltype(*text)>;
            return member(Api(), ForwardFtpProgress<Char, FtpTransaction>, this);
        });
    return !by_transaction || Succeeded(*by_transaction);
}

void CWidcommBase::ClearCallbacks(WidcommCallbacks callbacks)
{
    for (const WidcommCallback callback : kCallbacksInSlotOrder) {
        if (callbacks.Has(callback)) {
            ClearCallback(callback);
            WordOf(callback) = 0;
        }
    }
}

void CWidcommBase::ClearCallback(WidcommCallback callback)
{
    const WidcommEntryPoints& api = GetWidcommApi();
    if (!api_object_)
        return;
    const auto clear = [&]() -> void (*)(void*) {
        switch (callback) {
        case WidcommCallback::DeviceStatus:
            return api.clear_device_status;
        case WidcommCallback::DeviceFound:
            return api.clear_device_found;
        case WidcommCallback::InquiryComplete:
            return api.clear_inquiry_complete;
        case WidcommCallback::FtpOpenResponse:
            return api.clear_open_response;
        case WidcommCallback::FtpCloseResponse:
            return api.clear_close_response;
        case WidcommCallback::FtpProgress:
            return api.clear_progress;
        case WidcommCallback::FtpPutResponse:
            return api.clear_put_response;
        case WidcommCallback::FtpAbortResponse:
            return api.clear_abort_response;
        }
        return nullptr;
    }();
    if (clear)
        clear(Api());
}

bool CWidcommBase::StartInquiry()
{
    event_.Reset();
    return api_object_ && Succeeded(GetWidcommApi().start_inquiry(Api()));
}

bool CWidcommBase::StopInquiry()
{
    return api_object_ && Succeeded(GetWidcommApi().stop_inquiry(Api()));
}

bool CWidcommBase::SupportsFileTransfer(const WidcommDevice& device)
{
    if (GetWidcommApi().version == 2)
        return true;
    if (!api_object_)
        return false;
    std::array<unsigned char, 6> address = device.address;
    long state = 0;
    long other = 0;
    const auto result = CallWithText(
        u"", [](const auto& calls) { return calls.get_service_state; },
        [&](auto member, auto name) {
            return member(Api(), address.data(), &kObexFileTransfer, name, &state, &other);
        });
    return result && Succeeded(*result) && state != 0;
}

bool CWidcommBase::OpenFtpConnection(const WidcommDevice& device)
{
    if (!api_object_)
        return false;
    std::array<unsigned char, 6> address = device.address;
    long handle = 0;
    connection_ = kPendingConnection;
    const auto result = CallWithText(
        u"", [](const auto& calls) { return calls.open_connection; },
        [&](auto member, auto name) {
            return member(Api(), address.data(), kObexFileTransfer, name, &handle);
        });
    // A refusal may have come back already, and cleared the handle.
    long pending = kPendingConnection;
    connection_.compare_exchange_strong(pending, result && Succeeded(*result) ? handle : 0);
    return result && Succeeded(*result);
}

bool CWidcommBase::CloseFtpConnection()
{
    event_.Reset();
    const long connection = connection_.exchange(0);
    return api_object_ && connection != 0 && Succeeded(GetWidcommApi().close_connection(Api(), connection));
}

bool CWidcommBase::PutFile(std::u16string_view path)
{
    event_.Reset();
    if (!api_object_)
        return false;
    const auto result = CallWithText(
        path, [](const auto& calls) { return calls.put_file; },
        [&](auto member, auto text) { return member(Api(), connection_.load(), text); });
    return result && Succeeded(*result);
}

bool CWidcommBase::AbortFtp()
{
    return api_object_ && Succeeded(GetWidcommApi().abort(Api(), connection_.load()));
}

} // namespace orvane::sharing
