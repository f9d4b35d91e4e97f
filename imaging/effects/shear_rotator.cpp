/*
 * Rotates a picture by quarter turns that just move pixels, then by the remaining angle with three
 * shears along rows, columns and rows again. Rotate splits the angle, Turn and ShearThrice build
 * new buffers, and Apply runs one shear line by line through SkewLine. Progress is reported after
 * each line; a refusal or a failed Create travels back up as null.
 */
#include "imaging/effects/shear_rotator.h"

#include "imaging/geometry.h"

#include <cmath>
#include <numbers>

namespace orvane::imaging {

/// The part of the progress scale that one pass fills.
struct CShearRotator::Stage {
    int first_percent;
    double percent;
};

/// Moves each row to the right, or each column down, by `first_skew + line * skew_step`.
struct CShearRotator::Shear {
    enum class Lines { Rows, Columns };

    Lines lines;
    Size size;
    double first_skew;
    double skew_step;

    Point At(int line, int along) const
    {
        return lines == Lines::Rows ? Point{along, line} : Point{line, along};
    }
    int GetLength(Size of) const { return lines == Lines::Rows ? of.width : of.height; }
    int CountLines() const { return GetLength(size.Transposed()); }
};

namespace {

using Color = CShearRotator::Color;

constexpr int kTurnPercent = 50;
constexpr int kByteShifts[] = {0, 8, 16, 24};

int ByteOf(Color color, int shift)
{
    return static_cast<int>(color >> shift & 0xFF);
}

/// The share of a pixel that moves on to its neighbour, laid over the background.
Color GetSpill(Color pixel, double weight)
{
    Color spill = 0;
    for (const int shift : kByteShifts) {
        const int background = ByteOf(CShearRotator::kBackground, shift);
        spill |= static_cast<Color>(background + (ByteOf(pixel, shift) - background) * weight) << shift;
    }
    return spill;
}

// Takes away the share that a pixel gives and adds the one it receives, byte by byte. With weight
// 0.75, a byte of 0 over a background of 255 spills 255 - 191.25, cut to 63; if its neighbour is 0
// too, 0 - 63 + 63 is 0 again. Because the same rounded share is subtracted here and added next
// door, even areas keep their exact colour.
Color Exchange(Color pixel, Color given, Color received)
{
    Color result = 0;
    for (const int shift : kByteShifts)
        result |=
            static_cast<Color>((ByteOf(pixel, shift) - ByteOf(given, shift) + ByteOf(received, shift)) & 0xFF)
            << shift;
    return result;
}

} // namespace

CShearRotator::BufferPtr CShearRotator::Rotate(const Buffer& source, double degrees)
{
    if (!std::isfinite(degrees) || source.size.IsEmpty())
        return nullptr;
    degrees -= 360 * std::floor(degrees / 360);
    // Rounds to a quarter turn, with 45 itself staying at none. 50 gives turn 90 and rest -40; 350
    // gives turn 360 and rest -10, which is why the test below takes the remainder.
    const int turn = 90 * static_cast<int>(std::ceil((degrees - 45) / 90));
    const double rest = degrees - turn;
    if (turn % 360 == 0)
        return rest == 0 ? Clone(source) : ShearThrice(source, rest, 0);

    BufferPtr turned = Turn(source, turn);
    return !turned || rest == 0 ? std::move(turned) : ShearThrice(*turned, rest, kTurnPercent);
}

bool CShearRotator::Report(const Stage& stage, int done, int total) const
{
    return !progress_ || progress_(stage.first_percent + static_cast<int>(stage.percent * done / total));
}

CShearRotator::BufferPtr CShearRotator::Turn(const Buffer& source, int degrees) const
{
    // Create may leave pixels undefined, but a quarter turn gives each source pixel a place of its
    // own, so the whole buffer is filled.
    BufferPtr turned = Create(degrees == 180 ? source.size : source.size.Transposed());
    for (int y = 0; turned && y < source.size.height; ++y) {
        for (int x = 0; x < source.size.width; ++x)
            SetPixel(*turned, RotatePoint(Rect::At({x, y}, {1, 1}), source.size, degrees),
                     GetPixel(source, {x, y}));
        if (!Report({0, kTurnPercent}, y, source.size.height))
            return nullptr;
    }
    return turned;
}

CShearRotator::BufferPtr CShearRotator::ShearThrice(const Buffer& source, double degrees,
                                                    int first_percent) const
{
    const double angle = degrees * std::numbers::pi / 180;
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    const double tangent = std::tan(angle / 2);
    const auto [width, height] = source.size;
    const int sheared_width = width + static_cast<int>(height * std::abs(tangent));
    const Size final_size{static_cast<int>(width * cosine + height * std::abs(sine)) + 1,
                          static_cast<int>(height * cosine + width * std::abs(sine)) + 1};
    const bool leftward = angle > 0;
    const double rise = (width - 1) * sine;

    // The first skews of the opening pass keep rows from moving left out of the new buffer. With
    // height 100 and tangent -0.2, row 0 moves by -99.5 * -0.2 = 19.9 and row 99 by 0.1; a
    // positive tangent starts at half its value and grows downward.
    const Shear shears[] = {
        {Shear::Lines::Rows, {sheared_width, height}, (leftward ? 0.5 : 0.5 - height) * tangent, tangent},
        {Shear::Lines::Columns,
         {sheared_width, final_size.height},
         leftward ? rise : (sheared_width - width) * sine,
         -sine},
        {Shear::Lines::Rows, final_size, (leftward ? -rise : 1 - final_size.height - rise) * tangent,
         tangent},
    };
    const double share = (100 - first_percent) / 3.0;
    BufferPtr result;
    for (int pass = 0; pass < 3; ++pass) {
        // Apply still reads the previous result while filling the next, and the assignment frees
        // the old buffer only afterwards.
        result = Apply(result ? *result : source, shears[pass],
                       {first_percent + static_cast<int>(pass * share), share});
        if (!result)
            break;
    }
    return result;
}

CShearRotator::BufferPtr CShearRotator::Apply(const Buffer& source, const Shear& shear,
                                              const Stage& stage) const
{
    BufferPtr sheared = Create(shear.size);
    for (int line = 0; sheared && line < shear.CountLines(); ++line) {
        SkewLine(source, *sheared, shear, line);
        if (!Report(stage, line, shear.CountLines()))
            return nullptr;
    }
    return sheared;
}

void CShearRotator::SkewLine(const Buffer& source, Buffer& destination, const Shear& shear, int line) const
{
    const double skew = shear.first_skew + line * shear.skew_step;
    // Rounding down, not towards zero, keeps the weight from 0 to below 1: a skew of -2.25 becomes
    // offset -3 and weight 0.75.
    const int offset = static_cast<int>(std::floor(skew));
    const double weight = skew - offset;

    // Outside the source lies the background, which spills only itself.
    const auto read = [&](int along) {
        return along >= 0 && along < shear.GetLength(source.size) ? GetPixel(source, shear.At(line, along))
                                                                  : kBackground;
    };
    // The pixel just before the first visible one also gives it a share, which matters when the
    // line is shifted out past its start.
    Color left_over = GetSpill(read(-offset - 1), weight);
    for (int along = 0; along < shear.GetLength(shear.size); ++along) {
        const Color pixel = read(along - offset);
        const Color spill = GetSpill(pixel, weight);
        SetPixel(destination, shear.At(line, along), Exchange(pixel, spill, left_over));
        left_over = spill;
    }
}

} // namespace orvane::imaging
