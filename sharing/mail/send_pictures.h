#pragma once

#include "platform/window/types.h"
#include "shell/engine/file_op_command.h"

#include <optional>
#include <span>
#include <string>

namespace orvane::catalog {
class CItem;
}

// The browser's Send To commands: e-mail and MMS go to the device's messaging, infrared and Bluetooth to the
// file-operation engine. Pictures go as they are, or as JPEG copies shrunk into the send size.
namespace orvane::sharing {

using PictureSpan = std::span<catalog::CItem* const>;

/// The box that pictures are shrunk into; a width of 0 sends them as they are.
struct SendSize {
    int x = 0;
    int y = 0;
};

/// MMS is always shrunk into this.
constexpr SendSize kMmsSendSize = {240, 200};

enum class MailKind { Mms, Email };

/// A path with the picture's bytes; for a picture inside an album, a copy that is the caller's to delete.
struct SendablePath {
    std::u16string path;
    bool is_copy = false;
};
std::optional<SendablePath> GetSendablePath(const catalog::CItem& item);

/// Opens the composer with the pictures attached. A picture that could not be attached, and a message that
/// could not be composed, are told to the user. True when the composer was started.
bool SendPicturesByMail(PictureSpan pictures, MailKind kind, SendSize send_size);

/// Runs the engine's send command on the pictures. True when it succeeded.
bool SendPicturesToDevice(platform::WindowHandle owner, shell::FileOpCommand command, PictureSpan pictures,
                          SendSize send_size);

/// Sends by infrared: through the engine when it can, else one picture through the system; with more, a beep.
void BeamPictures(platform::WindowHandle owner, PictureSpan pictures, SendSize send_size);

/// The account that e-mail goes from, looked up once.
const std::u16string& FindMailAccount();

/// Of the device's accounts in their order: the first that is neither SMS nor MMS, passing over
/// "ActiveSync" while there is another; "ActiveSync" when there is none.
std::u16string ChooseMailAccount(std::span<const std::u16string> accounts);

} // namespace orvane::sharing
