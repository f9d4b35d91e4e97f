/*
 * Asks for a new picture size as a percentage, as a width and height, or as a preset. The three
 * modes share one new size and its ratio to the picture, which carry over when the mode changes,
 * except that the preset mode applies its own box. Typed text arrives as change commands and
 * counts only in the mode that its field belongs to. The dialog edits a copy of the options, and
 * the caller's are replaced only on OK. A picture of unknown size comes with a width of 0; a box
 * is then taken as it is.
 */
#include "viewer/tools/resize_dialog.h"

#include "foundation/settings/language.h"
#include "platform/controls/edit.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "skin/controls/button.h"
#include "skin/controls/edit_control.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/skin_dialog.h"
#include "skin/menu/popup_menu.h"
#include "skin/string_ids.h"
#include "viewer/export/string_ids.h"
#include "viewer/tools/string_ids.h"

#include <array>
#include <charconv>

namespace orvane::viewer {

using namespace skin;

namespace {

// The mode buttons are numbered in the order of `Mode`, and so are the panes from 1178 on. Modes
// and array indexes are computed from the difference, for instance 1167 - 1166 = 1 for pixels, so
// the ids must stay consecutive. In `kBindings` the button ids serve as text ids too.
constexpr int IDC_BY_PERCENTAGE = 1166;
constexpr int IDC_BY_PIXELS = 1167;
constexpr int IDC_BY_PRESET = 1168;
constexpr int IDC_ORIGINAL_VALUE = 1171;
constexpr int IDC_NEW_VALUE = 1172;
constexpr int IDC_PRESET = 1173;
constexpr int IDC_PERCENTAGE_PANE = 1178;
constexpr int IDC_PIXELS_PANE = 1179;
constexpr int IDC_PRESET_PANE = 1180;
constexpr int IDC_PERCENTAGE_FIELD = 1181;
constexpr int IDC_WIDTH_FIELD = 1183;
constexpr int IDC_HEIGHT_FIELD = 1184;
constexpr int IDC_RESIZE = 1257;
constexpr int IDC_INFO_PANE = 1258;
constexpr int IDC_MENUBAR = 1006;
constexpr int IDC_LISTVIEW = 1308;
constexpr int IDC_TITLE = 1311;

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Button, "Close", platform::IDCANCEL},
    {SkinElementType::Text, "Title", IDC_TITLE, IDS_RESIZE_IMAGE},
    {SkinElementType::ListView, "ListView", IDC_LISTVIEW},
    {SkinElementType::TabCtrl, "MenuBar", IDC_MENUBAR},
    {SkinElementType::Button, "Btn.Percentage", IDC_BY_PERCENTAGE, IDC_BY_PERCENTAGE},
    {SkinElementType::Button, "Btn.Pixels", IDC_BY_PIXELS, IDC_BY_PIXELS},
    {SkinElementType::Button, "Btn.BestFit", IDC_BY_PRESET, IDC_BY_PRESET},
    {SkinElementType::Control, "Pane1", IDC_PERCENTAGE_PANE},
    {SkinElementType::Text, "Pane1.Percentage", 0, IDS_PERCENTAGE},
    {SkinElementType::Edit, "Pane1.Edit", IDC_PERCENTAGE_FIELD},
    {SkinElementType::Text, "Pane1.PercMark", 0, IDS_PERCENT_MARK},
    {SkinElementType::Control, "Pane2", IDC_PIXELS_PANE},
    {SkinElementType::Text, "Pane2.Width", 0, IDS_WIDTH},
    {SkinElementType::Edit, "Pane2.Width", IDC_WIDTH_FIELD},
    {SkinElementType::Text, "Pane2.Height", 0, IDS_HEIGHT},
    {SkinElementType::Edit, "Pane2.Height", IDC_HEIGHT_FIELD},
    {SkinElementType::Control, "Pane3", IDC_PRESET_PANE},
    {SkinElementType::Button, "Pane3.Resolution", IDC_PRESET},
    {SkinElementType::Control, "Pane.Info", IDC_INFO_PANE},
    {SkinElementType::Text, "Title.Original", 0, IDS_ORIGINAL_SIZE},
    {SkinElementType::Text, "Title.New", 0, IDS_NEW_SIZE},
    {SkinElementType::Text, "Value.Original", IDC_ORIGINAL_VALUE},
    {SkinElementType::Text, "Value.New", IDC_NEW_VALUE},
    {SkinElementType::Button, "Resize", IDC_RESIZE, IDS_RESIZE},
    {SkinElementType::Button, "Cancel", platform::IDCANCEL, IDS_CANCEL},
};

// The values index the button and pane arrays, and the value plus 1 is the matching `ResizeMode`.
// `None` must not be used as an index.
enum class Mode { None = -1, Percentage = 0, Pixels = 1, Preset = 2 };

constexpr int kModes = 3;
// The text ids count up from `IDS_RESIZE_PORTRAIT` in this order, so another entry needs its text
// at the same place, and the upper bound in `ChoosePreset` has to move with it.
constexpr Size kPresets[] = {{480, 800}, {800, 480}, {960, 1600}, {1600, 960}, {120, 160}};
/// What the pixel fields show for a picture of unknown size.
constexpr Size kDefaultPixels{800, 600};

