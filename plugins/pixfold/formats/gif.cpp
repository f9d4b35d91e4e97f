/*
 * Reads GIF pictures and animations and writes single pictures, with giflib packing and unpacking
 * the pixels. The first `Open` walks the file's blocks and lists the frames; after that it only
 * picks one. `Decode` draws frame upon frame on a canvas that lives on between calls, since a
 * frame may cover just a part of the screen and show what lies below it. A file of one frame is
 * delivered as palette indices, an animation as RGBA. Saving first brings the picture down to 256
 * colours.
 */
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <gif_lib.h>

#include <algorithm>

namespace orvane::pixfold {
namespace {

constexpr int kImageBlock = 0x2C;
constexpr int kExtensionBlock = 0x21;
// Without the block's first byte, which `ListFrames` has already taken.
constexpr int kDescriptorSize = 9;

/// As in web browsers, delays of a hundredth of a second or less mean "not given".
constexpr std::uint32_t kDefaultDelayMs = 100;

struct Frame {
    std::uint64_t position = 0; ///< Of its descriptor in the file.
    Rect area;
    // A frame without a control extension must not treat index 0 as transparent, as a zeroed block
    // would.
    GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
};

// giflib allocates this object and its buffers itself, so it must also be the one to free them.
struct CloseReader {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Starts from greys, so that an index beyond a short colour map, or a file with no map, still
// finds a colour. A `reserved` of 255 marks the transparent entry, which `DrawRow` looks for.
Palette ToPalette(const ColorMapObject* map, int transparent_index)
{
    Palette palette = MakeGreyPalette(8);
    for (int i = 0; map && i < std::min(map->ColorCount, 256); ++i)
        palette[i] = {map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red};
    if (transparent_index != NO_TRANSPARENT_COLOR)
        palette[transparent_index].reserved = 255;
    return palette;
}

/// The frame's rows in the order in which the file has them.
std::vector<int> GetRowOrder(int height, bool interlaced)
{
    // Each pair is a pass's first row and its step. Ten interlaced rows come as 0, 8, then 4, then
    // 2, 6, then 1, 3, 5, 7, 9.
    constexpr std::pair<int, int> kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    constexpr std::pair<int, int> kOnePass[] = {{0, 1}};
    std::vector<int> rows;
    for (const auto& [first, step] : interlaced ? std::span(kPasses, 4) : std::span(kOnePass, 1)) {
        for (int y = first; y < height; y += step)
            rows.push_back(y);
    }
    return rows;
}

/// Frames are found by walking the file's blocks, and unpacked by giflib.
class GifDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int frame) override
    {
        if (!gif_ && !ReadStructure(source))
            return IMGERR_BAD_DATA;
        if (frame >= header_.frame_count)
            return IMGERR_INCOMPLETE;
        wanted_ = frame;
        const int delay = frames_[frame].control.DelayTime;
        // The file counts in hundredths of a second: a delay of 5 becomes 50 ms, while 0 and 1
        // become 100 ms.
        if (IsAnimation())
            header_.frame_delay_ms = delay > 1 ? delay * 10 : kDefaultDelayMs;
        return IMG_OK;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        // The source may be another one than at the last call, and giflib's read callback finds it
        // through this pointer.
        gif_->UserData = &source;
        const std::size_t stride = header_.size.width * PixelSize();
        if (!canvas_)
            canvas_ = MakeWorkBuffer(stride * header_.size.height);
        if (!canvas_)
            return IMGERR_NO_MEMORY;

        // Frames can't be taken off the canvas again, so going back means starting over from the
        // first. Going from frame 2 to 4 draws just 3 and 4, and asking for the same frame draws
        // nothing.
        if (drawn_ > wanted_)
            drawn_ = -1;
        while (drawn_ < wanted_) {
            if (const ImageResult result = DrawNextFrame(source, builder); result != IMG_OK)
                return result;
        }
        // Comes after the drawing, because `palette_` is only filled when a frame is drawn.
        if (builder.Begin(header_.size, IsAnimation() ? RowFormat::Rgba : RowFormat::Indexed, palette_))
            DeliverCanvas(builder, stride);
        return IMG_OK;
    }

private:
    bool IsAnimation() const { return frames_.size() > 1; }

