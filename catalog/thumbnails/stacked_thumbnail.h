#pragma once

#include "imaging/image_buffer.h"

#include <functional>

namespace orvane::catalog {

/// A thumbnail with this state is drawn without its pixels of `kThumbnailKeyColor`.
inline constexpr imaging::ImageStateFlag kKeyedThumbnail = imaging::ImageStateFlag::Owner28;
inline constexpr ColorRef kThumbnailKeyColor = Rgb(255, 0, 255);

/// The state of a stack: it is neither scaled nor cut to its cell.
inline constexpr imaging::ImageStateFlags kStackedThumbnailState{kKeyedThumbnail,
                                                                 imaging::ImageStateFlag::Composed};

/// Decodes one of a place's pictures into the buffer, and answers whether that gave pixels.
using PictureSource = std::function<bool(imaging::CImageBuffer& picture, int index)>;

/// The size of a stack, and of each of the framed squares in it.
Size GetStackSize();
Size GetFramedSize();

/// Cuts the picture to a square, or fits a strip into one on `background`, and frames it in white, inside a
/// black line.
void MakeFramedThumbnail(imaging::CImageBuffer& picture, ColorRef background);

/// Stacks the first three of `count` pictures, the first in front and tilted. A single one is only framed. A
/// picture that cannot be decoded is left out. `background` is what the source decodes transparent pictures
/// over, and it fills the bands beside a fitted strip as well.
imaging::ImageResult ComposeStackedThumbnail(imaging::CImageBuffer& picture, int count,
                                             const PictureSource& source, Size size, ColorRef background);

/// A keyed thumbnail made smaller for a cell that it does not fit: each pixel is the average of the pixels
/// that it covers, those of the key colour left out, and `alpha` holds how much of it they cover. False
/// when the thumbnail is not of the screen's depth or the size is empty or not smaller.
bool ShrinkKeyedThumbnail(const imaging::BitmapView& thumbnail, Size size, imaging::CImageBuffer& color,
                          imaging::CImageBuffer& alpha);

} // namespace orvane::catalog
