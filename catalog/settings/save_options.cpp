/*
 * Reads the options over their defaults, so a value that the registry lacks keeps its default;
 * without the subkey the defaults come back unchanged.
 */
#include "catalog/settings/save_options.h"

#include "catalog/settings/record_exchange.h"

namespace orvane::catalog {

SaveOptions LoadSaveOptions()
{
    SaveOptions options = InitSaveOptions();
    CRecordExchange exchange(u"Options", Exchange::Load);
    exchange.Value(u"JpegQuality", options.jpeg_quality);
    exchange.Value(u"SaveFlags", options.save_flags);
    exchange.Value(u"SaveSizeW", options.save_size_w);
    exchange.Value(u"SaveSizeH", options.save_size_h);
    return options;
}

} // namespace orvane::catalog
