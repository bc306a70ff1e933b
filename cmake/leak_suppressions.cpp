// What the leak checker reports of the libraries' own memory, which the game cannot free. Linked into the programs of
// a sanitizer build only.

extern "C" const char* __lsan_default_suppressions() {
  return
      // Fontconfig links its patterns by offsets, which the leak checker cannot follow.
      "leak:libfontconfig\n"
      // D-Bus keeps its connection's buffers until dbus_shutdown, which SDL leaves to the program and which no one
      // else may call while a library could still hold the shared connection.
      "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// A library that is unloaded before the program ends takes with it the globals that still pointed at its memory
// (the graphics driver and its compiler are, as the window closes), and the leak checker, which looks at the end,
// takes that memory for lost and cannot even name the library. So under the sanitizers nothing is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
