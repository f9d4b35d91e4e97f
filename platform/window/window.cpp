/*
 * Creates, finds and destroys windows and gives them their default behaviour. A window's record
 * lives in WindowSystem and is looked up by handle; messages sent along the way run procedures
 * that may destroy any window, so code here looks the handle up again after sending instead of
 * keeping a pointer. CreateWindowEx adds the record before its first message, and DestroyWindow
 * removes it after the last one. Text and fonts are set through messages, which lets a window's
 * own procedure step in.
 */
#include "platform/window/window.h"

#include "platform/controls/built_in_classes.h"
#include "platform/graphics/drawing.h"
#include "platform/text/case.h"
#include "platform/window/detail/other_programs.h"
#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace orvane::platform {

using detail::FindWindowRecord;
using detail::GetWindowSystem;
using detail::Window;

namespace {

std::optional<WindowClass> FindClass(std::u16string_view name)
{
    // The braces build a temporary list that holds copies of both collections, so the class found
    // is returned by value; a pointer to it would dangle.
    for (const auto& classes : {GetWindowSystem().classes, GetBuiltInClasses()}) {
        for (const WindowClass& window_class : classes) {
            if (EqualsNoCase(window_class.name, name))
                return window_class;
        }
    }
    return {};
}

WindowHandle FindOwnWindow(std::u16string_view class_name)
{
    for (const Window* window : GetWindowSystem().windows.GetTopLevel()) {
        if (EqualsNoCase(window->window_class.name, class_name))
            return window->handle;
    }
    return {};
}

/// The desktop window carries the title and the icon of the program's first window.
bool IsMainWindow(const Window& window)
{
    return !window.parent && !window.owner && GetWindowSystem().windows.GetTopLevel().front() == &window;
}

void SetText(Window& window, std::u16string_view text)
{
    window.text = text;
    if (IsMainWindow(window))
        GetWindowSystem().display->SetTitle(window.text);
}

WindowHandle AddWindow(const CreateStruct& create, const WindowClass& window_class)
{
    const bool is_child = create.style & WS_CHILD;
    Window* parent = FindWindowRecord(create.parent);
    // A dying parent takes no new children, so a WM_DESTROY handler cannot add to the tree that is
    // being taken down.
    if (is_child && (!parent || parent->is_dying))
        return {};
    Window& window = GetWindowSystem().windows.Add(is_child ? parent : nullptr);
    window.window_class = window_class;
    window.procedure = window_class.procedure ? window_class.procedure : DefWindowProc;
    window.style = create.style;
    window.ex_style = create.ex_style;
    window.id = create.id;
    // For a window that is not a child, the parent given becomes its owner, raised to top level: a
    // dialog created from a button is owned by the window around that button.
    window.owner = parent && !is_child ? parent->GetTopLevel().handle : WindowHandle{};
    window.rect = create.rect.value_or(Rect::OfSize(GetScreenSize()));
    SetText(window, create.text);
    // RemoveWithChildren retracts under the same condition, no parent and no owner; change both
    // together.
    if (!is_child && !window.owner)
        detail::AnnounceWindowClass(window_class.name);
    return window.handle;
}

void SendDestroy(WindowHandle handle)
{
    Window* window = FindWindowRecord(handle);
    // Marking the window before sending gives it one WM_DESTROY at most, even if its handler calls
    // DestroyWindow on it again.
    if (!window || std::exchange(window->is_dying, true))
        return;
    SendMessage(handle, WM_DESTROY);
    // Children are listed after their parent's handler has run, so those that it destroyed itself
    // are not visited.
    for (const WindowHandle child : GetChildWindows(handle))
        SendDestroy(child);
}

void RemoveWithChildren(Window& window)
{
    // Ends only because removing a child also takes it out of this list.
    while (!window.children.empty())
        RemoveWithChildren(*window.children.back());
    GetWindowSystem().timers.KillAll(window.handle);
    // The name and the flag are copied out because Remove ends the record they come from.
    const std::u16string class_name = window.window_class.name;
    const bool was_announced = !window.parent && !window.owner;
    GetWindowSystem().windows.Remove(window);
    // The class stays announced while another top-level window has it: of two such windows, only
    // the removal of the second retracts it.
    if (was_announced && !FindOwnWindow(class_name))
        detail::RetractWindowClass(class_name);
}

std::uint32_t* FindLong(WindowHandle handle, WindowLong index)
{
    Window* window = FindWindowRecord(handle);
    if (!window)
        return nullptr;
    if (index == GWL_ID)
        return reinterpret_cast<std::uint32_t*>(&window->id);
    return index == GWL_STYLE ? &window->style : &window->ex_style;
}

} // namespace

bool RegisterClass(const WindowClass& window_class)
{
    // Names clash without regard to case, and with the built-in classes too, so a program cannot
    // replace one of those.
    if (window_class.name.empty() || FindClass(window_class.name))
        return false;
    GetWindowSystem().classes.push_back(window_class);
    return true;
}

bool UnregisterClass(std::u16string_view name)
{
    // Windows that already exist are not affected, as each holds its own copy of the class.
    // Built-in classes are not in this list, so for them the answer is false.
    return std::erase_if(GetWindowSystem().classes, [&](const WindowClass& window_class) {
               return EqualsNoCase(window_class.name, name);
           }) != 0;
}

