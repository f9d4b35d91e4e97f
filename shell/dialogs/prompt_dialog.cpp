/*
 * Runs the modal question that a file operation asks before it deletes or overwrites something.
 * RunPromptDialog builds the dialog on the stack; the kind of the prompt picks the skin element,
 * the question and the captions, and GetOutcome reads the answer once the modal run is over. A
 * press is looked up in kButtons, and the entry found there is kept as the choice. Thumbnails are
 * loaded by a command posted during creation, and loading gives way as soon as the user does
 * something.
 */
#include "shell/dialogs/prompt_dialog.h"

#include "foundation/files/file_utils.h"
#include "foundation/io/open_stream.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "shell/string_ids.h"
#include "skin/controls/button.h"
#include "skin/controls/text_control.h"
#include "skin/string_ids.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::shell {

using namespace imaging;
using namespace platform;
using namespace skin;

namespace {

constexpr int CMD_LOAD_THUMBNAILS = 12344;

/// The cells of an "Icon" element's image list, for as long as it has no thumbnail.
constexpr int kFileCell = 0;
constexpr int kFolderCell = 1;

struct Button {
    int id;
    PromptChoice choice;
    bool for_all;
};

// Turns the id of a pressed button into a choice. An id that is not listed, such as that of the
// recycle bin check box, goes on to the base class. The dialog keeps a pointer to the entry, so
// the table has to outlive it.
constexpr Button kButtons[] = {
    {IDS_DELETE, PromptChoice::Act, false},    {IDS_DELETE_ALL, PromptChoice::Act, true},
    {IDS_OVERWRITE, PromptChoice::Act, false}, {IDS_OVERWRITE_ALL, PromptChoice::Act, true},
    {IDS_SKIP, PromptChoice::Skip, false},     {IDS_SKIP_ALL, PromptChoice::Skip, true},
    {IDS_RESUME, PromptChoice::Resume, false}, {IDS_RESUME_ALL, PromptChoice::Resume, true},
    {IDCANCEL, PromptChoice::Cancel, false},
};

// The order settles which question wins when several bits are set: a folder that is not empty
// comes before an item in ROM, and that before a read-only one.
int GetQuestion(PromptKind kind)
{
    if (!kind.Has(PromptBit::Delete))
        return kind.Has(PromptBit::ReadOnly) ? IDS_ASK_OVERWRITE_READ_ONLY : IDS_OVERWRITE;
    if (kind.Has(PromptBit::NotEmpty))
        return IDS_ASK_DELETE_FULL_FOLDER;
    if (kind.Has(PromptBit::InRom))
        return IDS_CANNOT_DELETE_ROM_FILE;
    return kind.Has(PromptBit::ReadOnly) ? IDS_ASK_DELETE_READ_ONLY : IDS_ASK_DELETE;
}

std::vector<ControlBinding> MakeBindings(PromptKind kind)
{
    const bool deletes = kind.Has(PromptBit::Delete);
    const auto button = [](std::string_view name, int id) {
        // The string id of the caption doubles as the command id, which lets kButtons and FindById
        // refer to a button by its caption.
        return ControlBinding{SkinElementType::Button, name, id, id};
    };
    return {
        {SkinElementType::Text, "Title", 0, deletes ? IDS_CONFIRM_FILE_OPERATION : IDS_CONFIRM_FILE_REPLACE},
        {SkinElementType::Text, "Question", 0, GetQuestion(kind)},
        {SkinElementType::Text, "with", 0, IDS_WITH_FILE},
        {SkinElementType::Control, "SrcFile", IDC_FIRST_FILE},
        {SkinElementType::Control, "DstFile", IDC_SECOND_FILE},
        button("UseRecBin", IDS_BYPASS_RECYCLE_BIN),
        button("Action", deletes ? IDS_DELETE : IDS_OVERWRITE),
        button("ActionAll", deletes ? IDS_DELETE_ALL : IDS_OVERWRITE_ALL),
        button("Skip", IDS_SKIP),
        button("SkipAll", IDS_SKIP_ALL),
        button("Resume", IDS_RESUME),
        button("ResumeAll", IDS_RESUME_ALL),
        {SkinElementType::Button, "Cancel", IDCANCEL, IDS_CANCEL},
    };
}

CTextCtrl* FindText(CControl* parent, std::string_view name)
{
    // An element of that name that is no text control gives null as well, so callers have to test
    // the result.
    return parent ? dynamic_cast<CTextCtrl*>(parent->FindByType(name, SkinElementType::Text)) : nullptr;
}

CImgCtrl* FindIcon(CControl* field)
{
    return field ? dynamic_cast<CImgCtrl*>(field->FindByType("Icon", SkinElementType::ImgCtrl)) : nullptr;
}

void ShowFile(CControl* field, std::u16string_view path)
{
    // The path \Docs\a.txt is shown as \Docs and a.txt. Without a backslash the whole path goes to
    // "Path", and "File" is left alone.
    const std::size_t separator = path.rfind(u'\\');
    if (CTextCtrl* folder = FindText(field, "Path"))
        folder->SetText(path.substr(0, separator));
    if (CTextCtrl* name = FindText(field, "File"); name && separator != path.npos)
        name->SetText(path.substr(separator + 1));
    if (CImgCtrl* icon = FindIcon(field))
        icon->SetImageIndex(foundation::IsDirectory(path, NameMatch::Exact) ? kFolderCell : kFileCell);
}

bool IsInputWaiting()
{
    Message message;
    // PM_NOREMOVE leaves the message in the queue, so the input that interrupts a thumbnail still
    // reaches the dialog.
    return PeekMessage(message, {WM_MOUSEFIRST, WM_MOUSELAST}, PM_NOREMOVE) ||
           PeekMessage(message, {WM_KEYFIRST, WM_KEYLAST}, PM_NOREMOVE) || IsQuitting();
}

class CPromptDlg : public CControl {
public:
    // Keeps a reference to the prompt, which therefore has to outlive the dialog.
    explicit CPromptDlg(const FileOpPrompt& prompt)
        : CControl(prompt.kind.Has(PromptBit::Delete) ? "PromptDelete" : "PromptOverwrite"), prompt_(prompt)
    {
    }

