#include "imaging/abort.h"
#include "imaging/color/color_reducer.h"
#include "imaging/pixels/pixel_formats.h"
#include "imaging/work_buffer.h"

namespace orvane::imaging {

namespace {

using foundation::ImageDesc;

/// Errors are kept in sixteenths of a level.
using ErrorCell = std::array<std::int16_t, 3>;

/// Floyd-Steinberg along one row of one channel: 7/16 of a pixel's error go to the next pixel, and 3/16, 5/16
/// and 1/16 to the three that adjoin it in the next row.
class Diffusion {
public:
    /// `received` is what the last row left for this pixel. `behind` gets the next row's share at the pixel
    /// before, which is complete now.
    std::uint8_t Quantize(int level, int mask, int received, std::int16_t& behind)
    {
        const int wanted = std::min(level + ((received + 7 * last_error_) >> 4), 255);
        const int error = wanted & ~mask;
        behind = static_cast<std::int16_t>(pending_ + 3 * error);
        pending_ = last_error_ + 5 * error;
        last_error_ = error;
        return static_cast<std::uint8_t>(wanted & mask);
    }

    /// The next row's share at the last pixel.
    std::int16_t Finish() const { return static_cast<std::int16_t>(pending_); }

private:
    int last_error_ = 0;
    int pending_ = 0;
};

/// Runs to and fro over the rows, so that the errors do not drift to one side.
class CDitherer final : public CColorReducer {
public:
    bool Init(const ImageDesc& source, const ImageDesc& destination, int colors) override
    {
        source_ = {};
        if (!source.HasPixels() || !destination.HasPixels() || source.GetSize() != destination.GetSize() ||
            source.BitsPerPixel() != destination.BitsPerPixel())
            return false;

        // A spare cell at either end takes what falls off the row.
        if (!Reserve(errors_, static_cast<std::size_t>(source.Width()) + 2))
            return false;
        source_ = source;
        destination_ = destination;
        colors_ = colors;
        return true;
    }

    bool Run() override
    {
        constexpr int kFiveBits = 0xF8;
        constexpr int kFourBits = 0xF0;

        SetImageAbort(false);
        if (source_.BitsPerPixel() == 24)
            DitherRows<Format24>(colors_ == kColors65536 ? kFiveBits : kFourBits);
        else if (source_.BitsPerPixel() == 16)
            DitherRows<Format565>(kFourBits);
        else
            return false;
        return true;
    }

private:
    template <typename Format>
    void DitherRows(int mask)
    {
        errors_.Fill({});
        int direction = 1;
        for (int y = source_.Height() - 1; y >= 0 && !IsImageAbort(); --y, direction = -direction)
            DitherRow<Format>(destination_.Row(y), source_.Row(y), direction, mask);
    }

    template <typename Format>
    void DitherRow(std::uint8_t* target, const std::uint8_t* source, int direction, int mask)
    {
        const int width = source_.Width();
        ErrorCell* const errors = errors_.data() + 1;
        Diffusion blue, green, red;
        std::ptrdiff_t x = direction > 0 ? 0 : width - 1;
        for (int left = width; left > 0; --left, x += direction) {
            const Bgr color = Format::Read(source + x * Format::kBytes);
            const ErrorCell received = errors[x];
            ErrorCell& behind = errors[x - direction];
            Format::Write(target + x * Format::kBytes,
                          {blue.Quantize(color.blue, mask, received[0], behind[0]),
                           green.Quantize(color.green, mask, received[1], behind[1]),
                           red.Quantize(color.red, mask, received[2], behind[2])});
        }
        errors[x - direction] = {blue.Finish(), green.Finish(), red.Finish()};
    }

    ImageDesc source_;
    ImageDesc destination_;
    int colors_ = 0;
    foundation::MemBuffer<ErrorCell> errors_;
};

} // namespace

std::unique_ptr<CColorReducer> CreateColorReducer(ColorReducerKind kind)
{
    return kind == ColorReducerKind::Ditherer ? std::make_unique<CDitherer>() : nullptr;
}

} // namespace orvane::imaging
