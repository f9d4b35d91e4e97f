// A Bluetooth stack library of the Widcomm kind, for tests: its API class `CWBtAPI`, with a radio that the
// test scripts. What the program asks of it is logged, one call a line, for the test to read.
//
// The file that includes this names the API version first: `StackChar`, the character type of its texts,
// and `kStackVersion`. Version 3 answers `BtmDeviceIsReady` with a `WBtRc`; version 2 with a BOOL.
//
// Calls come in on the program's thread; callbacks go out on the stack's own threads, as a radio's would.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <sys/stat.h>

// The results carry their type in the decorated names, as they do on the device.
enum [[gnu::abi_tag("WBtRc")]] WBtRc{WBT_SUCCESS = 0, WBT_ERROR = 1, WBT_BUSY = 3};

enum FtpTransaction : int { FTP_TRANSACTION_PUT = 2 };

struct GUID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

using ReadyAnswer = std::conditional_t<kStackVersion == 3, WBtRc, int>;

using DeviceStatusCallback = void (*)(void*, long, long);
using DeviceFoundCallback = void (*)(void*, unsigned char*, unsigned char*, unsigned char*, int);
using InquiryCompleteCallback = void (*)(void*, long, short);
using FtpResponseCallback = void (*)(void*, long, long);
using FtpProgressCallback = void (*)(void*, long, short, const StackChar*, long, long, long);
using FtpTransactionCallback = void (*)(void*, long, FtpTransaction, const StackChar*, long, long, long);
using FtpPutResponseCallback = void (*)(void*, long, const StackChar*, long);

#pragma GCC visibility push(default)

// An object holds nothing but a number. Callbacks, faults, log and threads live in the one Stack,
// so all objects of this class share them.
class CWBtAPI {
public:
    CWBtAPI();
    ~CWBtAPI();

    WBtRc ConnectToServer(bool start, unsigned int seconds);
    ReadyAnswer BtmDeviceIsReady();

    WBtRc SetOnDeviceStatusCallback(DeviceStatusCallback callback, void* context);
    WBtRc SetOnDeviceFoundCallback(DeviceFoundCallback callback, void* context);
    WBtRc SetOnInquiryCompleteCallback(InquiryCompleteCallback callback, void* context);
    WBtRc SetOnFtpOpenResponseCallback(FtpResponseCallback callback, void* context);
    WBtRc SetOnFtpCloseResponseCallback(FtpResponseCallback callback, void* context);
    /// Only version 3 has this form.
    WBtRc SetOnFtpProgressCallback(FtpProgressCallback callback, void* context);
    WBtRc SetOnFtpProgressCallback(FtpTransactionCallback callback, void* context);
    WBtRc SetOnFtpPutResponseCallback(FtpPutResponseCallback callback, void* context);
    WBtRc SetOnFtpAbortResponseCallback(FtpResponseCallback callback, void* context);

    void ClearDeviceStatusCallback();
    void ClearDeviceFoundCallback();
    void ClearInquiryCompleteCallback();
    void ClearFtpOpenResponseCallback();
    void ClearFtpCloseResponseCallback();
    void ClearFtpProgressCallback();
    void ClearFtpPutResponseCallback();
    void ClearFtpAbortResponseCallback();

    WBtRc GapStartInquiry();
    WBtRc GapStopInquiry();
    WBtRc GapGetServiceState(unsigned char* address, GUID* service, const StackChar* name, long* state,
                             long* channel);

    WBtRc FtpOpenConnection(unsigned char* address, GUID service, const StackChar* name, long* handle);
    WBtRc FtpCloseConnection(long handle);
    WBtRc FtpPutFile(long handle, const StackChar* path);
    WBtRc FtpAbort(long handle);

private:
    // The object's only field, and what makes it 4 bytes long. The constructor numbers the objects
    // from 1.
    std::uint32_t serial_;
};

#pragma GCC visibility pop

// A virtual function or a second field would break this.
static_assert(sizeof(CWBtAPI) == 4, "the program gives the object 4 bytes");

