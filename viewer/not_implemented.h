#pragma once

#include "skin/dialogs/message_box.h"
#include "viewer/string_ids.h"

namespace orvane::viewer {

/// The answer of the commands that are on offer but do nothing yet.
inline void ReportNotImplemented()
{
    skin::ShowMessageBoxById(IDS_APP_TITLE, IDS_NOT_IMPLEMENTED, skin::MB_OK);
}

} // namespace orvane::viewer
