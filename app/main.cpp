// The program is a window or a command: the command line decides which.
#include <QtGlobal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/programs.h"
#include "platform/layer_warnings.h"

int main(int argc, char* argv[]) {
  using namespace quillmoor;
  // Memory that runs out ends the program with one line and a status, not an
  // abort: a move under way is whole at one of its two places either way.
  try {
    SetWarningSink([](const std::string& message) { qWarning("%s", message.c_str()); });
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto* window = std::get_if<WindowMode>(&command)) {
      return RunWindow(argc, argv, window->folder);
    }
    return RunCommandLine(argc, argv, command);
  } catch (const std::bad_alloc&) {
    std::fputs("quillmoor: out of memory\n", stderr);
    return 1;
  }
}
