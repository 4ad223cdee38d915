// What the leak checker needs to get along with the OpenGL driver. Linked into sanitized programs only.

#pragma GCC visibility push(default)
extern "C" {

// An unloaded driver would leave its memory looking leaked.
int dlclose(void*)
{
    return 0;
}

const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}
}
#pragma GCC visibility pop
