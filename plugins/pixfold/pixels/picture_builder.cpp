/*
 * Turns a decoder's rows into the bitmap the caller asked for. The constructor settles which
 * stored part is wanted and how large it must be, and Begin applies that to the delivered size and
 * creates the bitmap. Each row then passes through Flatten, the shrinker if there is one, and
 * Store, until Finish hands the bitmap over. Sizes and rows stay in stored orientation up to
 * Store, which places the pixels upright. A failure sticks: Restart drops the rows but not the
 * error.
 */
#include "plugins/pixfold/pixels/picture_builder.h"

#include <cstring>

namespace orvane::pixfold {
namespace {

constexpr int kRowsPerReport = 32;

int Scale(int value, int numerator, int denominator)
{
    // Rounds to nearest for values that aren't negative; the product is taken in 64 bits because
    // two large sides overflow an int.
    return static_cast<int>((std::int64_t{value} * numerator + denominator / 2) / denominator);
}

/// The size, in the picture's proportions, that fits or covers what the options ask for.
Size GetNeededSize(Size picture, int bits_per_pixel, const ImageLoadOptions& options)
{
    const Size box = options.GetWantedSize();
    // One-bit pictures keep their full size when the caller asks for it.
    const bool keeps_fax = bits_per_pixel == 1 && options.flags.Has(ImageLoadFlag::KeepFaxSize);
    if (box.IsEmpty() || keeps_fax || options.flags.Has(ImageLoadFlag::FullSize))
        return picture;

    // Compares the proportions by cross-multiplying, which loses nothing to division.
    const bool wider = std::int64_t{picture.width} * box.height > std::int64_t{picture.height} * box.width;
    // Fitting is bound by the side that is relatively longer, covering by the other. A 4000x3000
    // picture and a 100x100 box give 100x75 when fitting and 133x100 when covering.
    const bool by_width = wider == options.flags.Has(ImageLoadFlag::Fit);
    // Never enlarges.
    if (by_width ? box.width >= picture.width : box.height >= picture.height)
        return picture;
    const Size size = by_width ? Size{box.width, Scale(picture.height, box.width, picture.width)}
                               : Size{Scale(picture.width, box.height, picture.height), box.height};
    // A 10000x10 picture fitted to a width of 100 would round to a height of 0.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Palette LayOver(Palette palette, ColorRef background)
{
    // Broken files use indices beyond their palette.
    palette.resize(256);
    for (RgbQuad& color : palette) {
        // The reserved byte holds transparency, so 0 becomes an alpha of 255.
        const int alpha = 255 - color.reserved;
        color = {Blend(color.blue, BlueOf(background), alpha), Blend(color.green, GreenOf(background), alpha),
                 Blend(color.red, RedOf(background), alpha)};
    }
    return palette;
}

bool IsGrey(const RgbQuad& color)
{
    return color.red == color.green && color.green == color.blue;
}

} // namespace

PictureBuilder::PictureBuilder(const PictureHeader& header, const ImageLoadOptions& options)
    : header_(header), options_(options)
{
    const Rect whole = Rect::OfSize(header.UprightSize());
    // A crop that misses the picture altogether is ignored.
    const Rect part =
        options.crop && options.crop->Intersects(whole) ? options.crop->Intersection(whole) : whole;
    // The crop is given in upright coordinates, but rows arrive as stored.
    part_ = ToStored(part, whole.GetSize(), header.orientation);
    // Worked out upright, then turned back to compare with stored sizes. A 4000x3000 picture
    // stored as RightTop is 3000x4000 upright, fits a 100x100 box as 75x100, and so needs 100x75
    // here.
    needed_ = Orient(GetNeededSize(part.GetSize(), header.bits_per_pixel, options), header.orientation);
}

PictureBuilder::~PictureBuilder()
{
    // Frees a bitmap that Finish never handed over.
    Restart();
}

void PictureBuilder::Restart()
{
    if (result_.HasPixels())
        Allocator().FreeDibBitmap(result_);
    shrinker_.reset();
    rows_seen_ = rows_stored_ = 0;
}

bool PictureBuilder::IsEnough(Size size) const
{
    const Rect part = PartAt(size);
    return part.Width() >= needed_.width && part.Height() >= needed_.height;
}

bool PictureBuilder::Begin(Size size, RowFormat format, const Palette& palette)
{
    format_ = format;
    taken_ = PartAt(size);
    const Size result_size = ChooseResultSize(taken_.GetSize());
    const bool shrinks = result_size != taken_.GetSize();
    // A single channel carries palette indices when the size is kept, and grey levels when the
    // picture shrinks.
    channels_ = 3;
    if (format == RowFormat::Indexed) {
        palette_ = LayOver(palette, options_.background);
        // Averaged colours are no longer in the palette, but averaged greys are greys.
        channels_ = !shrinks || std::all_of(palette_.begin(), palette_.end(), IsGrey) ? 1 : 3;
    }
    if (shrinks)
        shrinker_.emplace(taken_.GetSize(), result_size, channels_);
    flat_row_.resize(taken_.Width() * channels_);

    // Comes last because CreatePicture depends on the channels, the palette and the shrinker. The
    // bitmap is made upright.
    if (!CreatePicture(Orient(result_size, header_.orientation)))
        failure_ = IMGERR_NO_MEMORY;
    return failure_ == IMG_OK;
}

bool PictureBuilder::AddRow(ByteSpan row)
{
    // The caller is asked at rows 0, 32, 64 and so on.
    if (rows_seen_ >= taken_.bottom || (rows_seen_ % kRowsPerReport == 0 && !KeepGoing()))
        return false;
    // Rows above the part are counted but not converted.
    if (rows_seen_++ < taken_.top)
        return true;

    row = Flatten(row);
    if (shrinker_)
        row = shrinker_->Add(row);
    // The shrinker gives nothing until a row of the result is complete.
    if (!row.empty())
        Store(row);
    // False already with the last wanted row, so that a decoder can stop there; IsComplete tells
    // this from an abort.
    return rows_seen_ < taken_.bottom;
}

bool PictureBuilder::AddCopies(ByteSpan row, int copies)
{
    // Without a shrinker each copy fills a row of its own, so nothing can be combined.
    if (!shrinker_ || copies == 1) {
        while (copies-- > 0) {
            if (!AddRow(row))
                return false;
        }
        return true;
    }
    // Copies above the part are skipped in one step.
    if (rows_seen_ < taken_.top) {
        const int above = std::min(copies, taken_.top - rows_seen_);
        rows_seen_ += above;
        copies -= above;
    }
    const ByteSpan flat = copies > 0 ? Flatten(row) : ByteSpan{};
    while (copies > 0) {
        if (rows_seen_ >= taken_.bottom)
            return false;
        const int batch = std::min(copies, taken_.bottom - rows_seen_);
        // As often as row by row.
        const int next_report = (rows_seen_ + kRowsPerReport - 1) / kRowsPerReport * kRowsPerReport;
        if (next_report < rows_seen_ + batch && !KeepGoing())
            return false;
        // Takes no more than complete one row of the result, so the loop returns for the
        // remainder.
        const auto added = shrinker_->AddCopies(flat, batch);
        rows_seen_ += added.copies;
        copies -= added.copies;
        if (!added.row.empty())
            Store(added.row);
    }
    return rows_seen_ < taken_.bottom;
}

bool PictureBuilder::KeepGoing()
{
    // The total is the last wanted row, and at least 1 even when no rows have been announced yet.
    if ((options_.flags.Has(ImageLoadFlag::Abortable) && IsAbortRequested()) ||
        (options_.progress && !options_.progress(rows_seen_, std::max(taken_.bottom, 1))))
        failure_ = IMGERR_ABORTED;
    return failure_ == IMG_OK;
}

ImageResult PictureBuilder::Finish(ImageResult decoder_result, ImageDesc& picture)
{
    // An abort or a lack of memory discards the rows already stored.
    if (failure_ != IMG_OK)
        return failure_;
    // A decoder's error counts only when no row was stored; a decoder that succeeds without rows
    // is reported as incomplete.
    if (rows_stored_ == 0)
        return decoder_result == IMG_OK ? IMGERR_INCOMPLETE : decoder_result;

    // Freed only now, so that a failed load leaves the caller's picture as it was.
    if (picture.HasPixels())
        Allocator().FreeDibBitmap(picture);
    result_.state = picture.state;
    // Emptying the member keeps the destructor from freeing the bitmap that now belongs to the
    // caller.
    picture = std::exchange(result_, {});
    return IMG_OK;
}

Rect PictureBuilder::PartAt(Size size) const
{
    const Size own = header_.size;
    // The part keeps at least one pixel each way. Columns 100 to 101 of 4000, delivered 500 wide,
    // both scale to 13, and the right edge is raised to 14. The left edge stays inside the
    // delivered picture.
    const int left = std::min(Scale(part_.left, size.width, own.width), size.width - 1);
    const int top = std::min(Scale(part_.top, size.height, own.height), size.height - 1);
    return {left, top, std::max(Scale(part_.right, size.width, own.width), left + 1),
            std::max(Scale(part_.bottom, size.height, own.height), top + 1)};
}

Size PictureBuilder::ChooseResultSize(Size available) const
{
    // A picture for the screen is resampled for every frame anyway: shrinking it a little would only cost
    // time and sharpness.
    const bool exact = options_.WantsThumbnail() || options_.flags.Has(ImageLoadFlag::HighQuality);
    // With 100 columns needed, 199 are kept as they are and 200 are shrunk to 100.
    if (!exact && available.width < 2 * needed_.width)
        return available;
    // Capped side by side, since the shrinker can't enlarge.
    return {std::min(available.width, needed_.width), std::min(available.height, needed_.height)};
}

bool PictureBuilder::CreatePicture(Size size)
{
    if (channels_ == 3) {
        const int bits = options_.flags.Has(ImageLoadFlag::ScreenDepth) ? 16 : 24;
        return Allocator().CreateDibBitmap(result_, size.width, size.height, bits);
    }
    // Shrunk values are grey levels, no longer indices into the file's palette.
    const Palette palette = shrinker_ ? MakeGreyPalette(8) : palette_;
    return Allocator().CreateDibBitmap(result_, size.width, size.height, 8, {.palette = palette});
}

ByteSpan PictureBuilder::Flatten(ByteSpan row)
{
    const std::size_t step = format_ == RowFormat::Indexed ? 1 : format_ == RowFormat::Rgb ? 3 : 4;
    // The row must reach at least to the right edge of the part.
    row = row.subspan(taken_.left * step, taken_.Width() * step);
    // These are passed on as a view of the decoder's own row, without a copy.
    if (format_ == RowFormat::Rgb || (format_ == RowFormat::Indexed && !shrinker_))
        return row;

    std::uint8_t* flat = flat_row_.data();
    if (format_ == RowFormat::Rgba) {
        const ColorRef background = options_.background;
        for (const std::uint8_t* pixel = row.data(); pixel != row.data() + row.size(); pixel += 4) {
            *flat++ = Blend(pixel[0], RedOf(background), pixel[3]);
            *flat++ = Blend(pixel[1], GreenOf(background), pixel[3]);
            *flat++ = Blend(pixel[2], BlueOf(background), pixel[3]);
        }
        return flat_row_;
    }
    // The palette was filled up to 256 colours, so every byte is a valid index. With one channel
    // all colours are grey, and red stands for the three.
    for (const std::uint8_t index : row) {
        const RgbQuad color = palette_[index];
        *flat++ = color.red;
        if (channels_ == 3) {
            *flat++ = color.green;
            *flat++ = color.blue;
        }
    }
    return flat_row_;
}

void PictureBuilder::Store(ByteSpan row)
{
    const Orientation orientation = header_.orientation;
    const std::ptrdiff_t bytes = result_.BytesPerPixel();
    const std::ptrdiff_t rightwards = IsMirrored(orientation) ? -bytes : bytes;
    // Rows lie bottom-up in memory, so a step down the picture goes back by one stride.
    const std::ptrdiff_t downwards = IsFlipped(orientation) ? result_.Stride() : -result_.Stride();
    // Where the first stored pixel belongs. For RightTop that is the top right corner: the first
    // row runs down the right edge, and each later one lies a column further left.
    std::uint8_t* const corner = result_.Row(IsFlipped(orientation) ? result_.Height() - 1 : 0) +
                                 (IsMirrored(orientation) ? (result_.Width() - 1) * bytes : 0);
    // Within a stored row, pixels follow each other down or up a column when the picture is
    // transposed.
    const std::ptrdiff_t step = IsTransposed(orientation) ? downwards : rightwards;
    std::uint8_t* const first =
        corner + rows_stored_++ * (IsTransposed(orientation) ? rightwards : downwards);

    const std::uint8_t* value = row.data();
    const std::ptrdiff_t count = std::ssize(row) / channels_;
    if (bytes == 1) {
        for (std::ptrdiff_t i = 0; i < count; ++i)
            first[i * step] = value[i];
    } else if (bytes == 2) {
        for (std::ptrdiff_t i = 0; i < count; ++i, value += 3) {
            const Pixel565 pixel = Pack565(value[0], value[1], value[2]);
            std::memcpy(first + i * step, &pixel, sizeof pixel);
        }
    } else {
        for (std::ptrdiff_t i = 0; i < count; ++i, value += 3) {
            std::uint8_t* pixel = first + i * step;
            // Rows carry red first, the bitmap blue first.
            pixel[0] = value[2];
            pixel[1] = value[1];
            pixel[2] = value[0];
        }
    }
}

} // namespace orvane::pixfold
