/*
 * Gives the catalog tests a common ground: a small scripted device with the real picture formats,
 * default settings and one list. Tests write pictures with a colour and an age, browse a folder,
 * and then find entries by name to look at their data or at the middle of a decoded image.
 * Settings may be changed before or between visits, since the context is built on the fixture's
 * own object.
 */
#pragma once

#include "catalog/items/folder_loader.h"
#include "catalog/items/item_factory.h"
#include "catalog/items/item_list.h"
#include "platform/files/file_system.h"
#include "tests/support/catalog/record_files.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/scripted_device.h"

#include <gmock/gmock.h>

namespace orvane::test {

using namespace catalog;
using enum imaging::ImageResult;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr ColorRef kRed = Rgb(240, 0, 0);
inline constexpr ColorRef kGreen = Rgb(0, 240, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 240);

/// Allows for JPEG and for 16 bits per pixel.
MATCHER_P(IsAbout, color, "")
{
    // Each channel may be off by up to 23: for 240, a 217 passes and a 216 does not.
    const auto near = [](int a, int b) { return std::abs(a - b) < 24; };
    return near(RedOf(arg), RedOf(color)) && near(GreenOf(arg), GreenOf(color)) &&
           near(BlueOf(arg), BlueOf(color));
}

/// A small device with the real picture formats, default settings and one list.
class CatalogTest : public testing::Test {
protected:
    static constexpr Size kCell{32, 32};

    /// Writes a JPEG that was last changed so many minutes ago.
    void AddPicture(std::u16string_view path, ColorRef color = kRed, int minutes_old = 0,
                    Size size = {64, 48})
    {
        device.WriteFile(path, MakeImageFile(size, color));
        SetAge(path, minutes_old);
    }

    void SetAge(std::u16string_view path, int minutes)
    {
        // Ages count from one moment that is fixed for the fixture, so writing a picture again
        // with the same age gives it the same time.
        std::filesystem::last_write_time(device.DesktopPath(path), now_ - std::chrono::minutes(minutes));
    }

    /// Leaves the present place, as the browser does, and lists another.
    void Browse(std::u16string_view path, BrowseMode mode = BROWSE_FOLDER)
    {
        // Clearing is what leaves a folder, and with it goes the writing of the folder's cache. It
        // has to come before the scan, which reads that cache.
        list.Clear();
        EXPECT_EQ(ScanSource(list, mode, path), IMG_OK);
        list.SetSortOrder({SortKey::Name});
        list.Sort();
    }

    std::vector<std::u16string> Names() const
    {
        std::vector<std::u16string> names;
        for (const CItem* item : list.GetEntries())
            names.emplace_back(item->GetName());
        return names;
    }

    // A wrong name throws, which fails the test with a message where a null pointer would crash
    // it.
    CItem& Item(std::u16string_view name) const
    {
        CItem* item = list.GetItem(list.FindByName(name));
        if (!item)
            throw std::out_of_range("no such entry");
        return *item;
    }

    static imaging::ImageLoadOptions ThumbnailOptions(Size box = kCell)
    {
        imaging::ImageLoadOptions options;
        options.flags = {imaging::ImageLoadFlag::ScreenDepth, imaging::ImageLoadFlag::Fill};
        options.SetThumbnailBox(box);
        return options;
    }

    imaging::CImageBuffer& LoadThumbnail(std::u16string_view name, Size box = kCell)
    {
        // The check does not end the test, because this function has to return an image. The
        // reference is to the item's own thumbnail and is good only while the item keeps it.
        EXPECT_EQ(list.LoadThumbnail(list.FindByName(name), ThumbnailOptions(box)), IMG_OK);
        return *Item(name).GetImage(LockSlot::Thumbnail);
    }

    static ColorRef MiddleOf(const imaging::CImageBuffer& picture)
    {
        // Without a bitmap the answer is black, so a picture that was not decoded fails the
        // comparison of colours.
        return picture.HasBitmap() ? GetColorAt(picture, Rect::OfSize(picture.GetSize()).Center()) : 0;
    }

    // The order matters: the context uses the settings and the list uses the context. The list is
    // destroyed first, while the device is still there for whatever it writes.
    ScriptedDevice device{{240, 320}};
    ScopedImageFormats formats;
    BrowserSettings settings;
    CatalogContext context{settings};
    CItemList list{context};

private:
    std::filesystem::file_time_type now_ = std::filesystem::file_time_type::clock::now();
};

} // namespace orvane::test