int ToPercent(double ratio)
{
    // The fraction is cut off, so a ratio of 0.756 shows as 75.
    return static_cast<int>(ratio * 100);
}

/// Only a whole number, greater than 0, with nothing around it but blanks.
std::optional<int> ParsePositive(std::u16string_view text)
{
    const std::string digits = platform::ToUtf8(platform::Trim(text));
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` stops at the first character that does not belong to the number, so its end has
    // to be compared: "50%" is refused here, as are "0", "-3" and a number too large for an int.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value <= 0)
        return std::nullopt;
    return value;
}

class CResizeDlg final : public CSkinDialog {
public:
    // The new size starts as the picture's own, which matches the initial ratio of 1.
    CResizeDlg(const ResizeOptions& options, Size picture)
        : CSkinDialog("ResizeDlg"), options_(options), picture_(picture), new_size_(picture)
    {
    }

    const ResizeOptions& GetOptions() const { return options_; }

    CControl* CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings) override
    {
        CControl* const control = CControl::CreateChild(parent, style, bindings);
        const int id = control ? control->GetId() : 0;
        // A control that the skin does not supply leaves its pointer null, so these pointers are
        // tested before use.
        if (id >= IDC_BY_PERCENTAGE && id < IDC_BY_PERCENTAGE + kModes)
            mode_buttons_[id - IDC_BY_PERCENTAGE] = dynamic_cast<CButton*>(control);
        else if (id >= IDC_PERCENTAGE_PANE && id < IDC_PERCENTAGE_PANE + kModes)
            panes_[id - IDC_PERCENTAGE_PANE] = control;
        else if (id == IDC_INFO_PANE)
            info_pane_ = control;
        return control;
    }

    void OnCreate(CControl* parent) override
    {
        CSkinDialog::OnCreate(parent);
        for (CControl* pane : panes_) {
            if (pane)
                pane->Show(false);
        }
        for (CButton* button : mode_buttons_) {
            if (button)
                button->SetButtonState({}, BTNF_PRESSED);
        }
        ShowPresetName();
        if (info_pane_)
            info_pane_->Show(picture_.width > 0);
        if (auto* original = FindById<CTextCtrl>(IDC_ORIGINAL_VALUE); original && picture_.width > 0)
            original->SetText(platform::Format(u"%d x %d", picture_.width, picture_.height));
        // `mode_` is still `None` here; if it already were `Percentage`, `SetMode` would return at
        // once and the pane would stay hidden.
        SetMode(Mode::Percentage);
    }

    bool OnCommand(const Command& command) override
    {
        switch (command.id) {
        case IDC_BY_PERCENTAGE:
        case IDC_BY_PIXELS:
        case IDC_BY_PRESET:
            SetMode(static_cast<Mode>(command.id - IDC_BY_PERCENTAGE));
            // A second tap on the chosen mode leaves it chosen.
            ShowMode(mode_, true);
            return true;
        case IDC_PRESET:
            ChoosePreset();
            return true;
        case IDC_PERCENTAGE_FIELD:
        case IDC_WIDTH_FIELD:
        case IDC_HEIGHT_FIELD:
            if (command.code == platform::EN_CHANGE)
                TakeTypedSize(command.id);
            return true;
        case IDC_RESIZE:
            // This is the size that results, which can differ from the box that was typed or
            // chosen.
            options_.x = new_size_.width;
            options_.y = new_size_.height;
            options_.percent = ToPercent(std::min(ratio_, 1.0));
            EndModal(platform::IDOK);
            return true;
        default:
            return CSkinDialog::OnCommand(command);
        }
    }

private:
    void SetMode(Mode mode)
    {
        if (mode == mode_)
            return;
        ShowMode(mode_, false);
        // The mode is set before the fields are filled, because `TakeTypedSize` ignores a field of
        // another mode.
        mode_ = mode;
        ShowMode(mode_, true);
        options_.SetMode(mode == Mode::None ? ResizeMode::None
                                            : static_cast<ResizeMode>(static_cast<int>(mode) + 1));
        if (mode == Mode::Percentage)
            SetField(IDC_PERCENTAGE_FIELD, ToPercent(ratio_));
        if (mode == Mode::Pixels) {
            // Both fields are filled from a copy, since a change command from the first could
            // alter `new_size_` before the second is set.
            const Size shown = new_size_.width == 0 ? kDefaultPixels : new_size_;
            SetField(IDC_WIDTH_FIELD, shown.width);
            SetField(IDC_HEIGHT_FIELD, shown.height);
        }
        // Outside the preset mode this passes the size in force, so for a known picture only the
        // text is renewed.
        SetNewSize(mode == Mode::Preset ? kPresets[preset_] : new_size_);
        Update();
    }

    void ShowMode(Mode mode, bool shown)
    {
        if (mode == Mode::None)
            return;
        const auto index = static_cast<std::size_t>(mode);
        if (panes_[index])
            panes_[index]->Show(shown);
        if (CButton* button = mode_buttons_[index])
            button->SetButtonState(shown ? BTNF_PRESSED : ControlFlags{},
                                   shown ? ControlFlags{} : BTNF_PRESSED);
    }

    void SetField(int id, int value)
    {
        if (auto* field = FindById<CEditCtrl>(id))
            field->SetText(platform::Format(u"%d", value));
    }

    void SetNewSize(Size box)
    {
        if (picture_.width == 0) {
            ratio_ = 1.0;
            new_size_ = box;
        } else if (box != new_size_ && !box.IsEmpty()) {
            // The size in force does not get here: its sides are already truncated, and a ratio
            // worked out from them could differ from the one that made them.
            const ResizeChoice choice = CoverBox(picture_, box);
            ratio_ = choice.ratio;
            new_size_ = choice.size;
        }
        ShowNewSize();
    }

    void ShowNewSize()
    {
        if (auto* text = FindById<CTextCtrl>(IDC_NEW_VALUE))
            text->SetText(
                platform::Format(u"%d x %d (%d%%)", new_size_.width, new_size_.height, ToPercent(ratio_)));
    }

    // A field that holds no size, or the size that it was given, leaves the new size as it is.
    void TakeTypedSize(int id)
    {
        const auto read = [this](int field_id) -> std::optional<int> {
            auto* field = FindById<CEditCtrl>(field_id);
            return field ? ParsePositive(field->GetText()) : std::nullopt;
        };
        if (id == IDC_PERCENTAGE_FIELD && mode_ == Mode::Percentage) {
            const std::optional<int> percent = read(id);
            // The percentage already shown is no new wish: a ratio of 0.756 shows as 75, and
            // taking that back would turn it into 0.75. Without a picture size there is nothing to
            // take a percentage of.
            if (!percent || *percent > 100 || *percent == ToPercent(ratio_) || picture_.width == 0)
                return;
            ratio_ = *percent / 100.0;
            // Neither side may vanish: 1 percent of 50 is 0.5, which is cut to 0 and raised to 1.
            new_size_ = {std::max(static_cast<int>(picture_.width * ratio_), 1),
                         std::max(static_cast<int>(picture_.height * ratio_), 1)};
            ShowNewSize();
        } else if (id != IDC_PERCENTAGE_FIELD && mode_ == Mode::Pixels) {
            // Both fields are read at each change, and the size waits until both hold a valid
            // number.
            const std::optional<int> width = read(IDC_WIDTH_FIELD);
            const std::optional<int> height = read(IDC_HEIGHT_FIELD);
            if (width && height)
                SetNewSize({*width, *height});
        }
    }

    void ChoosePreset()
    {
        CPopupMenu menu(FindTopLevelStyle("SimpleMenu", SkinElementType::Menu));
        for (int index = 0; index < std::ssize(kPresets); ++index)
            menu.GetItems().AppendItemById(IDS_RESIZE_PORTRAIT + index);
        // The entries are told apart by their text ids, and a result outside their range leaves
        // the preset and the size alone.
        const int chosen = menu.Track(this);
        if (chosen < IDS_RESIZE_PORTRAIT || chosen > IDS_RESIZE_FOR_MMS)
            return;
        // The choice is remembered, so a return to the preset mode applies it again.
        preset_ = static_cast<std::size_t>(chosen - IDS_RESIZE_PORTRAIT);
        SetNewSize(kPresets[preset_]);
        ShowPresetName();
    }

    void ShowPresetName()
    {
        if (auto* button = FindById<CButton>(IDC_PRESET))
            button->SetText(foundation::LoadResString(IDS_RESIZE_PORTRAIT + static_cast<int>(preset_)));
    }

    std::array<CButton*, kModes> mode_buttons_{};
    std::array<CControl*, kModes> panes_{};
    CControl* info_pane_ = nullptr;

    ResizeOptions options_;
    Size picture_;
    Size new_size_;
    double ratio_ = 1.0;
    std::size_t preset_ = 0;
    Mode mode_ = Mode::None;
};

} // namespace

// The larger factor makes the result cover the box instead of fitting into it: 1600 x 1200 with a
// box of 800 x 300 takes max(0.5, 0.25) = 0.5 and becomes 800 x 600. The ratio stops at 1, so a
// box larger than the picture yields the picture's own size. An unknown picture gets the box
// itself.
ResizeChoice CoverBox(Size picture, Size box)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {box, 1.0};
    const double ratio = std::min(std::max(static_cast<double>(box.width) / picture.width,
                                           static_cast<double>(box.height) / picture.height),
                                  1.0);
    return {{static_cast<int>(ratio * picture.width), static_cast<int>(ratio * picture.height)}, ratio};
}

bool RunResizeDlg(CControl* owner, ResizeOptions& options, Size picture)
{
    CResizeDlg dialog(options, picture);
    // A missing skin style counts as a cancel, and either way the caller's options stay as they
    // were.
    if (!dialog.GetStyle() || dialog.DoModal(owner, kBindings, UpdateNow::Yes) != platform::IDOK)
        return false;
    options = dialog.GetOptions();
    return true;
}

} // namespace orvane::viewer
