#pragma once

#include "platform/base/flags.h"
#include "skin/paint/image_blit.h"
#include "skin/style/skin_style.h"

#include <string>

namespace orvane::imaging {
class CImageBuffer;
}

namespace orvane::skin {

class CCanvas;
struct SkinPicture;

enum ImageFlag : std::uint32_t {
    IMGF_CENTERV = 0x1,
    IMGF_CENTERH = 0x2,
    /// Descriptions may say it, but every picture is cached anyway.
    IMGF_CACHE = 0x8,
};
using ImageFlags = Flags<ImageFlag>;

enum class ImagePlane { Color, Alpha };

/// How the skin's cache reads a picture.
struct PictureLoading {
    /// Full-colour pictures come as RGB565.
    bool screen_depth = true;
    /// The package keeps the entry's bytes.
    bool cache_stream = false;
};

/// The "image" element: a picture of the skin, an alpha plane, or both, perhaps cut into a grid of cells. An
/// alpha plane alone is drawn in the "colorize" colour; the default skin has only such images, so ask
/// `GetCellSize` and not the colour picture for a size. The pictures load at their first use.
class CImageStyle : public CSkinStyle {
public:
    /// Stands for the cell that the element itself names.
    static constexpr int kOwnIndex = -1;

    struct LoadedPlanes {
        bool color = false;
        bool alpha = false;

        bool Any() const { return color || alpha; }
    };

    ~CImageStyle() override;

    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    bool HasSource() const { return !color_.name.empty() || !alpha_.name.empty(); }
    ImageFlags GetFlags() const { return look_.flags; }
    std::optional<ColorRef> GetColorizeColor() const { return look_.colorize; }
    std::optional<ColorRef> GetTransparentColor() const { return look_.transparent; }
    int GetImageIndex() const { return look_.index; }
    void SetImageIndex(int index) { look_.index = index; }

    /// A picture that fails to load is not tried again.
    LoadedPlanes LoadImages(PictureLoading loading = {});
    /// They load again when they are next needed. Views of them may become invalid.
    void ReleaseImages();
    /// Owned by the skin; null when absent.
    imaging::CImageBuffer* GetImage(ImagePlane plane = ImagePlane::Color);

    /// Empty when neither plane loads.
    Size GetCellSize();
    /// An index outside the grid gives cell 0; `clip` counts from the cell's corner. With a key colour,
    /// `SetKeyColor` is applied first.
    imaging::BitmapView GetCellView(int index, ImagePlane plane = ImagePlane::Color,
                                    std::optional<ColorRef> key_color = {}, std::optional<Rect> clip = {});
    /// Paints the transparent palette entry of the picture, for all that share it, in a background's colour.
    void SetKeyColor(std::optional<ColorRef> color);

    /// A rect without width or height takes the cell's; a smaller one shows the cell's middle. What
    /// `overrides` leaves unset comes from the style. False when nothing was drawn.
    bool Draw(CCanvas& canvas, const Rect& rect, int index, ImageFlags flags,
              const ImageEffects& overrides = {});
    bool DrawDefault(CCanvas& canvas, const Rect& rect, int index = kOwnIndex)
    {
        return Draw(canvas, rect, index, look_.flags);
    }

private:
    struct Source {
        std::u16string name;
        SkinPicture* picture = nullptr; ///< one reference in the skin's cache
        bool failed = false;

        bool Load(PictureLoading loading);
        void Release();
        void Rename(std::u16string new_name);
    };

    struct Look {
        std::optional<ColorRef> colorize;
        std::optional<int> strength; ///< in percent
        std::optional<ColorRef> transparent;
        ImageFlags flags;
        int index = 0;
        Size grid{1, 1};
        Point repeat{-1, -1};
        Size band{1, 1};
    };

    void FindKeyEntry();
    Rect GetCellRect(Size picture, int index) const;

    Source color_;
    Source alpha_;
    Look look_;
};

} // namespace orvane::skin
