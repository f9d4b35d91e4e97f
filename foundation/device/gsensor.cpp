#include "foundation/device/gsensor.h"

#include "foundation/files/path.h"
#include "foundation/io/byte_reader.h"
#include "foundation/settings/reg_key.h"
#include "foundation/text/debug_trace.h"
#include "platform/system/module.h"
#include "platform/system/services.h"
#include "platform/window/queue.h"

#include <atomic>

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr std::u16string_view kHtcKey = u"Software\\HTC\\HTCSensor\\GSensor";
constexpr std::uint32_t kHtcTiltSensor = 1;
constexpr std::uint32_t kHtcOrientationMask = 7;

constexpr int kSamsungSuccess = 0;
constexpr int kSamsungServiceMissing = 6;
constexpr std::u16string_view kSamsungServicePrefix = u"SSS";

using SamsungHandler = void(int orientation);

/// A sensor library while it delivers. Destroying it stops the sensor and unloads the library.
class Sensor {
public:
    Sensor(Module library, std::function<void()> stop) : library_(std::move(library)), stop_(std::move(stop))
    {
    }
    Sensor(const Sensor&) = delete;
    Sensor& operator=(const Sensor&) = delete;
    ~Sensor() { stop_(); }

private:
    Module library_;
    std::function<void()> stop_;
};

struct GSensorState {
    RegistryNotification htc_notification;

    /// That library's handler takes no context, and runs on a thread of the library's.
    std::atomic<WindowHandle> samsung_window;

    /// Last, because stopping it touches the others.
    std::unique_ptr<Sensor> sensor;
};

GSensorState state;

void PostOrientation(WindowHandle window, GSensorOrientation orientation)
{
    if (window)
        PostMessage(window, WM_GSENSOR_ORIENTATION, static_cast<WParam>(orientation));
}

void TraceReading(std::uint32_t reading)
{
    DebugTrace(u"Callback: 0x%X\n", reading);
}

void OnHtcSensorChange(WindowHandle window, const RegValue& value)
{
    ByteReader reader(value.data);
    const std::uint32_t reading = reader.U32();
    if (!reader.Ok())
        return;
    TraceReading(reading);
    const auto code = static_cast<GSensorOrientation>(reading & kHtcOrientationMask);
    PostOrientation(window, code <= GSENSOR_OTHER_SIDE ? code : GSENSOR_UNKNOWN);
}

std::unique_ptr<Sensor> StartHtcSensor(WindowHandle window)
{
    const auto library = LoadLibrary(u"HTCSensorSDK");
    if (!library)
        return nullptr;
    auto* open = library->GetProcAddress<void*(std::uint32_t)>("HTCSensorOpen");
    auto* close = library->GetProcAddress<void(void*)>("HTCSensorClose");
    void* handle = open && close ? open(kHtcTiltSensor) : nullptr;
    if (!handle)
        return nullptr;

    CRegKey key(kHtcKey);
    const bool is_extended = key.Open() && key.HasValue(u"EventChangedEx");
    state.htc_notification = RegistryNotifyCallback(
        RegRoot::LocalMachine, kHtcKey, is_extended ? u"EventChangedEx" : u"EventChanged",
        [window](const RegValue& value) { OnHtcSensorChange(window, value); }, kHtcOrientationMask);
    return std::make_unique<Sensor>(*library, [close, handle] {
        state.htc_notification.reset();
        close(handle);
    });
}

void OnSamsungOrientation(int orientation)
{
    constexpr GSensorOrientation kCodes[] = {GSENSOR_OTHER_SIDE,  GSENSOR_OTHER,   GSENSOR_ROTATED_90,
                                             GSENSOR_ROTATED_270, GSENSOR_UPRIGHT, GSENSOR_UPSIDE_DOWN};
    TraceReading(static_cast<std::uint32_t>(orientation));
    if (orientation >= 0 && orientation < std::ssize(kCodes))
        PostOrientation(state.samsung_window, kCodes[orientation]);
}

void DescribeSamsungService(CRegKey& key)
{
    key.SetDword(u"Flags", 2);
    key.SetDword(u"Context", 0);
    key.SetDword(u"Index", 0);
    key.SetDword(u"Keep", 0);
    key.SetDword(u"Order", 10);
    for (const auto* name : {u"DisplayName", u"Description"})
        key.SetString(name, u"SMI SDK Sensor Server");
    key.SetString(u"Prefix", kSamsungServicePrefix);
    key.SetString(u"Dll", JoinPath(kProgramFolder, u"SmiSensorServer_1.dll"));
}

bool StartSamsungService()
{
    CRegKey key(u"Services\\SmiSensor");
    if (key.Open(RegAccess::Write) && key.IsNew())
        DescribeSamsungService(key);
    const std::u16string path = key.GetString(u"Dll").value_or(u"");
    return !path.empty() && RegisterService(kSamsungServicePrefix, path) == ErrorCode::Success;
}

std::unique_ptr<Sensor> StartSamsungSensor(WindowHandle window)
{
    const auto library = LoadLibrary(u"SamsungMobilesdk_1");
    if (!library)
        return nullptr;
    auto* subscribe = library->GetProcAddress<int(SamsungHandler*)>("SmiOrientationRegisterOnChangeHandler");
    auto* unsubscribe = library->GetProcAddress<int()>("SmiOrientationUnregisterOnChangeHandler");
    if (!subscribe || !unsubscribe)
        return nullptr;

    state.samsung_window = window;
    int answer = subscribe(OnSamsungOrientation);
    if (answer == kSamsungServiceMissing && StartSamsungService())
        answer = subscribe(OnSamsungOrientation);
    if (answer != kSamsungSuccess)
        return nullptr;
    return std::make_unique<Sensor>(*library, [unsubscribe] {
        state.samsung_window = WindowHandle{};
        unsubscribe();
    });
}

} // namespace

bool StartGSensor(WindowHandle window)
{
    if (!state.sensor)
        state.sensor = StartHtcSensor(window);
    if (!state.sensor)
        state.sensor = StartSamsungSensor(window);
    return IsGSensorStarted();
}

void StopGSensor()
{
    state.sensor.reset();
}

bool IsGSensorStarted()
{
    return state.sensor != nullptr;
}

} // namespace orvane::foundation
