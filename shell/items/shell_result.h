#pragma once

#include "platform/base/result.h"

#include <cstdint>

namespace orvane::shell {

/// What modules and enumerations answer. File operations answer an `ErrorCode` instead.
enum class HResult : std::uint32_t {
    S_OK = 0,
    E_NOTIMPL = 0x80004001,
    E_FAIL = 0x80004005,
    E_OUTOFMEMORY = 0x8007000E,
    E_NOT_STARTED = 0xFFFFFFFF, ///< The arguments were of no use, so nothing was tried.
};
using enum HResult;

constexpr bool Failed(HResult result)
{
    return static_cast<std::int32_t>(result) < 0;
}

template <typename T>
using ShellResult = Result<T, HResult>;

} // namespace orvane::shell
