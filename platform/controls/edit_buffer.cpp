/*
 * Holds the text and selection of an edit window as one state, with a second copy for undo.
 * Changes to part of the text go through Replace, which copies the state before the first edit of
 * a run; selecting, undoing or setting the text ends the run. The movement methods only compute
 * positions, and the caller passes the result to Select or EraseTowards.
 */
#include "platform/controls/edit_buffer.h"

#include "platform/text/case.h"

namespace orvane::platform {

void EditBuffer::SetText(std::u16string_view text)
{
    now_ = {std::u16string(text)};
    ForgetUndo();
}

std::u16string_view EditBuffer::GetSelection() const
{
    return std::u16string_view(now_.text).substr(GetSelectionStart(),
                                                 GetSelectionEnd() - GetSelectionStart());
}

void EditBuffer::Select(std::size_t anchor, std::size_t caret)
{
    // Clamps first, so a huge value means the end, then steps forward out of a pair: in "a\r\nb",
    // 2 becomes 3.
    const auto settle = [&](std::size_t position) {
        position = std::min(position, now_.text.size());
        return IsInsideCharacter(position) ? position + 1 : position;
    };
    now_.anchor = settle(anchor);
    now_.caret = settle(caret);
    is_in_run_ = false;
}

bool EditBuffer::IsInsideCharacter(std::size_t position) const
{
    if (position == 0 || position >= now_.text.size())
        return false;
    const char16_t before = now_.text[position - 1];
    const char16_t after = now_.text[position];
    return (before == u'\r' && after == u'\n') || ((before & 0xFC00) == 0xD800 && (after & 0xFC00) == 0xDC00);
}

std::size_t EditBuffer::Previous(std::size_t position) const
{
    if (position == 0)
        return 0;
    // If one unit back is inside a pair, the whole pair is skipped: in "a\r\nb", 3 goes to 1.
    return position - (IsInsideCharacter(position - 1) ? 2 : 1);
}

std::size_t EditBuffer::Next(std::size_t position) const
{
    return std::min(position + (IsInsideCharacter(position + 1) ? 2 : 1), now_.text.size());
}

// Needs a position within the text, as it reads the unit before it. From 4 in "ab  cd" it skips
// the spaces, then the word, and gives 0.
std::size_t EditBuffer::PreviousWord(std::size_t position) const
{
    while (position > 0 && IsSpace(now_.text[position - 1]))
        --position;
    while (position > 0 && !IsSpace(now_.text[position - 1]))
        --position;
    return position;
}

// Lands on the start of the next word: 0 in "ab  cd" gives 4.
std::size_t EditBuffer::NextWord(std::size_t position) const
{
    while (position < now_.text.size() && !IsSpace(now_.text[position]))
        ++position;
    while (position < now_.text.size() && IsSpace(now_.text[position]))
        ++position;
    return position;
}

void EditBuffer::SelectWordAt(std::size_t position)
{
    std::size_t start = position;
    while (start > 0 && !IsSpace(now_.text[start - 1]))
        --start;
    while (position < now_.text.size() && !IsSpace(now_.text[position]))
        ++position;
    Select(start, position);
}

void EditBuffer::ReplaceSelection(std::u16string_view text)
{
    Replace(GetSelectionStart(), GetSelectionEnd(), text);
}

// The position may lie on either side of the caret, but must be a valid one, since Replace neither
// clamps nor settles it.
void EditBuffer::EraseTowards(std::size_t position)
{
    if (HasSelection())
        ReplaceSelection({});
    else
        Replace(std::min(position, now_.caret), std::max(position, now_.caret), {});
}

void EditBuffer::Replace(std::size_t start, std::size_t end, std::u16string_view text)
{
    // An edit that changes nothing must not overwrite the undo step.
    if (start == end && text.empty())
        return;
    // Typing three letters in a row saves the state once, so one undo removes all three.
    if (!is_in_run_)
        before_ = now_;
    is_in_run_ = true;
    now_.text.replace(start, end - start, text);
    now_.anchor = now_.caret = start + text.size();
}

void EditBuffer::Undo()
{
    // The swap keeps the undone state, which is what makes a second undo a redo.
    if (before_)
        std::swap(now_, *before_);
    is_in_run_ = false;
}

void EditBuffer::ForgetUndo()
{
    before_.reset();
    is_in_run_ = false;
}

} // namespace orvane::platform
