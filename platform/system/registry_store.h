#pragma once

#include "platform/system/registry_file.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace orvane::platform {

/// Holds the registry and keeps its file up to date, a moment behind, so that a burst of changes costs one
/// write and nobody waits for the disk. The rest of the program uses registry.h.
class RegistryStore {
public:
    /// Reads the file over the defaults. A missing file is no error, and a damaged one is set aside.
    ErrorCode Open(const std::string& file, const RegTree& defaults);

    /// Gives a value that nothing has set, without its being stored.
    void AddDefault(std::u16string_view full_key_name, const std::u16string& name, const RegValue& value);

    /// Writes what has changed and forgets everything.
    ErrorCode Close();

    ErrorCode Flush();

    /// Runs `action(tree)` under the lock.
    template <typename Action>
    auto Use(Action action)
    {
        const std::lock_guard lock(mutex_);
        return action(tree_);
    }

    /// To be called from within `Use`.
    void NoteChange();

    /// Is told of each write a moment behind that fails, since no caller waits for those. It runs on the
    /// writer's thread, and not once it has been replaced. None stops it.
    void SetWriteFailureCallback(std::function<void(ErrorCode)> callback);

private:
    void WriteBehind();

    std::mutex file_mutex_; ///< Taken before `mutex_`.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread writer_;
    std::string file_;
    RegTree defaults_;
    RegTree tree_;
    std::string stored_text_;
    bool has_news_ = false;
    bool is_closing_ = false;
    std::mutex callback_mutex_;
    std::function<void(ErrorCode)> on_write_failure_;
};

} // namespace orvane::platform
