/*
 * Puts skinned screens on a scripted device and records the commands they leave to the frame. Each
 * way of loading drops the old screens, loads a skin, builds a new root from one of its elements
 * and settles the device. A command that the screen declines reaches the frame, where it waits
 * until TakeCommands empties the list.
 */
#include "tests/support/skin/skinned_device.h"

#include "platform/controls/edit.h"
#include "skin/paint/canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane::skin {

void PrintTo(const Command& command, std::ostream* out)
{
    *out << "{id " << command.id << ", code " << command.code << ", data " << command.data << "}";
}

void PrintTo(const GestureCode& code, std::ostream* out)
{
    // Indexed by the numeric value of the phase, so the names must stay in the order of the
    // enumeration.
    constexpr const char* kPhases[] = {"Query", "DragStart", "DragStep", "Release"};
    *out << kPhases[static_cast<int>(code.phase)] << " 0x" << std::hex << code.gestures.ToBits() << std::dec;
}

} // namespace orvane::skin

namespace orvane::test {

using namespace skin;

namespace {

/// The code of a tab's command when no tab was selected.
constexpr int kNoTabBefore = 0xFFFF;

/// Leaves every command to the frame, and is black where its element paints nothing.
class TestScreen : public CControl {
public:
    bool OnCommand(const Command&) override { return false; }

    void Paint(CCanvas& canvas, const Rect& clip) override
    {
        canvas.FillAlpha(clip, Rgb(0, 0, 0));
        CControl::Paint(canvas, clip);
    }
};

} // namespace

class SkinnedDevice::Frame : public CSkinFrame {
public:
    std::vector<Command> commands;

private:
    // Records before passing the command on, so the result of the base frame does not matter. A
    // tab's 0xFFFF lies above the cut-off for edit codes and needs the second condition to be
    // kept.
    bool OnCommand(const Command& command) override
    {
        // An edit's native window has much to say, which no test of the skin is about.
        if (command.code < platform::EN_SETFOCUS || command.code == kNoTabBefore)
            commands.push_back(command);
        return CSkinFrame::OnCommand(command);
    }
};

CControl* FindControl(int id)
{
    return GetActiveView() ? GetActiveView()->FindById(id) : nullptr;
}

Point CenterOf(int id)
{
    CControl* const control = FindControl(id);
    bool is_shown = control != nullptr;
    // A control can be visible itself inside a hidden pane, so every parent below the active view
    // must be visible too.
    for (CControl* above = control; above && above != GetActiveView(); above = above->GetParent())
        is_shown = is_shown && above->IsVisible();
    // This does not stop the test: a missing control still yields the default point.
    EXPECT_TRUE(is_shown) << "control " << id << " is not on the screen";
    return control ? control->GetRect().Center() : Point{};
}

SkinnedDevice::SkinnedDevice(Size screen) : ScriptedDevice(screen), frame_(std::make_unique<Frame>())
{
    EXPECT_TRUE(frame_->Create({.full_screen = true}));
}

SkinnedDevice::~SkinnedDevice()
{
    // A test may have closed the device already. The members go afterwards in reverse order, so
    // the screens are destroyed before the frame and the skin.
    if (IsRunning())
        Close();
}

void SkinnedDevice::UseDefaultSkin()
{
    screens_.clear();
    EXPECT_TRUE(skin_.LoadSkin());
    ShowScreen({});
}

void SkinnedDevice::UseSkin(std::string_view top_level_elements)
{
    LoadElements(top_level_elements);
    ShowScreen({});
}

CControl& SkinnedDevice::ShowElements(std::string_view elements, BindingTable bindings,
                                      std::string_view top_level_elements)
{
    // Elements of <button/> become <control name="screen"><button/></control>, after any further
    // top-level elements.
    LoadElements(std::string(top_level_elements) + R"(<control name="screen">)" + std::string(elements) +
                 "</control>");
    return ShowScreen("screen", bindings);
}

void SkinnedDevice::LoadElements(std::string_view top_level_elements)
{
    screens_.clear();
    EXPECT_TRUE(
        skin_.LoadSkinText(R"(<application vga="1">)" + std::string(top_level_elements) + "</application>"));
}

CControl& SkinnedDevice::ShowScreen(std::string_view element_name, BindingTable bindings)
{
    // Earlier screens stay in the list until the next load, so references to them remain valid
    // when another is shown.
    CControl& screen = *screens_.emplace_back(std::make_unique<TestScreen>());
    ShowScreen(screen, element_name, bindings);
    return screen;
}

void SkinnedDevice::ShowScreen(CControl& screen, std::string_view element_name, BindingTable bindings)
{
    // With no element name there is no element to describe the screen, so it gets the plain style
    // unless the test has set one.
    if (element_name.empty() && !screen.GetStyle())
        screen.SetStyle(&whole_screen_);
    EXPECT_TRUE(screen.CreateRootByName(*frame_, nullptr, element_name, bindings, Visible::Yes))
        << element_name;
    Settle();
}

CSkinFrame& SkinnedDevice::GetFrame()
{
    return *frame_;
}

CControl& SkinnedDevice::Require(int id)
{
    CControl* const control = FindControl(id);
    // A reference cannot stand for a missing control, so this throws, where FindControl would
    // return null.
    if (!control)
        throw std::runtime_error("no control " + std::to_string(id) + " on the screen");
    return *control;
}

std::vector<Command> SkinnedDevice::TakeCommands()
{
    return std::exchange(frame_->commands, {});
}

} // namespace orvane::test
