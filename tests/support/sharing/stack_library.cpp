/*
 * Installs test modules on the device, loads them and drives them through functions looked up by
 * name. Both classes get their module from `Load` and keep it in `module_`, through which all
 * their later calls go.
 */
#include "tests/support/sharing/stack_library.h"

#include "foundation/files/file_utils.h"
#include "platform/text/convert.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Handed to the stack as a function pointer, so that the module can ask for the size of a file on
// the device.
long long SizeOnDevice(const char* path)
{
    return static_cast<long long>(foundation::GetFileSizeByName(platform::FromUtf8(path)));
}

// Installing comes first, since the library is loaded by the name it was installed under. A failed
// load fails the test and gives an empty module.
platform::Module Load(TestDevice& device, std::string_view source, std::u16string_view file_name)
{
    device.InstallModule(source, file_name);
    auto module = platform::LoadLibrary(file_name);
    EXPECT_TRUE(module) << "no " << source;
    return module ? *module : platform::Module();
}

} // namespace

StackLibrary::StackLibrary(TestDevice& device, std::string_view source)
    : module_(Load(device, source, u"wbtapice.dll"))
{
    Call<void()>("StackReset");
    Call<void(long long (*)(const char*))>("StackSetFileSizer", SizeOnDevice);
}

// The signature written here has to match the exported function, because a lookup by name checks
// no types. The arrays go as bare pointers without a length: six bytes of address and three of
// class.
void StackLibrary::AddDevice(const StackDevice& device)
{
    Call<void(const unsigned char*, const unsigned char*, const char*, int)>(
        "StackAddDevice", device.address.data(), device.classes.data(), device.name,
        device.offers_file_transfer ? 1 : 0);
}

void StackLibrary::AddPause()
{
    Call<void()>("StackAddPause");
}

void StackLibrary::Resume()
{
    Call<void()>("StackResume");
}

void StackLibrary::SetFaults(int faults)
{
    Call<void(int)>("StackSetFaults", faults);
}

std::string StackLibrary::TakeLog()
{
    // The returned characters are copied into a string of the caller's own.
    return Call<const char*()>("StackTakeLog");
}

SendToLibrary::SendToLibrary(TestDevice& device) : module_(Load(device, "bt_send_to", u"BTCESendTo.dll")) {}

void SendToLibrary::Refuse(bool refuses)
{
    module_.GetProcAddress<void(int)>("SendToRefuse")(refuses ? 1 : 0);
}

std::string SendToLibrary::TakeLog()
{
    return module_.GetProcAddress<const char*()>("SendToTakeLog")();
}

} // namespace orvane::test
