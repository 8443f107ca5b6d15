// The fuzz targets' own defaults, under any options given to them.
//
// Every input frees what it made, a few megabytes at most, so a quarantine
// of freed memory far smaller than the runtime's 256 MB still catches a use
// after free across many inputs, and a long run's memory stays small.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }
