#include "skin/controls/edit_menu.h"

#include "platform/controls/edit.h"
#include "platform/controls/popup_menu.h"
#include "platform/window/clipboard.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"

namespace orvane::skin {

using namespace platform;

namespace {

enum EditCommand { kUndo = 100, kCut, kCopy, kPaste, kClear, kSelectAll };

Menu MakeMenu(WindowHandle edit)
{
    const bool enabled = IsWindowEnabled(edit);
    const bool has_text = !GetWindowText(edit).empty();
    return {
        {kUndo, u"Undo", enabled && SendMessage(edit, EM_CANUNDO) != 0},
        {},
        {kCut, u"Cut", enabled && has_text},
        {kCopy, u"Copy", has_text},
        {kPaste, u"Paste", enabled && HasClipboardText()},
        {kClear, u"Clear", enabled && has_text},
        {},
        {kSelectAll, u"SelectAll", enabled && has_text},
    };
}

} // namespace

void RunEditMenu(WindowHandle edit, Point point)
{
    switch (TrackPopupMenu(MakeMenu(edit), ClientToScreen(edit, point), edit)) {
    case kUndo:
        SendMessage(edit, EM_UNDO);
        SendMessage(edit, EM_EMPTYUNDOBUFFER);
        break;
    case kCut:
        SendMessage(edit, WM_CUT);
        break;
    case kCopy:
        SendMessage(edit, WM_COPY);
        break;
    case kClear:
        SendMessage(edit, WM_CLEAR);
        break;
    case kPaste:
        SendMessage(edit, WM_PASTE);
        [[fallthrough]];
    case kSelectAll:
        SendMessage(edit, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

} // namespace orvane::skin
