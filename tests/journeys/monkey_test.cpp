// A monkey: the whole program, used at random from a seed, in a small picture memory. Whatever it does,
// the program must not crash, hang or leak (the sanitizers see to those), and no picture may change.
//
// ORVANE_MONKEY_SEEDS="1 2 3" and ORVANE_MONKEY_STEPS=400 choose the runs, and ORVANE_MONKEY_TELL=1 prints
// each step; a failure names its seed and step, and the same seed replays it.

#include "platform/display/display.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/window/keys.h"
#include "skin/window/skin_window.h"
#include "tests/support/browser/journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <typeinfo>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kPictureMebibytes = 24;
constexpr int kStepsToGetAround = 300;

std::vector<unsigned> SeedsToRun()
{
    const char* const text = std::getenv("ORVANE_MONKEY_SEEDS");
    std::istringstream words(text ? text : "1 2 3");
    std::vector<unsigned> seeds;
    for (unsigned seed = 0; words >> seed;)
        seeds.push_back(seed);
    return seeds;
}

int StepsToRun()
{
    const char* const text = std::getenv("ORVANE_MONKEY_STEPS");
    return text ? std::atoi(text) : 400;
}

/// The bytes of every file of the folder, by path.
std::map<fs::path, std::string> ReadTree(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = ReadDesktopFile(entry.path());
    }
    return files;
}

class Monkey {
public:
    Monkey(Journey& orvane, unsigned seed)
        : orvane_(orvane), random_(seed), first_screen_(orvane_.GetScreenSize())
    {
    }

    /// Starts the program again, in the window as it is now.
    void Relaunch()
    {
        orvane_.Relaunch();
        first_screen_ = orvane_.GetScreenSize();
    }

    /// One thing that a user could do, anywhere on the screen.
    std::string Act()
    {
        const Size screen = orvane_.GetScreenSize();
        const Point at = RandomPoint(screen);
        switch (Pick({15, 8, 8, 8, 8, 10, 6, 6, 4, 2, 18, 12, 3})) {
        case 0:
            orvane_.Tap(at);
            return "tap " + Describe(at);
        case 10: {
            // Most of what can be done is labelled.
            const auto texts = orvane_.GetTexts();
            if (texts.empty())
                return TapControl();
            const ShownText& text = texts[Below(texts.size())];
            orvane_.Tap(text.rect.Center());
            return "tap \"" + platform::ToUtf8(text.text) + "\"";
        }
        case 11:
            // The rest is a picture, such as the viewer's tools and its way back.
            return TapControl();
        case 1:
            orvane_.DoubleTap(at);
            return "double tap " + Describe(at);
        case 2:
            orvane_.Hold(at);
            return "hold " + Describe(at);
        case 3: {
            const Point to = RandomPoint(screen);
            orvane_.Drag(at, to);
            return "drag " + Describe(at) + " to " + Describe(to);
        }
        case 4: {
            const Point to = RandomPoint(screen);
            orvane_.Flick(at, to);
            return "flick " + Describe(at) + " to " + Describe(to);
        }
        case 5: {
            constexpr platform::KeyCode kKeys[] = {
                platform::VK_UP,     platform::VK_DOWN,   platform::VK_LEFT, platform::VK_RIGHT,
                platform::VK_RETURN, platform::VK_ESCAPE, platform::VK_BACK, platform::VK_TAB};
            const platform::KeyCode key = kKeys[Below(std::size(kKeys))];
            orvane_.PressKey(key);
            return "key " + std::to_string(key);
        }
        case 6:
            orvane_.Type(RandomText());
            return "type";
        case 7: {
            const int milliseconds = Below(4000);
            orvane_.Advance(platform::Milliseconds(milliseconds));
            return "wait " + std::to_string(milliseconds) + " ms";
        }
        case 8:
            return ResizeWindow();
        case 12:
            // Another program in front takes the memory: pictures not on view are given back.
            orvane_.SetInForeground(false);
            orvane_.ReportLowMemory();
            orvane_.SetInForeground(true);
            return "background, low memory, back to front";
        default:
            Relaunch();
            return "close and start again";
        }
    }

private:
    /// To a size that the window, as it was begun, can be given.
    std::string ResizeWindow()
    {
        constexpr Size kScreens[] = {{480, 640}, {640, 480}, {240, 320}, {320, 240},
                                     {800, 480}, {480, 480}, {1024, 768}};
        const int smallest = platform::GetSmallestWindowSide(first_screen_);
        std::vector<Size> allowed;
        std::ranges::copy_if(kScreens, std::back_inserter(allowed),
                             [&](Size size) { return std::min(size.width, size.height) >= smallest; });
        const Size size = allowed[Below(allowed.size())];
        orvane_.Resize(size);
        return "resize to " + std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    std::string TapControl()
    {
        std::vector<const skin::CControl*> controls;
        if (const skin::CControl* const view = skin::GetActiveView())
            AddShownControls(*view, Rect::At({}, orvane_.GetScreenSize()), controls);
        if (controls.empty())
            return "nothing to tap";
        // The tap may well delete it.
        const skin::CControl& control = *controls[Below(controls.size())];
        const std::string step = "tap control " + std::to_string(control.GetId());
        orvane_.Tap(control.GetRect().Center());
        return step;
    }

    /// The visible, enabled controls with an id that have none such inside them.
    static void AddShownControls(const skin::CControl& control, const Rect& screen,
                                 std::vector<const skin::CControl*>& controls)
    {
        const std::size_t before = controls.size();
        for (const auto& child : control.GetChildren()) {
            if (child->IsVisible() && child->IsEnabled())
                AddShownControls(*child, screen, controls);
        }
        if (controls.size() == before && control.GetId() != 0 && screen.Contains(control.GetRect().Center()))
            controls.push_back(&control);
    }

    int Below(std::size_t bound)
    {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_));
    }

    std::size_t Pick(std::initializer_list<double> weights)
    {
        return std::discrete_distribution<std::size_t>(weights)(random_);
    }

    Point RandomPoint(Size screen) { return {Below(screen.width), Below(screen.height)}; }

    std::u16string RandomText()
    {
        constexpr std::u16string_view kLetters = u"ab Zé1.\\/";
        std::u16string text;
        for (int count = 1 + Below(6); count > 0; --count)
            text += kLetters[Below(kLetters.size())];
        return text;
    }

    static std::string Describe(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

    Journey& orvane_;
    std::mt19937 random_;
    /// The size that the program was last started at.
    Size first_screen_;
};

