/*
 * Turns an error code into a fixed English sentence. The sentences sit in a constant table that is
 * searched from the top, and the caller receives its own copy of the match, or an empty string.
 * Nothing here asks the operating system, looks at the locale or changes shared state, so calls
 * from several threads need no lock.
 */
#include "platform/system/error_text.h"

#include <string_view>
#include <utility>

namespace orvane::platform {
namespace {

// The order matters only if two entries carry equal codes, since the first match wins. Different
// codes may share a sentence, as NotEnoughMemory and OutOfMemory do. The views point at string
// literals, which last as long as the program, so the table owns no memory. Success has no entry
// and so yields an empty string.
constexpr std::pair<ErrorCode, std::u16string_view> kMessages[] = {
    {ErrorCode::FileNotFound, u"There is no such file."},
    {ErrorCode::PathNotFound, u"There is no such folder."},
    {ErrorCode::TooManyOpenFiles, u"Too many files are open."},
    {ErrorCode::AccessDenied, u"Permission was refused."},
    {ErrorCode::InvalidHandle, u"The file or connection is not open."},
    {ErrorCode::NotEnoughMemory, u"There is not enough memory."},
    {ErrorCode::OutOfMemory, u"There is not enough memory."},
    {ErrorCode::BadFormat, u"The file is not of the expected kind."},
    {ErrorCode::InvalidData, u"The data is damaged."},
    {ErrorCode::NotSameDevice, u"The two places are on different volumes."},
    {ErrorCode::WriteProtect, u"The volume is write-protected."},
    {ErrorCode::NotReady, u"The volume is not available."},
    {ErrorCode::WriteFault, u"The data could not be written."},
    {ErrorCode::ReadFault, u"The data could not be read."},
    {ErrorCode::GeneralFailure, u"The operation failed."},
    {ErrorCode::SharingViolation, u"The file is in use."},
    {ErrorCode::NotSupported, u"The operation is not supported."},
    {ErrorCode::FileExists, u"A file of that name exists already."},
    {ErrorCode::AlreadyExists, u"That name is taken already."},
    {ErrorCode::InvalidParameter, u"A value is not valid."},
    {ErrorCode::DiskFull, u"There is no room left on the volume."},
    {ErrorCode::InvalidName, u"The name is not valid."},
    {ErrorCode::ModuleNotFound, u"The module could not be loaded."},
    {ErrorCode::DirNotEmpty, u"The folder is not empty."},
    {ErrorCode::FileNameTooLong, u"The name is too long."},
    {ErrorCode::Directory, u"That is not a folder."},
    {ErrorCode::IoDevice, u"The volume reported an error."},
    {ErrorCode::NoNetwork, u"There is no network."},
    {ErrorCode::Cancelled, u"The operation was cancelled."},
    {ErrorCode::Timeout, u"The operation took too long."},
    {ErrorCode::InternetTimeout, u"The server did not answer in time."},
    {ErrorCode::InternetInternalError, u"The request could not be made."},
    {ErrorCode::InternetInvalidUrl, u"The address is not valid."},
    {ErrorCode::InternetUnrecognizedScheme, u"That kind of address is not supported."},
    {ErrorCode::InternetNameNotResolved, u"The server could not be found."},
    {ErrorCode::InternetLoginFailure, u"The server refused the login."},
    {ErrorCode::InternetCancelled, u"The request was cancelled."},
    {ErrorCode::InternetCannotConnect, u"The server could not be reached."},
    {ErrorCode::InternetConnectionAborted, u"The connection was broken off."},
    {ErrorCode::InternetBadCertificate, u"The server's certificate is not trusted."},
};

} // namespace

std::u16string GetSystemMessage(ErrorCode error)
{
    for (const auto& [code, message] : kMessages) {
        if (code == error)
            return std::u16string(message);
    }
    // An empty string is the only sign that a code has no entry, so a caller that must show
    // something has to test for it.
    return {};
}

} // namespace orvane::platform
