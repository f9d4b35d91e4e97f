#pragma once

#include "platform/system/module.h"
#include "shell/plugins/plugin_api.h"

namespace orvane::shell {

bool HasCryptPlugin();

/// The encryption plug-in, bound for one run of `FILEOP_ENCRYPT` or `FILEOP_DECRYPT`.
class CCryptModule {
public:
    explicit CCryptModule(FileOpCommand command) : command_(command) {}
    CCryptModule(const CCryptModule&) = delete;
    CCryptModule& operator=(const CCryptModule&) = delete;
    ~CCryptModule();

    /// Fails when the plug-in is missing or lacks an entry point.
    ErrorCode Bind();
    bool AskForPassword(platform::WindowHandle owner);

    /// Nothing for a file that is to be left alone.
    std::optional<std::u16string> GetTargetPath(std::u16string_view source);

    /// Writes the target and removes the source.
    LoomResult ProcessFile(const std::u16string& source, CProgress* progress);

    std::u16string GetErrorText(LoomResult error);

private:
    bool IsEncrypting() const { return command_ == FILEOP_ENCRYPT; }

    FileOpCommand command_;
    LoomParameters parameters_;
    platform::Module library_;
    LoomContext* context_ = nullptr;
    LoomGetPasswordDlgFunction* get_password_ = nullptr;
    LoomGetErrStringFunction* get_error_text_ = nullptr;
    LoomSetPathFunction* set_encryption_path_ = nullptr;
    LoomSetPathFunction* set_decryption_path_ = nullptr;
    LoomFileFunction* encrypt_file_ = nullptr;
    LoomFileFunction* decrypt_file_ = nullptr;
    LoomCreateFunction* create_ = nullptr;
    LoomDestroyFunction* destroy_ = nullptr;
};

class FileOpDialogs;

/// Null when the plug-in is missing, which the user is told, or gets no password.
std::unique_ptr<CCryptModule> CreateCryptModule(platform::WindowHandle owner, FileOpCommand command,
                                                FileOpDialogs& dialogs);

} // namespace orvane::shell