    PromptOutcome GetOutcome()
    {
        // Starts as Cancel, and stays so if the dialog was not shown or ended without a listed
        // button.
        PromptOutcome outcome;
        if (pressed_)
            outcome = {pressed_->choice, pressed_->for_all};
        const CButton* const bypass = GetBypassBox();
        // A tick means that the bin is bypassed, hence the negation. If the skin has no box, the
        // bit of the request decides. An overwrite or a permanent delete never reports the bin.
        outcome.use_recycle_bin = OffersRecycleBin() && (bypass ? !bypass->IsChecked()
                                                                : prompt_.kind.Has(PromptBit::UseRecycleBin));
        return outcome;
    }

    void OnCreate(CControl*) override
    {
        ShowFile(FindById(IDC_FIRST_FILE), prompt_.first_path);
        ShowFile(FindById(IDC_SECOND_FILE), prompt_.second_path);
        SetUpButtons();
        ResetRect();
        // Posted instead of called, so that decoding does not hold up the creation of the dialog;
        // until then the file or folder cell is shown.
        PostCommand({CMD_LOAD_THUMBNAILS});
    }

    /// The skin leaves room for the longest question and for the check box; what is not needed closes up.
    void Layout(const Rect& parent_rect) override
    {
        CControl::Layout(parent_rect);
        // RemoveBand alters these rects, so each pass has to begin with fresh ones; otherwise a
        // second layout would close the same gap again.
        for (const auto& child : GetChildren())
            child->ResetRect();
        // This band goes first, and the question's rect is read only afterwards, when it is
        // already in its new place.
        if (const CButton* bypass = GetBypassBox(); bypass && !bypass->IsVisible())
            RemoveBand(bypass->GetRect().bottom, bypass->GetRect().Height());
        if (const CTextCtrl* question = FindText(this, "Question"); question && question->GetFont()) {
            DeviceContext dc;
            // DT_CALCRECT measures without drawing. If the room is 60 high and the text needs 24,
            // the lower 36 rows are taken out. A text taller than its room gives a negative
            // height, which RemoveBand ignores.
            const Rect room = question->GetRect();
            const int height =
                question->GetFont()->DrawStyledText(dc, question->GetText(), room, DT_CALCRECT);
            RemoveBand(room.bottom, room.Height() - height);
        }
    }

    bool OnCommand(const Command& command) override
    {
        if (command.id == CMD_LOAD_THUMBNAILS) {
            // An aborted first picture means that the user is busy, so the second is not begun.
            // Other failures, such as a file that is no picture, do not hold the second one back.
            if (LoadThumbnail(IDC_FIRST_FILE, prompt_.first_path) != IMGERR_ABORTED)
                LoadThumbnail(IDC_SECOND_FILE, prompt_.second_path);
            return true;
        }
        const auto button = std::ranges::find(kButtons, command.id, &Button::id);
        if (button == std::end(kButtons))
            return CControl::OnCommand(command);
        // The choice is recorded for GetOutcome, and it also makes the progress callback of a
        // thumbnail return false.
        pressed_ = button;
        EndModal(static_cast<int>(button->choice));
        return true;
    }

private:
    CButton* GetBypassBox() { return FindById<CButton>(IDS_BYPASS_RECYCLE_BIN); }

