/*
 * Checks the size, ownership and views of image buffers, the rounding helper, and the order in
 * which a buffer pool releases user data.
 */
#include "imaging/image_buffer_pool.h"
#include "tests/support/imaging/pictures.h"

#include <gmock/gmock.h>

namespace orvane::imaging {
namespace {

TEST(ImageBuffer, CountsItsBytesAsAPackedDib)
{
    // Rows are padded to four bytes. At 24 bits, 5 pixels take 15 bytes, padded to 16, and three
    // rows make 48; at 1 bit, each row takes 4.
    const std::pair<int, std::size_t> cases[] = {
        {1, 40 + 12 + 8}, {8, 40 + 24 + 1024}, {16, 40 + 36 + 12}, {24, 40 + 48}};
    CImageBuffer picture;
    EXPECT_EQ(picture.GetDibSize(), 0U);
    for (const auto& [bits, bytes] : cases) {
        picture.Create({5, 3}, bits);
        EXPECT_EQ(picture.GetDibSize(), bytes) << bits;
    }
}

TEST(ImageBuffer, MovesItsPictureAndOnlyForgetsABorrowedOne)
{
    const auto first = test::MakeFlatPicture({4, 4}, 8, 7);
    first->SetUserData(first.get());
    CImageBuffer second;
    second.MoveFrom(*first);
    EXPECT_FALSE(first->HasBitmap());
    EXPECT_EQ(first->GetUserData(), first.get());
    EXPECT_EQ(second.GetUserData(), nullptr);

    // The first buffer now borrows the pixels of the second, so freeing it must leave them
    // readable there.
    first->Attach(second.GetDesc(), OwnsPicture::No);
    EXPECT_EQ(first->GetView().palette565[255], 0xFFFFU);
    first->Free();
    EXPECT_EQ(test::GetColorAt(second, {3, 3}), Rgb(7, 7, 7));
}

TEST(BitmapView, NarrowsToThePixelEvenInsideAByte)
{
    for (const int bits : {1, 2, 4, 8}) {
        const auto picture = test::MakePicture({20, 6}, bits, [](int x, int y) { return x == 11 && y == 3; });
        BitmapView view = picture->GetView(Rect{6, 1, 30, 30});
        // The offsets add up: 6 + 5 = 11 and 1 + 2 = 3, the one pixel that is set. At 1 bit,
        // column 11 lies inside a byte, so first_column must carry the rest.
        CropBitmapView(view, {5, 2, 8, 30});
        EXPECT_EQ(view.GetSize(), (Size{3, 3}));
        EXPECT_EQ(GetPaletteIndex(view.pixels, view.first_column, bits), 1U) << bits;
    }
}

TEST(RoundToInt, RoundsHalvesAwayFromZeroAndNeverOverflows)
{
    const std::pair<double, int> cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.49, 2}, {1e300, INT_MAX}, {-1e300, INT_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded);
}

TEST(ImageBufferPool, ReleasesEachBufferOnceInListOrder)
{
    static std::vector<int> released;
    released.clear();
    {
        CImageBufferPool pool(64, [](void* data) { released.push_back(*static_cast<int*>(data)); });
        for (int number = 0; number < 4; ++number) {
            CImageBuffer* buffer = pool.NewBuffer(sizeof(int));
            *static_cast<int*>(buffer->GetUserData()) = number;
            buffer->Create({8, 8}, 16);
        }
        // Removal releases the data at once; the pool's destructor then releases 0, 1 and 3.
        EXPECT_TRUE(pool.RemoveAt(2));
        EXPECT_FALSE(pool.RemoveAt(3));
        EXPECT_FALSE(pool.RemoveAt(-1));
        EXPECT_EQ(pool.GetCount(), 3);
    }
    EXPECT_THAT(released, testing::ElementsAre(2, 0, 1, 3));
}

} // namespace
} // namespace orvane::imaging
