/*
 * Finds message accounts in the registry and hands a message to the program registered for its
 * account. Composing checks the record, looks up the program, copies the attachments and only then
 * starts it, so a failure on the way returns its error with nothing started.
 */
#include "platform/system/messaging.h"

#include "platform/files/file_system.h"
#include "platform/files/hand_off.h"
#include "platform/system/programs.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"

namespace orvane::platform {

std::vector<std::u16string> GetMessageAccounts()
{
    const auto key = RegOpenKey(RegRoot::LocalMachine, kAccountsKey);
    // Without the accounts key the list is empty, which callers cannot tell from a key with no
    // values.
    return key ? RegEnumValues(*key) : std::vector<std::u16string>{};
}

ErrorCode MailComposeMessage(const ComposeMessage& message)
{
    if (message.size != ComposeMessage::kSize)
        return ErrorCode::InvalidParameter;
    const auto composer = RegistryGetString(RegRoot::LocalMachine, kAccountsKey, message.account);
    // A missing account and one whose command is empty get the same answer.
    if (!composer || composer->empty())
        return ErrorCode::FileNotFound;

    // The text goes as one argument, so spaces and quotes in it need no escaping.
    std::vector<std::string> arguments = {"--body", ToUtf8(message.body)};
    if (!message.attachments.empty()) {
        const auto folder = MakeHandOffFolder(u"Outbox");
        if (!folder)
            return folder.error();
        // A folder for each attachment, so that two files of one name both go.
        int number = 0;
        for (const std::u16string& path : message.attachments) {
            const std::u16string attachment_folder = *folder + FromUtf8(std::to_string(++number));
            if (const ErrorCode error = CreateDirectory(attachment_folder); error != ErrorCode::Success)
                return error;
            const auto copy = CopyForHandOff(path, attachment_folder + u"\\");
            if (!copy)
                return copy.error();
            arguments.insert(arguments.end(), {"--attach", *copy});
        }
    }
    return StartCommandLine(*composer, arguments);
}

} // namespace orvane::platform
