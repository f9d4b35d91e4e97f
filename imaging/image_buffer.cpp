/*
 * Holds one DIB with the loader that decodes it, and settles who frees the pixels. Create, Attach
 * and MoveFrom call Free before they take a new picture, so the old one and its loader go first;
 * `owns_picture_` then tells Free what to give back to the allocator. ReduceColors dithers the
 * held picture in place and records success in its state flags.
 */
#include "imaging/image_buffer.h"

#include "imaging/shared_tools.h"

#include <utility>

namespace orvane::imaging {

CImageBuffer::CImageBuffer()
{
    SharedTools::AddBuffer();
}

CImageBuffer::~CImageBuffer()
{
    Free();
    SharedTools::RemoveBuffer();
}

void CImageBuffer::Free(ReleasePicture release)
{
    foundation::CMemAllocator& allocator = foundation::GetAllocator();
    if (!owns_picture_)
        allocator.Free(picture_.palette565); // A borrowed picture comes without one.
    else if (release == ReleasePicture::Yes)
        allocator.FreeDibBitmap(picture_);
    picture_ = {};
    owns_picture_ = false;
    loader_.reset();
}

bool CImageBuffer::Create(Size size, int bits_per_pixel, const foundation::DibColors& colors)
{
    Free();
    owns_picture_ =
        foundation::GetAllocator().CreateDibBitmap(picture_, size.width, size.height, bits_per_pixel, colors);
    return owns_picture_;
}

void CImageBuffer::Attach(const ImageDesc& picture, OwnsPicture owns)
{
    // This empties the buffer's own descriptor first, so `picture` must not be the one that
    // GetDesc returns.
    Free();
    owns_picture_ = owns == OwnsPicture::Yes;
    picture_ = {.header = picture.header,
                .palette565 = owns_picture_ ? picture.palette565 : nullptr,
                .bitmap = picture.bitmap,
                .pixels = picture.pixels};
}

void CImageBuffer::MoveFrom(CImageBuffer& other)
{
    // Without this check, Free would drop the very picture that is to be moved.
    if (&other == this)
        return;
    Free();
    picture_ = std::exchange(other.picture_, {});
    owns_picture_ = std::exchange(other.owns_picture_, false);
    loader_ = std::move(other.loader_);
}

std::size_t CImageBuffer::GetDibSize() const
{
    const foundation::BitmapInfo* header = picture_.header;
    if (!header)
        return 0;
    std::size_t size = std::size_t{header->size} + header->size_image;
    if (header->bit_count <= 8)
        size += header->colors_used * sizeof(foundation::RgbQuad);
    else if (header->bit_count == 16 && header->compression == foundation::BitmapCompression::BitFields)
        size += sizeof(foundation::ColorMasks);
    return size;
}

void CImageBuffer::ReduceColors(int colors)
{
    const int bits = GetBitsPerPixel();
    // A depth that cannot exceed the wanted count needs no dithering: 16 bits hold 65536 values,
    // so such a picture is dithered for 4096 and left alone for 65536.
    if ((colors != kColors4096 && colors != kColors65536) || (std::int64_t{1} << bits) <= colors)
        return;
    SharedTools tools;
    CColorReducer& reducer = tools.GetColorReducer();
    if (reducer.Init(picture_, picture_, colors) && reducer.Run() && !IsImageAbort())
        picture_.state.Set(colors == kColors4096 ? ImageStateFlag::ReducedTo4096
                                                 : ImageStateFlag::ReducedTo65536);
}

} // namespace orvane::imaging
