// The vendor's send-to library, "BTCESendTo": its class `CBtFileSender` takes a list of files and does the
// rest itself. We look its members up by their decorated names and run them on storage of our own.

#include "foundation/device/wait_cursor.h"
#include "platform/files/file_system.h"
#include "platform/system/module.h"
#include "sharing/bluetooth/bluetooth_stacks.h"
#include "sharing/bluetooth/library_text.h"
#include "shell/items/shell_module.h"

#include <new>
#include <string>

namespace orvane::sharing {
namespace {

constexpr std::u16string_view kLibraryName = u"BTCESendTo";

/// What the library's object needs; it lives for one call.
constexpr std::size_t kSenderObjectSize = 1028;

// `@` stands for the character type of the texts, `t` or `w`.
constexpr const char* kConstructor = "_ZN13CBtFileSenderC1Ej";
// In these names `C1` and `D1` mark the constructor and destructor of a complete object, so the
// storage must be ours before the one and after the other.
constexpr const char* kDestructor = "_ZN13CBtFileSenderD1Ev";
// `S1_` refers back to the first text's type, so replacing the single `@` sets both texts.
constexpr const char* kAddFile = "_ZN13CBtFileSender7AddFileEPK@iS1_9eFILETYPE8ePROFILE";
constexpr const char* kSend = "_ZN13CBtFileSender4SendEP18tBT_BASIC_DEV_INFO";
constexpr const char* kSendFunction = "_ZN13CBtFileSender4SendEP18tBT_BASIC_DEV_INFO9eFUNCTIONPK@i";

// What we pass without knowing more of it.
constexpr int kFileType = 0;
// Passed to the library as they are, together with the file type above.
constexpr int kProfile = 1;
constexpr int kAnyFunction = 0xFF;

// The calls for one character type. The first parameter is the object, which a member function
// receives as its hidden `this`.
template <typename Char>
struct TextMembers {
    int (*add_file)(void*, const Char* path, int, const Char* text, int type, int profile) = nullptr;
    int (*send_function)(void*, void* device, int function, const Char* text, int) = nullptr;
};

struct SenderMembers {
    void (*construct)(void*, unsigned int owner) = nullptr;
    void (*destruct)(void*) = nullptr;
    int (*send)(void*, void* device) = nullptr;
    TextMembers<unsigned short> utf16;
    TextMembers<wchar_t> wide;

    // One way to add a file and one way to send are enough. `AddFile` and `Send` fall back to the
    // wide call without testing it, so they may run only after this has returned true.
    bool IsComplete() const
    {
        const bool can_add = utf16.add_file || wide.add_file;
        const bool can_send = send || utf16.send_function || wide.send_function;
        return construct && destruct && can_add && can_send;
    }
};

// The name must contain an `@`, because the position found is used unchecked.
std::string Decorated(const char* name, char unit)
{
    std::string decorated = name;
    decorated[decorated.find('@')] = unit;
    return decorated;
}

// `unit` must be the code for `Char`, `t` for `unsigned short` and `w` for `wchar_t`; otherwise
// the library would read the texts with the wrong width.
template <typename Char>
TextMembers<Char> LookUpTextMembers(const platform::Module& module, char unit)
{
    TextMembers<Char> members;
    members.add_file = module.GetProcAddress<std::remove_pointer_t<decltype(members.add_file)>>(
        Decorated(kAddFile, unit).c_str());
    members.send_function = module.GetProcAddress<std::remove_pointer_t<decltype(members.send_function)>>(
        Decorated(kSendFunction, unit).c_str());
    return members;
}

// A member that the library does not export stays null here and is judged by `IsComplete`.
SenderMembers LookUpMembers(const platform::Module& module)
{
    SenderMembers members;
    members.construct = module.GetProcAddress<void(void*, unsigned int)>(kConstructor);
    members.destruct = module.GetProcAddress<void(void*)>(kDestructor);
    members.send = module.GetProcAddress<int(void*, void*)>(kSend);
    members.utf16 = LookUpTextMembers<unsigned short>(module, 't');
    members.wide = LookUpTextMembers<wchar_t>(module, 'w');
    return members;
}

bool AddFile(const SenderMembers& members, void* sender, const std::u16string& path)
{
    // Preferred because the path can go in without conversion.
    if (members.utf16.add_file)
        return members.utf16.add_file(sender, reinterpret_cast<const unsigned short*>(path.c_str()), 0,
                                      nullptr, kFileType, kProfile) != 0;
    const std::wstring wide = ToLibraryWide(path);
    return members.wide.add_file(sender, wide.c_str(), 0, nullptr, kFileType, kProfile) != 0;
}

int Send(const SenderMembers& members, void* sender)
{
    // The null device leaves the choice to the library's own dialog. The plain form comes first,
    // then the forms that also take a function and a text.
    if (members.send)
        return members.send(sender, nullptr);
    if (members.utf16.send_function)
        return members.utf16.send_function(sender, nullptr, kAnyFunction, nullptr, 0);
    return members.wide.send_function(sender, nullptr, kAnyFunction, nullptr, 0);
}

// Raw bytes for an object whose layout we do not know, hence the strictest ordinary alignment.
struct alignas(std::max_align_t) SenderObject {
    std::array<std::byte, kSenderObjectSize> storage;
};

} // namespace

bool SendFilesWithBtSendTo(platform::WindowHandle owner, shell::ItemSpan items)
{
    foundation::CWaitCursor cursor;
    // Must outlive the last call below, since the member pointers lead into the loaded library.
    const auto module = platform::LoadLibrary(kLibraryName);
    if (!module)
        return false;
    const SenderMembers members = LookUpMembers(*module);
    if (!members.IsComplete())
        return false;
    // Placed after the checks, so that an empty list answers whether the library can be bound
    // without building its object.
    if (items.empty())
        return true;

    const std::unique_ptr<SenderObject> object(new (std::nothrow) SenderObject{});
    if (!object)
        return false;
    void* const sender = object.get();
    // Builds the library's object in our storage. From here on the code must reach `destruct`,
    // because freeing `SenderObject` runs no destructor of the library.
    members.construct(sender, owner.id);
    int added = 0;
    for (const shell::CShellItem* item : items) {
        const std::u16string path = shell::GetItemText(*item, shell::ITEMCOL_FULLPATH);
        // Counts a file only when the library accepts it. Of three items with one missing from the
        // disk, at most two are added.
        if (!path.empty() && platform::GetFileAttributes(path, platform::NameMatch::Exact))
            added += AddFile(members, sender, path);
    }
    // The library's own windows come now.
    cursor.Hide();
    // With nothing added the library is not asked to send, and the result is false.
    const int result = added > 0 ? Send(members, sender) : 0;
    members.destruct(sender);
    return result != 0;
}

bool IsBtSendToAvailable()
{
    // The empty owner is never used, as the empty list returns before the constructor runs.
    return SendFilesWithBtSendTo({}, {});
}

} // namespace orvane::sharing