    /// A screen can be far larger than its frames, and the background rows around them are handed over at
    /// once.
    void DeliverCanvas(PictureBuilder& builder, std::size_t stride) const
    {
        const ByteSpan canvas = canvas_.Span();
        const auto row_at = [&](int y) { return canvas.subspan(y * stride, stride); };
        for (int y = 0, height = header_.size.height; y < height;) {
            const ByteSpan row = row_at(y);
            int copies = 1;
            while (y + copies < height && std::ranges::equal(row_at(y + copies), row))
                ++copies;
            if (!builder.AddCopies(row, copies))
                return;
            y += copies;
        }
    }

    /// Frames may each have their own palette, so an animation is put together in full colour.
    std::size_t PixelSize() const { return IsAnimation() ? 4 : 1; }

    bool ReadStructure(Source& source)
    {
        // Captures nothing, as giflib takes a plain function pointer. A count below `size` tells
        // it that the data has ended.
        const auto read = [](GifFileType* gif, GifByteType* data, int size) {
            return static_cast<int>(
                static_cast<Source*>(gif->UserData)->Read({data, static_cast<std::size_t>(size)}));
        };
        int error = 0;
        // This reads the signature, the screen's description and the global colour map, which
        // leaves the source at the first block, where `ListFrames` begins.
        gif_.reset(DGifOpen(&source, read, &error));
        if (!gif_)
            return false;
        ListFrames(source);
        if (frames_.empty())
            return false;

        // Some writers state a screen that is smaller than the picture, or none.
        header_.size = {std::max(gif_->SWidth, frames_[0].area.right),
                        std::max(gif_->SHeight, frames_[0].area.bottom)};
        header_.bits_per_pixel = 8;
        header_.frame_count = static_cast<int>(frames_.size());
        header_.frame_kind = IsAnimation() ? imaging::FrameKind::Animation : imaging::FrameKind::Single;
        header_.format_info = IsAnimation() ? u"LZW, animated" : u"LZW";
        return true;
    }

    // Stops at the trailer, at an unknown block or at the end of the data, and keeps the frames
    // found until then, so a damaged tail doesn't cost the whole file.
    void ListFrames(Source& source)
    {
        // Gathers the control extension that comes before an image. It is reset once the frame is
        // stored, so that the control doesn't carry over to the next one.
        Frame frame;
        for (int block = source.Get(); block == kImageBlock || block == kExtensionBlock;
             block = source.Get()) {
            if (block == kExtensionBlock)
                ReadExtension(source, frame.control);
            else if (ReadDescriptor(source, frame))
                frames_.push_back(std::exchange(frame, {}));
            // Both kinds of block go on as chunks, each led by its size, up to a size of zero.
            // Both helpers must therefore leave the source at a size byte.
            for (int size = source.Get(); size > 0; size = source.Get())
                source.Skip(size);
        }
    }

    /// Leaves the source at the start of the extension's data.
    void ReadExtension(Source& source, GraphicsControlBlock& control)
    {
        // Only the name is compared. The repeat count in the chunk after it is passed over, so an
        // animation that is to run a limited number of times counts as looping too.
        constexpr std::string_view kLoopExtension = "NETSCAPE2.0";
        const int label = source.Get();
        const std::uint64_t start = source.Position();
        const Bytes data = source.Take(std::max(source.Get(), 0));
        // Back to the size byte, so that the caller's loop can skip this chunk with the others.
        source.Seek(start);
        if (label == GRAPHICS_EXT_FUNC_CODE)
            DGifExtensionToGCB(data.size(), data.data(), &control);
        else if (label == APPLICATION_EXT_FUNC_CODE)
            header_.loops |=
                std::equal(data.begin(), data.end(), kLoopExtension.begin(), kLoopExtension.end());
    }

    /// Leaves the source at the start of the frame's packed pixels.
    static bool ReadDescriptor(Source& source, Frame& frame)
    {
        constexpr int kHasPalette = 0x80;
        // Just past the block's first byte, which is where `DGifGetImageHeader` expects to start
        // reading.
        frame.position = source.Position();
        const Bytes descriptor = source.Take(kDescriptorSize);
        ByteReader reader(descriptor);
        // Braces fix the order of evaluation from left to right, so x is read before y and, below,
        // the width before the height.
        const Point origin{reader.U16(), reader.U16()};
        frame.area = Rect::At(origin, {reader.U16(), reader.U16()});
        const int flags = reader.U8();
        // Skips the frame's own palette and the byte with the code size. Flags of 0x87 mean 2 << 7
        // = 256 colours, so 768 + 1 bytes.
        source.Skip((flags & kHasPalette ? 3 * (2 << (flags & 7)) : 0) + 1);
        return reader.Ok();
    }

