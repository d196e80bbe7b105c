// The sanitizer options every fuzz target starts with. LeakSanitizer reads the suppressions of
// leaks inside system libraries (scripts/sanitize-leaks.supp) only when told where they are, and
// a suppression only matches a leak whose allocation stack is complete, which the fast unwinder
// does not give inside libraries built without frame pointers. Options set in ASAN_OPTIONS or
// LSAN_OPTIONS are read after these and win.
extern "C" {

__attribute__((used, visibility("default"))) const char* __lsan_default_options() {
    return "suppressions=" BLORPTIDE_LEAK_SUPPRESSIONS;
}

__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

}  // extern "C"
