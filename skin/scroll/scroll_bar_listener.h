#pragma once

#include "platform/base/geometry.h"
#include "skin/scroll/letter_table.h"

namespace orvane::skin {

class CScroller;

enum class ScrollBarEvent { LetterChosen = 2, Released = 4 };

/// How a bar reaches the view that it scrolls.
class IScrollBarListener {
public:
    /// Fills the first entries with the initials of the content, in its order, and answers how many.
    virtual std::size_t GetLetters(CScroller& bar, std::span<LetterEntry> entries) = 0;
    /// `letter` is null unless one was chosen.
    virtual void OnScrollBarEvent(CScroller& bar, const LetterEntry* letter, ScrollBarEvent event) = 0;
    virtual void ScrollTo(Point position) = 0;

protected:
    ~IScrollBarListener() = default;
};

} // namespace orvane::skin
