#pragma once

#include "platform/graphics/font.h"
#include "platform/window/window.h"

#include <cstdint>

namespace orvane::skin {

enum class Bold : bool { No, Yes };
enum class ClearType : bool { No, Yes };

/// An object that stands for a real window, while it is bound to one.
class CWndObject {
public:
    CWndObject() = default;
    CWndObject(const CWndObject&) = delete;
    CWndObject& operator=(const CWndObject&) = delete;
    virtual ~CWndObject() = default;

    /// None while it is not bound.
    platform::WindowHandle GetHandle() const { return handle_; }

    /// Answers the previous value.
    std::uint32_t SetWindowLong(platform::WindowLong index, std::uint32_t value);
    /// True when that changed anything. With `SWP_` flags the window is then redrawn where it is.
    bool ChangeStyle(platform::WindowLong index, std::uint32_t clear, std::uint32_t set,
                     std::uint32_t position_flags = 0);
    /// The window's font, or else the system's one unit smaller, made larger by `units` border units.
    platform::Font CreateDerivedFont(Bold bold, int units, ClearType clear_type) const;

protected:
    platform::WindowHandle handle_;
};

} // namespace orvane::skin