namespace {

// What the test can make go wrong.
enum Fault : int {
    // Each fault is a bit of its own, so they can be added up: 0x180 gives kFailPut and kShortPut
    // together.
    kNotReady = 0x1,
    kRefuseServer = 0x2,
    kRefuseCallbacks = 0x4,
    kRefuseInquiry = 0x8,
    kRefuseOpen = 0x10, ///< The open response reports an error.
    kSilentOpen = 0x20, ///< No open response comes.
    kRefusePut = 0x40,  ///< `FtpPutFile` fails at once.
    kFailPut = 0x80,    ///< The put response reports an error.
    kShortPut = 0x100,  ///< The last progress report is a byte short.
    // A close response with 5 takes the place of the first progress report, and the put response
    // still follows.
    kDropDuringPut = 0x200,
    kHoldPut = 0x400, ///< The put waits for `StackResume`.
};

// The array sizes count: GapGetServiceState compares all 6 bytes of the address, and
// StackAddDevice copies 6 and 3 bytes.
struct Device {
    std::array<unsigned char, 6> address{};
    std::array<unsigned char, 3> classes{};
    std::array<unsigned char, 248> name{};
    bool offers_ftp = true;
    bool is_pause = false; ///< A step of the inquiry that waits for `StackResume`.
};

Device MakeDevice(std::array<unsigned char, 6> address, std::array<unsigned char, 3> classes,
                  const char* name, bool offers_ftp)
{
    Device device{.address = address, .classes = classes, .offers_ftp = offers_ftp};
    // Copies at most 247 bytes into an array that is all zeros, so a longer name is cut and still
    // ends in a zero.
    std::strncpy(reinterpret_cast<char*>(device.name.data()), name, device.name.size() - 1);
    return device;
}

// Some neighbours, for a look at the picker in the real program.
std::vector<Device> GetNeighbours()
{
    return {
        MakeDevice({0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x01}, {0x5A, 0x02, 0x0C}, "Anna's phone", true),
        MakeDevice({0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x02}, {0x00, 0x01, 0x0C}, "Office laptop", true),
        MakeDevice({0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x03}, {0x24, 0x04, 0x04}, "Headset", false),
        MakeDevice({0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x04}, {0x04, 0x06, 0x80}, "Photo printer in the hall",
                   true),
        MakeDevice({0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x05}, {0x02, 0x03, 0x00}, "Access point", true),
    };
}

// Each function has a context that is handed back as its first argument. The two progress forms
// share progress_context, so setting either one replaces the context of both.
struct Callbacks {
    DeviceStatusCallback device_status = nullptr;
    DeviceFoundCallback device_found = nullptr;
    InquiryCompleteCallback inquiry_complete = nullptr;
    FtpResponseCallback open_response = nullptr;
    FtpResponseCallback close_response = nullptr;
    FtpProgressCallback progress = nullptr;
    FtpTransactionCallback transaction_progress = nullptr;
    FtpPutResponseCallback put_response = nullptr;
    FtpResponseCallback abort_response = nullptr;
    void* device_status_context = nullptr;
    void* device_found_context = nullptr;
    void* inquiry_complete_context = nullptr;
    void* open_response_context = nullptr;
    void* close_response_context = nullptr;
    void* progress_context = nullptr;
    void* put_response_context = nullptr;
    void* abort_response_context = nullptr;
};

// All that the program's calls, the test's calls and the stack's threads share. Every field is
// read and written under `mutex`, and `changed` wakes the threads in WaitForResume.
struct Stack {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Device> inquiry = GetNeighbours();
    std::chrono::milliseconds pace{300};
    int faults = 0;
    long long (*size_of)(const char* path) = nullptr;
    bool resumed = false;
    bool stops_inquiry = false;
    bool aborts_put = false;
    bool closes = false; ///< Every thread is to end.
    // The log shows handles in decimal, so the first connection appears as 81. StackReset does not
    // set the count back.
    long next_handle = 0x51;
    std::uint32_t next_serial = 1;
    Callbacks callbacks;
    std::string log;
    // Holds the text that StackTakeLog last handed out, apart from `log`, which other threads may
    // lengthen at any time.
    std::string taken_log;
    std::vector<std::thread> threads;
};

Stack& GetStack()
{
    // Made on the first call, from whichever thread that comes; the language lets only one thread
    // build it.
    static Stack stack;
    return stack;
}

// Takes the mutex itself, and std::mutex cannot be locked twice by one thread, so the caller must
// not hold it. The same goes for Has, Raise, Stops, CallBack and RunOnStackThread.
void Log(const std::string& line)
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.log += line + '\n';
}

