/*
 * Covers the base control: building from skin elements, placement, replacement, focus, keys,
 * timers, overlays and owner drawing. Some tests need only a bare tree of controls and call its
 * methods directly, while those about layout, timers or painting show a screen on a skinned
 * device. Probe stands in wherever a test has to see which events and messages reach a control.
 */
#include "skin/controls/button.h"
#include "skin/controls/text_control.h"
#include "skin/paint/canvas.h"
#include "skin/string_ids.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;
using testing::ElementsAre;
using Type = SkinElementType;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

class Probe : public CControl {
public:
    explicit Probe(ControlFlags flags = CTRLF_FOCUSABLE) { flags_.Set(flags); }

    // While keeps_focus is set this answers false, which is how a control refuses to give up the
    // focus.
    bool OnEvent(ControlEvent event, CControl*) override
    {
        events.push_back(event);
        return !keeps_focus;
    }
    LResult OnMessage(MessageId message, WParam wparam, LParam) override
    {
        // Keeps only the wparam, which is the timer's id or the key's code, so both kinds share
        // one list.
        if (message == WM_TIMER || message == WM_KEYDOWN)
            messages.push_back(wparam);
        return 1;
    }

    std::vector<ControlEvent> events;
    std::vector<WParam> messages;
    bool keeps_focus = false;
};

TEST(Control, IsBuiltFromElementsThroughItsBindings)
{
    // "label" is bound twice. The inner binding applies only inside the pane, so the two texts get
    // different ids and strings.
    static constexpr ControlBinding kInner[] = {{Type::Text, "label", 3, IDS_NO}};
    static constexpr ControlBinding kOuter[] = {
        {Type::Control, "PANE", 1, 0, kInner}, {Type::Text, "label", 2, IDS_YES}, {Type::Text, "", 4},
        {Type::Button, "go", 5, IDS_CANCEL},   {Type::Text, "lost", 6},
    };
    test::SkinnedDevice device;
    CControl& screen = device.ShowElements(R"(
        <control name="pane" rect="10,20,100,50" style="touchv"><text name="label" rect="-60,5,50,0"/></control>
        <text name="label" style="hide"/>
        <text name="unbound"/>
        <menu><text name="lost"/></menu>
        <button name="go"><text/></button>)",
                                           kOuter);

    EXPECT_EQ(device.Get<CTextCtrl>(3).GetText(), u"No");
    // The pane spans 10 to 110 and 20 to 70. A left of -60 counts from its right edge, giving 50;
    // a height of 0 reaches down to its bottom edge.
    EXPECT_EQ(device.Get(3).GetRect(), (Rect{50, 25, 100, 70}));
    EXPECT_FALSE(device.Get(1).HasFlag(CTRLF_NOPOINTER));
    EXPECT_EQ(device.Get<CTextCtrl>(2).GetText(), u"Yes");
    EXPECT_FALSE(device.Get(2).IsVisible());
    // An element without a binding is still built, with id 0, and names are found in any case.
    EXPECT_EQ(screen.FindByType("Unbound", Type::Text)->GetId(), 0);
    // The text lies inside the menu, so a binding on the outer level does not reach it.
    EXPECT_EQ(screen.FindById(6), nullptr);
    EXPECT_EQ(device.Get<CButton>(5).GetLabel(), screen.FindById(4));
    // The string bound to the button ends up in its unnamed text, which serves as the label.
    EXPECT_EQ(device.Get<CTextCtrl>(4).GetText(), u"Cancel");

    CControl other;
    // A failed creation must leave the screen already on display alone.
    EXPECT_FALSE(other.CreateRootByName(device.GetFrame(), nullptr, "missing", {}, Visible::Yes));
    EXPECT_TRUE(screen.IsDisplayed());
}

TEST(Control, FollowsTheScreenUnlessItWasPlacedByHand)
{
    static constexpr ControlBinding kBindings[] = {{Type::Control, "a", 1}, {Type::Control, "b", 2}};
    test::SkinnedDevice device;
    // The first control has a second rectangle, rectl, for a screen wider than it is high: a strip
    // along the bottom turns into one along the right edge.
    device.ShowElements(
        R"(<control name="a" rect="0,-40,0,0" rectl="-40,0,0,0"><fill color="#FF0000"/></control>
                           <control name="b" rect="0,0,50%,10"/>)",
        kBindings);
    EXPECT_EQ(device.ColorAt({5, 635}), kRed);
    device.Get(2).SetRect({1, 2, 3, 4});

    device.Resize({640, 480});
    EXPECT_EQ(device.Get(1).GetRect(), (Rect{600, 0, 640, 480}));
    EXPECT_EQ(device.ColorAt({635, 5}), kRed);
    // A rectangle set by hand survives the resize until ResetRect brings back the one from the
    // skin, where 50% of 640 is 320.
    EXPECT_EQ(device.Get(2).GetRect(), (Rect{1, 2, 3, 4}));
    device.Get(2).ResetRect();
    EXPECT_EQ(device.Get(2).GetRect(), (Rect{0, 0, 320, 10}));
}

