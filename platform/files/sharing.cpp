/*
 * Records each use of a file that this program has open and refuses a new use that clashes with
 * one of them. ClaimFile checks and records under one lock, and the record goes when the last copy
 * of its pointer does.
 */
#include "platform/files/sharing.h"

#include "platform/base/lasting.h"

#include <algorithm>
#include <mutex>

namespace orvane::platform {

struct FileUse {
    dev_t device;
    ino_t inode;
    FileAccess access;
    FileShare share;

    bool IsOf(const struct stat& file) const { return device == file.st_dev && inode == file.st_ino; }
    bool Allows(const FileUse& other) const
    {
        // Any access bit of the other use that is not shared here remains and forbids it.
        return (static_cast<int>(other.access) & ~static_cast<int>(share)) == 0;
    }
};

namespace {

struct OpenFiles {
    std::mutex mutex;
    std::vector<const FileUse*> uses;
};

void Release(const FileUse* use)
{
    const std::unique_ptr<const FileUse> owned(use);
    auto& files = Lasting<OpenFiles>();
    const std::lock_guard lock(files.mutex);
    std::erase(files.uses, use);
}

} // namespace

std::shared_ptr<FileUse> ClaimFile(const struct stat& file, FileAccess access, FileShare share)
{
    // Made before the lock is taken, so that on refusal the lock is released first. Release takes
    // the same mutex and would otherwise wait for itself; it then finds nothing to erase.
    std::shared_ptr<FileUse> wanted(new FileUse{file.st_dev, file.st_ino, access, share}, Release);
    auto& files = Lasting<OpenFiles>();
    const std::lock_guard lock(files.mutex);
    for (const FileUse* use : files.uses) {
        // Both must agree: the earlier handle to the new access, and the new one to the access
        // already given.
        if (use->IsOf(file) && !(use->Allows(*wanted) && wanted->Allows(*use)))
            return nullptr;
    }
    files.uses.push_back(wanted.get());
    return wanted;
}

bool IsFileOpen(const struct stat& file)
{
    auto& files = Lasting<OpenFiles>();
    const std::lock_guard lock(files.mutex);
    return std::any_of(files.uses.begin(), files.uses.end(),
                       [&](const FileUse* use) { return use->IsOf(file); });
}

} // namespace orvane::platform
