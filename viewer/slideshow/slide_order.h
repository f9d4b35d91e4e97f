#pragma once

#include "viewer/slideshow/slide_settings.h"

namespace orvane::catalog {
class CItemList;
}

namespace orvane::viewer {

inline constexpr int kNoSlide = -1;

/// Says which of a list's pictures comes after which; its other entries are passed over. The list and the
/// settings outlive it, and the entries stay as they are.
class CSlideOrder {
public:
    CSlideOrder(const catalog::CItemList& items, const SlideSettings& settings)
        : items_(items), settings_(settings)
    {
    }

    /// Where a show begins when the user is at that entry, or at none. `kNoSlide` without any picture.
    int GetFirstIndex(int wanted) const;

    /// `kNoSlide` when the show is over. In random order the answer stays the same until it has been the
    /// current one, and no picture comes twice in a round.
    int GetNextIndex(int current);

    /// Begins a round of all pictures but the current one.
    void ResetShuffle(int current);

private:
    /// The first picture from the index on, in the show's direction and without wrapping.
    int SkipNonPictures(int index) const;
    int GetFromStart() const;
    bool IsBackward() const { return settings_.direction == SlideDirection::Backward; }

    int GetNextShuffled(int current);
    void MarkShown(int index);
    int Draw() const;

    const catalog::CItemList& items_;
    const SlideSettings& settings_;
    /// Of the round's pictures, how many have not been shown. The one drawn is among them.
    int remaining_ = 0;
    int drawn_ = kNoSlide;
};

} // namespace orvane::viewer
