#pragma once

#include "plugins/pixfold/decoder.h"
#include "plugins/pixfold/pixels/row_shrinker.h"
#include "plugins/pixfold/pixels/samples.h"

#include <optional>

namespace orvane::pixfold {

/// How a decoder's rows are laid out, a byte for each sample.
enum class RowFormat { Indexed, Rgb, Rgba };

/// Makes the picture that the caller asked for out of a decoder's rows as they arrive: cropped, laid over the
/// background, shrunk and turned upright. Only the result is ever held whole.
class PictureBuilder {
public:
    /// Both must outlive the builder.
    PictureBuilder(const PictureHeader& header, const ImageLoadOptions& options);
    PictureBuilder(const PictureBuilder&) = delete;
    PictureBuilder& operator=(const PictureBuilder&) = delete;
    ~PictureBuilder();

    const ImageLoadOptions& Options() const { return options_; }

    /// Whether the stored picture, delivered at this size, has all the detail that is wanted.
    bool IsEnough(Size size) const;

    /// Announces the rows. They show the whole stored picture, at its own size or at one that is enough.
    /// False when there is no memory.
    bool Begin(Size size, RowFormat format, const Palette& palette = {});

    /// False when no more rows are wanted.
    bool AddRow(ByteSpan row);

    /// Adds the row that many times over, in the time of a few rows when the picture shrinks: a small file
    /// can state a picture of blank rows that would take minutes one by one.
    bool AddCopies(ByteSpan row, int copies);

    /// Reports progress during work that yields no rows yet. False when the caller wants it to stop.
    bool KeepGoing();

    bool IsComplete() const { return rows_seen_ > 0 && rows_seen_ == taken_.bottom; }

    /// Forgets the rows so far, so that a decoder can begin again from other data.
    void Restart();

    /// Frees what `picture` holds and hands over the result; a picture that broke off is one too.
    ImageResult Finish(ImageResult decoder_result, ImageDesc& picture);

private:
    Rect PartAt(Size size) const;
    Size ChooseResultSize(Size available) const;
    bool CreatePicture(Size size);
    ByteSpan Flatten(ByteSpan row);
    void Store(ByteSpan row);

    const PictureHeader& header_;
    const ImageLoadOptions& options_;
    Rect part_;   ///< The wanted part of the stored picture.
    Size needed_; ///< The least size of that part that serves the caller.

    RowFormat format_ = RowFormat::Rgb;
    Palette palette_;
    int channels_ = 3; ///< Of a flattened row.
    Rect taken_;       ///< The wanted part of the delivered rows.
    int rows_seen_ = 0;
    int rows_stored_ = 0;
    Bytes flat_row_;
    std::optional<RowShrinker> shrinker_;
    ImageDesc result_;
    ImageResult failure_ = IMG_OK;
};

} // namespace orvane::pixfold
