#pragma once

#include "platform/base/geometry.h"
#include "platform/window/messages.h"
#include "skin/control/command.h"
#include "skin/control/control_binding.h"
#include "skin/control/control_flags.h"
#include "skin/control/gesture.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace orvane::foundation {
class OwnedDib;
}

namespace orvane::skin {

class CAnimation;
class CCanvas;
class CControlStyle;
class CSkinWindow;

enum ControlEvent {
    /// `other` had the focus before.
    CTLEV_FOCUSGAINED = 1,
    /// `other` is about to take the focus; answering false keeps it here.
    CTLEV_FOCUSLOST = 2,
    CTLEV_SHOWN = 3,
    /// Comes while the control still counts as visible.
    CTLEV_HIDDEN = 4,
};

enum class Visible : bool { No, Yes };
enum class Redraw : bool { No, Yes };
/// Whether to paint at once, or when the queue gets round to it.
enum class UpdateNow : bool { No, Yes };
enum class Recursive : bool { No, Yes };
enum class VisibleOnly : bool { No, Yes };

/// The base of every control, screen, dialog and popup: a node without a window of its own, in a tree that
/// lives in a `CSkinWindow`. Rects and points are in the window's client coordinates. UI thread only.
///
/// A control owns its children. A root belongs to whoever made it, and its parent is merely the screen that
/// it covers. The style belongs to the skin. The window must outlive its controls.
class CControl {
public:
    explicit CControl(const Rect& rect = {}, int id = 0, CControlStyle* style = nullptr);
    /// A screen with the style of the skin's top-level "control" element of that name, if there is one.
    explicit CControl(std::string_view element_name);
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;
    virtual ~CControl();

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    CControlStyle* GetStyle() const { return style_; }
    void SetStyle(CControlStyle* style) { style_ = style; }
    /// The style as its own class; null when there is none, or it is of another.
    template <typename Style>
    Style* GetStyleAs() const
    {
        return dynamic_cast<Style*>(style_);
    }
    /// Null until the control joins a tree.
    CSkinWindow* GetWindow() const { return window_; }
    /// For the whole subtree. Joining a tree does this; call it only to measure text before that.
    void SetWindow(CSkinWindow* window);

    /// Expires with the control: for a pointer that is kept while messages are dispatched.
    std::weak_ptr<CControl> Watch();

    // Building a screen from the skin

    /// Builds the style's elements as children and makes this the window's root, painted at once unless told
    /// otherwise.
    void CreateRoot(CSkinWindow& window, CControl* parent, CControlStyle* style, BindingTable bindings,
                    Visible visible, UpdateNow update = UpdateNow::Yes);
    /// The same with the top-level "control" element of that name, or with the control's own style when the
    /// name is empty. False when there is no such style.
    bool CreateRootByName(CSkinWindow& window, CControl* parent, std::string_view element_name,
                          BindingTable bindings, Visible visible, UpdateNow update = UpdateNow::Yes);
    /// Makes the control of one element, with its subtree, as a child of `parent`; null when the element has
    /// no control. It is called on the screen for every element at every depth, so a screen overrides it to
    /// keep pointers to its controls or, with `ReplaceWith`, to put in controls of its own classes.
    virtual CControl* CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings);
    /// The control's children exist now.
    virtual void OnCreate(CControl* parent);

    // The tree

    CControl* GetParent() const { return parent_; }
    std::span<const std::unique_ptr<CControl>> GetChildren() const { return children_; }
    /// The screen or dialog that this control is part of.
    CControl& GetRoot();
    /// Whether that screen is the one that the window shows.
    bool IsDisplayed() const;

    template <typename Control>
    Control& AddChild(std::unique_ptr<Control> child, Visible visible = Visible::Yes)
    {
        return static_cast<Control&>(AdoptChild(std::move(child), visible));
    }
    /// Gives `replacement` the place, state, style, rect, id and children of `old`, which is destroyed. Null
    /// when `old` is no child of this control.
    template <typename Control>
    Control* ReplaceChild(CControl& old, std::unique_ptr<Control> replacement)
    {
        return static_cast<Control*>(SwapChild(old, std::move(replacement)));
    }
    /// `ReplaceChild` as seen from the child, which is destroyed: `bar_ =
    /// child->ReplaceWith<CProgressBar>();`.
    template <typename Control, typename... Arguments>
    Control* ReplaceWith(Arguments&&... arguments)
    {
        return parent_->ReplaceChild(*this, std::make_unique<Control>(std::forward<Arguments>(arguments)...));
    }
    /// Destroys the child; false when it is none.
    bool RemoveChild(CControl& child);
    void DeleteChildren();

    /// This control or a descendant, the last child first.
    CControl* FindById(int id);
    /// Null too when the control found is of another class: `FindById<CTextCtrl>(IDC_TITLE)`.
    template <typename Control>
    Control* FindById(int id)
    {
        return dynamic_cast<Control*>(FindById(id));
    }
    /// This control or a descendant, the first child first, made of an element of that name (empty: of none).
    CControl* FindByType(std::string_view name, SkinElementType type, Recursive recursive = Recursive::Yes);

    // State and focus

