// Version 3 of the Widcomm kind of stack: `BtmDeviceIsReady` answers a `WBtRc`, and texts are `wchar_t`.

using StackChar = wchar_t;
constexpr int kStackVersion = 3;

#include "widcomm_stack.h"

WBtRc CWBtAPI::SetOnFtpProgressCallback(FtpProgressCallback callback, void* context)
{
    return SetCallback("SetOnFtpProgressCallback(short)", &Callbacks::progress, callback,
                       &Callbacks::progress_context, context);
}