TEST(Control, AReplacementInheritsAllButItsClassFlags)
{
    CControl root;
    CControl& old = root.AddChild(std::make_unique<CControl>(Rect{1, 2, 30, 40}, 7));
    CControl& grandchild = old.AddChild(std::make_unique<CControl>());
    old.SetState({}, CTRLF_CHECK | CTRLF_DOUBLETAP, Redraw::No);
    old.SetFocus();

    // The replacement takes over place, id, focus, children and the checked state. The double-tap
    // flag belongs to the old class and is dropped, while the long-press flag comes from the new
    // object.
    Probe* const heir = old.ReplaceWith<Probe>(CTRLF_LONGPRESS);
    EXPECT_EQ(root.FindById(7), heir);
    EXPECT_EQ(root.GetFocusedChild(), heir);
    EXPECT_EQ(grandchild.GetParent(), heir);
    EXPECT_EQ(heir->GetRect(), (Rect{1, 2, 30, 40}));
    EXPECT_TRUE(heir->HasFlag(CTRLF_CHECK | CTRLF_LONGPRESS));
    EXPECT_FALSE(heir->HasFlag(CTRLF_DOUBLETAP));

    // ReplaceChild accepts direct children only, and this one is a level further down.
    EXPECT_EQ(root.ReplaceChild(grandchild, std::make_unique<CControl>()), nullptr);
    EXPECT_TRUE(root.RemoveChild(*heir));
    EXPECT_EQ(root.GetFocusedChild(), nullptr);
}

TEST(Control, KeepsTheFocusWhenItInsistsAndLosesItWhenHidden)
{
    CControl root;
    Probe& first = root.AddChild(std::make_unique<Probe>());
    Probe& second = root.AddChild(std::make_unique<Probe>());
    first.SetFocus();
    // Set only after the focus was gained, so that just the attempt to take it away is refused.
    first.keeps_focus = true;
    EXPECT_EQ(second.SetFocus(), &first);
    EXPECT_EQ(root.GetFocusedChild(), &first);

    // Hiding takes the focus even from a control that insists on keeping it.
    first.Show(false);
    first.Show(true);
    EXPECT_EQ(root.GetFocusedChild(), nullptr);
    EXPECT_FALSE(first.HasFlag(CTRLF_FOCUSED));
    // The one FOCUSLOST comes from the refused attempt by second, as keeps_focus is read nowhere
    // but in OnEvent. Hiding therefore drops the focus without sending another.
    EXPECT_THAT(first.events, ElementsAre(CTLEV_FOCUSGAINED, CTLEV_FOCUSLOST, CTLEV_HIDDEN, CTLEV_SHOWN));
}

TEST(Control, ArrowKeysSkipWhatCannotTakeTheFocusAndDoNotWrap)
{
    CControl root;
    // Between the two probes are a hidden one and a control that cannot take the focus; the arrows
    // have to pass over both.
    Probe& first = root.AddChild(std::make_unique<Probe>());
    root.AddChild(std::make_unique<Probe>(), Visible::No);
    root.AddChild(std::make_unique<CControl>());
    Probe& last = root.AddChild(std::make_unique<Probe>());

    const struct {
        KeyCode key;
        LResult answer;
        CControl* focus;
    } steps[] = {{VK_DOWN, 1, &first}, {VK_UP, 1, &first}, {VK_DOWN, 1, &last},
                 {VK_DOWN, -1, &last}, {VK_UP, 1, &first}, {VK_LEFT, 1, &first}};
    for (const auto& step : steps) {
        EXPECT_EQ(root.OnMessage(WM_KEYDOWN, step.key, 0), step.answer);
        EXPECT_EQ(root.GetFocusedChild(), step.focus);
    }
    // The parent uses up and down itself, so only the left arrow gets through to the focused
    // child.
    EXPECT_THAT(first.messages, ElementsAre(VK_LEFT));
}

