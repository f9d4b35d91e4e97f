#include "shell/dialogs/file_error.h"

#include "foundation/settings/language.h"
#include "platform/system/error_text.h"
#include "shell/string_ids.h"
#include "skin/dialogs/message_box.h"

#include <algorithm>

namespace orvane::shell {

using foundation::LoadResString;

namespace {

constexpr ErrorCode kUnexplained{0xFFFFFFFF};
constexpr std::size_t kMaxExplanationLength = 255;

struct ErrorText {
    ErrorCode error;
    int string_id;
};

constexpr ErrorText kErrorTexts[] = {
    {ErrorCode::FileNotFound, 4404},
    {ErrorCode::PathNotFound, 4406},
    {ErrorCode::TooManyOpenFiles, 4408},
    {ErrorCode::AccessDenied, 4409},
    {ErrorCode::InvalidHandle, 4410},
    {ErrorCode::ArenaTrashed, 4411},
    {ErrorCode::NotEnoughMemory, 4413},
    {ErrorCode::OutOfMemory, 4413},
    {ErrorCode::InvalidDrive, 4414},
    {ErrorCode::CurrentDirectory, 4415},
    {ErrorCode::NoMoreFiles, 4416},
    {ErrorCode::WriteProtect, 4417},
    {ErrorCode::BadUnit, 4418},
    {ErrorCode::NotReady, 4419},
    {ErrorCode::BadCommand, 4420},
    {ErrorCode::NotDosDisk, 4421},
    {ErrorCode::WriteFault, 4422},
    {ErrorCode::ReadFault, 4423},
    {ErrorCode::SharingViolation, 4444},
    {ErrorCode::HandleEof, 4424},
    {ErrorCode::IoIncomplete, 4424},
    {ErrorCode::HandleDiskFull, 4455},
    {ErrorCode::DiskFull, 4455},
    {ErrorCode::NotSupported, 4493},
    {ErrorCode::FileExists, 4426},
    {ErrorCode::CannotMake, 4427},
    {ErrorCode::AlreadyAssigned, 4428},
    {ErrorCode::InvalidPassword, 4445},
    {ErrorCode::BufferOverflow, 4429},
    {ErrorCode::InvalidName, 4430},
    {ErrorCode::DirNotRoot, 4431},
    {ErrorCode::DirNotEmpty, 4432},
    {ErrorCode::IsSubstPath, 4433},
    {ErrorCode::IsJoinPath, 4434},
    {ErrorCode::BadPathName, 4435},
    {ErrorCode::LockFailed, 4436},
    {ErrorCode::AlreadyExists, 4437},
    {ErrorCode::FileNameTooLong, 4438},
    {ErrorCode::MetaExpansionTooLong, 4439},
    {ErrorCode::Directory, 4440},
    {ErrorCode::DeviceInUse, 4453},
    {ErrorCode::BadNetName, 4447},
    {ErrorCode::Busy, 4448},
    {ErrorCode::BadDevice, 4446},
    {ErrorCode::DeviceAlreadyRemembered, 4450},
    {ErrorCode::NoNetOrBadPath, 4451},
    {ErrorCode::NoNetwork, 4452},
    {ErrorCode::Cancelled, 4449},
    {ErrorCode::NotConnected, 4454},
    // To a file operation these are errors of its own, though the Internet's have the same numbers.
    {ErrorCode{12004}, 4443},
    {ErrorCode{12005}, 4443},
    {ErrorCode{12006}, 4405},
    {ErrorCode{12007}, 4441},
};

std::u16string Explain(std::u16string_view explanation, ErrorCode error)
{
    const bool needs_text = explanation.empty() && error != ErrorCode::Success && error != kUnexplained;
    return (needs_text ? ErrorCodeText(error) : std::u16string(explanation)).substr(0, kMaxExplanationLength);
}

} // namespace

std::u16string ErrorCodeText(ErrorCode error)
{
    const auto row = std::ranges::find(kErrorTexts, error, &ErrorText::error);
    std::u16string text = row != std::end(kErrorTexts) ? LoadResString(row->string_id) : u"";
    if (text.empty())
        text = platform::GetSystemMessage(error);
    return text.empty() ? LoadResString(IDS_UNKNOWN_ERROR) : text;
}

bool ReportFileError(int string_id, std::u16string_view path, std::u16string_view explanation,
                     ErrorCode error, MayContinue may_continue)
{
    std::u16string message = platform::Format(LoadResString(string_id), path.substr(path.rfind(u'\\') + 1));
    if (const std::u16string reason = Explain(explanation, error); !reason.empty())
        message += u' ' + reason;
    const bool asks = may_continue == MayContinue::Yes;
    if (asks)
        message += LoadResString(IDS_PRESS_YES_TO_CONTINUE);

    const skin::MessageBoxFlags flags = (asks ? skin::MB_YESNO : skin::MB_OK) | skin::MB_ICONEXCLAMATION;
    return skin::ShowMessageBox(message, LoadResString(IDS_ACTION_FAILED), flags) == platform::IDYES;
}

} // namespace orvane::shell
