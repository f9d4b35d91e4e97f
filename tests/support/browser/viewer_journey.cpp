/*
 * Carries a journey on from the list into the viewer by tapping its panes, bars and slider.
 * Controls are searched from the picture window down, among the visible ones, because the same id
 * may occur in more than one pane. Longer steps first make sure the tools are up, since the
 * buttons they need stand there, and then tap in a fixed order.
 */
#include "tests/support/browser/viewer_journey.h"

#include "skin/controls/tab_control.h"
#include "viewer/command_ids.h"

#include <gtest/gtest.h>

namespace orvane::test {

namespace {

skin::CControl* FindShown(skin::CControl& control, int id)
{
    // A hidden control rules out its whole subtree, even children that are marked visible
    // themselves.
    if (!control.IsVisible())
        return nullptr;
    skin::CControl* topmost = control.GetId() == id ? &control : nullptr;
    for (const auto& child : control.GetChildren()) {
        if (skin::CControl* found = FindShown(*child, id))
            topmost = found;
    }
    return topmost;
}

} // namespace

std::u16string ViewerJourney::GetShownPicture()
{
    const catalog::CItem* const entry = GetBrowser().IsViewerShown() ? GetViewer().GetEntry() : nullptr;
    return std::u16string(entry ? entry->GetName() : u"");
}

void ViewerJourney::PlaySlideShow(std::initializer_list<Texts> choices)
{
    ShowTools();
    TapShown(viewer::CMD_SLIDESHOW);
    // Pauses the running show; the options and the play button are tapped after that.
    Tap(GetMiddle());
    for (const Texts rows : choices) {
        // Opened again for each choice, because Choose ends with a command that closes the menu.
        TapShown(viewer::IDC_SLIDE_OPTIONS);
        Choose(rows);
    }
    TapShown(viewer::IDC_SLIDE_PLAY);
}

void ViewerJourney::ShowTools()
{
    if (!ShowsPane(viewer::IDC_PANE_TOOLS))
        Tap(GetMiddle());
}

void ViewerJourney::TapShown(int id)
{
    const skin::CControl* const control = FindShown(GetViewer(), id);
    // On failure this leaves just this function; the calling step carries on with its next line.
    ASSERT_TRUE(control) << "control " << id << " is not shown";
    Tap(control->GetRect().Center());
}

void ViewerJourney::TapBarTab(int command, int bar)
{
    // A control with the id but of another class gives null as well and is reported as not shown.
    const auto* const control = dynamic_cast<skin::CTabCtrl*>(FindShown(GetViewer(), bar));
    ASSERT_TRUE(control) << "bar " << bar << " is not shown";
    const auto tab = std::ranges::find(control->GetTabs(), command, &skin::TabItem::command);
    ASSERT_NE(tab, control->GetTabs().end()) << "there is no tab " << command;
    Tap(tab->rect.Center());
}

void ViewerJourney::Swipe(int direction)
{
    // The stylus moves against the direction: on a screen 480 wide, +1 drags 120 to the left and
    // -1 drags 120 to the right.
    Drag(GetMiddle(), GetMiddle() - Point{direction * GetScreenSize().width / 4, 0});
    WaitForLoader();
}

void ViewerJourney::BrightenEntry(std::u16string_view name)
{
    OpenEntry(name);
    ShowTools();
    TapBarTab(viewer::IDC_EDIT_CONTRAST);
    const Rect slider = Get(viewer::IDC_BRIGHTNESS).GetRect();
    // Ends two pixels inside the right edge, so that the stylus is still on the slider when it
    // lifts.
    Drag(slider.Center(), {slider.right - 2, slider.Center().y});
    TapBarTab(viewer::IDC_EDIT_DONE);
    // Finishing the edit may leave the tools hidden, and the back button is needed next.
    ShowTools();
    TapShown(viewer::IDC_BACK);
}

} // namespace orvane::test
