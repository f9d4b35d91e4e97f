#pragma once

#include "foundation/io/stream.h"
#include "foundation/memory/mem_buffer.h"

namespace orvane::foundation {

/// Reads another stream in whole blocks, so that a decoder's many small reads cost few calls.
class CReadAheadStream : public CStream {
public:
    /// Borrows the inner stream. A block size of 0 is the default one. The ring holds more than `ring_size`
    /// bytes, and at least two blocks; without memory for it the stream is not open.
    CReadAheadStream(CStream& inner, std::size_t block_size, std::size_t ring_size);

    /// Owns the inner stream, which must not be null.
    CReadAheadStream(StreamPtr inner, std::size_t block_size, std::size_t ring_size);

    StreamHandle GetHandle() const override;

    /// Does nothing while bytes are lent out by `ReadDirect`.
    void SetBufferSize(std::size_t size) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    std::span<const std::uint8_t> ReadDirect(std::size_t wanted) override;
    std::int64_t Seek(std::int64_t offset, StreamOrigin origin) override;
    std::int64_t Tell() const override { return position_; }
    std::int64_t GetSize() const override { return inner_.GetSize(); }
    bool IsEOF() const override { return inner_ended_ && buffered_ == 0; }
    std::intptr_t Control(std::intptr_t request, std::intptr_t argument) override;
    ErrorCode GetLastError() const override { return inner_.GetLastError(); }

private:
    MemBuffer<std::uint8_t> MakeRing(std::size_t size) const;
    bool RestartAt(std::int64_t position);
    void Advance(std::size_t count);
    void ConsumePending();
    void FillEmptyRing();

    CStream& inner_;
    StreamPtr owned_inner_;
    std::size_t block_size_;
    MemBuffer<std::uint8_t> ring_;
    std::size_t read_offset_ = 0;
    std::size_t buffered_ = 0;
    std::size_t pending_ = 0;
    std::int64_t position_;
    bool inner_ended_ = false;
};

} // namespace orvane::foundation
