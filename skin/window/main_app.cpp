/*
 * Runs a loop that makes idle calls while the queue is empty and more are wanted, then waits for
 * the next message. The base pump hands messages to OnThreadMessage, while the application's pump
 * translates and dispatches them. The application constructed last is the one that GetApplication
 * answers.
 */
#include "skin/window/main_app.h"

#include "foundation/device/os_version.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr std::size_t kMaxNameLength = 63;
/// Posted only to wake the loop.
constexpr MessageId kWakeMessage = 0x36A;
/// Newer systems send this one all the time.
constexpr MessageId kSystemHeartbeat = 0x3FC;

CMainApp* application = nullptr;

bool IsMessageWaiting()
{
    // The message stays in the queue for PumpMessage to take.
    Message message;
    return PeekMessage(message, {}, PM_NOREMOVE);
}

} // namespace

int CMsgThread::Run()
{
    bool wants_idle = true;
    int idle_count = 0;
    for (;;) {
        // Once OnIdle answers false, it is not called again until IsIdleMessage accepts a message,
        // which also restarts the count at 0.
        while (wants_idle && !IsQuitting() && !IsMessageWaiting())
            wants_idle = OnIdle(idle_count++);
        if (!PumpMessage())
            return 0;
        if (IsIdleMessage(message_)) {
            wants_idle = true;
            idle_count = 0;
        }
    }
}

bool CMsgThread::OnThreadMessage(MessageId, WParam, LParam)
{
    return false;
}

bool CMsgThread::OnIdle(int)
{
    return false;
}

bool CMsgThread::IsIdleMessage(const Message& message)
{
    switch (message.message) {
    case WM_MOUSEMOVE: {
        // A move reported again at the same point starts no new idle period.
        const bool has_moved = last_move_.message != WM_MOUSEMOVE || last_move_.point != message.point;
        last_move_ = message;
        return has_moved;
    }
    case kSystemHeartbeat:
        return !foundation::IsNewerOs();
    // If painting counted, idle work that causes a repaint would keep itself going.
    case WM_PAINT:
    case WM_SYSTIMER:
        return false;
    default:
        return true;
    }
}

bool CMsgThread::PumpMessage()
{
    if (!GetMessage(message_))
        return false;
    if (message_.message != kWakeMessage)
        OnThreadMessage(message_.message, message_.wparam, message_.lparam);
    return true;
}

CMainApp::CMainApp(std::u16string_view name) : name_(name.substr(0, kMaxNameLength))
{
    application = this;
}

CMainApp::~CMainApp()
{
    // A newer application may have taken this place, and must keep it when an older one goes.
    if (application == this)
        application = nullptr;
}

int CMainApp::RunWithWindow(WindowHandle window)
{
    SetMainWindow(window);
    return Run();
}

bool CMainApp::PumpMessage()
{
    if (!GetMessage(message_))
        return false;
    TranslateMessage(message_);
    DispatchMessage(message_);
    return true;
}

CMainApp* GetApplication()
{
    return application;
}

} // namespace orvane::skin
