#pragma once

#include "imaging/image_buffer.h"

namespace orvane::catalog {

class CItemList;

/// Stacks the first entries of a list. Of the options, only the progress callback and the background, which
/// shows through transparent pictures, are used. An abort while any of them is decoded gives no stack at all,
/// so that one with a gap is never kept.
imaging::ImageResult StackEntries(const CItemList& list, imaging::CImageBuffer& picture,
                                  const imaging::ImageLoadOptions& options);

} // namespace orvane::catalog
