#pragma once

#include "platform/base/error_code.h"

#include <string>

namespace orvane::shell {

/// Keeps a file under another name while a plug-in, which cannot replace in one step, writes its successor.
/// Unless `Drop` is called, the path goes back to what it was: the old file, or nothing.
class AsideCopy {
public:
    /// The successor is made of `source`, and is never undone once that has gone.
    AsideCopy(std::u16string path, std::u16string source) : path_(std::move(path)), source_(std::move(source))
    {
    }
    AsideCopy(const AsideCopy&) = delete;
    AsideCopy& operator=(const AsideCopy&) = delete;
    ~AsideCopy();

    /// Frees the path. Nothing is undone after a failure.
    ErrorCode SetAside();

    /// The successor is whole.
    void Drop();

private:
    std::u16string path_;
    std::u16string source_;
    std::u16string aside_path_;
    bool is_armed_ = false;
};

} // namespace orvane::shell