    ImageResult DrawNextFrame(Source& source, PictureBuilder& builder)
    {
        // Must run before `drawn_` moves on, since it looks up there which frame to clear away.
        DisposeLastFrame();
        const Frame& frame = frames_[++drawn_];
        if (IsAnimation() && frame.control.DisposalMode == DISPOSE_PREVIOUS) {
            if (!saved_canvas_)
                saved_canvas_ = MakeWorkBuffer(canvas_.size());
            if (!saved_canvas_)
                return IMGERR_NO_MEMORY;
            // Taken before the frame is drawn; `DisposeLastFrame` puts this state back when the
            // next frame is due.
            std::copy(canvas_.begin(), canvas_.end(), saved_canvas_.begin());
        }

        // The source can stand anywhere after `ListFrames` or an earlier frame, so giflib is
        // always sent to the descriptor first.
        source.Seek(frame.position);
        if (DGifGetImageHeader(gif_.get()) == GIF_ERROR)
            return IMGERR_BAD_DATA;
        // A frame's own colour map takes precedence over the global one.
        palette_ = ToPalette(gif_->Image.ColorMap ? gif_->Image.ColorMap : gif_->SColorMap,
                             frame.control.TransparentColor);
        return DrawRows(frame.area, builder);
    }

    // Readies the canvas for the next frame. Before the first, an animation starts fully
    // transparent, while a single picture, whose canvas holds indices, starts with its transparent
    // index or else the background's.
    void DisposeLastFrame()
    {
        if (drawn_ < 0) {
            const int transparent = frames_[0].control.TransparentColor;
            canvas_.Fill(IsAnimation()                         ? 0
                         : transparent != NO_TRANSPARENT_COLOR ? transparent
                                                               : gif_->SBackGroundColor);
            return;
        }
        const Frame& last = frames_[drawn_];
        // A frame may reach beyond the screen, and the canvas has no room for that part.
        const Rect area = last.area.Intersection(Rect::OfSize(header_.size));
        if (last.control.DisposalMode == DISPOSE_PREVIOUS && saved_canvas_) {
            // A swap is enough: what ends up in `saved_canvas_` is overwritten before it is used
            // again.
            std::swap(canvas_, saved_canvas_);
        } else if (last.control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = area.top; y < area.bottom; ++y)
                std::fill_n(PixelAt({area.left, y}), area.Width() * PixelSize(), 0);
        }
    }

    ImageResult DrawRows(const Rect& area, PictureBuilder& builder)
    {
        constexpr int kRowsPerCheck = 64;
        const Rect visible = area.Intersection(Rect::OfSize(header_.size));
        if (visible.IsEmpty())
            return IMG_OK;
        // As wide as the frame and not just its visible part, because giflib unpacks whole lines.
        Bytes row(area.Width());
        int rows_read = 0;
        for (const int y : GetRowOrder(area.Height(), gif_->Image.Interlace)) {
            if (rows_read % kRowsPerCheck == 0 && !builder.KeepGoing())
                return IMGERR_ABORTED;
            // Where the data breaks off, the rows drawn so far are kept.
            if (DGifGetLine(gif_.get(), row.data(), area.Width()) == GIF_ERROR)
                break;
            ++rows_read;
            // Rows below the screen are still unpacked, as interlaced ones that are visible can
            // follow. A frame of 20 rows at y = 90 on a screen of 100 shows its rows 0 to 9.
            if (y < visible.Height())
                DrawRow(ByteSpan(row).first(visible.Width()), PixelAt({area.left, area.top + y}));
        }
        // A first frame without a single row is no picture; a later one leaves what the frames
        // before it have drawn.
        return rows_read > 0 || drawn_ > 0 ? IMG_OK : IMGERR_BAD_DATA;
    }

    void DrawRow(ByteSpan indices, std::uint8_t* target) const
    {
        if (!IsAnimation()) {
            std::copy(indices.begin(), indices.end(), target);
            return;
        }
        // Transparent pixels are stepped over, so the earlier frames show through.
        for (const std::uint8_t index : indices) {
            if (const RgbQuad color = palette_[index]; color.reserved == 0) {
                const std::uint8_t pixel[] = {color.red, color.green, color.blue, 255};
                std::copy_n(pixel, 4, target);
            }
            target += 4;
        }
    }

