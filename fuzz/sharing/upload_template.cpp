#include "sharing/upload/upload_template.h"
#include "platform/net/session.h"
#include "platform/system/registry.h"
#include "platform/window/queue.h"
#include "tests/sharing/upload/test_sink.h"
#include "tests/support/platform/test_device.h"

using namespace orvane;

namespace {

/// A device on which nothing leaves the machine: every connection goes to a closed loopback port, no program
/// starts, and a template that waits for the user finds the program quitting.
void StartFuzzDevice()
{
    static const test::TestDevice device;
    static const bool prepared = [] {
        platform::RegistrySetString(platform::RegRoot::LocalMachine, platform::kRedirectsKey, u":",
                                    u"127.0.0.1:9");
        platform::PostQuitMessage();
        return true;
    }();
    (void)prepared;
}

} // namespace

// The first byte chooses the user's answers; the rest is the template.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartFuzzDevice();
    if (size == 0)
        return 0;
    test::TestUploadSink sink;
    sink.answer = (data[0] & 1) != 0 ? platform::IDYES : platform::IDNO;
    sink.stop_at_progress = data[0] >> 4;
    sink.pictures = {{u"\\My Documents\\a.jpg", test::MakePictureBytes(40000, data[0])}, {u"b", {}}};
    sharing::CUploadTemplate upload(sink, std::u16string(sharing::kTemplateValuesKey),
                                    {u"http://templates.example.com/t", u"0123456789abcdef"});
    upload.SetTemplateText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    upload.RunTemplate(u"Fuzz");
    return 0;
}
