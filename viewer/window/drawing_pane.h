#pragma once

#include "viewer/window/edit_pane.h"

namespace orvane::skin {
class CTabCtrl;
}

namespace orvane::viewer {

class CNotesCanvas;
class CPictureWnd;

/// The drawing tools. While the pane is shown the stylus draws on the picture's notes.
class CDrawingPane final : public CEditPane {
public:
    explicit CDrawingPane(CPictureWnd& owner) : owner_(owner) {}

    void OnCreate(CControl* parent) override;
    bool OnCommand(const skin::Command& command) override;
    void SetState(skin::ControlFlags clear, skin::ControlFlags set, skin::Redraw redraw) override;

private:
    CPictureWnd& owner_;
    skin::CTabCtrl* bar_ = nullptr;
};

} // namespace orvane::viewer
