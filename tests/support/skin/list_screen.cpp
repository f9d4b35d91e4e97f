/*
 * Shows a list view with made-up items and records what it notifies. Both constructors obtain a
 * `LetteredList`, one from a skin's screen and one built by hand, and finish in `ShowList`. The
 * list then asks for its cells through `OnNotify`, which has `Describe` fill them in, while the
 * letter bar gets its entries from `letters_`. Other notifications collect in `events_` until the
 * test takes them.
 */
#include "tests/support/skin/list_screen.h"

#include "platform/text/convert.h"

#include <ostream>

namespace orvane::test {

using namespace skin;

// Differs from a plain list only in where the letters come from: the screen that owns it.
class ListScreen::LetteredList : public CListView {
public:
    explicit LetteredList(ListScreen& screen) : CListView(&screen), screen_(screen) {}

    // Copies no more than the caller has room for: of 26 letters, a span of 10 entries gets the
    // first 10, and the answer is 10.
    std::size_t GetLetters(CScroller&, std::span<LetterEntry> entries) override
    {
        const std::size_t count = std::min(entries.size(), screen_.letters_.size());
        std::copy_n(screen_.letters_.begin(), count, entries.begin());
        return count;
    }

private:
    ListScreen& screen_;
};

ListScreen::ListScreen(SkinnedDevice& device, int item_count) : device_(device)
{
    device.ShowScreen(*this, "List");
    // The screen has to be shown first, as that brings the skin's list, whose place the lettered
    // one takes.
    list_ = FindByType({}, SkinElementType::ListView)->ReplaceWith<LetteredList>(*this);
    ShowList(list_->FindListStyle(), item_count);
}

ListScreen::ListScreen(SkinnedDevice& device, int item_count, std::string_view default_look) : device_(device)
{
    device.UseDefaultSkin();
    // Static, because the control is given its address and must not outlive it.
    static CControlStyle whole_screen;
    CreateRoot(device.GetFrame(), nullptr, &whole_screen, {}, Visible::Yes);
    list_ = &AddChild(std::make_unique<LetteredList>(*this));
    list_->SetRect(GetRect());

    // `default_look` has to name a grid among the macros of the default skin.
    const auto* macros =
        foundation::FindXmlNode(GetSkin()->GetRoot()->first_child, {}, SkinElementType::Macros);
    const auto* look = foundation::FindXmlNode(macros->first_child, default_look, SkinElementType::Grid);
    ShowList(GetElementStyle<CListStyle>(*look), item_count);
}

ListScreen::~ListScreen()
{
    // Done in the destructor's body, while the members that a last notification would use still
    // exist.
    device_.Close();
}

// Notifications that the list sends during this setup are recorded too, so a test that wants only
// later ones calls `TakeEvents` first.
void ListScreen::ShowList(CListStyle* look, int item_count)
{
    list_->InsertColumn(0, {});
    list_->SetStyle(look);
    list_->SetItemCount(item_count);
    list_->SetFocus();
    device_.Settle();
}

void ListScreen::ShowLetters(std::vector<LetterEntry> letters)
{
    // Stored before the refresh, which reads them back through `GetLetters`.
    letters_ = std::move(letters);
    list_->SetScrollFlags({}, SVF_LETTERBAR, Redraw::Yes);
    list_->RefreshLetterBar();
    device_.Settle();
}

// The text is filled in whatever was asked, the picture and the check mark only if the mask asks
// for them. Item 3 reads "Item 3" in its first column and "Detail 3" in the others.
void ListScreen::Describe(ListItemInfo& info)
{
    ++cells_asked;
    info.text = platform::FromUtf8((info.sub_item == 0 ? "Item " : "Detail ") + std::to_string(info.item));
    if (info.mask.Has(ListItemField::Image))
        info.picture = picture;
    if (info.mask.Has(ListItemField::State))
        info.state.Set(ListItemState::Checked, checked.contains(info.item));
}

platform::LResult ListScreen::OnNotify(platform::NotifyHeader& notification)
{
    // An answer from `intercept` ends the matter: the notification is neither handled nor
    // recorded.
    if (const auto answer = intercept ? intercept(notification) : std::nullopt)
        return *answer;
    switch (notification.code) {
    case LVN_GETDISPINFO:
        Describe(static_cast<ListItemInfo&>(notification));
        return 1;
    case LVN_SETDISPINFO:
        // Kept in `checked`, where `Describe` looks when the cell is next drawn, so the mark
        // persists.
        if (const auto& info = static_cast<ListItemInfo&>(notification);
            info.state.Has(ListItemState::Checked))
            checked.insert(info.item);
        else
            checked.erase(info.item);
        return 1;
    case LVNX_SCROLL:
        events_.push_back(
            {LVNX_SCROLL, static_cast<int>(static_cast<ListScrollNotify&>(notification).phase)});
        return 0;
    case LVNX_FILTERCHANGING:
    case LVNX_FILTERCHANGED:
        events_.push_back({notification.code, static_cast<ListFilterInfo&>(notification).item_count});
        return 0;
    default:
        // Any code without a case is read as an `NMLISTVIEW`, so a notification that carries
        // another structure needs a case of its own.
        events_.push_back({notification.code, static_cast<NMLISTVIEW&>(notification).item});
        return 0;
    }
}

// GoogleTest finds this by its name and argument type, and uses it to show events in failed
// comparisons, as in "{5, 2}".
void PrintTo(const ListScreen::Event& event, std::ostream* out)
{
    *out << "{" << event.code << ", " << event.value << "}";
}

} // namespace orvane::test
