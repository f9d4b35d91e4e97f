#pragma once

#include "platform/window/types.h"

#include <string>
#include <string_view>

namespace orvane::skin {

/// A message pump with an idle phase, run on the calling thread.
class CMsgThread {
public:
    CMsgThread() = default;
    CMsgThread(const CMsgThread&) = delete;
    CMsgThread& operator=(const CMsgThread&) = delete;
    virtual ~CMsgThread() = default;

    /// Until the program quits. Answers the exit code.
    virtual int Run();

    platform::WindowHandle GetMainWindow() const { return main_window_; }
    void SetMainWindow(platform::WindowHandle window) { main_window_ = window; }

protected:
    virtual bool OnThreadMessage(platform::MessageId message, platform::WParam wparam,
                                 platform::LParam lparam);
    /// Called when the queue runs empty, counting from 0, for as long as it answers true.
    virtual bool OnIdle(int count);
    /// Whether a message that was just handled begins a new idle period.
    virtual bool IsIdleMessage(const platform::Message& message);
    /// Takes one message into `message_` and handles it. False on `WM_QUIT`.
    virtual bool PumpMessage();

    platform::Message message_;

private:
    platform::WindowHandle main_window_;
    platform::Message last_move_;
};

/// The program's main loop: it dispatches every message to its window.
class CMainApp : public CMsgThread {
public:
    explicit CMainApp(std::u16string_view name);
    ~CMainApp() override;

    const std::u16string& GetName() const { return name_; }
    /// Empty while the program has no help.
    const std::u16string& GetHelpFile() const { return help_file_; }
    void SetHelpFile(std::u16string_view file) { help_file_ = file; }
    virtual int RunWithWindow(platform::WindowHandle window);

protected:
    bool PumpMessage() override;

private:
    std::u16string name_;
    std::u16string help_file_;
};

/// Null while there is none.
CMainApp* GetApplication();

} // namespace orvane::skin
