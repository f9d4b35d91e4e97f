#include "skin/dialogs/message_box.h"

#include "foundation/settings/language.h"
#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "skin/controls/button.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/popup_dialog.h"
#include "skin/string_ids.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int IDC_BOX_TITLE = 1001;
constexpr int IDC_BOX_TEXT = 1002;
constexpr int IDC_BOX_ICON = 1003;

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Button, "Yes", IDYES, IDS_YES},
    {SkinElementType::Button, "No", IDNO, IDS_NO},
    {SkinElementType::Button, "Cancel", IDCANCEL, IDS_CANCEL},
    {SkinElementType::Text, "Title", IDC_BOX_TITLE},
    {SkinElementType::Text, "Text", IDC_BOX_TEXT},
    {SkinElementType::ImgCtrl, "Icon", IDC_BOX_ICON},
};

constexpr MessageBoxFlags kButtonBits = 0x0F;
constexpr MessageBoxFlags kIconBits = 0xF0;
constexpr int kButtonGapUnits = 5;

constexpr std::size_t kTitleCapacity = 128;
constexpr std::size_t kFormatCapacity = 255;
constexpr std::size_t kTextCapacity = 1024;
constexpr std::size_t kMaxFormattedLength = 2047;

/// A word is not shortened below this many characters.
constexpr std::size_t kShortestWord = 12;
constexpr std::u16string_view kCut = u"...";

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r';
}

/// Moves `at` off the second half of a surrogate pair.
std::size_t OnCharacter(std::u16string_view text, std::size_t at)
{
    return at > 0 && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF ? at - 1 : at;
}

/// `keep` characters of the text, its start and its end, with "..." between them.
std::u16string CutMiddle(std::u16string_view text, std::size_t keep)
{
    if (keep >= text.size())
        return std::u16string(text);
    const std::size_t head = OnCharacter(text, keep - keep / 2);
    const std::size_t tail = OnCharacter(text, text.size() - keep / 2);
    return std::u16string(text.substr(0, head)).append(kCut).append(text.substr(tail));
}

/// Every word longer than `longest` loses its middle: a name is told by its start and its extension.
std::u16string CutLongWords(std::u16string_view text, std::size_t longest)
{
    std::u16string cut;
    for (std::size_t at = 0; at < text.size();) {
        const bool space = IsSpace(text[at]);
        std::size_t end = at;
        while (end < text.size() && IsSpace(text[end]) == space)
            ++end;
        const std::u16string_view run = text.substr(at, end - at);
        cut += space ? std::u16string(run) : CutMiddle(run, longest);
        at = end;
    }
    return cut;
}

