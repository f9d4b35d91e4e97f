/*
 * Picks the title and the two line labels that suit a file command, first as string ids and then
 * as loaded strings, and hands them to the progress display.
 */
#include "shell/dialogs/progress_texts.h"

#include "foundation/settings/language.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using foundation::LoadResString;

namespace {

struct ProgressTexts {
    int title;
    int first_label;
    int second_label;
};

ProgressTexts GetTextsOf(FileOpCommand command)
{
    switch (command) {
    case FILEOP_MOVE:
        return {IDS_MOVE_FILES, IDS_FROM, IDS_TO};
    case FILEOP_DELETE:
        return {IDS_DELETE_FILES, IDS_DELETE, IDS_TO};
    case FILEOP_ENCRYPT:
        return {IDS_ENCRYPT_FILES, IDS_FROM, IDS_ENCRYPT};
    case FILEOP_DECRYPT:
        return {IDS_DECRYPT_FILES, IDS_FROM, IDS_DECRYPT};
    // For the two sending commands the first label stands for the device and the second for the
    // file, not for a source and a target.
    case FILEOP_SEND_IRDA:
        return {IDS_SENDING_FILES, IDS_DEVICE, IDS_FILE};
    case FILEOP_SEND_BLUETOOTH:
        return {IDS_SENDING_VIA_BLUETOOTH, IDS_DEVICE, IDS_FILE};
    case FILEOP_RESTORE:
        return {IDS_RESTORE_FILES, IDS_FROM, IDS_TO};
    // Copying, like every command without a case of its own, gets the copy texts.
    default:
        return {IDS_COPY_FILES, IDS_FROM, IDS_TO};
    }
}

} // namespace

void SetDefaultProgressTexts(CProgress& progress, FileOpCommand command)
{
    const ProgressTexts texts = GetTextsOf(command);
    progress.SetText(PROGRESS_TEXT_TITLE, LoadResString(texts.title));
    // The labels are passed without a colon, because the dialog appends one to a label that is not
    // empty.
    progress.SetText(PROGRESS_TEXT_LABEL1, LoadResString(texts.first_label));
    progress.SetText(PROGRESS_TEXT_LABEL2, LoadResString(texts.second_label));
    progress.Pump();
}

} // namespace orvane::shell
