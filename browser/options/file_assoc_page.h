#pragma once

#include "skin/settings/settings_page.h"

namespace orvane::browser {

/// The File Associations page: a row for the albums and one for each picture format, ticked while every
/// extension of the row is the program's. Ticking a row claims its extensions, clearing it gives them back.
class CFileAssocPage : public skin::CSettingsPage {
public:
    static constexpr int kFirstCommand = 14000;

    void Fill() override;
    bool OnCommand(int id, skin::SettingItem* item) override;

private:
    int end_command_ = kFirstCommand;
};

/// Whether each extension of the list ("JPG,JPEG") is opened by the program.
bool AreExtensionsAssociated(std::u16string_view extensions);

} // namespace orvane::browser
