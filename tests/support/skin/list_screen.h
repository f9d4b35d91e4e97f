#pragma once

#include "skin/list/list_view.h"
#include "tests/support/skin/skinned_device.h"

#include <functional>
#include <set>

namespace orvane::test {

/// A screen with one list view, which it owns as a browser would. Item `n` is called "Item n".
class ListScreen : public skin::CControl {
public:
    struct Event {
        int code = 0;
        /// The item, or the scroll phase.
        int value = 0;
        friend bool operator==(const Event&, const Event&) = default;
    };

    /// Shows a list of the loaded skin's screen "List", in the look of its first grid.
    ListScreen(SkinnedDevice& device, int item_count);
    /// Shows a list that fills the screen, in one of the default skin's looks.
    ListScreen(SkinnedDevice& device, int item_count, std::string_view default_look);
    ~ListScreen() override;

    skin::CListView& List() { return *list_; }
    /// The notifications since the last call, without the questions of painting.
    std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }
    void ShowLetters(std::vector<skin::LetterEntry> letters);

    /// Sees each notification first; what it answers is the answer.
    std::function<std::optional<platform::LResult>(platform::NotifyHeader&)> intercept;
    imaging::CImageBuffer* picture = nullptr;
    std::set<int> checked;
    int cells_asked = 0;

private:
    class LetteredList;

    void ShowList(skin::CListStyle* look, int item_count);
    platform::LResult OnNotify(platform::NotifyHeader& notification) override;
    void Describe(skin::ListItemInfo& info);

    SkinnedDevice& device_;
    skin::CListView* list_ = nullptr;
    std::vector<skin::LetterEntry> letters_;
    std::vector<Event> events_;
};

void PrintTo(const ListScreen::Event& event, std::ostream* out);

} // namespace orvane::test
