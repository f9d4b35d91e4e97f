#pragma once

#include "skin/control/control.h"
#include "skin/paint/image_blit.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

/// The tabs act as buttons: none stays selected. Set it with `SetState`.
inline constexpr ControlFlag TABF_COMMANDBAR{0x4};

/// The "tabctrl" element.
class CTabStyle : public CControlStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// The pictures stand higher, by a quarter of their height, over their reflections.
    bool IsMirrored() const { return mirror_; }
    bool ShowsText() const { return text_; }
    /// The image list of the tabs' pictures; null when there is none.
    CImageStyle* GetTabImages(bool selected) const;

private:
    bool mirror_ = false;
    bool text_ = false;
};

struct TabItem {
    Rect rect;
    /// Also the id of the tab's text.
    int command = 0;
    int image = 0;
};

/// A row of pictures, each perhaps over a text. A release on one posts its command, with the selection from
/// before the press as the code (0xFFFF: none) and the tab's index as the data.
class CTabCtrl : public CControl {
public:
    static constexpr int kNoTab = -1;

    explicit CTabCtrl(const Rect& rect = {}, CControlStyle* style = nullptr);

    /// Answers where it went: a position beyond the end appends.
    int AddTab(int position, int command, int image);
    void DeleteAllTabs();
    std::span<const TabItem> GetTabs() const { return tabs_; }

    int GetSelection() const { return selection_; }
    /// A negative index clears the selection, and one beyond the end does nothing. Answers the one before.
    int Select(int index);
    int HitTestTab(Point point) const;

    void OnCreate(CControl* parent) override;
    void Layout(const Rect& parent_rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    bool OnEvent(ControlEvent event, CControl* other) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

protected:
    virtual void ArrangeTabs();

private:
    int GetCount() const { return static_cast<int>(tabs_.size()); }
    Rect GetColumn(int index) const;
    Rect GetSelectionRect(int index) const;
    /// All that the tab may draw on.
    Rect GetBounds(int index) const;
    void PaintTab(CCanvas& canvas, const CTabStyle& style, int index);
    /// A faded reflection of the picture just drawn, in the rows below it.
    void DrawMirror(CCanvas& canvas, CImageStyle& images, const Rect& picture, int cell,
                    const ImageEffects& effects);
    void OnRelease(Point point);

    std::vector<TabItem> tabs_;
    int selection_ = kNoTab;
    int selection_before_press_ = kNoTab;
};

} // namespace orvane::skin
