#include "catalog/items/early_picture.h"

#include "catalog/sources/path_stream.h"
#include "foundation/threads/worker_thread.h"
#include "imaging/image_buffer.h"

#include <atomic>
#include <tuple>

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageInfo;
using imaging::ImageLoadOptions;
using imaging::ImageResult;

namespace {

/// The progress callback and the information record are the caller's own business.
bool IsSameDecode(const ImageLoadOptions& a, const ImageLoadOptions& b)
{
    return a.flags == b.flags && a.wanted_width == b.wanted_width && a.wanted_height == b.wanted_height &&
           a.trim_black_borders == b.trim_black_borders && a.background == b.background && a.crop == b.crop &&
           a.rotation == b.rotation;
}

std::u16string_view GetFileName(std::u16string_view path)
{
    const std::size_t slash = path.find_last_of(u'\\');
    return slash == path.npos ? path : path.substr(slash + 1);
}

} // namespace

/// Shared with the thread, which may outlive the object when a card does not answer.
struct CEarlyPicture::Decode {
    std::u16string path;
    ImageLoadOptions options;
    std::atomic<bool> is_cancelled = false;
    CImageBuffer picture;
    ImageInfo info;
    ImageResult result = imaging::IMGERR_ABORTED;

    void Run()
    {
        const foundation::StreamPtr stream = OpenPathStream(path, ReadAhead::Yes);
        if (!stream) {
            result = imaging::IMGERR_STREAM;
            return;
        }
        ImageLoadOptions own = options;
        own.info = &info;
        own.progress = [this](int, int) { return !is_cancelled; };
        result = picture.Load(*stream, GetFileName(path), &own);
    }
};

CEarlyPicture::CEarlyPicture(std::u16string path, ImageLoadOptions options)
    : decode_(std::make_shared<Decode>())
{
    decode_->path = std::move(path);
    decode_->options = std::move(options);
    decode_->options.info = nullptr;
    decode_->options.progress = nullptr;
    thread_ = platform::Thread::Create([decode = decode_] {
        decode->Run();
        return std::uint32_t{0};
    });
    if (!thread_)
        decode_.reset();
}

CEarlyPicture::~CEarlyPicture()
{
    if (decode_)
        decode_->is_cancelled = true;
    // A thread that is stuck on a card is abandoned; the format module that it is in stays loaded for it.
    if (thread_ && platform::WaitForSingleObject(*thread_, foundation::CWorkerThread::kStopTimeout) !=
                       platform::WaitResult::Signalled)
        std::ignore = formats_.release();
}

bool CEarlyPicture::IsFor(std::u16string_view path) const
{
    const std::lock_guard lock(mutex_);
    return decode_ && decode_->path == path;
}

std::optional<ImageResult> CEarlyPicture::Take(std::u16string_view path, const ImageLoadOptions& options,
                                               CImageBuffer& picture, ImageInfo& info)
{
    std::shared_ptr<Decode> decode;
    {
        const std::lock_guard lock(mutex_);
        if (!decode_ || decode_->path != path)
            return std::nullopt;
        if (!IsSameDecode(decode_->options, options)) {
            // A thumbnail is another matter; a picture of another size, which the item now decodes for
            // itself, leaves this one unwanted.
            if (!options.WantsThumbnail())
                DropLocked();
            return std::nullopt;
        }
        decode = std::exchange(decode_, nullptr);
    }
    if (platform::WaitForSingleObject(*thread_, foundation::CWorkerThread::kStopTimeout) !=
        platform::WaitResult::Signalled) {
        decode->is_cancelled = true;
        return std::nullopt;
    }
    picture.MoveFrom(decode->picture);
    imaging::MetadataPtr* const metadata = info.metadata;
    info = decode->info;
    info.metadata = metadata;
    return decode->result;
}

void CEarlyPicture::Drop()
{
    const std::lock_guard lock(mutex_);
    DropLocked();
}

void CEarlyPicture::DropLocked()
{
    if (decode_)
        std::exchange(decode_, nullptr)->is_cancelled = true;
}

} // namespace orvane::catalog