std::size_t GetLongestWord(std::u16string_view text)
{
    std::size_t longest = 0;
    std::size_t length = 0;
    for (const char16_t c : text) {
        length = IsSpace(c) ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

/// The largest of [low, high] for which `fits` holds, which it does for all below one that it holds for;
/// none when it holds for none.
std::optional<std::size_t> FindLargest(std::size_t low, std::size_t high,
                                       const std::function<bool(std::size_t)>& fits)
{
    std::optional<std::size_t> found;
    while (low <= high) {
        const std::size_t middle = low + (high - low) / 2;
        if (fits(middle)) {
            found = middle;
            low = middle + 1;
        } else if (middle == 0) {
            break;
        } else {
            high = middle - 1;
        }
    }
    return found;
}

/// The text, shortened in its middle until `fits` says so: first its longest words, so that a long name
/// leaves room for the reason and the question after it, then the text as a whole, which keeps its end.
std::u16string FitText(std::u16string_view text, const std::function<bool(std::u16string_view)>& fits)
{
    if (fits(text))
        return std::u16string(text);
    const std::size_t longest = GetLongestWord(text);
    if (longest > kShortestWord) {
        const auto cap = FindLargest(kShortestWord, longest - 1,
                                     [&](std::size_t cap) { return fits(CutLongWords(text, cap)); });
        if (cap)
            return CutLongWords(text, *cap);
    }
    const std::u16string words = CutLongWords(text, kShortestWord);
    const auto keep =
        FindLargest(0, words.size(), [&](std::size_t keep) { return fits(CutMiddle(words, keep)); });
    return CutMiddle(words, keep.value_or(0));
}

struct Choice {
    int id;
    int caption;
};

/// Empty for a kind of box that is left as the skin has it.
std::vector<Choice> ChoicesOf(MessageBoxFlags flags)
{
    switch (flags & kButtonBits) {
    case MB_OK:
        return {{IDOK, IDS_OK}};
    case MB_OKCANCEL:
        return {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}};
    case MB_YESNO:
        return {{IDYES, IDS_YES}, {IDNO, IDS_NO}};
    case MB_YESNOCANCEL:
        return {{IDYES, IDS_YES}, {IDNO, IDS_NO}, {IDCANCEL, IDS_CANCEL}};
    default:
        return {};
    }
}

/// The cell in the skin's strip of icons.
std::optional<int> IconOf(MessageBoxFlags flags)
{
    switch (flags & kIconBits) {
    case MB_ICONQUESTION:
    case MB_ICONASTERISK:
        return 0;
    case MB_ICONEXCLAMATION:
        return 1;
    case MB_ICONHAND:
        return 2;
    default:
        return std::nullopt;
    }
}

class CMessageBox : public CPopupDlg {
public:
    CMessageBox(CControlStyle* style, std::u16string_view title, std::u16string_view text,
                MessageBoxFlags flags)
        : CPopupDlg(style), title_(title), text_(text), box_flags_(flags)
    {
        flags_.Set(CTRLF_WNDMESSAGES);
    }

    void OnCreate(CControl*) override
    {
        SetUpIcon();
        SetUpTexts();
        SetUpButtons();
        SetRect(rect_);
    }

    /// Starts from the skin's layout every time, so that the box follows the screen when that is turned.
    void Layout(const Rect& parent_rect) override
    {
        const Rect screen = GetScreenRect();
        rect_ = GetStyle()->GetRect(screen);
        PlaceChildren(parent_rect);
        if (message_) {
            // A text too long for the screen is shortened, so that the box never cuts off its end, where
            // the reason and the question are.
            const int room = message_->GetRect().Height() + std::max(screen.Height() - rect_.Height(), 0);
            shown_ = FitText(text_, [&](std::u16string_view text) { return MeasureHeight(text) <= room; });
            message_->SetText(shown_);
            const int overflow = std::max(MeasureHeight(shown_) - message_->GetRect().Height(), 0);
            const Size size{rect_.Width(), std::min(rect_.Height() + overflow, screen.Height())};
            rect_ = Rect::At({(screen.Width() - size.width) / 2, (screen.Height() - size.height) / 2}, size);
            PlaceChildren(parent_rect);
        }
        PlaceButtons();
    }

    /// The back key gives the last answer on offer, which is the cautious one.
    LResult OnMessage(MessageId message, WParam wparam, LParam) override
    {
        if (message != WM_KEYDOWN || wparam != VK_ESCAPE || buttons_.empty())
            return 0;
        EndModal(buttons_.back()->GetId());
        return 1;
    }

private:
    void SetUpIcon()
    {
        auto* const icon = FindById<CImgCtrl>(IDC_BOX_ICON);
        if (!icon)
            return;
        const std::optional<int> cell = IconOf(box_flags_);
        has_icon_ = cell.has_value();
        icon->Show(has_icon_);
        if (cell)
            icon->SetImageIndex(*cell);
    }

    void SetUpTexts()
    {
        if (auto* title = FindById<CTextCtrl>(IDC_BOX_TITLE))
            title->SetText(title_);
        message_ = text_.empty() ? nullptr : FindById<CTextCtrl>(IDC_BOX_TEXT);
        if (!message_)
            return;
        font_.CopyFrom(*message_->GetFont());
        font_.SetTextStyle(DT_WORDBREAK);
        message_->SetFont(&font_);
        message_->SetText(text_);
        message_->Show(true);
    }

    void SetUpButtons()
    {
        const std::vector<Choice> choices = ChoicesOf(box_flags_);
        CButton* const buttons[] = {FindById<CButton>(IDYES), FindById<CButton>(IDNO),
                                    FindById<CButton>(IDCANCEL)};
        if (choices.empty() || std::ranges::count(buttons, nullptr) > 0)
            return;
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            const bool is_used = i < choices.size();
            buttons[i]->Show(is_used);
            buttons[i]->SetId(is_used ? choices[i].id : 0);
            if (is_used) {
                buttons[i]->SetText(foundation::LoadResString(choices[i].caption));
                buttons_.push_back(buttons[i]);
            }
        }
    }

    void PlaceChildren(const Rect& parent_rect)
    {
        CPopupDlg::Layout(parent_rect);
        for (CButton* button : buttons_)
            button->ResetRect();
        if (!message_)
            return;
        message_->ResetRect();
        if (!has_icon_) {
            Rect wide = message_->GetRect();
            wide.left = rect_.left + (rect_.right - wide.right);
            message_->SetRect(wide);
        }
    }

    /// In the width that the skin gives the text.
    int MeasureHeight(std::u16string_view text) const
    {
        DeviceContext dc;
        return font_.DrawStyledText(dc, text, message_->GetRect(), DT_CALCRECT | DT_NOPREFIX);
    }

    void PlaceButtons()
    {
        if (buttons_.empty())
            return;
        const int count = static_cast<int>(buttons_.size());
        const int width = buttons_.front()->GetRect().Width();
        const int gap = BorderUnits(kButtonGapUnits);
        int left = rect_.left + (rect_.Width() - count * width - (count - 1) * gap) / 2;
        for (CButton* button : buttons_) {
            button->SetRect({left, button->GetRect().top, left + width, button->GetRect().bottom});
            left += width + gap;
        }
    }

    std::u16string title_;
    std::u16string text_;
    /// The text as it fits the screen.
    std::u16string shown_;
    MessageBoxFlags box_flags_;
    /// A copy, as the skin's font serves other controls too.
    CFontStyle font_;
    CTextCtrl* message_ = nullptr;
    std::vector<CButton*> buttons_;
    bool has_icon_ = false;
};

