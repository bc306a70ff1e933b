// Reports from inside libraries that are built without the thread sanitizer, which sees neither their own locks nor
// their atomics. Each entry names the library whose own frames hold both sides of the report.
extern "C" const char* __tsan_default_suppressions() {
  return
      // The software renderer's threads share their scene's state behind locks of the driver's own.
      "race:swrast_dri.so\n"
      // The font cache is mapped by Pango's thread that starts fontconfig, and read afterwards on the main thread.
      "race:libfontconfig.so\n"
      // The drawing library's interned names and style sheets are shared by all its handles behind a lock of its own;
      // each thread draws with a handle of its own.
      "race:librsvg-2.so\n"
      // The sound server's client starts a thread of its own, which locks what the library allocated for it.
      "race:libpulsecommon\n";
}