void AddPictures(Journey& orvane)
{
    const ColorRef colors[] = {kRed, kGreen, kBlue, kYellow};
    for (int number = 0; number < 24; ++number) {
        const char16_t* const extension = number % 6 == 5 ? u"png" : u"jpg";
        orvane.AddPhoto(
            platform::Format(u"\\My Documents\\Pictures %d\\%d.%s", number % 3, number, extension),
            colors[number % 4]);
    }
    orvane.AddPhoto(u"\\My Documents\\big.jpg", kGreen, {3000, 2000});
    orvane.AddPhoto(u"\\My Documents\\moving.gif", kBlue);
}

TEST(Monkey, RandomUseNeitherCrashesNorChangesAPicture)
{
    const int steps = StepsToRun();
    for (const unsigned seed : SeedsToRun()) {
        // Some start on a small screen, which can then be made larger; others start large and stay so.
        Journey orvane(seed % 2 == 0 ? Size{240, 320} : Size{480, 640});
        platform::RegistrySetDword(platform::RegRoot::LocalMachine, u"Software\\TALVO\\Orvane\\Desktop",
                                   u"PictureMemory", kPictureMebibytes);
        AddPictures(orvane);
        const fs::path pictures = orvane.DesktopPath(u"\\My Documents");
        const auto before = ReadTree(pictures);
        Monkey monkey(orvane, seed);
        monkey.Relaunch();
        if (std::getenv("ORVANE_MONKEY_TELL")) {
            const Size screen = orvane.GetScreenSize();
            std::fprintf(stderr, "seed %u starts at %dx%d\n", seed, screen.width, screen.height);
        }

        std::string last_step;
        // Kinds of screen, dialog and menu that it has been on.
        std::set<std::string> screens;
        for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + " after " +
                         last_step);
            last_step = monkey.Act();
            if (std::getenv("ORVANE_MONKEY_TELL"))
                std::fprintf(stderr, "%d: %s, %s\n", step, last_step.c_str(),
                             orvane.DescribeTexts().substr(0, 160).c_str());
            if (!orvane.IsRunning())
                monkey.Relaunch();
            if (const skin::CControl* const view = skin::GetActiveView())
                screens.insert(typeid(*view).name());
        }
        orvane.Close();
        if (std::getenv("ORVANE_MONKEY_TELL")) {
            for (const std::string& screen : screens)
                std::fprintf(stderr, "been on %s\n", screen.c_str());
        }
        // A walk that never leaves the first screen would prove nothing.
        if (steps >= kStepsToGetAround) {
            EXPECT_GE(screens.size(), 3u) << "seed " << seed << " stays on the first screens";
        }

        for (const auto& [path, bytes] : ReadTree(pictures)) {
            const auto original = before.find(path);
            if (original != before.end()) {
                EXPECT_TRUE(original->second == bytes) << "seed " << seed << " changed " << path;
            }
        }
    }
}

} // namespace
} // namespace orvane::test
