/*
 * Drives the encryption plug-in through function pointers looked up in its library.
 * `CreateCryptModule` binds the library and asks for the password, and hands out a module only
 * when both have succeeded; the methods that work on files rely on this and call their pointers
 * unchecked. The password dialog is given `parameters_`, and `ProcessFile` passes the same record
 * on with each file. The command given at construction picks the encrypting or the decrypting
 * function.
 */
#include "shell/plugins/crypt_module.h"

#include "foundation/device/message_pump.h"
#include "foundation/files/file_utils.h"
#include "shell/engine/file_op_dialogs.h"
#include "shell/plugins/plugin_path.h"
#include "shell/string_ids.h"

namespace orvane::shell {
namespace {

constexpr std::u16string_view kPluginName = u"Cipherloom";
constexpr std::size_t kErrorTextCapacity = 128;

template <typename Function>
bool BindEntry(const platform::Module& library, const char* name, Function*& entry)
{
    entry = library.GetProcAddress<Function>(name);
    return entry != nullptr;
}

std::u16string UpToTerminator(const std::u16string& buffer)
{
    // Without a terminator `find` gives `npos`, and the whole buffer is kept.
    return buffer.substr(0, buffer.find(u'\0'));
}

} // namespace

bool HasCryptPlugin()
{
    return foundation::PathExists(FindPluginPath(kPluginName));
}

CCryptModule::~CCryptModule()
{
    // A context exists only once all entry points were found, so `destroy_` is set here.
    // `library_` is released after this body, so the code being called is still loaded.
    if (context_)
        destroy_(context_);
}

ErrorCode CCryptModule::Bind()
{
    auto library = platform::LoadLibrary(FindPluginPath(kPluginName));
    if (!library)
        return library.error();
    library_ = std::move(*library);
    // The chain stops at the first name that is missing. `context_` then stays null, which keeps
    // `AskForPassword` and the destructor from calling into the library.
    const bool is_whole = BindEntry(library_, "LoomGetPasswordDlg", get_password_) &&
                          BindEntry(library_, "LoomGetErrString", get_error_text_) &&
                          BindEntry(library_, "LoomSetEncryptionPath", set_encryption_path_) &&
                          BindEntry(library_, "LoomSetDecryptionPath", set_decryption_path_) &&
                          BindEntry(library_, "LoomEncryptFile", encrypt_file_) &&
                          BindEntry(library_, "LoomDecryptFile", decrypt_file_) &&
                          BindEntry(library_, "LoomCreate", create_) &&
                          BindEntry(library_, "LoomDestroy", destroy_);
    if (!is_whole)
        return ErrorCode::ProcNotFound;
    // A null context still counts as success here; `AskForPassword` then answers false for it.
    context_ = create_();
    return ErrorCode::Success;
}

bool CCryptModule::AskForPassword(platform::WindowHandle owner)
{
    return context_ && get_password_(&parameters_, IsEncrypting(), owner, 0);
}

std::optional<std::u16string> CCryptModule::GetTargetPath(std::u16string_view source)
{
    std::u16string path(source);
    // The plug-in rewrites the path in place. The zeros that pad the buffer end the source's path
    // and give a short one room to grow.
    path.resize(std::max(kLoomPathCapacity, source.size() + 1));
    if (!(IsEncrypting() ? set_encryption_path_ : set_decryption_path_)(context_, path.data(), command_))
        return std::nullopt;
    return UpToTerminator(path);
}

LoomResult CCryptModule::ProcessFile(const std::u16string& source, CProgress* progress)
{
    return (IsEncrypting() ? encrypt_file_ : decrypt_file_)(context_, source.c_str(), &parameters_, progress);
}

std::u16string CCryptModule::GetErrorText(LoomResult error)
{
    // The function reports nothing back; the zeros make the text come out empty if it writes none.
    std::u16string text(kErrorTextCapacity, u'\0');
    get_error_text_(error, text.data(), text.size());
    return UpToTerminator(text);
}

std::unique_ptr<CCryptModule> CreateCryptModule(platform::WindowHandle owner, FileOpCommand command,
                                                FileOpDialogs& dialogs)
{
    auto module = std::make_unique<CCryptModule>(command);
    if (const ErrorCode error = module->Bind(); error != ErrorCode::Success) {
        dialogs.ReportError({.string_id = IDS_ENCRYPTION_MISSING, .error = error});
        return nullptr;
    }
    if (!module->AskForPassword(owner))
        return nullptr;
    foundation::PumpPendingMessages();
    return module;
}

} // namespace orvane::shell