    std::uint8_t* PixelAt(Point point) const
    {
        return &canvas_[(static_cast<std::size_t>(point.y) * header_.size.width + point.x) * PixelSize()];
    }

    std::unique_ptr<GifFileType, CloseReader> gif_;
    std::vector<Frame> frames_;
    // Chosen by `Open`, reached by the next `Decode`.
    int wanted_ = 0;
    int drawn_ = -1; ///< The frame that the canvas shows.
    Palette palette_;
    WorkBuffer canvas_;
    // Allocated when the first frame turns up that asks for the canvas before it to be restored.
    WorkBuffer saved_canvas_;
};

/// The picture as indices into `colors`; empty when there is no memory.
WorkBuffer ReduceToPalette(const ImageDesc& picture, std::array<GifColorType, 256>& colors)
{
    const std::size_t width = picture.Width();
    const std::size_t count = width * picture.Height();
    WorkBuffer indices = MakeWorkBuffer(count);
    // An indexed picture keeps its palette and indices, so no colour is lost.
    if (indices && IsIndexed(picture)) {
        std::transform(picture.header->colors.begin(), picture.header->colors.end(), colors.begin(),
                       [](RgbQuad color) {
                           return GifColorType{color.red, color.green, color.blue};
                       });
        for (int y = 0; y < picture.Height(); ++y)
            ReadIndexRow(picture, y, indices.Span().subspan(y * width, width));
        return indices;
    }

    const WorkBuffer planes = MakeWorkBuffer(count * 3);
    if (!indices || !planes)
        return {};
    Bytes row(width * 3);
    for (int y = 0; y < picture.Height(); ++y) {
        ReadRgbRow(picture, y, row);
        // giflib wants red, green and blue in separate planes. In a picture of 4 by 3 pixels
        // `count` is 12, so byte 5 of row 1, the blue of pixel 1, goes to 2 * 12 + 4 + 1 = 29.
        for (std::size_t i = 0; i < row.size(); ++i)
            planes[i % 3 * count + y * width + i / 3] = row[i];
    }
    int color_count = static_cast<int>(colors.size());
    if (GifQuantizeBuffer(picture.Width(), picture.Height(), &color_count, &planes[0], &planes[count],
                          &planes[2 * count], indices.data(), colors.data()) == GIF_ERROR)
        return {};
    return indices;
}

} // namespace

std::unique_ptr<Decoder> MakeGifDecoder()
{
    return std::make_unique<GifDecoder>();
}

ImageResult SaveGif(const SaveJob& job)
{
    // The format stores each side in 16 bits.
    constexpr int kMaxSide = 0xFFFF;
    const Size size = job.picture.GetSize();
    if (std::max(size.width, size.height) > kMaxSide)
        return IMGERR_SAVE_FAILED;
    std::array<GifColorType, 256> colors{};
    const WorkBuffer indices = ReduceToPalette(job.picture, colors);

    // giflib does not pass on every failed write.
    struct Output {
        const SaveJob& job;
        bool failed = false;
    } output{job};
    const auto write = [](GifFileType* gif, const GifByteType* data, int count) {
        auto& target = *static_cast<Output*>(gif->UserData);
        // Once a write has failed, nothing more is sent, so the file gets no later piece after a
        // gap.
        target.failed = target.failed || !target.job.write({data, static_cast<std::size_t>(count)});
        return target.failed ? 0 : count;
    };
    int error = 0;
    GifFileType* gif = indices ? EGifOpen(&output, write, &error) : nullptr;
    if (!gif)
        return IMGERR_NO_MEMORY;

    const ColorMapObject map{.ColorCount = 256, .BitsPerPixel = 8, .Colors = colors.data()};
    bool ok = EGifPutScreenDesc(gif, size.width, size.height, 8, 0, &map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, size.width, size.height, false, nullptr) == GIF_OK;
    // Outlives the loop, because a `y` short of the height is what tells a cancelled save from a
    // finished one.
    int y = 0;
    for (; ok && y < size.height && job.KeepGoing(y); ++y)
        ok = EGifPutLine(gif, &indices[static_cast<std::size_t>(y) * size.width], size.width) == GIF_OK;
    // Runs on failure and cancellation too, as it frees giflib's object. It also writes the file's
    // end, so `output.failed` can only be judged after it.
    EGifCloseFile(gif, &error);
    if (!ok || output.failed)
        return IMGERR_STREAM;
    return y == size.height ? IMG_OK : IMGERR_ABORTED;
}

} // namespace orvane::pixfold
