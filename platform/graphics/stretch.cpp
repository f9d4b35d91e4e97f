/*
 * Stretches a rectangle of one bitmap onto a rectangle of a device context, averaging source
 * pixels when shrinking and interpolating between them when enlarging. StretchBlt clips the work
 * and hands each drawable rectangle to StretchPart; equal sizes go to BitBlt instead. Taps works
 * out, for one axis, which source pixels make a target pixel and with what weights. ScaledRows
 * applies the column weights to a source row, and StretchPart mixes such rows by the row weights
 * and writes the result.
 */
#include "platform/graphics/blit.h"
#include "platform/graphics/pixel_rows.h"

#include <cmath>

namespace orvane::platform {
namespace {

/// The three channels in lanes of 21 bits, so that one multiplication weighs them all.
using WideColor = std::uint64_t;
// A lane must hold a whole weighted sum: 255 * 4096, plus the 2048 that Unweigh adds, is 1,046,528
// and fits in 20 bits. With kWeightBits above 13 a sum would spill into the next channel.
constexpr int kLane = 21;
constexpr int kWeightBits = 12;
constexpr int kWholeWeight = 1 << kWeightBits;
constexpr WideColor kEachLane = 1 | WideColor{1} << kLane | WideColor{1} << 2 * kLane;

constexpr WideColor Widen(ColorRef color)
{
    return RedOf(color) | WideColor{GreenOf(color)} << kLane | WideColor{BlueOf(color)} << 2 * kLane;
}

// Needs weights that add up to kWholeWeight. The shift moves the fraction bits of a higher lane
// into the top of the lane below, and the mask clears them.
constexpr WideColor Unweigh(WideColor sum)
{
    return (sum + kEachLane * (kWholeWeight / 2)) >> kWeightBits & kEachLane * 0xFF;
}

constexpr ColorRef Narrow(WideColor color)
{
    return Rgb(color & 0xFF, color >> kLane & 0xFF, color >> 2 * kLane & 0xFF);
}

struct Interval {
    int begin;
    int end;

    double Length() const { return static_cast<double>(end) - begin; }
};

/// Along one axis: which source pixels make each wanted target pixel, and with what weights.
class Taps {
public:
    struct Entry {
        int first;
        int count;
        // An index, not a pointer: weights_ may move in memory while entries are added.
        std::size_t weights;
    };

    // The scale comes from the whole of `target` and `source`, while `wanted` limits the entries
    // that are made, so clipped parts of one picture join without a seam. `source` must overlap
    // the bitmap, or AddEntry has no range to clamp to.
    Taps(Interval target, Interval wanted, Interval source, int source_size)
        : available_{std::max(source.begin, 0), std::min(source.end, source_size)}
    {
        const double scale = source.Length() / target.Length();
        // Averaging over one source pixel's width is linear interpolation.
        const double half = std::max(scale, 1.0) / 2;
        for (int i = wanted.begin; i < wanted.end; ++i) {
            // Enlarging 2 pixels to 4 gives a scale of 0.5. Target pixel 1 then has its centre at
            // 0.75 and spans 0.25 to 1.25, which weighs source pixel 0 with 3072 and pixel 1 with
            // 1024.
            const double center = source.begin + (i + 0.5 - target.begin) * scale;
            AddEntry(center - half, center + half);
        }
    }

    const std::vector<Entry>& GetEntries() const { return entries_; }
    const std::uint16_t* GetWeights(const Entry& entry) const { return &weights_[entry.weights]; }
    // Relies on the entries being in ascending order and on there being at least one.
    Interval GetUsed() const
    {
        return {entries_.front().first, entries_.back().first + entries_.back().count};
    }

private:
    void AddEntry(double from, double to)
    {
        constexpr double kSliver = 1.0 / kWholeWeight;
        // Spans beyond the bitmap are pulled back to its edge pixels. The sliver keeps `first`
        // inside the bitmap and `to` above `from`, so the division below is not by zero.
        from = std::clamp<double>(from, available_.begin, available_.end - kSliver);
        to = std::clamp<double>(to, from + kSliver, available_.end);
        const int first = static_cast<int>(from);
        const int end = static_cast<int>(std::ceil(to));
        entries_.push_back({first, end - first, weights_.size()});
        long given = 0;
        for (int i = first; i < end; ++i) {
            // Rounding the running total makes the weights add up to exactly 4096. A span from 0
            // to 1.5 gives the totals 2731 and 4096, so the weights 2731 and 1365.
            const long total = std::lround((std::min(i + 1.0, to) - from) / (to - from) * kWholeWeight);
            weights_.push_back(static_cast<std::uint16_t>(total - given));
            given = total;
        }
    }

    Interval available_;
    std::vector<Entry> entries_;
    std::vector<std::uint16_t> weights_;
};

/// The source's rows, scaled horizontally. Neighbouring target rows share at most two, which are kept.
class ScaledRows {
public:
    // The parameter has been moved from when used_ is set, so used_ reads the member. This depends
    // on the order in which the members are declared.
    ScaledRows(const Bitmap& source, Taps columns)
        : source_(source), columns_(std::move(columns)), used_(columns_.GetUsed()),
          colors_(used_.end - used_.begin), widened_(colors_.size())
    {
    }

