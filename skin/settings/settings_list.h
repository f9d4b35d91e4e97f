#pragma once

#include "skin/list/list_view.h"

namespace orvane::skin {

class CSettingsPage;
struct SettingItem;

/// Shows the rows of a page, with the "button" children "OpenPage" and "radiobox" of its element and the
/// "checkbox" of its grid as their marks.
class CSettingsList : public CListView {
public:
    explicit CSettingsList(CControl& dialog);

    CSettingsPage* GetPage() const { return page_; }
    /// The page stays the caller's. Take it away, with null, before it is destroyed under a live dialog.
    void SetPage(CSettingsPage* page);
    /// Takes the page's present rows, and clears the selection.
    void Refresh();

    void OnCreate(CControl* parent) override;

protected:
    platform::LResult Notify(platform::NotifyHeader& notification) override;
    void DrawItem(const ListItemInfo& info, const Rect& clip) override;

private:
    const SettingItem* FindItem(int index) const;
    CButtonStyle* FindMark(const SettingItem& item) const;

    CSettingsPage* page_ = nullptr;
};

} // namespace orvane::skin
