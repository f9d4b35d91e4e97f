/*
 * Builds control trees from skin styles and keeps the links right as children come, go or are
 * replaced. CreateRoot sets up the root, then CreateChildren and CreateChild call each other down
 * the nested elements, with binding rows supplying ids and captions, and finally the window
 * switches to the new root. Parents own children through children_, while parent_, window_ and
 * focused_child_ are plain pointers. Whatever moves a control must therefore update those pointers
 * before the old holder is destroyed.
 */
#include "foundation/settings/language.h"
#include "skin/control/control.h"
#include "skin/controls/button.h"
#include "skin/loading/skin.h"
#include "skin/style/control_style.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::skin {

namespace {

/// The flags that a control takes from its element.
constexpr ControlFlags kStyleFlags{CTRLF_VISIBLE, CTRLF_TOUCH_H, CTRLF_TOUCH_V, CTRLF_CHECK};
// The dividing line in SwapChild: these bits stay with the replacement's class, and the rest carry
// over from the old control.
constexpr ControlFlags kClassFlags = ControlFlags::FromBits(0xFFFFF);
constexpr std::size_t kCaptionCapacity = 255;

auto FindChild(std::vector<std::unique_ptr<CControl>>& children, const CControl& child)
{
    return std::ranges::find_if(children, [&](const auto& owned) { return owned.get() == &child; });
}

} // namespace

CControlStyle* FindTopLevelStyle(std::string_view name, SkinElementType type)
{
    return GetSkin() ? GetSkin()->FindElementStyle<CControlStyle>(name, type) : nullptr;
}

void CControl::CreateRoot(CSkinWindow& window, CControl* parent, CControlStyle* style, BindingTable bindings,
                          Visible visible, UpdateNow update)
{
    rect_ = parent ? parent->rect_ : window.GetClientRect();
    style_ = style;
    parent_ = parent;
    SetWindow(&window);

    // Invalidate and Update do nothing during the build, so a half-made tree is not painted. The
    // mark is taken off before SwitchRoot, which may paint at once.
    window.building_tree_ = true;
    is_built_ = true;
    if (style)
        CreateChildren(*this, *style, bindings);
    OnCreate(parent);
    window.building_tree_ = false;
    window.SwitchRoot(this, visible, update);
}

bool CControl::CreateRootByName(CSkinWindow& window, CControl* parent, std::string_view element_name,
                                BindingTable bindings, Visible visible, UpdateNow update)
{
    CControlStyle* const style = element_name.empty() ? style_ : FindTopLevelStyle(element_name);
    if (!style)
        return false;
    CreateRoot(window, parent, style, bindings, visible, update);
    return true;
}

void CControl::CreateChildren(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    for (const foundation::XmlNode& element : style.GetChildElements()) {
        auto* const child_style = GetElementStyle<CControlStyle>(element);
        if (child_style && IsControlElement(GetElementType(element)))
            CreateChild(parent, *child_style, bindings);
    }
}

CControl* CControl::CreateChild(CControl& parent, CControlStyle& style, BindingTable bindings)
{
    const ControlBinding* const row = FindControlBinding(style.GetType(), style.GetName(), bindings);
    // Without a row the control is still made, with id 0 and no caption, and its subtree goes on
    // with the same table.
    const ControlBinding binding = row ? *row : ControlBinding{};
    std::unique_ptr<CControl> made = GetSkin()->CreateControl(style.GetType(), binding.caption);
    if (!made)
        return nullptr;

    const ControlFlags flags = style.GetControlFlags() & kStyleFlags;
    made->rect_ = style.GetRect(parent.rect_);
    made->style_ = &style;
    made->id_ = binding.id;
    // This only adds flags, so the CTRLF_VISIBLE that a new control starts with survives here. It
    // is AddChild that hides the control when the style lacks the flag. Going through SetState
    // also lets a touch flag clear CTRLF_NOPOINTER.
    made->SetState({}, flags, Redraw::Yes);
    CControl& control = parent.AddChild(std::move(made), static_cast<Visible>(flags.Has(CTRLF_VISIBLE)));

    CreateChildren(control, style, binding.children.empty() ? bindings : binding.children);
    control.OnCreate(&parent);
    // A button's label is one of its children, which did not exist when the factory had the caption.
    if (auto* button = dynamic_cast<CButton*>(&control); button && binding.caption != 0)
        button->SetText(foundation::LoadResString(binding.caption, kCaptionCapacity));
    return &control;
}

