/*
 * Moves an existing file to a spare name, then deletes it once its successor is complete or puts
 * it back when the object dies. A successful SetAside arms the object, Drop disarms it, and the
 * destructor acts only while it is armed.
 */
#include "shell/engine/aside_copy.h"

#include "foundation/files/file_utils.h"
#include "platform/files/file_system.h"
#include "platform/text/format.h"
#include "shell/items/fs_paths.h"

namespace orvane::shell {

using namespace platform;

AsideCopy::~AsideCopy()
{
    // With nothing set aside and nothing made, the path may lead to a twin in another case, which is another
    // file.
    if (!is_armed_ || !foundation::PathExists(source_, NameMatch::Exact) ||
        (aside_path_.empty() && !foundation::PathExists(path_, NameMatch::Exact)))
        return;
    OverrideReadOnly(path_, [&] {
        return aside_path_.empty() ? DeleteFile(path_) : DeleteAndRenameFile(path_, aside_path_);
    });
}

ErrorCode AsideCopy::SetAside()
{
    constexpr int kAsideNames = 256;
    ErrorCode error =
        foundation::PathExists(path_, NameMatch::Exact) ? ErrorCode::AlreadyExists : ErrorCode::Success;
    // Tries the endings .$0, .$1 and so on up to .$FF, until a name is free or another error
    // occurs. If the path was free to begin with, the loop is skipped and aside_path_ stays empty.
    for (int number = 0; number < kAsideNames && error == ErrorCode::AlreadyExists; ++number) {
        aside_path_ = Format(u"%s.$%X", path_, number);
        error = MoveFile(path_, aside_path_);
    }
    is_armed_ = error == ErrorCode::Success;
    return error;
}

void AsideCopy::Drop()
{
    // Disarming first turns a second call, and the destructor, into a no-op.
    if (std::exchange(is_armed_, false) && !aside_path_.empty())
        OverrideReadOnly(aside_path_, [&] { return DeleteFile(aside_path_); });
}

} // namespace orvane::shell