// Looks at the faults as they are now, so StackSetFaults also changes a put that is already
// running.
bool Has(Fault fault)
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    return (stack.faults & fault) != 0;
}

WBtRc Answer(Fault fault)
{
    return Has(fault) ? WBT_ERROR : WBT_SUCCESS;
}

// Takes units of 16 or 32 bits, as StackChar has them. A null text gives an empty string, and a
// surrogate without its partner is written as a three-byte sequence.
std::string ToUtf8(const StackChar* text)
{
    std::string utf8;
    for (; text && *text; ++text) {
        char32_t code = static_cast<char32_t>(*text);
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written below as F0 9F 98 80.
        // Reading text[1] stays inside the text, as at worst it is the closing zero.
        if (code >= 0xD800 && code < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char32_t>(*++text) - 0xDC00);
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits 3 go into the first byte, the lower six, 0x29,
            // into the second.
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | code >> 18);
            utf8 += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::string Describe(const unsigned char* address)
{
    // Six pairs of digits, five colons and the closing zero make exactly 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1], address[2],
                  address[3], address[4], address[5]);
    return text;
}

std::string Describe(const GUID& id)
{
    // The text takes 36 characters and a closing zero.
    char text[40];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", id.data1, id.data2,
                  id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5],
                  id.data4[6], id.data4[7]);
    return text;
}

/// Calls the program back with the callback as it is set now, outside the lock.
template <typename Callback, typename... Arguments>
void CallBack(Callback Callbacks::*callback, void* Callbacks::*context, Arguments... arguments)
{
    // Function and context are copied together under the lock, so they belong to each other. The
    // lock must be gone before the call, because the program may call the API from its callback,
    // and that locks the same mutex.
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    const Callback function = stack.callbacks.*callback;
    void* const word = stack.callbacks.*context;
    lock.unlock();
    if (function)
        function(word, arguments...);
}

// The thread stays in the list, even when its job is done, until JoinStackThreads joins it;
// destroying a std::thread that was not joined would end the process.
void RunOnStackThread(std::function<void()> job)
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.threads.emplace_back(std::move(job));
}

/// False when the wait was ended by that flag or by the closing of the stack.
bool WaitForResume(bool Stack::*stop)
{
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    stack.changed.wait(lock, [&] { return stack.resumed || stack.*stop || stack.closes; });
    // Using up the flag makes one StackResume end one wait. With two pauses in an inquiry, the
    // second needs a StackResume of its own.
    const bool resumed = std::exchange(stack.resumed, false);
    // A stop wins over a resume that came at the same time.
    return resumed && !(stack.*stop) && !stack.closes;
}

// The pace is copied first, so that the sleep does not hold the mutex and block the program's
// calls.
void Pause()
{
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    const auto pace = stack.pace;
    lock.unlock();
    std::this_thread::sleep_for(pace);
}

/// Between two pieces of a file.
void PauseBriefly()
{
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    // At the starting pace of 300 ms this is 30 ms; after StackReset it is 0.
    const auto pace = stack.pace / 10;
    lock.unlock();
    std::this_thread::sleep_for(pace);
}

bool Stops(bool Stack::*stop)
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    return stack.*stop || stack.closes;
}

// Also used with false, to clear a flag before a new job. The notification makes WaitForResume
// look at its conditions again, so a stop ends a wait at once.
void Raise(bool Stack::*flag, bool value)
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.*flag = value;
    stack.changed.notify_all();
}

