// FTP sites as a further root of the folder tree, for tests.

#include "tests/support/modules/walk_root.h"

#pragma GCC visibility push(default)
extern "C" test_modules::HResult WalkGetRoot(test_modules::CShellItem** root)
{
    static test_modules::CWalkModule module(u"FTP Sites", {u"ftp.example.org"});
    *root = module.MakeRoot();
    return test_modules::S_OK;
}
#pragma GCC visibility pop
