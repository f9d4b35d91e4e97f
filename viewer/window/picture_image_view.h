#pragma once

#include "skin/view/image_view.h"
#include "viewer/notes/notes_canvas.h"

namespace orvane::viewer {

/// The viewer's image view, with the drawing notes of its picture over it. While the notes are being
/// edited, the stylus draws on them and no longer pans or zooms.
class CPictureImageView final : public skin::CImageView {
public:
    CNotesCanvas& GetNotes() { return notes_; }

    skin::Gestures OnPointer(skin::GestureCode code, Point point, Point down) override;
    void PaintPicture(skin::CCanvas& canvas, const Rect& clip) override;

private:
    CNotesCanvas notes_;
};

} // namespace orvane::viewer
