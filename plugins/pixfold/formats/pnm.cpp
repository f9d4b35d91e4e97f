/*
 * Decodes grey and colour pictures of the PNM family, with samples as text or as bytes. Open
 * parses the header and leaves the source at the first sample, where Decode carries on without
 * seeking. Every sample is scaled from the file's own white to 255.
 */
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

namespace orvane::pixfold {
namespace {

constexpr int kMaxSample = 0xFFFF;

bool IsDigit(int letter)
{
    return letter >= '0' && letter <= '9';
}

/// Skips blanks and comments, and consumes the one character after the digits. -1 when no number comes.
int ReadNumber(Source& source)
{
    // Capping at each digit keeps the next step within an int: 100,000,000 * 10 + 9 is still below
    // 2^31.
    constexpr int kTooLarge = 100'000'000;
    int letter = source.Get();
    for (bool in_comment = false; letter >= 0 && (in_comment || letter <= ' ' || letter == '#');
         letter = source.Get())
        in_comment = letter == '#' || (in_comment && letter != '\n' && letter != '\r');
    if (!IsDigit(letter))
        return -1;
    int number = 0;
    for (; IsDigit(letter); letter = source.Get())
        number = std::min(number * 10 + (letter - '0'), kTooLarge);
    return number;
}

/// PGM and PPM, plain and raw.
class PnmDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        const int kind = source.Get() == 'P' ? source.Get() : 0;
        plain_ = kind == '2' || kind == '3';
        channels_ = kind == '3' || kind == '6' ? 3 : 1;
        if (!plain_ && kind != '5' && kind != '6')
            return IMGERR_BAD_DATA;
        // Braces fix the order of the two calls, so the width is read first.
        header_.size = {ReadNumber(source), ReadNumber(source)};
        white_ = ReadNumber(source);
        header_.bits_per_pixel = channels_ * (IsWide() ? 16 : 8);
        header_.format_info = plain_ ? u"Plain text" : u"Uncompressed";
        // A white of 0 must not get through, since ReadRow divides by it.
        return white_ > 0 && white_ <= kMaxSample ? IMG_OK : IMGERR_BAD_DATA;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        if (!builder.Begin(header_.size, channels_ == 1 ? RowFormat::Indexed : RowFormat::Rgb,
                           MakeGreyPalette(8)))
            return IMGERR_NO_MEMORY;
        for (Bytes row(header_.size.width * channels_); ReadRow(source, row) && builder.AddRow(row);) {
        }
        // A file that ends early still counts as decoded, with the rows read so far.
        return IMG_OK;
    }

private:
    bool IsWide() const { return white_ > 255; }

    bool ReadRow(Source& source, Bytes& row) const
    {
        // With this white the bytes are already what the builder takes.
        if (!plain_ && white_ == 255)
            return source.ReadExactly(row);
        for (std::uint8_t& sample : row) {
            // Samples of two bytes have the high one first.
            const int high = !plain_ && IsWide() ? source.Get() : 0;
            const int low = plain_ ? ReadNumber(source) : source.Get();
            if (low < 0)
                return false;
            // Rounds to the nearest value and caps samples above white. With a white of 15, a 7
            // becomes (7 * 255 + 7) / 15 = 119. The largest product, 65535 * 255, fits an int.
            sample = (std::min(high * 256 + low, white_) * 255 + white_ / 2) / white_;
        }
        return true;
    }

    bool plain_ = false;
    int channels_ = 1;
    int white_ = 0;
};

} // namespace

std::unique_ptr<Decoder> MakePnmDecoder()
{
    return std::make_unique<PnmDecoder>();
}

} // namespace orvane::pixfold