TEST(Control, GetsItsOwnTimersAndTheKeysWhileItHasTheFocus)
{
    test::SkinnedDevice device;
    CControl& screen = device.ShowElements("");
    Probe& probe = screen.AddChild(std::make_unique<Probe>());
    Probe& doomed = screen.AddChild(std::make_unique<Probe>());
    doomed.SetTimer(8, 10);
    // Its timer is due after 10 ms and must go with it, or it would fire for a control that is no
    // longer there.
    screen.RemoveChild(doomed);

    int timer = probe.SetTimer(7, 100);
    device.Advance(60);
    // Setting the same timer again starts it over: due at 160 instead of 100, it is still silent
    // at 120 and fires by 170.
    probe.SetTimer(7, 100);
    device.Advance(60);
    // Nothing has the focus yet, so this key must not reach the probe.
    device.PressKey('A');
    EXPECT_THAT(probe.messages, ElementsAre());

    device.Advance(50);
    probe.KillTimer(timer);
    device.Advance(500);
    probe.SetFocus();
    device.PressKey('B');
    EXPECT_THAT(probe.messages, ElementsAre(7, 'B'));
    // KillTimer resets the variable it is given as well as stopping the timer.
    EXPECT_EQ(timer, 0);
}

TEST(Control, AnOverlayCanBeTakenOffAfterAPartialRepaint)
{
    static constexpr ControlBinding kBindings[] = {{Type::Control, "under", 1}, {Type::Control, "over", 2}};
    test::SkinnedDevice device;
    CControl& screen = device.ShowElements(R"(<control name="under"><fill color="#0000FF"/></control>
        <control name="over" rect="10,10,50,50"><fill color="#FF0000"/></control>)",
                                           kBindings);
    CControl& overlay = device.Get(2);
    // Set before the repaint, so that the background under the control is kept when it is painted.
    overlay.SetState({}, CTRLF_OVERLAY, Redraw::No);
    screen.Invalidate();
    screen.Update();
    // Covers only the overlay's corner from 10 to 20. The saved background has to stay complete,
    // so one pixel inside this part and one outside it are checked below.
    screen.Invalidate({0, 0, 20, 20});
    screen.Update();

    CCanvas& canvas = *GetCurrentCanvas();
    canvas.BeginOnWindow(device.GetFrame().GetHandle());
    EXPECT_EQ(*canvas.GetPixelPtr({40, 40}), To565(kRed));
    overlay.RestoreBackground(canvas);
    EXPECT_EQ(*canvas.GetPixelPtr({15, 15}), To565(kBlue));
    EXPECT_EQ(*canvas.GetPixelPtr({40, 40}), To565(kBlue));
    canvas.End();
}

TEST(Control, IsOfferedToTheWindowBeforeItPaintsItself)
{
    struct Screen : CControl {
        LResult OnMessage(MessageId message, WParam, LParam lparam) override
        {
            // Answering 0 lets the control paint itself, so "b" keeps its red; answering 1 for "a"
            // means the blue fill replaces its own painting.
            if (message != WM_DRAWITEM || OwnerDrawItem::FromMessage(lparam).item_id != 1)
                return 0;
            const OwnerDrawItem& item = OwnerDrawItem::FromMessage(lparam);
            item.canvas.FillAlpha(item.rect, kBlue);
            return 1;
        }
    };
    static constexpr ControlBinding kBindings[] = {{Type::Control, "a", 1}, {Type::Control, "b", 2}};
    test::SkinnedDevice device;
    device.UseSkin(R"(<control name="s"><control name="a" rect="0,0,10,10"><fill color="#FF0000"/></control>
        <control name="b" rect="10,0,10,10"><fill color="#FF0000"/></control></control>)");
    Screen screen;
    screen.SetState({}, CTRLF_WNDMESSAGES, Redraw::No);
    device.ShowScreen(screen, "s", kBindings);
    // Both children are marked, so the difference between them comes only from the screen's
    // answer.
    for (const auto& child : screen.GetChildren())
        child->SetState({}, CTRLF_OWNERDRAW, Redraw::No);
    screen.Invalidate();
    device.Settle();
    EXPECT_EQ(device.ColorAt({5, 5}), kBlue);
    EXPECT_EQ(device.ColorAt({15, 5}), kRed);
}

} // namespace
} // namespace orvane::skin
