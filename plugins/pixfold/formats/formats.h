#pragma once

#include "plugins/pixfold/decoder.h"
#include "plugins/pixfold/encoder.h"

#include <csetjmp>

namespace orvane::pixfold {

std::unique_ptr<Decoder> MakeBmpDecoder();
std::unique_ptr<Decoder> MakeGifDecoder();
std::unique_ptr<Decoder> MakeJpegDecoder();
std::unique_ptr<Decoder> MakePcxDecoder();
std::unique_ptr<Decoder> MakePhotoCdDecoder();
std::unique_ptr<Decoder> MakePngDecoder();
std::unique_ptr<Decoder> MakePnmDecoder();
std::unique_ptr<Decoder> MakePsdDecoder();
std::unique_ptr<Decoder> MakeTiffDecoder();
std::unique_ptr<Decoder> MakeWbmpDecoder();

ImageResult SaveBmp(const SaveJob& job);
ImageResult SaveGif(const SaveJob& job);
ImageResult SaveJpeg(const SaveJob& job);
ImageResult SavePng(const SaveJob& job);

/// Runs calls into a C library that reports errors by jumping to `escape`. False when it jumped. The step
/// must hold nothing that needs destroying while it is inside the library.
template <typename Step>
[[gnu::noinline]] bool RunEscapable(std::jmp_buf& escape, const Step& step)
{
    if (setjmp(escape) != 0)
        return false;
    step();
    return true;
}

} // namespace orvane::pixfold
