/*
 * Keeps the tag block that a decoder adopts, takes the header's orientation from it, and hands it
 * over to the caller once.
 */
#include "plugins/pixfold/decoder.h"

#include "plugins/pixfold/metadata.h"

namespace orvane::pixfold {

Decoder::Decoder() = default;
Decoder::~Decoder() = default;

std::unique_ptr<Metadata> Decoder::TakeMetadata(Source& /*source*/)
{
    return std::move(metadata_);
}

void Decoder::AdoptExif(ByteSpan block)
{
    metadata_ = Metadata::FromExifBlock(block);
    if (metadata_)
        header_.orientation = metadata_->GetOrientation();
}

} // namespace orvane::pixfold