    // Neighbouring rows differ in their lowest bit and so take different slots. The result holds
    // until another row of the same parity is asked for.
    const std::vector<WideColor>& Get(int y)
    {
        Kept& kept = kept_[y & 1];
        if (kept.y != y) {
            kept.y = y;
            Scale(y, kept.colors);
        }
        return kept.colors;
    }

private:
    struct Kept {
        int y = -1;
        std::vector<WideColor> colors;
    };

    void Scale(int y, std::vector<WideColor>& scaled)
    {
        detail::ReadRow(source_, {used_.begin, y}, colors_);
        std::transform(colors_.begin(), colors_.end(), widened_.begin(), [](ColorRef c) { return Widen(c); });
        scaled.resize(columns_.GetEntries().size());
        WideColor* out = scaled.data();
        for (const Taps::Entry& entry : columns_.GetEntries()) {
            const WideColor* colors = &widened_[entry.first - used_.begin];
            const std::uint16_t* weights = columns_.GetWeights(entry);
            WideColor sum = 0;
            for (int i = 0; i < entry.count; ++i)
                sum += colors[i] * weights[i];
            *out++ = Unweigh(sum);
        }
    }

    const Bitmap& source_;
    Taps columns_;
    Interval used_;
    std::vector<ColorRef> colors_;
    std::vector<WideColor> widened_;
    Kept kept_[2];
};

// `to` and `part` are in pixels of the target bitmap, `from` in those of the source. Colours are
// rounded back to 8 bits between the two passes, as a sum weighted twice would not fit in a lane.
void StretchPart(Bitmap& target, const Rect& to, const Rect& part, const Bitmap& source, const Rect& from)
{
    const Size size = source.GetSize();
    ScaledRows scaled(
        source, Taps({to.left, to.right}, {part.left, part.right}, {from.left, from.right}, size.width));
    const Taps rows({to.top, to.bottom}, {part.top, part.bottom}, {from.top, from.bottom}, size.height);

    std::vector<WideColor> sums(part.Width());
    std::vector<ColorRef> colors(part.Width());
    int y = part.top;
    for (const Taps::Entry& entry : rows.GetEntries()) {
        const std::uint16_t* weights = rows.GetWeights(entry);
        const int last = entry.count - 1;
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = 0; i < last; ++i) {
            const std::vector<WideColor>& row = scaled.Get(entry.first + i);
            std::transform(
                sums.begin(), sums.end(), row.begin(), sums.begin(),
                [weight = weights[i]](WideColor sum, WideColor color) { return sum + color * weight; });
        }
        // The last row is added, rounded and narrowed in one go. If an entry has one row, the loop
        // above does not run and the sums are still zero.
        std::transform(sums.begin(), sums.end(), scaled.Get(entry.first + last).begin(), colors.begin(),
                       [weight = weights[last]](WideColor sum, WideColor color) {
                           return Narrow(Unweigh(sum + color * weight));
                       });
        detail::WriteRow(target, {part.left, y++}, colors);
    }
}

/// The part of `to` that the part `inside` of `from` is stretched onto.
Rect MapPart(const Rect& inside, const Rect& from, const Rect& to)
{
    // With `from` 0 to 10, a bitmap 8 wide and `to` 0 to 20, the right edge lands on 8 / 10 * 20 =
    // 16, and the target beyond it is left alone.
    const auto map = [](int position, Interval source, Interval target) {
        const double share = (static_cast<double>(position) - source.begin) / source.Length();
        return static_cast<int>(std::lround(target.begin + share * target.Length()));
    };
    const auto x = [&](int position) { return map(position, {from.left, from.right}, {to.left, to.right}); };
    const auto y = [&](int position) { return map(position, {from.top, from.bottom}, {to.top, to.bottom}); };
    return {x(inside.left), y(inside.top), x(inside.right), y(inside.bottom)};
}

} // namespace

void StretchBlt(DeviceContext& target, const Rect& to, const DeviceContext& source, const Rect& from)
{
    if (source.GetBitmap())
        StretchBlt(target, to, *source.GetBitmap(), from.Offset(source.GetPixelOffset()));
}

void StretchBlt(DeviceContext& target, const Rect& to, const Bitmap& source, const Rect& from)
{
    const Rect inside = from.Intersection(source.GetBounds());
    if (to.IsEmpty() || inside.IsEmpty())
        return;
    if (to.GetSize() == from.GetSize()) {
        BitBlt(target, to, source, from.TopLeft());
        return;
    }
    const Rect area = to.Offset(target.GetPixelOffset());
    const Region drawable = target.GetDrawable(MapPart(inside, from, area));
    for (const Rect& part : drawable.GetRects())
        StretchPart(*target.GetBitmap(), area, part, source, from);
    target.OnDrawn(drawable.GetBounds(), true);
}

void StretchDIBits(DeviceContext& target, const Rect& to, const BitmapInfo& header, const void* pixels,
                   const Rect& from)
{
    if (const auto source = CreateBitmapFromPointer(header, const_cast<void*>(pixels)))
        StretchBlt(target, to, *source, from);
}

} // namespace orvane::platform
