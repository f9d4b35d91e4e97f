#include "skin/dialogs/message_box.h"

#include "foundation/settings/language.h"
#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "skin/controls/button.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/popup_dialog.h"
#include "skin/string_ids.h"

#include <algorithm>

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
            const Size size{rect_.Width(), std::min(rect_.Height() + MeasureOverflow(), screen.Height())};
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

    /// How much taller the text is than the room that the skin gives it.
    int MeasureOverflow() const
    {
        DeviceContext dc;
        const Rect room = message_->GetRect();
        return std::max(font_.DrawStyledText(dc, text_, room, DT_CALCRECT | DT_NOPREFIX) - room.Height(), 0);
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
