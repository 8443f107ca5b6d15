// The program is a command or a window: the command line decides which; the
// window is a program of its own.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "app/command_line_program.h"
#include "app/window_start.h"

int main(int argc, char* argv[]) {
  using namespace quillmoor;
  // Memory that runs out ends the program with one line and a status, not an
  // abort: a move under way is whole at one of its two places either way.
  try {
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto* window = std::get_if<WindowMode>(&command)) {
      return StartWindowProgram(argv[0], window->folder);
    }
    return RunCommandLine(command);
  } catch (const std::bad_alloc&) {
    std::fputs("quillmoor: out of memory\n", stderr);
    return 1;
  }
}
