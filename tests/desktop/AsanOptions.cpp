// The GL stack (Mesa's unloaded drivers, libdbus) leaks in ways no suppression can name, so leak
// checking is off for the window tests; the pure-logic suites keep it. Unused without ASan.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