void CControl::OnCreate(CControl*) {}

void CControl::SetWindow(CSkinWindow* window)
{
    window_ = window;
    for (const auto& child : children_)
        child->SetWindow(window);
}

CControl& CControl::GetRoot()
{
    // Goes by is_child_ and not by a null parent, because a root's parent_ may point to the screen
    // it covers; following it would end in the wrong tree.
    return is_child_ ? parent_->GetRoot() : *this;
}

bool CControl::IsDisplayed() const
{
    // Visibility is asked of the root alone, so a hidden child of the shown screen still counts as
    // displayed.
    return is_child_ ? parent_->IsDisplayed() : window_ && window_->GetRoot() == this && IsVisible();
}

CControl& CControl::AdoptChild(std::unique_ptr<CControl> child, Visible visible)
{
    CControl& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.is_child_ = true;
    // Comes before Show, whose events and redraw need the window and the parent to be in place.
    adopted.SetWindow(window_);
    adopted.Show(visible == Visible::Yes);
    return adopted;
}

CControl* CControl::SwapChild(CControl& old, std::unique_ptr<CControl> replacement)
{
    const auto place = FindChild(children_, old);
    if (place == children_.end())
        return nullptr;

    CControl& heir = *replacement;
    // For example, CTRLF_NOPOINTER comes from the replacement, while CTRLF_VISIBLE and
    // CTRLF_FOCUSED come from the old control.
    heir.flags_ = (heir.flags_ & kClassFlags) | old.flags_.Without(kClassFlags);
    heir.style_ = old.style_;
    heir.rect_ = old.rect_;
    heir.id_ = old.id_;
    heir.parent_ = this;
    heir.is_child_ = true;
    heir.focused_child_ = std::exchange(old.focused_child_, nullptr);
    // Empties the old list as well, so that the old control's destructor finds no children to
    // delete.
    for (auto& child : std::exchange(old.children_, {})) {
        child->parent_ = &heir;
        heir.children_.push_back(std::move(child));
    }
    heir.SetWindow(old.window_);
    // Must happen before the assignment below destroys the old control, whose destructor would set
    // a focus that still points to it to null.
    if (focused_child_ == &old)
        focused_child_ = &heir;

    *place = std::move(replacement);
    // The replacement missed the building of the tree, so it is told now, with the inherited
    // children already in place.
    heir.OnCreate(this);
    return &heir;
}

bool CControl::RemoveChild(CControl& child)
{
    const auto place = FindChild(children_, child);
    if (place == children_.end())
        return false;
    // It leaves the tree before it dies: its destructor may cause messages that walk the tree.
    const std::unique_ptr<CControl> removed = std::move(*place);
    // Closes the gap in the list; the child itself dies when `removed` goes out of scope on
    // return.
    children_.erase(place);
    return true;
}

void CControl::DeleteChildren()
{
    focused_child_ = nullptr;
    is_built_ = false;
    // The list is already empty when the children's destructors run, so code that they reach
    // cannot walk into a child that is being destroyed.
    std::exchange(children_, {}).clear();
}

CControl* CControl::FindById(int id)
{
    // Unbound controls have id 0, so a search for 0 stops at the first of those it meets.
    if (id_ == id)
        return this;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (CControl* found = (*child)->FindById(id))
            return found;
    }
    return nullptr;
}

CControl* CControl::FindByType(std::string_view name, SkinElementType type, Recursive recursive)
{
    if (style_ && style_->GetType() == type && foundation::EqualsNoCaseA(style_->GetName(), name))
        return this;
    // Without recursion this control alone is tested, not even its direct children.
    if (recursive == Recursive::No)
        return nullptr;
    for (const auto& child : children_) {
        if (CControl* found = child->FindByType(name, type))
            return found;
    }
    return nullptr;
}

} // namespace orvane::skin
