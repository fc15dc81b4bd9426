// Linked into every test program and fuzz target (one definition per program).
// The font library keeps its configuration and the patterns that Pango's start-up thread
// matches for the whole life of the process and offers no safe way to free them while that
// thread may still run (its shut-down asserts then). The proxy-script engine loses the quoted
// copies of the address and host it makes for each evaluation. The leak checker is told to
// ignore them.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libfontconfig.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libpacparser.so\n";
}
