#pragma once

#include "browser/window/browser_window.h"
#include "shell/engine/file_op_messages.h"
#include "skin/window/skin_frame.h"

namespace orvane::browser {

/// The program's one window. It loads the skin when it is created, and holds the browser for its whole life.
class CMainFrame : public skin::CSkinFrame {
public:
    ~CMainFrame() override;

    CBrowserWnd& GetBrowser() { return browser_; }

    platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                 platform::LParam lparam) override;

private:
    bool OnCreate() override;
    bool OnCommand(const skin::Command& command) override;
    /// False when it is doing so already.
    bool LetBrowserClose();
    platform::LResult AnswerConfirmRequest(std::uint32_t& version);
    void OnHibernate();

    CBrowserWnd browser_;
    shell::FileOpConfirm confirm_;
    bool is_closing_ = false;
};

} // namespace orvane::browser
