#pragma once

#include "platform/base/error_code.h"
#include "shell/items/shell_object.h"

#include <cstdint>
#include <optional>
#include <span>

namespace orvane::shell {

/// The data of one file, as the file-operation engine copies it.
class CShellStream : public CShellObject {
public:
    /// The bytes read: 0 at the end, and on an error.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;

    /// The bytes written: fewer than given is an error.
    virtual std::size_t Write(std::span<const std::uint8_t> bytes) = 0;

    /// From the start.
    virtual bool Seek(std::uint64_t /*position*/) { return false; }
    virtual std::optional<std::uint64_t> Tell() { return std::nullopt; }

    /// Stands for the file or socket behind the stream; 0 when there is none.
    virtual std::intptr_t GetHandle() { return 0; }

    /// Of the latest call.
    virtual ErrorCode GetError() const = 0;
};
using ShellStreamPtr = RefPtr<CShellStream>;

} // namespace orvane::shell