void RunInquiry()
{
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    // Works on a copy, so devices and pauses that the test adds meanwhile count only for the next
    // inquiry.
    const std::vector<Device> steps = stack.inquiry;
    lock.unlock();
    // Copied once more because the callback takes pointers to bytes that are not const.
    for (Device device : steps) {
        // A pause step waits for the test. A device step sleeps first and then looks at the flag,
        // so a device whose turn was still being slept through when the stop came is not reported.
        if (device.is_pause ? !WaitForResume(&Stack::stops_inquiry) : (Pause(), Stops(&Stack::stops_inquiry)))
            break;
        if (!device.is_pause)
            CallBack(&Callbacks::device_found, &Callbacks::device_found_context, device.address.data(),
                     device.classes.data(), device.name.data(), 0);
    }
    // Comes after a stop as well, so every inquiry that started ends with this callback.
    CallBack(&Callbacks::inquiry_complete, &Callbacks::inquiry_complete_context, 0L, short{0});
}

// Uses the transaction form when both forms are set. The name was widened unit by unit and is
// narrowed the same way here, so surrogate pairs come through unchanged.
void ReportProgress(long handle, const std::u32string& name, long sent, long size)
{
    std::basic_string<StackChar> text(name.begin(), name.end());
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    const Callbacks callbacks = stack.callbacks;
    lock.unlock();
    if (callbacks.transaction_progress)
        callbacks.transaction_progress(callbacks.progress_context, handle, FTP_TRANSACTION_PUT, text.c_str(),
                                       sent, size, 0);
    else if (callbacks.progress)
        callbacks.progress(callbacks.progress_context, handle, FTP_TRANSACTION_PUT, text.c_str(), sent, size,
                           0);
}

// Plays one put from start to end on a stack thread. It ends with either an abort response or a
// put response, not both. Faults are looked up as the put goes along, while the size was settled
// by FtpPutFile.
void RunPut(long handle, std::basic_string<StackChar> path, long long size)
{
    constexpr long kPiece = 16384;
    const std::u32string name(path.begin(), path.end());
    // Since WaitForResume also gives false when the stack closes, a held put ends with an abort
    // response in that case too.
    if (Has(kHoldPut) && !WaitForResume(&Stack::aborts_put)) {
        CallBack(&Callbacks::abort_response, &Callbacks::abort_response_context, handle, 0L);
        return;
    }
    long sent = 0;
    // The body runs at least once, so an empty file still gets one report, 0 of 0.
    do {
        if (Stops(&Stack::aborts_put)) {
            CallBack(&Callbacks::abort_response, &Callbacks::abort_response_context, handle, 0L);
            return;
        }
        // A file of 40000 bytes is reported at 16384, 32768 and 40000.
        sent = static_cast<long>(std::min<long long>(size, sent + kPiece));
        if (Has(kDropDuringPut)) {
            CallBack(&Callbacks::close_response, &Callbacks::close_response_context, handle, 5L);
            // Leaves only the loop, so the put response below is still sent.
            break;
        }
        ReportProgress(handle, name, sent == size && Has(kShortPut) ? sent - 1 : sent,
                       static_cast<long>(size));
        PauseBriefly();
    } while (sent < size);
    CallBack(&Callbacks::put_response, &Callbacks::put_response_context, handle, path.c_str(),
             Has(kFailPut) ? 7L : 0L);
}

/// Without a test to ask, the size of a file of a self-contained device, as the program runs on for a look.
long long SizeInDevice(std::string path)
{
    // Without the variable, or when stat fails, the size is 0 and the put goes through as that of
    // an empty file.
    const char* const device = std::getenv("ORVANE_DEVICE");
    if (!device)
        return 0;
    std::replace(path.begin(), path.end(), '\\', '/');
    struct stat status {};
    // With the variable at /d, "\Temp\a.jpg" is looked up as /d/root/Temp/a.jpg. No slash is
    // added, so the path must begin with its own.
    return stat((std::string(device) + "/root" + path).c_str(), &status) == 0 ? status.st_size : 0;
}

