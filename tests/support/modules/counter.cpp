// The smallest module with state of its own, which shows whether it was unloaded.

extern "C" [[gnu::visibility("default")]] int Count()
{
    static int count = 0;
    return ++count;
}
