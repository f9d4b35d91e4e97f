#include "sharing/obex/device_dialog.h"

#include "foundation/settings/language.h"
#include "platform/text/format.h"
#include "platform/window/screen.h"
#include "sharing/send_string_ids.h"
#include "skin/control/control_binding.h"
#include "skin/control/control_flags.h"
#include "skin/dialogs/message_box.h"
#include "skin/list/list_view.h"
#include "skin/string_ids.h"
#include "skin/window/skin_window.h"

namespace orvane::sharing {

using namespace platform;
using namespace skin;

namespace {

constexpr int IDC_DEVICE_LIST = 1000;
/// The menu bar's own Send.
constexpr int CMD_MENU_SEND = 702;

constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", 0, IDS_SEND_FILE_OBEX},
    {SkinElementType::Text, "Desc", 0, IDS_CLICK_TO_SELECT_DEVICE},
    {SkinElementType::ListView, {}, IDC_DEVICE_LIST},
    {SkinElementType::Button, "Send", IDOK, IDS_SEND},
    {SkinElementType::Button, "Cancel", IDCANCEL, IDS_CANCEL},
};

/// A row of the list: a device, or the placeholder that says the search goes on.
struct LabelEntry {
    ObexDevicePtr device;
    std::u16string label;
};

class CObexDeviceDlg : public CControl {
public:
    explicit CObexDeviceDlg(PeerTransport transport) : CControl("OBEXDialog"), enum_(transport)
    {
        flags_.Set(CTRLF_WNDMESSAGES);
    }

    ObexDevicePtr TakeChoice() { return std::move(chosen_); }

    void OnCreate(CControl* parent) override
    {
        CControl::OnCreate(parent);
        enum_.SetNotifyWindow(GetWindow()->GetHandle());
        list_ = FindById<CListView>(IDC_DEVICE_LIST);
        if (list_) {
            list_->SetOwner(this);
            list_->InsertColumn(0, {.width = -1, .title = u""});
            list_->SetStyle(list_->FindListStyle());
            // Up, down and Enter choose too.
            list_->SetFocus();
        }
        entries_.push_back({nullptr, foundation::LoadResString(IDS_SEARCHING)});
        int selected = kNoItem;
        if (auto recent = enum_.GetRecentDevice()) {
            const std::u16string label =
                Format(u"%s (%s)", (*recent)->GetName(), foundation::LoadResString(IDS_RECENTLY_USED));
            entries_.push_back({std::move(*recent), label});
            selected = static_cast<int>(entries_.size()) - 1;
        }
        ShowEntries(selected);
        enum_.Start();
    }

    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override
    {
        if (message == WM_OBEX_SEARCH_DONE) {
            OnSearchDone();
            return 1;
        }
        if (message != WM_OBEX_DEVICE_FOUND)
            return CControl::OnMessage(message, wparam, lparam);
        for (ObexDevicePtr& device : enum_.TakeFound())
            OnDeviceFound(std::move(device));
        return 1;
    }

    LResult OnNotify(NotifyHeader& notification) override
    {
        if (notification.id != IDC_DEVICE_LIST)
            return CControl::OnNotify(notification);
        switch (notification.code) {
        case LVN_GETDISPINFO: {
            auto& info = static_cast<ListItemInfo&>(notification);
            if (info.mask.Has(ListItemField::Text) && IsEntry(info.item))
                info.text = entries_[info.item].label;
            return 1;
        }
        case LVNX_TAP:
        case LVNX_RETURN:
            if (const int item = static_cast<NMLISTVIEW&>(notification).item; HoldsDevice(item)) {
                list_->SetSelection(item);
                Update();
                PostCommand({IDOK});
            }
            return 0;
        default:
            return 0;
        }
    }

    bool OnCommand(const Command& command) override
    {
        switch (command.id) {
        case IDOK:
        case CMD_MENU_SEND:
            Choose();
            return true;
        case IDCANCEL:
            enum_.SignalStop();
            EndModal(IDCANCEL);
            return true;
        default:
            return CControl::OnCommand(command);
        }
    }

private:
    bool IsEntry(int item) const { return item >= 0 && item < static_cast<int>(entries_.size()); }
    bool HoldsDevice(int item) const { return IsEntry(item) && entries_[item].device; }

    void ShowEntries(int selected)
    {
        if (list_)
            list_->SetItemCount(static_cast<int>(entries_.size()), selected);
        Update();
    }

    /// The search goes on, but a placeholder alone would never tell that nothing has answered yet.
    void OnSearchDone()
    {
        if (entries_.size() != 1 || entries_.front().device)
            return;
        entries_.front().label = foundation::LoadResString(IDS_NO_DEVICE_FOUND);
        ShowEntries(kNoItem);
    }

    /// A device seen before, or that the search found again, is listed once.
    void OnDeviceFound(ObexDevicePtr device)
    {
        for (const LabelEntry& entry : entries_) {
            if (entry.device && entry.device->GetAddress() == device->GetAddress())
                return;
        }
        if (!entries_.front().device)
            entries_.erase(entries_.begin());
        std::u16string label = device->GetName();
        entries_.push_back({std::move(device), std::move(label)});
        ShowEntries(static_cast<int>(entries_.size()) - 1);
    }

    void Choose()
    {
        const int item = list_ ? list_->GetFirstSelected() : kNoItem;
        if (!HoldsDevice(item)) {
            MessageBeep(MB_ICONHAND);
            return;
        }
        enum_.SignalStop();
        chosen_ = std::move(entries_[item].device);
        entries_.erase(entries_.begin() + item);
        enum_.RememberDevice(*chosen_);
        EndModal(IDOK);
    }

    CObexDeviceEnum enum_;
    CListView* list_ = nullptr;
    std::vector<LabelEntry> entries_;
    ObexDevicePtr chosen_;
};

} // namespace

ObexDevicePtr RunObexDeviceDlg(PeerTransport transport)
{
    CObexDeviceDlg dialog(transport);
    if (!dialog.GetStyle())
        return nullptr;
    dialog.DoModal(GetActiveView(), kBindings, UpdateNow::Yes);
    return dialog.TakeChoice();
}

} // namespace orvane::sharing
