#include "platform/controls/edit_window.h"

#include "platform/controls/edit.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/window/clipboard.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"

namespace orvane::platform {
namespace {

constexpr std::size_t kEnd = std::u16string::npos;

/// A single line takes the first line; several take the device's line breaks.
std::u16string AdaptLineBreaks(std::u16string_view text, bool is_multiline)
{
    if (!is_multiline)
        return std::u16string(text.substr(0, text.find_first_of(u"\r\n")));
    std::u16string adapted;
    for (const char16_t unit : text) {
        if (unit == u'\n' && !adapted.ends_with(u'\r'))
            adapted += u'\r';
        adapted += unit;
    }
    return adapted;
}

} // namespace

EditWindow::EditWindow(WindowHandle window, const CreateStruct& create) : NativeControl(window)
{
    buffer_.SetText(create.text);
}

LResult EditWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        ScrollToCaret();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(GetWindow());
        NotifyParent(message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (IsForParent(VK_RETURN) ? 0 : DLGC_WANTALLKEYS);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        OnStylus(message, PointFrom(lparam));
        return 0;
    case WM_CHAR:
        OnCharacter(static_cast<char16_t>(wparam));
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (IsForParent(static_cast<KeyCode>(wparam)))
            PostMessage(GetParent(GetWindow()), message, wparam, lparam);
        else if (message == WM_KEYDOWN)
            OnKey(static_cast<KeyCode>(wparam));
        return 0;
    case WM_HOTKEY:
        return PostMessage(GetParent(GetWindow()), message, wparam, lparam);
    default:
        if (const auto result = OnEditMessage(message, wparam, lparam))
            return *result;
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

std::optional<LResult> EditWindow::OnEditMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_SETTEXT:
        buffer_.SetText(*PointerFrom<const std::u16string_view>(lparam));
        OnTextChanged();
        return 1;
    case WM_COPY:
        Copy();
        return 0;
    case WM_CUT:
        Copy();
        [[fallthrough]];
    case WM_CLEAR:
        EraseTowards(buffer_.GetCaret());
        return 0;
    case WM_PASTE:
        Insert(AdaptLineBreaks(GetClipboardText(), HasStyle(ES_MULTILINE)));
        return 0;
    case EM_GETSEL:
        return MakeLParam(static_cast<int>(buffer_.GetSelectionStart()),
                          static_cast<int>(buffer_.GetSelectionEnd()));
    case EM_SETSEL:
        buffer_.Select(wparam, static_cast<std::size_t>(lparam));
        ScrollToCaret();
        return 0;
    case EM_LIMITTEXT:
        limit_ = wparam != 0 ? wparam : kDefaultLimit;
        return 0;
    case EM_CANUNDO:
        return buffer_.CanUndo();
    case EM_UNDO:
        return Undo();
    case EM_EMPTYUNDOBUFFER:
        buffer_.ForgetUndo();
        return 0;
    default:
        return {};
    }
}

void EditWindow::OnStylus(MessageId message, Point point)
{
    const std::size_t position = MakeLayout().FindPosition(point - GetTextRect().TopLeft() + scroll_);
    if (message == WM_LBUTTONDOWN) {
        MoveCaret(position, IsKeyDown(VK_SHIFT));
        SetFocus(GetWindow());
    } else if (message == WM_LBUTTONDBLCLK) {
        // Selecting by words would show where a password has its spaces.
        HasStyle(ES_PASSWORD) ? buffer_.Select(0, kEnd) : buffer_.SelectWordAt(position);
        ScrollToCaret();
    } else if (message == WM_MOUSEMOVE && is_selecting_) {
        MoveCaret(position, true);
    }
    if (message != WM_MOUSEMOVE)
        is_selecting_ = message == WM_LBUTTONDOWN;
}

void EditWindow::OnCharacter(char16_t character)
{
    const char16_t high = std::exchange(high_surrogate_, 0);
    const std::size_t caret = buffer_.GetCaret();
    if (character == u'\b')
        EraseTowards(IsKeyDown(VK_CONTROL) ? buffer_.PreviousWord(caret) : buffer_.Previous(caret));
    else if (character == u'\r' && !IsForParent(VK_RETURN))
        Insert(u"\r\n");
    else if ((character & 0xFC00) == 0xD800)
        high_surrogate_ = character;
    else if (character >= u' ')
        Insert(high ? std::u16string{high, character} : std::u16string{character});
}

bool EditWindow::IsForParent(KeyCode key) const
{
    if (key == VK_UP || key == VK_DOWN)
        return !HasStyle(ES_MULTILINE);
    if (key == VK_RETURN)
        return !HasStyle(ES_MULTILINE) || !HasStyle(ES_WANTRETURN);
    return key == VK_ESCAPE || key == VK_TAB;
}

void EditWindow::OnKey(KeyCode key)
{
    const std::size_t caret = buffer_.GetCaret();
    if (key == VK_DELETE)
        EraseTowards(IsKeyDown(VK_CONTROL) ? buffer_.NextWord(caret) : buffer_.Next(caret));
    else if (const auto target = FindKeyTarget(key))
        MoveCaret(*target, IsKeyDown(VK_SHIFT));
    else if (IsKeyDown(VK_CONTROL))
        OnShortcut(key);
}

void EditWindow::OnShortcut(KeyCode key)
{
    constexpr std::pair<KeyCode, MessageId> kShortcuts[] = {
        {'X', WM_CUT}, {'C', WM_COPY}, {'V', WM_PASTE}, {'Z', EM_UNDO}, {'A', EM_SETSEL}};
    for (const auto& [letter, message] : kShortcuts) {
        if (key == letter)
            SendMessage(GetWindow(), message, 0, message == EM_SETSEL ? -1 : 0);
    }
}

std::optional<std::size_t> EditWindow::FindKeyTarget(KeyCode key) const
{
    const bool by_word = IsKeyDown(VK_CONTROL);
    const bool collapses = buffer_.HasSelection() && !IsKeyDown(VK_SHIFT);
    const std::size_t caret = buffer_.GetCaret();
    const EditLayout layout = MakeLayout();
    const Point at = layout.Locate(caret);
    switch (key) {
    case VK_LEFT:
        return by_word     ? buffer_.PreviousWord(caret)
               : collapses ? buffer_.GetSelectionStart()
                           : buffer_.Previous(caret);
    case VK_RIGHT:
        return by_word     ? buffer_.NextWord(caret)
               : collapses ? buffer_.GetSelectionEnd()
                           : buffer_.Next(caret);
    case VK_UP:
        return layout.FindPosition({at.x, at.y - layout.GetLineHeight()});
    case VK_DOWN:
        return layout.FindPosition({at.x, at.y + layout.GetLineHeight()});
    case VK_HOME:
        return by_word ? 0 : layout.FindPosition({0, at.y});
    case VK_END:
        return by_word ? kEnd : layout.FindPosition({layout.GetSize().width, at.y});
    default:
        return {};
    }
}

bool EditWindow::IsEditable() const
{
    return !HasStyle(ES_READONLY | WS_DISABLED);
}

void EditWindow::Insert(std::u16string_view text)
{
    if (text.empty())
        return;
    const std::size_t kept = buffer_.GetText().size() - buffer_.GetSelection().size();
    const std::u16string_view fitting = Truncate(text, limit_ - std::min(kept, limit_));
    const bool is_allowed = !HasStyle(ES_NUMBER) || std::all_of(text.begin(), text.end(), IsDigit);
    if (!IsEditable() || !is_allowed || fitting.empty() || fitting == u"\r") {
        MessageBeep();
        return;
    }
    buffer_.ReplaceSelection(fitting);
    OnTextChanged();
}

void EditWindow::EraseTowards(std::size_t position)
{
    if (!IsEditable() || (!buffer_.HasSelection() && position == buffer_.GetCaret()))
        return;
    buffer_.EraseTowards(position);
    OnTextChanged();
}

void EditWindow::Copy() const
{
    if (buffer_.HasSelection() && !HasStyle(ES_PASSWORD))
        SetClipboardText(buffer_.GetSelection());
}

bool EditWindow::Undo()
{
    if (!IsEditable() || !buffer_.CanUndo())
        return false;
    buffer_.Undo();
    OnTextChanged();
    return true;
}

void EditWindow::MoveCaret(std::size_t position, bool extend)
{
    buffer_.Select(extend ? buffer_.GetAnchor() : position, position);
    ScrollToCaret();
}

void EditWindow::OnTextChanged()
{
    const std::u16string_view text = buffer_.GetText();
    DefWindowProc(GetWindow(), WM_SETTEXT, 0, ToLParam(&text));
    ScrollToCaret();
    NotifyParent(EN_CHANGE);
}

} // namespace orvane::platform
