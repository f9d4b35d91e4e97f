#pragma once

#include "imaging/formats/plugin_api.h"

namespace orvane::pixfold {

/// Null when the name's extension is none of ours. The name decides what is written; what is read goes by the
/// file's first bytes, since many a ".jpg" is something else.
imaging::ImageLoaderPtr CreateLoader(std::u16string_view file_name);

} // namespace orvane::pixfold
