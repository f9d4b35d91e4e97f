#pragma once

#include "platform/base/error_code.h"

#include <functional>
#include <string_view>

namespace orvane::platform {

/// The calls that reach the disk.
enum class FileCall {
    Open,
    Create,        ///< An open that may create or empty the file.
    CreateUnnamed, ///< Of a file that is given its name only once it is whole.
    Read,
    Write,
    SetEnd,
    SetTimes,
    Flush,
    Close, ///< Of a file open for writing.
    List,
    SetAttributes,
    Delete,
    CreateDirectory,
    RemoveDirectory,
    Move,
    Replace,
};

/// Is asked before each call, on the calling thread. Any answer but success makes the call fail with it, as
/// a disk would: a failed write leaves half its bytes, and a failed close loses what was not flushed.
using FileCallHook = std::function<ErrorCode(FileCall call, std::u16string_view path)>;

/// The seam through which tests make the disk fail. An empty hook removes it.
void SetFileCallHook(FileCallHook hook);

} // namespace orvane::platform