    ControlFlags GetFlags() const { return flags_; }
    bool HasFlag(ControlFlags flags) const { return flags_.Has(flags); }
    bool IsVisible() const { return flags_.Has(CTRLF_VISIBLE); }
    bool IsEnabled() const { return !flags_.Has(CTRLF_DISABLED); }
    /// Clearing wins over setting. Only showing and hiding send events and redraw.
    virtual void SetState(ControlFlags clear, ControlFlags set, Redraw redraw);
    void Show(bool show);
    void Enable(bool enable);

    CControl* GetFocusedChild() const { return focused_child_; }
    /// Takes the focus among its siblings, unless the present one refuses. Answers who had it.
    CControl* SetFocus();
    /// Sends the event to this control and then to all below it.
    void NotifyTree(ControlEvent event, CControl* other, VisibleOnly visible_only);

    // Geometry and painting

    const Rect& GetRect() const { return rect_; }
    /// Places the control by hand: from now on its style has no say.
    void SetRect(const Rect& rect);
    /// Hands the placing back to the style.
    void ResetRect();
    /// The union of the visible children's rects; empty when there are none.
    Rect GetChildrenBounds() const;
    virtual void Layout(const Rect& parent_rect);
    /// The deepest visible control at the point, or null.
    virtual CControl* HitTest(Point point);

    void Invalidate();
    /// Only the part of the control within `area`.
    void Invalidate(const Rect& area);
    /// Paints at once whatever is invalid in the window.
    void Update();
    virtual void Paint(CCanvas& canvas, const Rect& clip);
    virtual void PaintChildren(CCanvas& canvas, const Rect& clip);
    /// Keeps what the canvas shows under an overlay, to take the overlay off again without a repaint.
    virtual void SaveBackground(CCanvas& canvas);
    virtual void RestoreBackground(CCanvas& canvas);

    /// Non-zero keeps a hidden overlay's background up to date, until `OnAnimationEnd`.
    void SetAnimationId(int id) { animation_id_ = id; }
    int GetAnimationId() const { return animation_id_; }
    virtual void OnAnimationEnd(CAnimation& animation);

    // Input and notifications

    virtual bool OnEvent(ControlEvent event, CControl* other);
    /// A record from a child that was given this control as its owner.
    virtual platform::LResult OnNotify(platform::NotifyHeader& notification);
    /// `down` is where the press began. Only the answer to the query counts: the gestures wanted.
    virtual Gestures OnPointer(GestureCode code, Point point, Point down);
    /// Keys, timers and the other window messages that are routed here. Non-zero means handled.
    virtual platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                        platform::LParam lparam);
    /// Commands go to the window's root. True means handled.
    virtual bool OnCommand(const Command& command);

    /// To the window, and so to its root. Without a window nothing happens.
    void PostCommand(const Command& command) const;
    bool SendCommand(const Command& command) const;
    /// Sends `WM_DRAWITEM` for an item of this control. True when it was drawn.
    bool OfferOwnerDraw(CCanvas& canvas, int item_id, const Rect& rect);

    /// `WM_TIMER` with the id comes to `OnMessage` until it is killed. Answers the id, or 0 without a window.
    int SetTimer(int id, int milliseconds);
    /// Also sets the variable to 0.
    void KillTimer(int& id);

    // Dialogs

    /// Builds this control's tree, shows it over the owner's screen and returns the code given to `EndModal`.
    /// Answers 0 when the program is shutting down, or there is no window to show it in.
    virtual int DoModal(CControl* owner, BindingTable bindings, UpdateNow update);
    /// Ends `DoModal` once the present message has been handled. A popup that was shown without a modal run
    /// goes at once, and its children are destroyed.
    void EndModal(int code);

protected:
    /// Changing these directly sends no events and repaints nothing.
    ControlFlags flags_ = CTRLF_VISIBLE | CTRLF_NOPOINTER;
    Rect rect_;

private:
    friend class CSkinWindow;

    void CreateChildren(CControl& parent, CControlStyle& style, BindingTable bindings);
    CControl& AdoptChild(std::unique_ptr<CControl> child, Visible visible);
    CControl* SwapChild(CControl& old, std::unique_ptr<CControl> replacement);
    void DropFocusedChild();
    void UpdateBackground(CCanvas& canvas);
    platform::LResult MoveFocus(int step);

    CControl* parent_ = nullptr;
    /// False for a root, whose parent does not own it.
    bool is_child_ = false;
    /// A dialog that is run again keeps the children of its first run.
    bool is_built_ = false;
    std::vector<std::unique_ptr<CControl>> children_;
    CControl* focused_child_ = nullptr;
    CControlStyle* style_ = nullptr;
    CSkinWindow* window_ = nullptr;
    int id_ = 0;
    int animation_id_ = 0;
    std::unique_ptr<foundation::OwnedDib> background_;
    Rect background_rect_;
    /// Owns nothing: it is what `Watch` hands out.
    std::shared_ptr<CControl> self_;
};

/// The style of the loaded skin's top-level element of that name and type; null without it, or without a
/// skin.
CControlStyle* FindTopLevelStyle(std::string_view name, SkinElementType type = SkinElementType::Control);

/// What `lparam` of `WM_DRAWITEM` points to. Whoever draws the item answers 1.
struct OwnerDrawItem {
    CControl& control;
    int item_id;
    CCanvas& canvas;
    Rect rect;

    static const OwnerDrawItem& FromMessage(platform::LParam lparam)
    {
        return *platform::PointerFrom<const OwnerDrawItem>(lparam);
    }
};

} // namespace orvane::skin
