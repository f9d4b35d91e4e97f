/*
 * Keeps the registry in memory and writes it to its file from a background thread. A caller
 * changes the tree inside Use and calls NoteChange there, which wakes or starts the writer; after
 * a short delay that calls Flush. Close stops the writer first and then flushes what is left. One
 * mutex guards the tree and the other is held for a whole write, so changes can go on while the
 * disk is busy.
 */
#include "platform/system/registry_store.h"

#include "platform/files/desktop.h"
#include "platform/text/format.h"
#include "platform/text/trace.h"

#include <chrono>
#include <system_error>

namespace orvane::platform {
namespace {

constexpr std::chrono::milliseconds kWriteDelay{300};

/// Under a name that no earlier damaged file has.
ErrorCode SetAside(const std::string& file, std::string_view content)
{
    std::string name = file + ".damaged";
    for (int number = 2; DesktopEntryExists(name); ++number)
        name = file + ".damaged-" + std::to_string(number);
    return ReplacePrivateFile(name, content);
}

} // namespace

ErrorCode RegistryStore::Open(const std::string& file, const RegTree& defaults)
{
    const auto text = ReadDesktopFile(file);
    if (!text && text.error() != ErrorCode::FileNotFound)
        return text.error();
    RegTree tree = defaults;
    const bool is_damaged = text && !ParseRegistry(*text, tree);
    // The copy is made before the store takes over the file. If it fails, Open gives up and the
    // damaged original stays untouched.
    if (const ErrorCode error = is_damaged ? SetAside(file, *text) : ErrorCode::Success;
        error != ErrorCode::Success)
        return error;

    const std::scoped_lock lock(file_mutex_, mutex_);
    // The file may be a link into the user's collection of settings, and should stay one.
    file_ = GetRealPath(file).value_or(file);
    defaults_ = defaults;
    tree_ = std::move(tree);
    // A damaged file keeps its raw text here, so the next Flush sees a difference and rewrites it.
    // For a sound one, differences in layout alone cause no write.
    stored_text_ = is_damaged ? *text : FormatRegistry(tree_, defaults_);
    is_closing_ = false;
    if (is_damaged)
        NoteChange();
    return ErrorCode::Success;
}

void RegistryStore::AddDefault(std::u16string_view full_key_name, const std::u16string& name,
                               const RegValue& value)
{
    const std::lock_guard lock(mutex_);
    // Going into both trees makes the value equal to its default, which FormatRegistry leaves out.
    // A value already set leaves the defaults alone and so remains stored.
    if (AddKey(tree_, full_key_name).try_emplace(name, value).second)
        AddKey(defaults_, full_key_name)[name] = value;
}

ErrorCode RegistryStore::Close()
{
    {
        // Released before the join, because the writer needs this mutex to wake and leave.
        const std::lock_guard lock(mutex_);
        is_closing_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable())
        writer_.join();
    const ErrorCode error = Flush();

    const std::scoped_lock lock(file_mutex_, mutex_);
    file_.clear();
    defaults_.clear();
    tree_.clear();
    return error;
}

ErrorCode RegistryStore::Flush()
{
    const std::lock_guard file_lock(file_mutex_);
    if (file_.empty())
        return ErrorCode::Success;
    std::string text = Use([this](const RegTree& tree) {
        // Cleared under the same lock that formats the tree, so a change made during the write
        // sets it again and gets a write of its own.
        has_news_ = false;
        return FormatRegistry(tree, defaults_);
    });
    if (text == stored_text_)
        return ErrorCode::Success;
    const ErrorCode error = ReplacePrivateFile(file_, text);
    if (error == ErrorCode::Success)
        stored_text_ = std::move(text);
    return error;
}

void RegistryStore::NoteChange()
{
    has_news_ = true;
    changed_.notify_all();
    if (writer_.joinable() || file_.empty() || is_closing_)
        return;
    try {
        writer_ = std::thread([this] { WriteBehind(); });
    } catch (const std::system_error&) {
        OutputDebugString(u"Registry: no thread; changes are written at the end\n");
    }
}

void RegistryStore::WriteBehind()
{
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return has_news_ || is_closing_; });
            // True means closing, and the last write is left to Close. The lock must be gone
            // before Flush, which takes file_mutex_ first.
            if (changed_.wait_for(lock, kWriteDelay, [this] { return is_closing_; }))
                return;
        }
        if (const ErrorCode error = Flush(); error != ErrorCode::Success) {
            OutputDebugString(Format(u"Registry: write failed, error %u\n", error));
            // Held during the call, so replacing the callback waits for a running one. The
            // callback must not replace itself, as that would lock this mutex twice.
            const std::lock_guard lock(callback_mutex_);
            if (on_write_failure_)
                on_write_failure_(error);
        }
    }
}

void RegistryStore::SetWriteFailureCallback(std::function<void(ErrorCode)> callback)
{
    const std::lock_guard lock(callback_mutex_);
    on_write_failure_ = std::move(callback);
}

} // namespace orvane::platform