/// Ends what still runs; a thread that waits for the test is told to stop.
void JoinStackThreads()
{
    // Must not run on a stack thread, as a thread cannot join itself; the program therefore must
    // not destroy the API object from a callback.
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    stack.closes = true;
    // The list is moved out so that the joins can run without the lock, which the threads
    // themselves need in order to finish.
    std::vector<std::thread> threads = std::move(stack.threads);
    stack.changed.notify_all();
    lock.unlock();
    for (std::thread& thread : threads)
        thread.join();
    lock.lock();
    // Lowered again only after the joins, so that the next object's threads do not stop at once.
    stack.closes = false;
}

// The member pointers name the slot and its context, which lets one function serve all the
// setters. A refused call is logged too and leaves the earlier callback in place.
template <typename Callback>
WBtRc SetCallback(const char* name, Callback Callbacks::*callback, Callback function,
                  void* Callbacks::*context, void* word)
{
    Log(name);
    if (Has(kRefuseCallbacks))
        return WBT_ERROR;
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.callbacks.*callback = function;
    stack.callbacks.*context = word;
    return WBT_SUCCESS;
}

template <typename Callback>
void ClearCallback(const char* name, Callback Callbacks::*callback)
{
    Log(name);
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    // The context stays, which does no harm, as the callers test only the function for null.
    stack.callbacks.*callback = nullptr;
}

} // namespace

CWBtAPI::CWBtAPI()
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    serial_ = stack.next_serial++;
    // Written straight into the log, because Log would lock the mutex that is held here.
    stack.log += "CWBtAPI\n";
}

CWBtAPI::~CWBtAPI()
{
    // Joining comes first, so no callback of the threads joined here is still running when the
    // destructor returns, and their lines stand before this one in the log.
    JoinStackThreads();
    Log("~CWBtAPI");
}

WBtRc CWBtAPI::ConnectToServer(bool start, unsigned int seconds)
{
    Log("ConnectToServer " + std::to_string(start) + " " + std::to_string(seconds));
    return Answer(kRefuseServer);
}

ReadyAnswer CWBtAPI::BtmDeviceIsReady()
{
    // Adds no line to the log, unlike the other calls.
    const bool is_ready = !Has(kNotReady);
    // The two versions count in opposite ways: ready is WBT_SUCCESS, which is 0, in version 3 and
    // 1 in version 2. Outside a template both branches must compile, which is why the second needs
    // its cast.
    if constexpr (kStackVersion == 3)
        return is_ready ? WBT_SUCCESS : WBT_ERROR;
    else
        return static_cast<ReadyAnswer>(is_ready);
}

WBtRc CWBtAPI::SetOnDeviceStatusCallback(DeviceStatusCallback callback, void* context)
{
    return SetCallback("SetOnDeviceStatusCallback", &Callbacks::device_status, callback,
                       &Callbacks::device_status_context, context);
}

WBtRc CWBtAPI::SetOnDeviceFoundCallback(DeviceFoundCallback callback, void* context)
{
    return SetCallback("SetOnDeviceFoundCallback", &Callbacks::device_found, callback,
                       &Callbacks::device_found_context, context);
}

WBtRc CWBtAPI::SetOnInquiryCompleteCallback(InquiryCompleteCallback callback, void* context)
{
    return SetCallback("SetOnInquiryCompleteCallback", &Callbacks::inquiry_complete, callback,
                       &Callbacks::inquiry_complete_context, context);
}

WBtRc CWBtAPI::SetOnFtpOpenResponseCallback(FtpResponseCallback callback, void* context)
{
    return SetCallback("SetOnFtpOpenResponseCallback", &Callbacks::open_response, callback,
                       &Callbacks::open_response_context, context);
}

WBtRc CWBtAPI::SetOnFtpCloseResponseCallback(FtpResponseCallback callback, void* context)
{
    return SetCallback("SetOnFtpCloseResponseCallback", &Callbacks::close_response, callback,
                       &Callbacks::close_response_context, context);
}

WBtRc CWBtAPI::SetOnFtpProgressCallback(FtpTransactionCallback callback, void* context)
{
    return SetCallback("SetOnFtpProgressCallback(FtpTransaction)", &Callbacks::transaction_progress, callback,
                       &Callbacks::progress_context, context);
}

