#pragma once

#include "platform/base/error_code.h"

#include <string_view>

// Moves files into the recycle bins, and keeps the indexes in step.
namespace orvane::shell {

/// Into the bin of its volume, where it replaces a namesake. A file that no bin can take is deleted. After a
/// failure the file is where it was.
ErrorCode DeleteToBin(std::u16string_view path, int percent);

bool IsInBinFolder(std::u16string_view path);

/// Deletes a binned file for good.
ErrorCode DeleteFromBin(std::u16string_view path);

class IRecycleBinIndex;

/// Removes every entry of that name. One left behind would make a purge delete the next file to bear it.
bool ForgetBinnedFile(IRecycleBinIndex& index, std::u16string_view name);

} // namespace orvane::shell
