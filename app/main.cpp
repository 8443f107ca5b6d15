// The program is a window or a command: the command line decides which.
#include <QtGlobal>
#include <string>
#include <vector>

#include "app/programs.h"
#include "platform/layer_warnings.h"

int main(int argc, char* argv[]) {
  using namespace quillmoor;
  SetWarningSink([](const std::string& message) { qWarning("%s", message.c_str()); });
  const CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  if (const auto* window = std::get_if<WindowMode>(&command)) {
    return RunWindow(argc, argv, window->folder);
  }
  return RunCommandLine(argc, argv, command);
}
