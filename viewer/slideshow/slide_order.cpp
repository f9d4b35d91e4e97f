/*
 * Finds the picture that follows the current one in a slide show. A forward or backward show steps
 * through the list and passes over what is no picture. A random one keeps a NotYetShown mark on
 * the list's own items, their number in remaining_ and its next pick in drawn_, and these three
 * have to change together. ResetShuffle sets them up; without it, a random show that does not
 * repeat ends at once.
 */
#include "viewer/slideshow/slide_order.h"

#include "catalog/items/item_list.h"
#include "platform/system/random.h"

namespace orvane::viewer {

using catalog::CItem;
using catalog::ItemState;

int CSlideOrder::GetFirstIndex(int wanted) const
{
    // A show that would end with its first picture starts from the other end.
    const int first = SkipNonPictures(wanted);
    // Of three pictures shown forward, starting at index 2 leaves nothing to follow, so the show
    // begins at 0 instead.
    const bool is_last = settings_.direction != SlideDirection::Random &&
                         SkipNonPictures(first + (IsBackward() ? -1 : +1)) == kNoSlide;
    return first == kNoSlide || is_last ? GetFromStart() : first;
}

int CSlideOrder::GetNextIndex(int current)
{
    if (settings_.direction == SlideDirection::Random)
        return GetNextShuffled(current);
    const int next = SkipNonPictures(current + (IsBackward() ? -1 : +1));
    return next == kNoSlide && settings_.repeat ? GetFromStart() : next;
}

int CSlideOrder::SkipNonPictures(int index) const
{
    // An index beyond either end yields no item, which ends the walk.
    for (; const CItem* item = items_.GetItem(index); index += IsBackward() ? -1 : +1) {
        if (item->IsPicture())
            return index;
    }
    return kNoSlide;
}

int CSlideOrder::GetFromStart() const
{
    return SkipNonPictures(IsBackward() ? items_.GetCount() - 1 : 0);
}

int CSlideOrder::GetNextShuffled(int current)
{
    // Only now does the picture count as shown. If it was the one drawn, the draw is cleared as
    // well; otherwise the earlier draw stands.
    MarkShown(current);
    if (remaining_ == 0 && settings_.repeat)
        ResetShuffle(current);
    // Still nothing left after a new round means that there is no picture besides the current one,
    // so a repeating show stays on it.
    if (remaining_ == 0)
        return settings_.repeat ? GetFromStart() : kNoSlide;
    if (drawn_ == kNoSlide)
        drawn_ = Draw();
    return drawn_;
}

void CSlideOrder::ResetShuffle(int current)
{
    remaining_ = 0;
    drawn_ = kNoSlide;
    for (CItem* item : items_.GetEntries()) {
        item->SetState(ItemState::NotYetShown, item->IsPicture());
        remaining_ += item->IsPicture() ? 1 : 0;
    }
    // The loop has counted the current picture too; this takes it off again.
    MarkShown(current);
}

void CSlideOrder::MarkShown(int index)
{
    CItem* const item = items_.GetItem(index);
    if (!item || !item->HasState(ItemState::NotYetShown))
        return;
    item->SetState(ItemState::NotYetShown, false);
    --remaining_;
    if (drawn_ == index)
        drawn_ = kNoSlide;
}

int CSlideOrder::Draw() const
{
    // Scales the random number to 0 up to remaining_ - 1, in 64 bits so that the product fits.
    // With 5 left, a number from the middle of the range gives 2, which picks the third unshown
    // picture.
    std::int64_t to_skip = std::int64_t{platform::Rand()} * remaining_ / (platform::kRandMax + 1);
    for (int index = 0; index < items_.GetCount(); ++index) {
        // The count goes down only at unshown pictures, because the second test is not reached for
        // the others.
        if (items_.GetItem(index)->HasState(ItemState::NotYetShown) && to_skip-- == 0)
            return index;
    }
    return kNoSlide;
}

} // namespace orvane::viewer
