/*
 * Creates a real window whose procedure finds its object through the window's user data, notes
 * each message there, and then offers it to the test's handler. What the handler leaves unanswered
 * is painted in the background colour or goes to the default procedure.
 */
#include "tests/support/platform/test_window.h"

#include "platform/graphics/drawing.h"
#include "platform/system/clock.h"
#include "platform/window/paint.h"

namespace orvane::test {

using namespace platform;

TestWindow::TestWindow(ColorRef background, std::optional<Rect> rect, WindowHandle parent)
    : background_(background)
{
    constexpr char16_t kClass[] = u"TestWindow";
    RegisterClass({kClass, Procedure});
    handle_ = CreateWindowEx({.class_name = kClass,
                              .style = WS_VISIBLE | (parent ? WS_CHILD : 0),
                              .rect = rect,
                              .parent = parent});
    // Messages sent during creation come before this, so they are neither noted nor handled.
    SetWindowUserData(handle_, this);
}

TestWindow::~TestWindow()
{
    // Detached first, so that the messages of destruction do not reach the handler.
    SetWindowUserData(handle_, nullptr);
    DestroyWindow(handle_);
}

std::vector<Message> TestWindow::Take(MessageId first, MessageId last)
{
    // With last left at 0, max makes the range first alone.
    std::erase_if(received_,
                  [&](const Message& m) { return m.message < first || m.message > std::max(first, last); });
    return std::exchange(received_, {});
}

LResult TestWindow::Procedure(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (auto* self = static_cast<TestWindow*>(GetWindowUserData(window))) {
        const Message received{window, message, wparam, lparam, GetTickCount()};
        // Noted before the handler runs, so a handler that calls Take finds the current message
        // too.
        self->received_.push_back(received);
        if (const auto answer = self->handler_ ? self->handler_(received) : std::nullopt)
            return *answer;
        if (message == WM_PAINT) {
            PaintDC dc = BeginPaint(window);
            FillRect(dc, GetClientRect(window), CreateSolidBrush(self->background_));
            return 0;
        }
    }
    return DefWindowProc(window, message, wparam, lparam);
}

} // namespace orvane::test
