#pragma once

#include "foundation/memory/image_desc.h"
#include "imaging/pixels/rows.h"

#include <memory>

namespace orvane::imaging {

/// The slide show's settings store these numbers.
enum class TransitionEffect : std::uint32_t {
    None = 0,
    MoveFromRight = 1,
    MoveFromLeft = 2,
    MoveFromBottom = 3,
    MoveFromTop = 4,
    PushLeft = 5,
    PushRight = 6,
    PushDown = 7,
    PushUp = 8,
    UncoverLeft = 9,
    UncoverRight = 10,
    UncoverUp = 11,
    UncoverDown = 12,
    BlindVertical = 13,
    BlindHorizontal = 14,
    Rolling = 15,
    Dissolve = 16,
    FadeSmoothly = 17,
    FadeThroughBlack = 18,
    FadeThroughWhite = 19,
    Random = 255, ///< Any but the last fade.
};

/// Composes the frames between an old and a new picture. It knows nothing of time. Many effects draw only
/// what a frame adds, so the output must be left alone between the steps.
///
/// Call `SetOutput`, then `Prepare`, then `Step` with growing percentages. The pixels stay the caller's.
class CTransition {
public:
    virtual ~CTransition() = default;

    /// An output smaller than the pictures shows their top-left part; one of another depth shows nothing.
    void SetOutput(Rows<std::uint8_t> pixels, Size size, int bytes_per_pixel);

    /// Both pictures are alike in size and depth.
    void Prepare(Rows<const std::uint8_t> old_picture, Rows<const std::uint8_t> new_picture, Size size,
                 int bytes_per_pixel);
    void Prepare(const foundation::ImageDesc& old_picture, const foundation::ImageDesc& new_picture);

    /// Draws the frame for 0 to 100 percent, and tells whether the effect is complete.
    virtual bool Step(int percent) = 0;

protected:
    using Picture = Rows<const std::uint8_t>;

    /// Lets the effect start over.
    virtual void OnPrepare() {}

    /// Shows the old picture, for effects that draw over it.
    void PrepareCopy() { CopyInPlace(old_, Rect::OfSize(size_)); }

    /// Both clip to the picture and to the output.
    void Copy(Picture picture, const Rect& part, Point to);
    void CopyInPlace(Picture picture, const Rect& part) { Copy(picture, part, part.TopLeft()); }

    /// How much of the output the pictures cover when all are RGB565; else nothing.
    Size GetBlendSize() const;

    Picture GetOld() const { return old_; }
    Picture GetNew() const { return new_; }
    Rows<std::uint8_t> GetOutput() const { return output_; }
    Size GetSize() const { return size_; }

private:
    Rect GetDrawable() const;

    Picture old_;
    Picture new_;
    Size size_;
    int bytes_per_pixel_ = 0;
    Rows<std::uint8_t> output_;
    Size output_size_;
    int output_bytes_per_pixel_ = 0;
};

/// Null for `None` and for numbers that name no effect.
std::unique_ptr<CTransition> CreateTransition(TransitionEffect effect);

} // namespace orvane::imaging
