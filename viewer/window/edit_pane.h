#pragma once

#include "skin/control/control.h"
#include "viewer/command_ids.h"

namespace orvane::viewer {

/// A pane that the edit menu bar opens. While it is open, it gets the commands that the viewer declines.
class CEditPane : public skin::CControl {
public:
    /// A press beside the pane's controls is not meant for the picture beneath.
    void OnCreate(CControl*) override { flags_.Clear(skin::CTRLF_NOPOINTER); }
    bool OnCommand(const skin::Command& command) override { return command.id == CMD_MAY_CLOSE; }
};

} // namespace orvane::viewer
