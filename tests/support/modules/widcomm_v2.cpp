// Version 2 of the Widcomm kind of stack: `BtmDeviceIsReady` answers a BOOL, texts are 16-bit units, and
// progress is only set with a transaction type.

using StackChar = unsigned short;
constexpr int kStackVersion = 2;

#include "widcomm_stack.h"