    bool OffersRecycleBin() const
    {
        return prompt_.kind.Has(PromptBit::Delete) && !prompt_.kind.Has(PromptBit::Permanent);
    }

    void SetUpButtons()
    {
        if (CButton* bypass = GetBypassBox()) {
            bypass->Show(OffersRecycleBin());
            // The box offers to bypass the bin, so it shows the opposite of the prompt's bit.
            bypass->SetChecked(!prompt_.kind.Has(PromptBit::UseRecycleBin));
        }
        for (const Button& button : kButtons) {
            CControl* const control = FindById(button.id);
            // For an item in ROM the buttons that delete or overwrite are disabled, while Skip and
            // Cancel stay usable.
            if (control && button.choice == PromptChoice::Act)
                control->Enable(!prompt_.kind.Has(PromptBit::InRom));
            if (control && button.choice == PromptChoice::Resume)
                control->Show(prompt_.kind.Has(PromptBit::ResumeOffered));
        }
    }

    /// Takes out the rows that end at `bottom`. The dialog keeps its middle; one that fills the screen stays.
    void RemoveBand(int bottom, int height)
    {
        if (height <= 0 || rect_.Contains(GetScreenRect()))
            return;
        // Edges above the cut move down by half the height, the others up by the rest. With a
        // bottom of 100 and a height of 20, a dialog from 40 to 200 becomes 50 to 190 and keeps
        // its middle at 120, while a child from 80 to 100 shrinks to nothing at 90.
        const auto move = [&](int y) { return y + height / 2 - (y >= bottom ? height : 0); };
        const auto moved = [&](const Rect& r) { return Rect{r.left, move(r.top), r.right, move(r.bottom)}; };
        rect_ = moved(rect_);
        for (const auto& child : GetChildren())
            child->SetRect(moved(child->GetRect()));
    }

    ImageResult LoadThumbnail(int field, std::u16string_view path)
    {
        CImgCtrl* const icon = FindIcon(FindById(field));
        // The engine names the files as they were listed: a twin in another case is another picture.
        if (!icon || path.empty() || foundation::IsDirectory(path, NameMatch::Exact))
            return IMGERR_NO_IMAGE;

        const Size size = icon->GetRect().GetSize();
        ImageLoadOptions options;
        options.flags = {ImageLoadFlag::AllowEmbeddedThumbnail, ImageLoadFlag::Abortable,
                         ImageLoadFlag::HighQuality};
        options.SetThumbnailBox(size);
        // False tells the decoder to stop, either because a button was pressed or because input is
        // waiting.
        options.progress = [this](int, int) { return !pressed_ && !IsInputWaiting(); };
        const foundation::StreamPtr stream =
            foundation::OpenBufferedStream(path, foundation::kDefaultStreamBlockSize, 0, NameMatch::Exact);
        if (!stream)
            return IMGERR_OPEN;
        // Decoding into a local buffer leaves the icon as it was when the load fails or is
        // aborted.
        CImageBuffer decoded;
        if (const ImageResult result = decoded.Load(*stream, path, &options); result != IMG_OK)
            return result;

        // A picture that already has the size of the icon is moved over, which saves both the
        // scaling and a second buffer.
        if (decoded.GetSize() == size)
            icon->GetPicture().MoveFrom(decoded);
        else
            ResizeImage(decoded, icon->GetPicture(), size, {ImageLoadFlag::Fill, ImageLoadFlag::HighQuality});
        icon->Invalidate();
        icon->Update();
        return IMG_OK;
    }

    const FileOpPrompt& prompt_;
    const Button* pressed_ = nullptr;
};

} // namespace

PromptOutcome RunPromptDialog(CControl* parent, const FileOpPrompt& prompt)
{
    CPromptDlg dialog(prompt);
    // Without a style there is nothing to show, and the outcome keeps its default choice, Cancel.
    if (dialog.GetStyle())
        dialog.DoModal(parent, MakeBindings(prompt.kind), UpdateNow::Yes);
    return dialog.GetOutcome();
}

} // namespace orvane::shell
