#include "sharing/upload/upload_session.h"

#include "catalog/items/item.h"
#include "catalog/items/item_list.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/path.h"
#include "foundation/io/open_stream.h"
#include "foundation/settings/language.h"
#include "foundation/settings/reg_key.h"
#include "platform/files/file_system.h"
#include "platform/system/clock.h"
#include "platform/text/format.h"
#include "platform/window/screen.h"
#include "sharing/login/login_dialog.h"
#include "sharing/social/facebook/facebook.h"
#include "sharing/social/social_ids.h"
#include "sharing/upload/upload_strings.h"
#include "sharing/upload/upload_template.h"
#include "shell/dialogs/progress.h"
#include "shell/string_ids.h"
#include "viewer/export/copies.h"
#include "viewer/string_ids.h"

namespace orvane::sharing {

using namespace shell;
using catalog::CItem;

namespace {

constexpr int IDS_COPY = 1191;
constexpr int IDS_UPLOADING_TO = 1358;
constexpr int IDS_RESIZING = 1359;
constexpr int IDS_SETTINGS_MISSING = 13020;
constexpr int IDS_SOCIAL_UPLOAD_FAILED = 13021;
constexpr std::u16string_view kSharingTitle = u"Upload to Flickr";
constexpr platform::Milliseconds kProgressInterval = 200;
constexpr std::u16string_view kServicesKey = u"Software\\TALVO\\Orvane\\";
constexpr std::u16string_view kSocialService = u"Facebook";
constexpr std::u16string_view kSharingService = u"Flicker";

std::vector<CItem*> CollectPictures(catalog::CItemList& items, std::span<const int> selection)
{
    std::vector<CItem*> pictures;
    const auto take = [&](int index) {
        if (CItem* item = items.GetItem(index); item && item->IsPicture())
            pictures.push_back(item);
    };
    if (selection.empty())
        for (int index = 0; index < items.GetCount(); ++index)
            take(index);
    for (const int index : selection)
        take(index);
    return pictures;
}

std::u16string Join(const std::vector<std::u16string>& texts)
{
    std::u16string joined;
    for (const std::u16string& text : texts)
        joined += (joined.empty() ? u"" : u", ") + text;
    return joined;
}

void TellUser(int format_id, std::u16string_view detail)
{
    skin::ShowMessageBoxEx(nullptr, viewer::IDS_APP_TITLE,
                           platform::Format(foundation::LoadResString(format_id), detail),
                           skin::MB_OK | skin::MB_ICONEXCLAMATION);
}

/// The picture as it is to be sent: its own bytes, or a resized copy whose path `copy` receives.
/// `IMGERR_ABORTED` when the user cancelled the resizing.
Result<foundation::StreamPtr, imaging::ImageResult>
OpenUploadStream(CItem& item, const UploadSettings& settings, CProgress* progress, std::u16string& copy)
{
    foundation::StreamPtr stream;
    if (settings.resize.GetMode() == viewer::ResizeMode::None) {
        stream = item.OpenStream();
    } else {
        const auto made = viewer::MakeSendCopy(item, settings.resize, progress);
        if (!made)
            return made.error();
        copy = *made;
        stream = foundation::OpenBufferedFileStream(copy);
    }
    if (!stream)
        return imaging::IMGERR_STREAM;
    return stream;
}

/// Moves the picture's bar as its bytes go; the other reports only keep the window alive.
bool SocialUploadProgress(int done, int total, CProgress& progress, int status_id)
{
    if (status_id == kSocialUploadStatus)
        progress.SetValue(progress.HasTwoBars() ? PROGRESS_RANGE_BAR2 : PROGRESS_RANGE_BAR1, done, total);
    return !progress.Pump();
}

/// Sends each picture through the client; the names of those that failed come back.
std::vector<std::u16string> UploadToSocialNetwork(CSocialClient& client, const std::vector<CItem*>& pictures,
                                                  const UploadSettings& settings, std::u16string_view service)
{
    std::vector<std::u16string> failed;
    const auto count = static_cast<std::int64_t>(pictures.size());
    const bool is_double = pictures.size() > 1;
    auto progress = CreateProgress(count, is_double ? ProgressBars::Two : ProgressBars::One);
    if (!progress)
        return failed;
    progress->SetText(PROGRESS_TEXT_TITLE,
                      foundation::LoadResString(IDS_UPLOADING_TO) + u" " + std::u16string(service));
    progress->SetText(PROGRESS_TEXT_LABEL1, foundation::LoadResString(IDS_FILE));
    progress->SetValue(PROGRESS_RANGE_BAR2, 0, count);
    client.SetProgress([&](int done, int total, int status) {
        return SocialUploadProgress(done, total, *progress, status);
    });

    bool is_cancelled = false;
    for (std::size_t done = 0; done < pictures.size() && !is_cancelled; ++done) {
        CItem& item = *pictures[done];
        const std::u16string name(foundation::GetFileNamePart(item.GetPath()));
        progress->SetText(PROGRESS_TEXT_SOURCE, name);
        progress->SetValue(is_double ? PROGRESS_RANGE_BAR2 : PROGRESS_RANGE_BAR1, 0, 100);
        if (settings.resize.GetMode() != viewer::ResizeMode::None) {
            progress->SetText(PROGRESS_TEXT_LABEL2, u"");
            progress->SetText(PROGRESS_TEXT_TARGET, foundation::LoadResString(IDS_RESIZING));
            if ((is_cancelled = progress->Pump()))
                break;
        }
        std::u16string copy;
        auto opened = OpenUploadStream(item, settings, progress.get(), copy);
        if (!opened) {
            failed.push_back(name);
            continue;
        }
        foundation::StreamPtr stream = std::move(*opened);
        progress->SetText(PROGRESS_TEXT_LABEL2, foundation::LoadResString(IDS_COPY));
        progress->SetText(PROGRESS_TEXT_TARGET, u"to " + std::u16string(service));
        is_cancelled = progress->Pump();
        if (!is_cancelled && client.UploadPicture(stream.get(), name, {}, u"image/jpg", nullptr) < 0) {
            is_cancelled = progress->Pump();
            if (!is_cancelled)
                failed.push_back(name);
        }
        stream.reset();
        if (!copy.empty())
            platform::DeleteFile(copy);
        if (is_double && !is_cancelled)
            progress->SetValue(PROGRESS_RANGE_BAR1, static_cast<std::int64_t>(done + 1), count);
    }
    client.SetProgress(nullptr);
    return failed;
}

void UploadToSocialNetwork(const std::vector<CItem*>& pictures, const UploadSettings& settings)
{
    SocialSettings social = LoadSocialSettings();
    if (const auto missing = FindMissingSettings(social); !missing.empty())
        return TellUser(IDS_SETTINGS_MISSING, Join(missing));
    auto client = CreateSocialClient(SocialNetwork::Facebook, std::move(social));
    if (!client || !RunLoginDialog(*client))
        return;
    {
        foundation::CWaitCursor wait;
        std::vector<AlbumRecord> albums;
        client->GetAlbums(albums, {});
    }
    const auto failed = UploadToSocialNetwork(*client, pictures, settings, kSocialService);
    if (!failed.empty())
        TellUser(IDS_SOCIAL_UPLOAD_FAILED, Join(failed));
}

/// Lets the service's template send the pictures; the template tells the user what went wrong.
void UploadThroughTemplate(std::vector<CItem*> pictures, const UploadSettings& settings)
{
    auto progress = CreateProgress(static_cast<std::int64_t>(pictures.size()), ProgressBars::Two);
    if (progress) {
        progress->SetText(PROGRESS_TEXT_TITLE, kSharingTitle);
        progress->Pump();
    }
    CUploadSession session(std::move(pictures), settings, std::move(progress));
    CUploadTemplate upload(session, std::u16string(kTemplateValuesKey), LoadUploadTemplateSettings());
    const TemplateProviders providers = upload.FetchProviders();
    if (!providers.names.empty())
        upload.RunTemplate(providers.names.front());
    upload.Close();
}

} // namespace

void LoadOrSaveResizeOptions(UploadSettings& settings, std::u16string_view service, bool write)
{
    using foundation::RegAccess;
    const RegAccess direction = write ? RegAccess::Write : RegAccess::Read;
    if (!write)
        settings = {};
    foundation::CRegKey key(std::u16string(kServicesKey) + std::u16string(service));
    if (!key.Open(direction))
        return;
    foundation::RegExchangeDword(key, u"ResizeX", settings.resize.x, direction);
    foundation::RegExchangeDword(key, u"ResizeY", settings.resize.y, direction);
    foundation::RegExchangeDword(key, u"ResizePerc", settings.resize.percent, direction);
    foundation::RegExchangeDword(key, u"ResizeFlags", settings.resize.flags, direction);
    foundation::RegExchangeDword(key, u"Flags", settings.flags, direction);
}

void UploadPictures(UploadService service, catalog::CItemList& items, std::span<const int> selection)
{
    const auto pictures = CollectPictures(items, selection);
    // Folders are not sent, so a choice of folders alone has nothing to upload.
    if (pictures.empty())
        return platform::MessageBeep(1);
    const std::u16string_view name =
        service == UploadService::SocialNetwork ? kSocialService : kSharingService;
    UploadSettings settings;
    LoadOrSaveResizeOptions(settings, name, false);
    const UploadSettings loaded = settings;

    if (service == UploadService::SocialNetwork)
        UploadToSocialNetwork(pictures, settings);
    else
        UploadThroughTemplate(pictures, settings);
    ReleaseLoginConnection();
    if (settings != loaded)
        LoadOrSaveResizeOptions(settings, name, true);
}

CUploadSession::CUploadSession(std::vector<CItem*> pictures, const UploadSettings& settings,
                               std::unique_ptr<CProgress> progress)
    : pictures_(std::move(pictures)), settings_(settings), progress_(std::move(progress))
{
}

CUploadSession::~CUploadSession()
{
    DeleteCopy();
}

int CUploadSession::MessageBox(std::u16string_view text, skin::MessageBoxFlags flags)
{
    return skin::ShowMessageBoxEx(nullptr, viewer::IDS_APP_TITLE, text, flags);
}

UploadFile CUploadSession::NextFile()
{
    DeleteCopy();
    if (next_ >= pictures_.size())
        return {};
    CItem& item = *pictures_[next_++];
    std::u16string name(foundation::GetFileNamePart(item.GetPath()).substr(0, kMaxNameLength));
    auto opened = OpenUploadStream(item, settings_, progress_.get(), copy_path_);
    if (!opened) {
        // The upload ends at this picture; the template would take a bare end of the pictures for success.
        if (opened.error() == imaging::IMGERR_ABORTED)
            StopByUser();
        else
            SetError(platform::Format(foundation::LoadResString(IDS_UPLOAD_UNREADABLE), name), true);
        return {};
    }
    foundation::StreamPtr stream = std::move(*opened);
    if (progress_) {
        progress_->SetText(PROGRESS_TEXT_LABEL1, u"Upload");
        progress_->SetText(PROGRESS_TEXT_SOURCE, foundation::LoadResString(IDS_FILE));
        progress_->Pump();
    }
    const std::int64_t size = stream->GetSize();
    return UploadFile::Handed(std::move(stream), std::move(name), size);
}

bool CUploadSession::Progress(std::uint64_t /*done*/, std::uint64_t /*total*/)
{
    const platform::Milliseconds now = platform::GetTickCount();
    if (!progress_ || now - last_update_ < kProgressInterval)
        return true;
    progress_->SetValue(PROGRESS_RANGE_BAR2, static_cast<std::int64_t>(next_),
                        static_cast<std::int64_t>(pictures_.size()));
    last_update_ = now;
    return !progress_->Pump();
}

void CUploadSession::DeleteCopy()
{
    if (!copy_path_.empty())
        platform::DeleteFile(std::exchange(copy_path_, u""));
}

} // namespace orvane::sharing