WBtRc CWBtAPI::SetOnFtpPutResponseCallback(FtpPutResponseCallback callback, void* context)
{
    return SetCallback("SetOnFtpPutResponseCallback", &Callbacks::put_response, callback,
                       &Callbacks::put_response_context, context);
}

WBtRc CWBtAPI::SetOnFtpAbortResponseCallback(FtpResponseCallback callback, void* context)
{
    return SetCallback("SetOnFtpAbortResponseCallback", &Callbacks::abort_response, callback,
                       &Callbacks::abort_response_context, context);
}

void CWBtAPI::ClearDeviceStatusCallback()
{
    ClearCallback("ClearDeviceStatusCallback", &Callbacks::device_status);
}

void CWBtAPI::ClearDeviceFoundCallback()
{
    ClearCallback("ClearDeviceFoundCallback", &Callbacks::device_found);
}

void CWBtAPI::ClearInquiryCompleteCallback()
{
    ClearCallback("ClearInquiryCompleteCallback", &Callbacks::inquiry_complete);
}

void CWBtAPI::ClearFtpOpenResponseCallback()
{
    ClearCallback("ClearFtpOpenResponseCallback", &Callbacks::open_response);
}

void CWBtAPI::ClearFtpCloseResponseCallback()
{
    ClearCallback("ClearFtpCloseResponseCallback", &Callbacks::close_response);
}

void CWBtAPI::ClearFtpProgressCallback()
{
    ClearCallback("ClearFtpProgressCallback", &Callbacks::progress);
    // ClearCallback has locked and unlocked by now, so the mutex can be taken again. Both forms
    // go, whichever was set.
    const std::lock_guard lock(GetStack().mutex);
    GetStack().callbacks.transaction_progress = nullptr;
}

void CWBtAPI::ClearFtpPutResponseCallback()
{
    ClearCallback("ClearFtpPutResponseCallback", &Callbacks::put_response);
}

void CWBtAPI::ClearFtpAbortResponseCallback()
{
    ClearCallback("ClearFtpAbortResponseCallback", &Callbacks::abort_response);
}

WBtRc CWBtAPI::GapStartInquiry()
{
    Log("GapStartInquiry");
    // A refused inquiry starts no thread, so no completion callback follows.
    if (Has(kRefuseInquiry))
        return WBT_ERROR;
    // Must come before the thread starts; otherwise the stop of an earlier inquiry would end this
    // one at its first step.
    Raise(&Stack::stops_inquiry, false);
    RunOnStackThread(RunInquiry);
    return WBT_SUCCESS;
}

WBtRc CWBtAPI::GapStopInquiry()
{
    Log("GapStopInquiry");
    // Does not wait for the inquiry to end; its thread still sends the completion callback.
    Raise(&Stack::stops_inquiry, true);
    return WBT_SUCCESS;
}

WBtRc CWBtAPI::GapGetServiceState(unsigned char* address, GUID* service, const StackChar* name, long* state,
                                  long* channel)
{
    // The service and its name are only logged and have no part in the answer.
    Log("GapGetServiceState " + Describe(address) + " " + Describe(*service) + " '" + ToUtf8(name) + "'");
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    // Searches the list of the inquiry, whether or not one has run. A device without FTP gives
    // success with a state of 0; an unknown address gives an error and leaves both outputs
    // untouched.
    for (const Device& device : stack.inquiry) {
        if (!device.is_pause && std::memcmp(device.address.data(), address, device.address.size()) == 0) {
            *state = device.offers_ftp;
            *channel = 3;
            return WBT_SUCCESS;
        }
    }
    return WBT_ERROR;
}

