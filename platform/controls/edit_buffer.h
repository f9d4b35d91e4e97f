#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform {

/// The text of an edit window, with its selection and one step of undo. Positions count code units, and never
/// fall inside a surrogate pair or a CR LF.
class EditBuffer {
public:
    const std::u16string& GetText() const { return now_.text; }
    /// Forgets the undo step, and puts the caret at the start.
    void SetText(std::u16string_view text);

    std::size_t GetAnchor() const { return now_.anchor; }
    std::size_t GetCaret() const { return now_.caret; }
    std::size_t GetSelectionStart() const { return std::min(now_.anchor, now_.caret); }
    std::size_t GetSelectionEnd() const { return std::max(now_.anchor, now_.caret); }
    bool HasSelection() const { return now_.anchor != now_.caret; }
    std::u16string_view GetSelection() const;
    void Select(std::size_t anchor, std::size_t caret);

    std::size_t Previous(std::size_t position) const;
    std::size_t Next(std::size_t position) const;
    std::size_t PreviousWord(std::size_t position) const;
    std::size_t NextWord(std::size_t position) const;
    void SelectWordAt(std::size_t position);

    /// Edits that follow one another without the caret being moved are undone as one.
    void ReplaceSelection(std::u16string_view text);
    /// Removes the selection or, without one, what lies between the caret and the position.
    void EraseTowards(std::size_t position);

    bool CanUndo() const { return before_.has_value(); }
    /// Undoing twice redoes.
    void Undo();
    void ForgetUndo();

private:
    struct State {
        std::u16string text;
        std::size_t anchor = 0;
        std::size_t caret = 0;
    };

    bool IsInsideCharacter(std::size_t position) const;
    void Replace(std::size_t start, std::size_t end, std::u16string_view text);

    State now_;
    std::optional<State> before_;
    bool is_in_run_ = false;
};

} // namespace orvane::platform
