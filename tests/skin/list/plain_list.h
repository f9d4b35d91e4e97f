/*
 * Gives list tests a screen whose pixels can be checked by colour. `Show` loads an inline skin
 * into the device and builds the list screen on it, so a test calls it first: the other helpers
 * read what it leaves in the two shared members.
 */
#pragma once

#include "tests/support/skin/list_screen.h"

#include <gmock/gmock.h>

namespace orvane::test {

/// Three rows of 50 pixels, from y = 20, in colours that a test can tell apart.
class PlainList : public testing::Test {
protected:
    static constexpr ColorRef kBackground = Rgb(0, 0, 255);
    static constexpr ColorRef kSelected = Rgb(255, 0, 0);
    static constexpr ColorRef kThumb = Rgb(255, 255, 0);
    static constexpr ColorRef kBubble = Rgb(255, 0, 255);

    skin::CListView& Show(int count, const std::string& grid_attributes = {},
                          const std::string& grid_children = {})
    {
        device.UseSkin(R"(
            <scrollbar scrollerSize="20" trackerPos="10" trackerSize="6"><fill name="Scroller" color="#FFFF00"/></scrollbar>
            <letterbar scrollerSize="20" trackerPos="17" trackerSize="3" previewSize="60,60">
              <font/><color name="ValLetter" color="#FFFFFF"/><fill name="Scroller" color="#FFFF00"/>
              <control name="LetterPreview"><fill color="#FF00FF"/><font size="20" color="#000000"/></control>
            </letterbar>
            <control name="List"><fill color="#000000"/><listview rect="0,20,240,150">
              <grid itemRect="0,0,0,50" imageRect="0,5,40,40" textRect="44,5,0,40" )" +
                       grid_attributes + R"(>
                <fill color="#0000FF"/><fill name="Selected" color="#FF0000"/><font name="Title" color="#FFFFFF"/>)" +
                       grid_children + "</grid></listview></control>");
        // Replaces the screen of an earlier call, so a list reference kept from that call is no
        // longer valid.
        return screen.emplace(device, count).List();
    }

    // Half of a row's 50 pixels below its top: row 1 starts at y = 70, so its point has y = 95.
    static Point InRow(int row) { return {180, 45 + 50 * row}; }
    int Position() { return screen->List().GetScrollPosition().y; }

    /// What scrolling and partial repaints have left on the screen must be what a whole repaint gives.
    void ExpectNoLeftovers()
    {
        // Copied before the repaint, which draws over the very pixels that are to be compared.
        const std::vector<Pixel565> shown = device.GetPixels();
        device.GetFrame().Invalidate();
        device.GetFrame().Update();
        EXPECT_TRUE(shown == device.GetPixels());
    }

    SkinnedDevice device{{240, 320}};
    // Declared after the device it is built on, so that it is destroyed first.
    std::optional<ListScreen> screen;
};

} // namespace orvane::test
