// Linked into the sanitized test programs and the program: LeakSanitizer
// reads these at exit. They name libraries that keep process-wide caches
// until exit and never free them (fontconfig's, behind Pango), or that leave
// allocations behind when SDL starts its video system (the session bus).

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