WBtRc CWBtAPI::FtpOpenConnection(unsigned char* address, GUID service, const StackChar* name, long* handle)
{
    Log("FtpOpenConnection " + Describe(address) + " " + Describe(service) + " '" + ToUtf8(name) + "'");
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    *handle = stack.next_handle++;
    // Has and RunOnStackThread lock the mutex themselves.
    lock.unlock();
    if (!Has(kSilentOpen)) {
        // Settled now, not when the response goes out, so a later StackSetFaults does not change
        // it. The call itself succeeds either way, and only the response carries the 9.
        const long result = Has(kRefuseOpen) ? 9 : 0;
        RunOnStackThread([handle = *handle, result] {
            Pause();
            CallBack(&Callbacks::open_response, &Callbacks::open_response_context, handle, result);
        });
    }
    return WBT_SUCCESS;
}

WBtRc CWBtAPI::FtpCloseConnection(long handle)
{
    Log("FtpCloseConnection " + std::to_string(handle));
    // The handle is passed on unchecked, and the response comes without a pause.
    RunOnStackThread(
        [handle] { CallBack(&Callbacks::close_response, &Callbacks::close_response_context, handle, 0L); });
    return WBT_SUCCESS;
}

WBtRc CWBtAPI::FtpPutFile(long handle, const StackChar* path)
{
    Log("FtpPutFile " + std::to_string(handle) + " " + ToUtf8(path));
    // Fails before a thread starts, so neither progress nor a put response follows.
    if (Has(kRefusePut))
        return WBT_BUSY;
    Stack& stack = GetStack();
    std::unique_lock lock(stack.mutex);
    const auto size_of = stack.size_of;
    // The test's function runs without the lock, so it may itself call the Stack functions.
    lock.unlock();
    const long long size = size_of ? size_of(ToUtf8(path).c_str()) : SizeInDevice(ToUtf8(path));
    // Clears what an earlier FtpAbort left behind, or the new put would end at its first piece.
    Raise(&Stack::aborts_put, false);
    RunOnStackThread(
        [handle, copy = std::basic_string<StackChar>(path), size] { RunPut(handle, copy, size); });
    return WBT_SUCCESS;
}

WBtRc CWBtAPI::FtpAbort(long handle)
{
    Log("FtpAbort " + std::to_string(handle));
    // The flag belongs to the stack, not to a handle, so it stops whatever put is running. The
    // abort response comes from RunPut; with no put under way there is none.
    Raise(&Stack::aborts_put, true);
    return WBT_SUCCESS;
}

// The test's side.
#pragma GCC visibility push(default)
extern "C" {

/// No neighbours, no faults, no pauses, and an empty log.
void StackReset()
{
    // Callbacks, the file sizer, running threads and the counts of handles and objects stay as
    // they are.
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.inquiry.clear();
    stack.pace = std::chrono::milliseconds(0);
    stack.faults = 0;
    stack.resumed = false;
    stack.log.clear();
}

void StackAddDevice(const unsigned char* address, const unsigned char* classes, const char* name,
                    int offers_ftp)
{
    Device device = MakeDevice({}, {}, name, offers_ftp != 0);
    // Reads exactly 6 and 3 bytes, so the test must pass at least that many.
    std::memcpy(device.address.data(), address, device.address.size());
    std::memcpy(device.classes.data(), classes, device.classes.size());
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.inquiry.push_back(device);
}

/// The inquiry waits here for `StackResume`.
void StackAddPause()
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    stack.inquiry.push_back(Device{.is_pause = true});
}

void StackResume()
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    // Stays set when nothing is waiting yet, so the next wait then ends at once.
    stack.resumed = true;
    stack.changed.notify_all();
}

void StackSetFaults(int faults)
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    // Replaces the whole set rather than adding to it; 0 clears every fault.
    stack.faults = faults;
}

/// How the stack learns the size of a file that it is to put.
void StackSetFileSizer(long long (*size_of)(const char* path))
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    // Null brings back SizeInDevice.
    stack.size_of = size_of;
}

/// The calls since the last time, one a line; valid until the next call.
const char* StackTakeLog()
{
    Stack& stack = GetStack();
    const std::lock_guard lock(stack.mutex);
    // Leaves the log empty and overwrites the text handed out before, which is why the earlier
    // pointer is no longer valid.
    stack.taken_log = std::exchange(stack.log, {});
    return stack.taken_log.c_str();
}
}
#pragma GCC visibility pop
