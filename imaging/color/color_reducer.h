#pragma once

#include "foundation/memory/image_desc.h"

#include <memory>

namespace orvane::imaging {

inline constexpr int kColors4096 = 4096;
inline constexpr int kColors65536 = 65536;

/// Brings a full-colour picture down to fewer colours, in its own depth.
class CColorReducer {
public:
    virtual ~CColorReducer() = default;

    /// The two pictures must be alike in size and depth, and may be the same. They are used by `Run`.
    virtual bool Init(const foundation::ImageDesc& source, const foundation::ImageDesc& destination,
                      int colors) = 0;

    /// False for a depth other than 16 or 24 bits. The abort flag is cleared first; raised again, it ends the
    /// run at the next row.
    virtual bool Run() = 0;
};

enum class ColorReducerKind { Ditherer = 1 };

/// Null for an unknown kind.
std::unique_ptr<CColorReducer> CreateColorReducer(ColorReducerKind kind);

} // namespace orvane::imaging
