#pragma once

#include "shell/native/property_page.h"

namespace orvane::test {

/// Stands in for the program that hosts our property pages: a title, an "OK" button and one page.
class PropertySheet {
public:
    /// Runs modally, and answers `IDOK` once the page has been applied, or `IDCANCEL`.
    int Run(const shell::PropSheetPage& page);

    platform::WindowHandle GetPageWindow() const { return page_window_; }

    /// What the page procedure reads and writes.
    shell::PropertySheetState state;

private:
    static platform::LResult Procedure(platform::WindowHandle window, platform::MessageId message,
                                       platform::WParam wparam, platform::LParam lparam);
    void Open(platform::WindowHandle window);
    platform::LResult Notify(int code) const;

    const shell::PropSheetPage* page_ = nullptr;
    platform::WindowHandle page_window_;
};

} // namespace orvane::test
