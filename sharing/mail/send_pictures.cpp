#include "sharing/mail/send_pictures.h"

#include "catalog/items/item.h"
#include "catalog/operations/file_operations.h"
#include "foundation/device/doc_list.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/file_utils.h"
#include "foundation/io/open_stream.h"
#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/system/messaging.h"
#include "platform/text/case.h"
#include "platform/window/screen.h"
#include "sharing/send_string_ids.h"
#include "shell/engine/shell_commands.h"
#include "skin/dialogs/message_box.h"
#include "viewer/export/copies.h"

#include <vector>

namespace orvane::sharing {

using namespace platform;
using catalog::CItem;

namespace {

/// The attachment list's room on the device: the paths one after the other, each with its terminator, and
/// an empty one at the end.
constexpr std::size_t kAttachmentRoom = 8128;
constexpr std::size_t kMaxAccountLength = 63;
constexpr std::u16string_view kMessageBody = u"Sent by Talvo Orvane.";
constexpr std::u16string_view kDefaultAccount = u"ActiveSync";

/// The files of one send. The copies made for it go when it does, never a picture's own file.
class CSendFiles {
public:
    ~CSendFiles()
    {
        for (auto copy = copies_.rbegin(); copy != copies_.rend(); ++copy)
            DeleteFile(*copy);
    }

    /// False when the picture has no file to send.
    bool Add(CItem& picture, SendSize send_size)
    {
        std::optional<SendablePath> file;
        if (send_size.x != 0) {
            if (auto copy =
                    viewer::MakeSendCopy(picture, viewer::ResizeOptions::BestFit(send_size.x, send_size.y)))
                file = SendablePath{std::move(*copy), true};
        } else {
            file = GetSendablePath(picture);
        }
        if (!file)
            return false;
        if (file->is_copy)
            copies_.push_back(file->path);
        paths_.push_back(std::move(file->path));
        return true;
    }

    std::vector<std::u16string>& GetPaths() { return paths_; }

private:
    std::vector<std::u16string> paths_;
    std::vector<std::u16string> copies_;
};

/// The files of the pictures, as many as fit the room (a mail's attachment list has one, a push to a device
/// none); those that do not fit are left out, as is any picture whose file cannot be had.
std::size_t CollectFiles(PictureSpan pictures, SendSize send_size, std::optional<std::size_t> room,
                         CSendFiles& files)
{
    std::size_t left_out = 0;
    std::size_t used = 1;
    for (CItem* picture : pictures) {
        if (!picture->IsPicture() || !files.Add(*picture, send_size)) {
            ++left_out;
            continue;
        }
        const std::size_t needed = files.GetPaths().back().size() + 1;
        if (room && used + needed > *room) {
            files.GetPaths().pop_back();
            ++left_out;
            continue;
        }
        used += needed;
    }
    return left_out;
}

ErrorCode Compose(MailKind kind, std::vector<std::u16string> attachments)
{
    ComposeMessage message{.kind = kind == MailKind::Email ? MessageKind::Mail : MessageKind::Mms,
                           .account = kind == MailKind::Email ? FindMailAccount() : u"MMS",
                           .message_class = kind == MailKind::Email ? u"IPM.Note" : u"IPM.MMS",
                           .body = std::u16string(kMessageBody),
                           .attachments = std::move(attachments)};
    ErrorCode error = MailComposeMessage(message);
    if (error != ErrorCode::Success && kind == MailKind::Mms) {
        message.account = u"SMS";
        error = MailComposeMessage(message);
    }
    return error;
}

void ReportLeftOut(std::size_t left_out)
{
    if (left_out > 0)
        skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONEXCLAMATION, kNoTitle, IDS_PICTURES_LEFT_OUT,
                                static_cast<int>(left_out));
}

} // namespace

std::u16string ChooseMailAccount(std::span<const std::u16string> accounts)
{
    std::u16string account;
    for (const std::u16string& name : accounts) {
        if (EqualsNoCase(name, u"SMS") || EqualsNoCase(name, u"MMS"))
            continue;
        account = name.substr(0, kMaxAccountLength);
        if (!account.empty() && !EqualsNoCase(account, kDefaultAccount))
            break;
    }
    return account.empty() ? std::u16string(kDefaultAccount) : account;
}

std::optional<SendablePath> GetSendablePath(const CItem& item)
{
    if (!item.IsEmbedded())
        return SendablePath{item.GetPath(), false};
    const std::u16string folder = GetTempPath() + u"Send";
    if (!foundation::IsDirectory(folder) && CreateDirectory(folder) != ErrorCode::Success)
        return std::nullopt;
    // An album may name its pictures with anything at all, a path too, and two of its pictures one name
    // ("100CANON\IMG_0001.JPG", "101CANON\IMG_0001.JPG"): each copy gets a name of its own, so that none
    // replaces another of the same message.
    std::u16string_view name = item.GetName();
    name.remove_prefix(name.find_last_of(u"\\/") + 1);
    std::u16string path = viewer::MakeFreePath(folder, name);
    const foundation::StreamPtr stream = item.OpenStream();
    if (!stream || !foundation::CopyStreamToFile(*stream, path))
        return std::nullopt;
    return SendablePath{std::move(path), true};
}

const std::u16string& FindMailAccount()
{
    static const std::u16string account = ChooseMailAccount(GetMessageAccounts());
    return account;
}

bool SendPicturesByMail(PictureSpan pictures, MailKind kind, SendSize send_size)
{
    if (pictures.empty())
        return false;
    CSendFiles files;
    std::size_t left_out = 0;
    {
        const foundation::CWaitCursor wait_cursor;
        left_out =
            CollectFiles(pictures, kind == MailKind::Mms ? kMmsSendSize : send_size, kAttachmentRoom, files);
    }
    if (Compose(kind, files.GetPaths()) != ErrorCode::Success) {
        skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONHAND, kNoTitle, IDS_CANNOT_COMPOSE);
        return false;
    }
    ReportLeftOut(left_out);
    return true;
}

bool SendPicturesToDevice(WindowHandle owner, shell::FileOpCommand command, PictureSpan pictures,
                          SendSize send_size)
{
    if (send_size.x < 1) {
        const std::vector<CItem*> items(pictures.begin(), pictures.end());
        return catalog::RunFileOperation(owner, command, items) == shell::S_OK;
    }
    CSendFiles files;
    std::size_t left_out = 0;
    {
        const foundation::CWaitCursor wait_cursor;
        left_out = CollectFiles(pictures, send_size, std::nullopt, files);
    }
    ReportLeftOut(left_out);
    if (files.GetPaths().empty())
        return false;
    return shell::RunFileOperationOnPaths(owner, command, files.GetPaths()) == shell::S_OK;
}

void BeamPictures(WindowHandle owner, PictureSpan pictures, SendSize send_size)
{
    if (shell::IsIrdaSendCommandAvailable()) {
        SendPicturesToDevice(owner, shell::FILEOP_SEND_IRDA, pictures, send_size);
        return;
    }
    if (pictures.size() != 1) {
        MessageBeep(skin::MB_ICONHAND);
        return;
    }
    const auto file = GetSendablePath(*pictures.front());
    if (!file)
        return;
    foundation::SendViaDocList(owner, file->path);
    if (file->is_copy)
        DeleteFile(file->path);
}

} // namespace orvane::sharing
