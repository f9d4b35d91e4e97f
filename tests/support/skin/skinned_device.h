#pragma once

#include "skin/control/control.h"
#include "skin/loading/skin.h"
#include "skin/style/control_style.h"
#include "skin/window/skin_frame.h"
#include "tests/support/platform/scripted_device.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace orvane::skin {
void PrintTo(const Command& command, std::ostream* out);
void PrintTo(const GestureCode& code, std::ostream* out);
} // namespace orvane::skin

namespace orvane::test {

/// The displayed control with that id, or null.
skin::CControl* FindControl(int id);

/// The middle of the displayed control with that id. Fails the test when it is missing or hidden.
Point CenterOf(int id);

/// A scripted device that runs a skin and a frame, for the tests of controls, screens and dialogs:
///
///     SkinnedDevice device;
///     device.ShowElements(R"(<button name="go" rect="10,10,80,30"/>)", kBindings);
///     device.TapControl(IDC_GO);
///     EXPECT_THAT(device.TakeCommands(), ElementsAre(Command{IDC_GO, BTNN_CLICKED}));
///
///     SkinnedDevice device({240, 320});
///     device.UseDefaultSkin();
///     device.Start([&] { answer = RunSomeDialog(); });
///
/// Controls that the test makes itself are to be declared after the device, so that they go before it.
class SkinnedDevice : public ScriptedDevice {
public:
    /// Opens the frame, with no skin loaded and no root.
    explicit SkinnedDevice(Size screen = {480, 640});
    ~SkinnedDevice();

    /// Loads the program's own skin and shows an empty screen, for dialogs to open over.
    void UseDefaultSkin();

    /// Loads top-level elements as the skin, and shows an empty screen. Their sizes are pixels on any screen,
    /// and their pictures those of the default package.
    void UseSkin(std::string_view top_level_elements);

    /// Loads a skin of one black screen with the elements on it, and shows that. Further top-level elements
    /// (dialogs, "defaults") come before the screen.
    skin::CControl& ShowElements(std::string_view elements, skin::BindingTable bindings = {},
                                 std::string_view top_level_elements = {});

    /// Shows a top-level "control" element of the loaded skin. The second form builds it into the test's own
    /// screen.
    skin::CControl& ShowScreen(std::string_view element_name, skin::BindingTable bindings = {});
    void ShowScreen(skin::CControl& screen, std::string_view element_name, skin::BindingTable bindings = {});

    skin::CSkinFrame& GetFrame();

    /// The displayed control with that id and class, which must exist.
    template <typename Control = skin::CControl>
    Control& Get(int id)
    {
        return dynamic_cast<Control&>(Require(id));
    }
    void TapControl(int id) { Tap(CenterOf(id)); }

    /// The commands that no root has taken since the last call; the screens made here take none.
    std::vector<skin::Command> TakeCommands();

private:
    class Frame;

    skin::CControl& Require(int id);
    void LoadElements(std::string_view top_level_elements);

    skin::CSkinFactory skin_;
    skin::CControlStyle whole_screen_;
    std::unique_ptr<Frame> frame_;
    std::vector<std::unique_ptr<skin::CControl>> screens_;
};

} // namespace orvane::test