WindowHandle CreateWindowEx(const CreateStruct& create)
{
    const auto window_class = FindClass(create.class_name);
    const WindowHandle handle = window_class ? AddWindow(create, *window_class) : WindowHandle{};
    if (!handle)
        return {};
    // The message carries a pointer to the caller's structure, so a handler must copy what it
    // wants to keep. An answer of -1 refuses the window.
    if (SendMessage(handle, WM_CREATE, 0, ToLParam(&create)) == -1) {
        DestroyWindow(handle);
        return {};
    }
    SendMessage(handle, WM_SIZE, SIZE_RESTORED, ToLParam(GetClientRect(handle).GetSize()));
    InvalidateRect(handle, {}, Erase::Yes);
    if (!(create.style & WS_CHILD) && IsWindowVisible(handle))
        detail::Activate(handle);
    // Any of the messages above may have destroyed the window, in which case the caller gets an
    // empty handle.
    return IsWindow(handle) ? handle : WindowHandle{};
}

bool DestroyWindow(WindowHandle handle)
{
    if (const Window* window = FindWindowRecord(handle); !window || window->is_dying)
        return false;
    // Top-level windows that have this one as parent go first, while its record still exists. Its
    // child windows are left to SendDestroy and RemoveWithChildren below.
    for (const WindowHandle other : GetChildWindows({})) {
        if (GetParent(other) == handle)
            DestroyWindow(other);
    }
    ShowWindow(handle, SW_HIDE);
    detail::Withdraw(handle);
    SendDestroy(handle);
    // Looked up anew, since the procedures run above may have changed the set of windows.
    if (Window* window = FindWindowRecord(handle))
        RemoveWithChildren(*window);
    return true;
}

bool IsWindow(WindowHandle window)
{
    return GetWindowSystem().windows.Exists(window);
}

LResult DefWindowProc(WindowHandle handle, MessageId message, WParam wparam, LParam lparam)
{
    Window* window = FindWindowRecord(handle);
    if (!window)
        return 0;
    switch (message) {
    case WM_PAINT:
        // Draws nothing, but counts as a paint. DispatchMessage falls back on this for procedures
        // that ignore WM_PAINT.
        BeginPaint(handle);
        return 0;
    case WM_ERASEBKGND:
        FillRect(*PointerFrom<DeviceContext>(wparam), GetClientRect(handle), window->window_class.background);
        // Not zero means that the background was filled; a class with the null brush answers 0.
        return window->window_class.background != kNullBrush;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_SETTEXT:
        // The parameter points to a string view, not to characters, and SetWindowText passes the
        // address of its own argument. So this message has to be sent; a posted one would be read
        // after the view is gone.
        SetText(*window, *PointerFrom<const std::u16string_view>(lparam));
        return 1;
    case WM_SETICON:
        if (lparam != 0 && IsMainWindow(*window))
            GetWindowSystem().display->SetIcon(*PointerFrom<const Icon>(lparam));
        return 0;
    default:
        return 0;
    }
}

LResult CallWindowProc(WindowProcedure procedure, WindowHandle window, MessageId message, WParam wparam,
                       LParam lparam)
{
    return (procedure ? procedure : DefWindowProc)(window, message, wparam, lparam);
}

WindowProcedure SetWindowProc(WindowHandle handle, WindowProcedure procedure)
{
    Window* window = FindWindowRecord(handle);
    // The former procedure is returned so that the new one can pass messages on through
    // CallWindowProc. Null installs the default one, so a null answer means that the window is
    // gone.
    return window ? std::exchange(window->procedure, procedure ? procedure : DefWindowProc) : nullptr;
}

void* GetWindowUserData(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    return window ? window->user_data : nullptr;
}

void SetWindowUserData(WindowHandle handle, void* data)
{
    if (Window* window = FindWindowRecord(handle))
        window->user_data = data;
}

std::uint32_t GetWindowLong(WindowHandle window, WindowLong index)
{
    const std::uint32_t* word = FindLong(window, index);
    return word ? *word : 0;
}

std::uint32_t SetWindowLong(WindowHandle window, WindowLong index, std::uint32_t value)
{
    std::uint32_t* word = FindLong(window, index);
    // Only stores the value: no message is sent and nothing is repainted.
    return word ? std::exchange(*word, value) : 0;
}

std::u16string GetClassName(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    return window ? window->window_class.name : u"";
}

std::u16string GetWindowText(WindowHandle handle)
{
    const Window* window = FindWindowRecord(handle);
    // Read straight from the record, while SetWindowText goes through the procedure. A window that
    // handles WM_SETTEXT without passing it on leaves this text unchanged.
    return window ? window->text : u"";
}

void SetWindowText(WindowHandle window, std::u16string_view text)
{
    SendMessage(window, WM_SETTEXT, 0, ToLParam(&text));
}

std::optional<Font> GetWindowFont(WindowHandle window)
{
    const Font* font = PointerFrom<const Font>(SendMessage(window, WM_GETFONT));
    // The pointer belongs to whoever answered the message, so the font is copied at once. A window
    // that does not handle WM_GETFONT gives 0, hence nothing.
    return font ? std::optional(*font) : std::nullopt;
}

void SetWindowFont(WindowHandle window, Font font, bool repaint)
{
    // The address is that of a local copy, so the receiver must copy the font before it returns.
    SendMessage(window, WM_SETFONT, ToLParam(&font), repaint);
}

WindowHandle FindWindow(std::u16string_view class_name)
{
    const WindowHandle own = FindOwnWindow(class_name);
    return own ? own : detail::FindOtherProgramsWindow(class_name);
}

WindowClassClaim ClaimWindowClass(std::u16string_view class_name, std::string_view device_root)
{
    // A window of this program settles the claim before any lock is tried.
    if (const WindowHandle own = FindOwnWindow(class_name))
        return {.running = own};
    return detail::ClaimWindowClassLock(class_name, device_root);
}

} // namespace orvane::platform
