#pragma once

#include "tests/support/browser/journey.h"
#include "viewer/window/picture_window.h"

namespace orvane::test {

/// A journey that goes on into the viewer.
class ViewerJourney : public Journey {
public:
    using Journey::Journey;

    /// It must have been opened.
    viewer::CPictureWnd& GetViewer() { return *GetBrowser().GetPictureWindow(); }
    skin::CImageView& GetView() { return GetViewer().GetImageView(); }
    /// The name of the viewer's entry; empty while it has none.
    std::u16string GetShownPicture();
    bool ShowsPane(int id) { return GetViewer().GetPane(id)->IsVisible(); }
    /// The middle of the screen.
    Point GetMiddle() const { return Rect::OfSize(GetScreenSize()).Center(); }

    /// Taps the picture unless the tools are there.
    void ShowTools();
    /// A control may stand in several panes: this taps the one on top of those that are shown.
    void TapShown(int id);
    /// A tab of such a bar.
    void TapBarTab(int command, int bar = viewer::IDC_EDIT_MENUBAR);
    /// Starts a slide show from the picture shown, pauses it, makes each choice in its options and plays it.
    void PlaySlideShow(std::initializer_list<Texts> choices);
    /// To the neighbour at -1 or +1, and waits for it.
    void Swipe(int direction);
    /// Opens the entry, turns its brightness right up and goes back to the list.
    void BrightenEntry(std::u16string_view name);
};

} // namespace orvane::test
