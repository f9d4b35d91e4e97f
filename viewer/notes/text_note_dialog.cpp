/*
 * Shows a modal dialog with one edit field and returns what was typed there, without surrounding
 * blanks.
 */
#include "viewer/notes/text_note_dialog.h"

#include "platform/text/case.h"
#include "skin/controls/edit_control.h"
#include "skin/dialogs/popup_dialog.h"
#include "skin/string_ids.h"
#include "viewer/notes/string_ids.h"

namespace orvane::viewer {

using namespace skin;

namespace {

// Ties the skin's elements, by name, to control ids and texts. The edit field's id is the one by
// which the dialog finds it again.
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", 0, IDS_TEXT_NOTE},
    {SkinElementType::Edit, "Text", IDC_NOTE_TEXT},
    {SkinElementType::Button, "OK", platform::IDOK, IDS_OK},
    {SkinElementType::Button, "Cancel", platform::IDCANCEL, IDS_CANCEL},
};

class CTextNoteDlg : public CPopupDlg {
public:
    CTextNoteDlg() : CPopupDlg("TextNote") {}

    std::u16string GetText()
    {
        auto* field = FindById<CEditCtrl>(IDC_NOTE_TEXT);
        // Text of nothing but blanks becomes empty, which AddTextNote takes as no note at all.
        return field ? std::u16string(platform::Trim(field->GetText())) : u"";
    }

    void OnCreate(CControl* parent) override
    {
        CPopupDlg::OnCreate(parent);
        if (CControl* field = FindById(IDC_NOTE_TEXT)) {
            field->SetState({}, EDITF_AUTOHSCROLL, Redraw::No);
            // The user can type at once, without selecting the field first.
            field->SetFocus();
        }
    }
};

} // namespace

std::u16string AskForNoteText()
{
    CTextNoteDlg dialog;
    // Any result but OK counts as cancelled and gives an empty string.
    return dialog.DoModal(nullptr, kBindings) == platform::IDOK ? dialog.GetText() : u"";
}

} // namespace orvane::viewer
