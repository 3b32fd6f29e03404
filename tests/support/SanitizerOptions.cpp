// Options the sanitizer runtimes read at start-up: the suppressions of the
// system libraries' own leaks and races, and a stop at the first report.
// Unused in builds without sanitizers.

extern "C" {
const char* __lsan_default_options() { return "suppressions=" GIZMARO_TEST_DIR "/lsan.supp:print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
const char* __tsan_default_options() {
    return "halt_on_error=1:second_deadlock_stack=1:suppressions=" GIZMARO_TEST_DIR "/tsan.supp";
}
}
