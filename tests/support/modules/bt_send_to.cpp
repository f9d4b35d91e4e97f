// A vendor's Bluetooth send-to library, for tests: it takes the files and "sends" them by noting them. What
// the program asks of it is logged, one call a line.

#include <cstdint>
#include <string>
#include <vector>

// These type names become part of the mangled names of AddFile and Send, so renaming one that they
// use changes an exported symbol.
enum eFILETYPE : int {};
enum ePROFILE : int {};
enum eFUNCTION : int {};
struct tBT_BASIC_DEV_INFO;

namespace {

std::string log;
std::string taken_log;
bool refuses_send = false;

// Null gives an empty string. 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
std::string ToUtf8(const unsigned short* text)
{
    std::string utf8;
    for (; text && *text; ++text) {
        const unsigned code = *text;
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

} // namespace

#pragma GCC visibility push(default)

class CBtFileSender {
public:
    explicit CBtFileSender(unsigned int owner);
    virtual ~CBtFileSender();

    int AddFile(const unsigned short* path, int number, const unsigned short* text, eFILETYPE type,
                ePROFILE profile);
    int Send(tBT_BASIC_DEV_INFO* device);

private:
    std::vector<std::string> files_;
};

// Logs only whether there is an owner, as 1 or 0, because the handle's value may differ between
// runs.
CBtFileSender::CBtFileSender(unsigned int owner)
{
    log += "CBtFileSender " + std::to_string(owner != 0) + "\n";
}

CBtFileSender::~CBtFileSender()
{
    log += "~CBtFileSender\n";
}

int CBtFileSender::AddFile(const unsigned short* path, int number, const unsigned short* text, eFILETYPE type,
                           ePROFILE profile)
{
    // Of the text only its presence is logged, while the path is written out in full.
    log += "AddFile " + ToUtf8(path) + " " + std::to_string(number) + " " + (text ? "text" : "null") + " " +
           std::to_string(type) + " " + std::to_string(profile) + "\n";
    files_.push_back(ToUtf8(path));
    return 1;
}

// The call is logged even when it is then refused with 0. The files stay in the object, so a
// second Send reports the same count plus any added since.
int CBtFileSender::Send(tBT_BASIC_DEV_INFO* device)
{
    log += std::string("Send ") + (device ? "device" : "null") + " " + std::to_string(files_.size()) + "\n";
    return refuses_send ? 0 : 1;
}

extern "C" {

// Holds for every sender until it is called again with 0.
void SendToRefuse(int refuses)
{
    refuses_send = refuses != 0;
}

/// The calls since the last time, one a line; valid until the next call.
const char* SendToTakeLog()
{
    taken_log = log;
    log.clear();
    return taken_log.c_str();
}
}

#pragma GCC visibility pop

// A new field in the class counts towards this limit; a larger object would be constructed past
// the end of that storage.
static_assert(sizeof(CBtFileSender) <= 1028, "the program gives the object 1028 bytes");
