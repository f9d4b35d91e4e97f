#pragma once

#include "viewer/notes/draw_object.h"

#include <span>

namespace orvane::viewer {

/// A stroke of the stylus.
class CDrawFreehand final : public CDrawObj {
public:
    /// What each point adds to the blob.
    static constexpr std::size_t kPointSize = 8;

    CDrawFreehand() : CDrawObj(NoteType::Freehand, Rgb(0x40, 0x40, 0x40)) {}

    /// Relative to the position.
    std::span<const Point> GetPoints() const { return points_; }
    /// The last point gives way to the new one when it lies midway between that and the one before.
    void AddPoint(Point point);
    /// Makes the position and the size those of the points.
    void Finish();
    /// The same line as strokes of at most that many points, each beginning where the one before ends.
    std::vector<CDrawFreehand> Split(std::size_t most_points) const;

    Rect GetBounds() const override;
    void Draw(platform::DeviceContext& dc, const NotesTransform& transform) const override;
    void ApplyTransform(const NotesTransform& transform) override;
    bool ReadData(foundation::ByteReader& in) override;
    void WriteData(foundation::ByteWriter& out) const override;

private:
    Rect GetExtent() const;
    std::vector<Point> GetViewPoints(const NotesTransform& transform) const;

    std::vector<Point> points_;
};

} // namespace orvane::viewer
