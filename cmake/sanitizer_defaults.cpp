// The sanitized programs' own defaults, under any options given to them.
//
// The sanitizer runtime that GCC 12 brings guesses the layout of glibc's
// dynamic thread-local blocks; when malloc places one 16 bytes past a page
// boundary (libjpeg's, once an image plugin loads it) it takes the block for
// an old glibc's and hands the leak checker a range that is no memory, so the
// checker dies at exit ("Tracer caught signal 11"). glibc keeps those blocks
// in memory from malloc, which the leak checker scans anyway, so the
// runtime's watch on __tls_get_addr adds nothing and is turned off.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
