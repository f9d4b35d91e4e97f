#include "shell/engine/confirmations.h"

#include "platform/window/queue.h"

namespace orvane::shell {

using namespace platform;

namespace {

/// They say how a file is deleted, and ask nothing.
constexpr PromptKind kMannerBits{PromptBit::Permanent, PromptBit::UseRecycleBin};

/// The user's latest choice is offered again, also in later runs.
bool prefers_recycle_bin = true;

} // namespace

Decision Confirmations::Confirm(FileOpPrompt prompt)
{
    const PromptKind question = prompt.kind;
    if (no_to_all_.Has(question))
        return Decision::No;
    if (yes_to_all_.Has(question))
        return Decision::Yes;
    if (!owner_)
        return Decision::No;

    const auto& settings = GetOwnerSettings();
    const bool is_yes = settings ? AskUser(prompt, *settings)
                                 : SendMessage(owner_, WM_FILEOP_PROMPT, 0, ToLParam(&prompt)) != 0;
    if (prompt.answer == FileOpPrompt::kCancelled)
        return Decision::Cancel;
    Remember(question, prompt.answer, is_yes);
    return is_yes ? Decision::Yes : Decision::No;
}

const std::optional<FileOpConfirm>& Confirmations::GetOwnerSettings()
{
    if (!std::exchange(has_asked_owner_, true)) {
        std::uint32_t version = 0;
        const auto* settings = PointerFrom<const FileOpConfirm>(
            SendMessage(owner_, WM_FILEOP_GETCONFIRM, 0, ToLParam(&version)));
        if (settings && version == FileOpConfirm::kVersion)
            owner_settings_ = *settings;
    }
    return owner_settings_;
}

bool Confirmations::AskUser(FileOpPrompt& prompt, const FileOpConfirm& settings)
{
    if (prompt.kind.Has(PromptBit::Delete) && settings.delete_permanently) {
        prompt.kind.Set(PromptBit::Permanent);
        is_permanent_ = true;
    }
    const bool offers_bin = prompt.kind.Has(PromptBit::Delete) && !prompt.kind.Has(PromptBit::Permanent);
    prompt.kind.Set(PromptBit::UseRecycleBin, offers_bin && prefers_recycle_bin);

    const PromptReply reply = dialogs_.Confirm(prompt, settings);
    if (offers_bin && prompt.answer != FileOpPrompt::kCancelled) {
        prefers_recycle_bin = prompt.kind.Has(PromptBit::UseRecycleBin);
        is_permanent_ = !prefers_recycle_bin;
    }
    return reply != PromptReply::No;
}

void Confirmations::Remember(PromptKind question, PromptKind answer, bool is_yes)
{
    if (answer.Without(kMannerBits).IsEmpty())
        return;
    const bool is_delete = question.Has(PromptBit::Delete);
    if (is_yes) {
        yes_to_all_.Set(is_delete ? answer | PromptBit::Delete : answer);
    } else if (answer.Has(question.Without(kMannerBits))) {
        // Less than the whole question is only what the settings allowed beforehand, not a "Skip All".
        no_to_all_.Set(is_delete ? answer | PromptBit::NotEmpty : answer);
    }
}

Decision Confirmations::ConfirmDelete(const CShellItem& item, std::u16string_view path,
                                      FolderContents contents)
{
    PromptKind plain = PromptBit::Delete;
    plain.Set(PromptBit::Permanent, !HasBin(item));
    const FindData data{.attributes = item.attributes,
                        .last_write_time = item.last_write_time,
                        .size = item.size,
                        .name = std::u16string(item.GetFileName())};
    const auto ask = [&](PromptKind kind) {
        return Confirm({.kind = kind, .first_path = path, .first_data = &data});
    };

    const std::pair<bool, PromptBit> warnings[] = {
        {item.attributes.Has(FileAttribute::InRom), PromptBit::InRom},
        {item.attributes.Has(FileAttribute::ReadOnly), PromptBit::ReadOnly},
        {contents == FolderContents::Some, PromptBit::NotEmpty},
    };
    bool has_asked = false;
    for (const auto& [applies, warning] : warnings) {
        if (!applies)
            continue;
        has_asked = true;
        if (const Decision decision = ask(plain | warning); decision != Decision::Yes)
            return decision;
    }
    if (contents == FolderContents::Some)
        yes_to_all_.Set(plain);
    return has_asked ? Decision::Yes : ask(plain);
}

bool Confirmations::HasBin(const CShellItem& item)
{
    return item.GetKind() == ItemKind::FileSystem && !item.IsInRecycleBin() && !GetBinSettings().IsDisabled();
}

bool Confirmations::IsRecycling(const CShellItem& item)
{
    return !is_permanent_ && HasBin(item);
}

const RecycleBinSettings& Confirmations::GetBinSettings()
{
    if (!bin_settings_)
        bin_settings_ = RecycleBinSettings::Load();
    return *bin_settings_;
}

} // namespace orvane::shell
