/*
 * Shows a running operation on up to two bars, a title, two labelled lines and a speed reading.
 * The operation drives it: SetValue and SetText turn each ProgressId into a change of one control,
 * looked up by id at every call, so a control that the skin lacks is skipped. The way back is
 * IsCancelled, which the operation has to poll, because the Cancel button and the Escape key just
 * set a flag. Bytes reported between two speed readings pile up in speed_bytes_ until the interval
 * has passed.
 */
#include "shell/dialogs/progress_dialog.h"

#include "foundation/settings/language.h"
#include "platform/text/format.h"
#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "shell/dialogs/progress_bar.h"
#include "shell/string_ids.h"
#include "skin/controls/text_control.h"
#include "skin/string_ids.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::shell {

using namespace platform;
using namespace skin;

namespace {

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", IDC_PROGRESS_TITLE},
    {SkinElementType::Text, "Label1", IDC_PROGRESS_LABEL1},
    {SkinElementType::Text, "Label2", IDC_PROGRESS_LABEL2},
    {SkinElementType::Text, "Line1", IDC_PROGRESS_LINE1},
    {SkinElementType::Text, "Line2", IDC_PROGRESS_LINE2},
    {SkinElementType::Text, "Speed", IDC_PROGRESS_SPEED},
    {SkinElementType::Control, "Bar1", IDC_PROGRESS_BAR1},
    {SkinElementType::Control, "Bar2", IDC_PROGRESS_BAR2},
    {SkinElementType::Button, "Cancel", IDC_PROGRESS_CANCEL, IDS_CANCEL},
};

constexpr std::u16string_view kEllipsis = u"...";

/// The end of a path says more than its start.
std::u16string KeepEnd(std::u16string_view text, std::size_t budget)
{
    if (text.size() <= budget)
        return std::u16string(text);
    // A budget of 10 keeps the last 7 characters behind the dots, 10 in all. The max keeps the
    // unsigned subtraction from wrapping when the budget is below 3; the dots then stand alone.
    const std::size_t kept = std::max(budget, kEllipsis.size()) - kEllipsis.size();
    return std::u16string(kEllipsis).append(text.substr(text.size() - kept));
}

std::u16string AsLabel(std::u16string_view text)
{
    // An empty label gets no colon, so that a blanked field stays blank.
    return text.empty() ? u"" : std::u16string(text) + u':';
}

} // namespace

CProgressDlg::CProgressDlg(CControlStyle* style, std::int64_t total) : CPopupDlg(style), total_(total)
{
    flags_.Set(CTRLF_WNDMESSAGES);
}

void CProgressDlg::Open(CSkinWindow& window)
{
    window.SetRootControl(*this, kBindings);
}

bool CProgressDlg::IsCancelled() const
{
    // A window object whose handle is gone counts as a cancel too, since no button is left to
    // press. Having no window object at all does not.
    return is_cancelled_ || IsQuitting() || (GetWindow() && !GetWindow()->GetHandle());
}

CControl* CProgressDlg::CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    CControl* const child = CPopupDlg::CreateChild(parent, style, bindings);
    // The skin supplies plain control elements for the bars. They are swapped here, once the base
    // class has given the child its id, so that FindById<CProgressCtrl> finds them later.
    const bool is_bar = child && (child->GetId() == IDC_PROGRESS_BAR1 || child->GetId() == IDC_PROGRESS_BAR2);
    return is_bar ? child->ReplaceWith<CProgressCtrl>() : child;
}

void CProgressDlg::OnCreate(CControl*)
{
    // The first bar starts empty, against the total given to the constructor. A negative total
    // would leave the control's own range of 100.
    SetBar(IDC_PROGRESS_BAR1, 0, total_);
}

// No command closes the dialog: the operation would run on unseen, over a screen that takes input again.
bool CProgressDlg::OnCommand(const Command& command)
{
    const bool cancels = command.id == IDC_PROGRESS_CANCEL || command.id == IDCANCEL;
    // Or-ing keeps an earlier cancel when some other command follows it.
    is_cancelled_ |= cancels;
    return cancels;
}

LResult CProgressDlg::OnMessage(MessageId message, WParam wparam, LParam)
{
    // Escape takes the same path as the Cancel button; other messages give 0.
    return message == WM_KEYDOWN && wparam == VK_ESCAPE && OnCommand({IDCANCEL});
}

