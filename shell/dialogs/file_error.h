#pragma once

#include "platform/base/error_code.h"

#include <string>
#include <string_view>

namespace orvane::shell {

enum class MayContinue { No, Yes };

/// Shows the string, formatted with the path's last component, and after it the explanation or else the
/// error's text; `ErrorCode::Success` has none. Answers whether the user chose to continue.
bool ReportFileError(int string_id, std::u16string_view path, std::u16string_view explanation,
                     ErrorCode error, MayContinue may_continue);

std::u16string ErrorCodeText(ErrorCode error);

} // namespace orvane::shell
