#pragma once

#include "platform/base/ownership.h"

#include <atomic>

namespace orvane::shell {

/// Counts references, from none: `RefPtr<CShellFolder>(new CSomeFolder)`.
class CShellObject {
public:
    CShellObject() = default;
    CShellObject(const CShellObject&) = delete;
    CShellObject& operator=(const CShellObject&) = delete;
    virtual ~CShellObject() = default;

    void AddRef() { ++references_; }
    void Release()
    {
        if (--references_ == 0)
            delete this;
    }

private:
    std::atomic<int> references_ = 0;
};

} // namespace orvane::shell