void CProgressDlg::SetValue(ProgressId id, std::int64_t value, std::int64_t extra)
{
    switch (id) {
    case PROGRESS_ADD_BYTES:
        return AddBytes(value);
    case PROGRESS_RESET_SPEED:
        // Zero restarts the measurement and leaves the interval as it is.
        if (value != 0)
            speed_interval_ = static_cast<Milliseconds>(value);
        RestartSpeedMeter();
        return SetField(IDC_PROGRESS_SPEED, {});
    case PROGRESS_RANGE_BAR1:
        return SetBar(IDC_PROGRESS_BAR1, value, extra);
    case PROGRESS_RANGE_BAR2:
        return SetBar(IDC_PROGRESS_BAR2, value, extra);
    case PROGRESS_STEP_BAR1:
        // The extra tells how to read the value: with kAbsolute it is a position, otherwise a
        // distance from the present one.
        return StepBar(IDC_PROGRESS_BAR1, value, extra != CProgress::kAbsolute);
    case PROGRESS_STEP_BAR2:
        return StepBar(IDC_PROGRESS_BAR2, value, extra != CProgress::kAbsolute);
    default:
        return;
    }
}

void CProgressDlg::SetText(ProgressId id, std::u16string_view text)
{
    switch (id) {
    case PROGRESS_TEXT_TITLE:
        return SetField(IDC_PROGRESS_TITLE, text);
    case PROGRESS_TEXT_LABEL1:
        return SetField(IDC_PROGRESS_LABEL1, AsLabel(text));
    case PROGRESS_TEXT_LABEL2:
        return SetField(IDC_PROGRESS_LABEL2, AsLabel(text));
    case PROGRESS_TEXT_SOURCE:
        return SetField(IDC_PROGRESS_LINE1, KeepEnd(text, GetLineBudget()));
    case PROGRESS_TEXT_TARGET:
        return SetField(IDC_PROGRESS_LINE2, KeepEnd(text, GetLineBudget()));
    default:
        return;
    }
}

void CProgressDlg::SetBar(int id, std::int64_t position, std::int64_t range)
{
    if (auto* bar = FindById<CProgressCtrl>(id))
        bar->SetPos(position, range);
}

void CProgressDlg::StepBar(int id, std::int64_t value, bool is_relative)
{
    if (auto* bar = FindById<CProgressCtrl>(id); bar && value < bar->GetRange())
        bar->SetPos(value + (is_relative ? bar->GetPos() : 0), CProgress::kKeepRange);
}

void CProgressDlg::AddBytes(std::int64_t bytes)
{
    speed_bytes_ += bytes;
    const Milliseconds elapsed = GetTickCount() - speed_start_;
    // The text changes at most once per interval, and the bytes of calls that return here count
    // towards the next reading.
    if (elapsed <= speed_interval_)
        return;
    // For example, 4,096,000 bytes in 2,500 ms are 4,000 kB, which gives 1600.0 kB/s.
    const double kilobytes_per_second = static_cast<double>(speed_bytes_) / 1024 * 1000 / elapsed;
    SetField(IDC_PROGRESS_SPEED,
             Format(u"%s (%.1f kB/s)", foundation::LoadResString(IDS_SPEED), kilobytes_per_second));
    RestartSpeedMeter();
}

void CProgressDlg::RestartSpeedMeter()
{
    // Both are reset together, because the rate is right only if the bytes and the time cover the
    // same stretch.
    speed_start_ = GetTickCount();
    speed_bytes_ = 0;
}

void CProgressDlg::SetField(int id, std::u16string_view text)
{
    if (auto* field = FindById<CTextCtrl>(id))
        field->SetText(text);
}

std::size_t CProgressDlg::GetLineBudget()
{
    // The first line is measured for both; the target line gets the same budget.
    const auto* const line = FindById<CTextCtrl>(IDC_PROGRESS_LINE1);
    // The width of an "x" stands for that of an average character: a line of 200 pixels with an
    // "x" of 8 has room for 25. Without a line or a font the budget follows the screen, with 35
    // characters at a width of 240 and 70 at 480.
    const int character = line && line->GetFont() ? GetTextExtent(line->GetFont()->GetFont(), u"x").width : 0;
    return std::max(character > 0 ? line->GetRect().Width() / character : 35 * GetScreenSize().width / 240,
                    0);
}

} // namespace orvane::shell
