#pragma once

#include "platform/files/pending_file.h"
#include "shell/items/shell_stream.h"

namespace orvane::shell {

/// A stream over a file of the device.
class CShellFileStream : public CShellStream {
public:
    explicit CShellFileStream(platform::File source) : source_(std::move(source)) {}

    /// What is written is dropped with the stream unless `Commit` gives it its path.
    CShellFileStream(platform::PendingFile target, std::u16string path, platform::IfExists if_exists)
        : target_(std::move(target)), path_(std::move(path)), if_exists_(if_exists)
    {
    }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    std::size_t Write(std::span<const std::uint8_t> bytes) override;
    bool Seek(std::uint64_t position) override;
    std::optional<std::uint64_t> Tell() override;
    std::intptr_t GetHandle() override { return reinterpret_cast<std::intptr_t>(&GetFile()); }
    ErrorCode GetError() const override { return error_; }

    /// Ends the file here and gives it the source's times and attributes.
    ErrorCode Commit(const platform::FindData& source, platform::Durability durability);

private:
    platform::File& GetFile() { return target_ ? target_->GetFile() : source_; }
    ErrorCode TakeName(platform::Durability durability);

    platform::File source_;
    std::optional<platform::PendingFile> target_;
    std::u16string path_;
    platform::IfExists if_exists_ = platform::IfExists::Fail;
    bool has_sought_ = false;
    ErrorCode error_ = ErrorCode::Success;
};

} // namespace orvane::shell
