#pragma once

#include "platform/window/types.h"

// For the UI thread only.
namespace orvane::foundation {

/// Dispatches every pending message, to keep the window alive during a long operation. Calls nest three deep;
/// a deeper one does nothing.
void PumpPendingMessages();

/// Drops the pending messages with numbers from `first` to `last`.
void DiscardMessages(platform::MessageId first, platform::MessageId last);

} // namespace orvane::foundation
