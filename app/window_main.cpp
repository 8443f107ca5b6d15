// The window's program, started by the command line's program in its place:
// its one argument, when given, is the folder to open at.
#include <sys/prctl.h>

#include <QtGlobal>
#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "app/window_program.h"
#include "platform/layer_warnings.h"

int main(int argc, char* argv[]) {
  using namespace quillmoor;
  // Process lists show the program by the name the user started.
  prctl(PR_SET_NAME, "quillmoor");
  try {
    SetWarningSink([](const std::string& message) { qWarning("%s", message.c_str()); });
    const std::optional<std::string> folder =
        argc > 1 ? std::optional<std::string>(argv[1]) : std::nullopt;
    // Qt sees only the program's name: a folder is never taken for one of
    // its options.
    return RunWindow(1, argv, folder);
  } catch (const std::bad_alloc&) {
    std::fputs("quillmoor: out of memory\n", stderr);
    return 1;
  }
}