int RunMessageBox(CControl* owner, CControlStyle* style, std::u16string_view title, std::u16string_view text,
                  MessageBoxFlags flags)
{
    CMessageBox box(style ? style : FindTopLevelStyle("MessageBox", SkinElementType::PopupDlg), title, text,
                    flags);
    return box.DoModal(owner, kBindings);
}

} // namespace

int ShowMessageBoxEx(CControl* owner, int title_id, std::u16string_view text, MessageBoxFlags flags,
                     CControlStyle* style)
{
    return RunMessageBox(owner, style, foundation::LoadResString(title_id, kTitleCapacity), text, flags);
}

int ShowMessageBox(std::u16string_view text, std::u16string_view title, MessageBoxFlags flags)
{
    return RunMessageBox(nullptr, nullptr, title, text, flags);
}

int ShowMessageBoxById(int title_id, int text_id, MessageBoxFlags flags)
{
    return ShowMessageBoxEx(nullptr, title_id, foundation::LoadResString(text_id, kTextCapacity), flags);
}

int ShowMessageBoxExFmtStr(CControl* owner, CControlStyle* style, MessageBoxFlags flags, int title_id,
                           std::u16string_view format, FormatArguments arguments)
{
    return ShowMessageBoxEx(owner, title_id, FormatList(format, arguments).substr(0, kMaxFormattedLength),
                            flags, style);
}

int ShowMessageBoxExFmt(CControl* owner, CControlStyle* style, MessageBoxFlags flags, int title_id,
                        int format_id, FormatArguments arguments)
{
    return ShowMessageBoxExFmtStr(owner, style, flags, title_id,
                                  foundation::LoadResString(format_id, kFormatCapacity), arguments);
}

} // namespace orvane::skin
