/*
 * Binds the members of the Widcomm library's class by their decorated names and keeps one shared
 * table of function pointers. `BindWidcommApi` loads the library, lets `LookUpMembers` fill a
 * table and stores it only if `HasEveryMember` accepts it; while that binding lasts, further calls
 * just raise a count. A successful bind needs its own `UnbindWidcommApi`, and the last one clears
 * the table and lets the library go. `GetWidcommApi` gives access to the table, whose pointers may
 * be called only while a bind is held.
 */
#include "sharing/bluetooth/widcomm_api.h"

#include "platform/system/module.h"
#include "sharing/bluetooth/bluetooth_stacks.h"

#include <algorithm>
#include <string>

namespace orvane::sharing {
namespace {

constexpr std::u16string_view kLibraryName = u"wbtapice.dll";

// The decorated names of the members. The library's result type is tagged "WBtRc" so that, as on the device,
// a member's name tells what it answers: that is how the two versions of `BtmDeviceIsReady` differ. In a
// name with `@`, that character stands for the character type of its texts.
constexpr const char* kConstructor = "_ZN7CWBtAPIC1Ev";
constexpr const char* kDestructor = "_ZN7CWBtAPID1Ev";
constexpr const char* kConnectToServer = "_ZN7CWBtAPI15ConnectToServerB5WBtRcEbj";
// This name and the next differ only in the result tag. `LookUpMembers` tells the library's
// version from which of them is exported.
constexpr const char* kDeviceIsReady = "_ZN7CWBtAPI16BtmDeviceIsReadyB5WBtRcEv";
constexpr const char* kDeviceIsReadyBool = "_ZN7CWBtAPI16BtmDeviceIsReadyEv";
constexpr const char* kSetDeviceStatus = "_ZN7CWBtAPI25SetOnDeviceStatusCallbackB5WBtRcEPFvPvllES0_";
constexpr const char* kSetDeviceFound = "_ZN7CWBtAPI24SetOnDeviceFoundCallbackB5WBtRcEPFvPvPhS1_S1_iES0_";
constexpr const char* kSetInquiryComplete = "_ZN7CWBtAPI28SetOnInquiryCompleteCallbackB5WBtRcEPFvPvlsES0_";
constexpr const char* kSetOpenResponse = "_ZN7CWBtAPI28SetOnFtpOpenResponseCallbackB5WBtRcEPFvPvllES0_";
constexpr const char* kSetCloseResponse = "_ZN7CWBtAPI29SetOnFtpCloseResponseCallbackB5WBtRcEPFvPvllES0_";
constexpr const char* kSetAbortResponse = "_ZN7CWBtAPI29SetOnFtpAbortResponseCallbackB5WBtRcEPFvPvllES0_";
// The callback's third parameter is a `short` here and an `FtpTransaction` in the next name. A
// library needs to export only one of the two.
constexpr const char* kSetProgress = "_ZN7CWBtAPI24SetOnFtpProgressCallbackB5WBtRcEPFvPvlsPK@lllES0_";
constexpr const char* kSetTransactionProgress =
    "_ZN7CWBtAPI24SetOnFtpProgressCallbackB5WBtRcEPFvPvl14FtpTransactionPK@lllES0_";
constexpr const char* kSetPutResponse = "_ZN7CWBtAPI27SetOnFtpPutResponseCallbackB5WBtRcEPFvPvlPK@lES0_";
constexpr const char* kClearDeviceStatus = "_ZN7CWBtAPI25ClearDeviceStatusCallbackEv";
constexpr const char* kClearDeviceFound = "_ZN7CWBtAPI24ClearDeviceFoundCallbackEv";
constexpr const char* kClearInquiryComplete = "_ZN7CWBtAPI28ClearInquiryCompleteCallbackEv";
constexpr const char* kClearOpenResponse = "_ZN7CWBtAPI28ClearFtpOpenResponseCallbackEv";
constexpr const char* kClearCloseResponse = "_ZN7CWBtAPI29ClearFtpCloseResponseCallbackEv";
constexpr const char* kClearProgress = "_ZN7CWBtAPI24ClearFtpProgressCallbackEv";
constexpr const char* kClearPutResponse = "_ZN7CWBtAPI27ClearFtpPutResponseCallbackEv";
constexpr const char* kClearAbortResponse = "_ZN7CWBtAPI29ClearFtpAbortResponseCallbackEv";
constexpr const char* kStartInquiry = "_ZN7CWBtAPI15GapStartInquiryB5WBtRcEv";
constexpr const char* kStopInquiry = "_ZN7CWBtAPI14GapStopInquiryB5WBtRcEv";
constexpr const char* kGetServiceState = "_ZN7CWBtAPI18GapGetServiceStateB5WBtRcEPhP4GUIDPK@PlS5_";
constexpr const char* kOpenConnection = "_ZN7CWBtAPI17FtpOpenConnectionB5WBtRcEPh4GUIDPK@Pl";
constexpr const char* kCloseConnection = "_ZN7CWBtAPI18FtpCloseConnectionB5WBtRcEl";
constexpr const char* kPutFile = "_ZN7CWBtAPI10FtpPutFileB5WBtRcElPK@";
constexpr const char* kAbort = "_ZN7CWBtAPI8FtpAbortB5WBtRcEl";

// `users` counts the successful binds not yet undone. The pointers in `api` lead into `module`, so
// the two are set and cleared together.
struct Binding {
    platform::Module module;
    std::atomic<int> users = 0;
    WidcommEntryPoints api;
};

// Created on first use; bind, unbind and lookup share this one instance.
Binding& GetBinding()
{
    static Binding binding;
    return binding;
}

// The signature is deduced from the field that receives the pointer, so it is declared only in the
// table. Name and field must therefore belong to the same member, which the compiler cannot check.
template <typename Function>
void Find(const platform::Module& module, const char* name, Function*& entry)
{
    entry = module.GetProcAddress<Function>(name);
}

/// Both decorations of a member with a text; `member` picks it from either set.
template <typename Member>
void FindText(const platform::Module& module, const char* name, WidcommEntryPoints& api, Member member)
{
    // The name must contain an `@`. Its place is the same in both decorations, so one string is
    // changed in between the two lookups.
    std::string decorated = name;
    const std::size_t unit = decorated.find('@');
    decorated[unit] = 't';
    // `member` is generic because the two sets have different types.
    Find(module, decorated.c_str(), member(api.utf16));
    decorated[unit] = 'w';
    Find(module, decorated.c_str(), member(api.wide));
}

// Asks for a full set in one character type: a library with `open_connection` only for UTF-16 and
// `put_file` only for wide text does not pass. The progress callbacks are left to
// `HasEveryMember`, as they come in two forms.
template <typename Calls>
bool HasEveryText(const Calls& calls)
{
    return calls.set_put_response && calls.get_service_state && calls.open_connection && calls.put_file;
}

// Decides whether the table is fit for use. One full text set, a progress setter of either form in
// either character type, a known version and the members listed below are required; a single null
// among them rejects the library.
bool HasEveryMember(const WidcommEntryPoints& api)
{
    const bool has_texts = (HasEveryText(api.utf16) || HasEveryText(api.wide)) &&
                           (api.utf16.set_progress || api.wide.set_progress ||
                            api.utf16.set_transaction_progress || api.wide.set_transaction_progress);
    // The functions have different types, so they are turned into plain pointers that one test can
    // cover.
    const void* const members[] = {
        reinterpret_cast<void*>(api.construct),
        reinterpret_cast<void*>(api.destruct),
        reinterpret_cast<void*>(api.connect_to_server),
        reinterpret_cast<void*>(api.set_device_status),
        reinterpret_cast<void*>(api.set_device_found),
        reinterpret_cast<void*>(api.set_inquiry_complete),
        reinterpret_cast<void*>(api.set_open_response),
        reinterpret_cast<void*>(api.set_close_response),
        reinterpret_cast<void*>(api.set_abort_response),
        reinterpret_cast<void*>(api.clear_device_status),
        reinterpret_cast<void*>(api.clear_device_found),
        reinterpret_cast<void*>(api.clear_inquiry_complete),
        reinterpret_cast<void*>(api.clear_open_response),
        reinterpret_cast<void*>(api.clear_close_response),
        reinterpret_cast<void*>(api.clear_progress),
        reinterpret_cast<void*>(api.clear_put_response),
        reinterpret_cast<void*>(api.clear_abort_response),
        reinterpret_cast<void*>(api.start_inquiry),
        reinterpret_cast<void*>(api.stop_inquiry),
        reinterpret_cast<void*>(api.close_connection),
        reinterpret_cast<void*>(api.abort),
    };
    // Version 0 means that neither form of the readiness call was found.
    return has_texts && api.version != 0 &&
           std::ranges::all_of(members, [](const void* member) { return member; });
}

// Fills the table without judging it: names that are not exported leave null entries, which
// `HasEveryMember` looks at afterwards.
WidcommEntryPoints LookUpMembers(const platform::Module& module)
{
    WidcommEntryPoints api;
    Find(module, kConstructor, api.construct);
    Find(module, kDestructor, api.destruct);
    Find(module, kConnectToServer, api.connect_to_server);
    Find(module, kDeviceIsReady, api.device_is_ready);
    Find(module, kDeviceIsReadyBool, api.device_is_ready_bool);
    // The tagged form means version 3 and takes precedence if both are there; the untagged form
    // alone means 2.
    api.version = api.device_is_ready ? 3 : api.device_is_ready_bool ? 2 : 0;
    Find(module, kSetDeviceStatus, api.set_device_status);
    Find(module, kSetDeviceFound, api.set_device_found);
    Find(module, kSetInquiryComplete, api.set_inquiry_complete);
    Find(module, kSetOpenResponse, api.set_open_response);
    Find(module, kSetCloseResponse, api.set_close_response);
    Find(module, kSetAbortResponse, api.set_abort_response);
    Find(module, kClearDeviceStatus, api.clear_device_status);
    Find(module, kClearDeviceFound, api.clear_device_found);
    Find(module, kClearInquiryComplete, api.clear_inquiry_complete);
    Find(module, kClearOpenResponse, api.clear_open_response);
    Find(module, kClearCloseResponse, api.clear_close_response);
    Find(module, kClearProgress, api.clear_progress);
    Find(module, kClearPutResponse, api.clear_put_response);
    Find(module, kClearAbortResponse, api.clear_abort_response);
    Find(module, kStartInquiry, api.start_inquiry);
    Find(module, kStopInquiry, api.stop_inquiry);
    Find(module, kCloseConnection, api.close_connection);
    Find(module, kAbort, api.abort);
    // The accessors return references, so that the lookup writes into the table itself and not
    // into a copy of the field.
    FindText(
        module, kSetProgress, api, [](auto& calls) -> auto& { return calls.set_progress; });
    FindText(
        module, kSetTransactionProgress, api,
        [](auto& calls) -> auto& { return calls.set_transaction_progress; });
    FindText(
        module, kSetPutResponse, api, [](auto& calls) -> auto& { return calls.set_put_response; });
    FindText(
        module, kGetServiceState, api, [](auto& calls) -> auto& { return calls.get_service_state; });
    FindText(
        module, kOpenConnection, api, [](auto& calls) -> auto& { return calls.open_connection; });
    FindText(
        module, kPutFile, api, [](auto& calls) -> auto& { return calls.put_file; });
    return api;
}

} // namespace

// After true the caller owes one `UnbindWidcommApi`. After false nothing was counted or stored, so
// there is nothing to undo.
bool BindWidcommApi()
{
    Binding& binding = GetBinding();
    // Already bound: the library is neither loaded nor searched again.
    if (binding.module) {
        ++binding.users;
        return true;
    }
    auto module = platform::LoadLibrary(kLibraryName);
    if (!module)
        return false;
    // Looked up into a local table first, so a library that lacks a member never reaches the
    // shared one.
    const WidcommEntryPoints api = LookUpMembers(*module);
    if (!HasEveryMember(api))
        return false;
    // The pointers found above stay good, since the move passes on the loaded library and does not
    // load it anew.
    binding.module = std::move(*module);
    binding.api = api;
    ++binding.users;
    return true;
}

void UnbindWidcommApi()
{
    Binding& binding = GetBinding();
    // With nothing bound, a stray call resets the count to 0 and does not let it go negative,
    // which would upset later binds.
    if (!binding.module) {
        binding.users = 0;
        return;
    }
    // After two binds the first unbind leaves a count of 1 and changes nothing else; the second
    // reaches 0 and releases the library.
    if (--binding.users == 0) {
        // The table is emptied first, so it never holds pointers into a library that is gone.
        binding.api = {};
        binding.module = {};
    }
}

// The reference itself stays valid, but its entries are cleared by the last unbind. Even while
// bound, one of the text sets may hold nulls, because only one has to be full.
const WidcommEntryPoints& GetWidcommApi()
{
    return GetBinding().api;
}

bool IsWidcommAvailable()
{
    // If a sender already holds the binding, this only raises the count and lowers it again;
    // otherwise the library is loaded, searched and released.
    const bool binds = BindWidcommApi();
    if (binds)
        UnbindWidcommApi();
    return binds;
}

} // namespace orvane::sharing
