#include "app/window_start.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "core/result.h"

namespace quillmoor {

namespace {

// The window's program lies at the same place relative to this one in the
// build tree and in the installed tree.
std::string WindowProgramPath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return QUILLMOOR_WINDOW_PROGRAM_FROM_HERE;
  std::string path(self, static_cast<std::size_t>(length));
  path.resize(path.rfind('/') + 1);
  return path + QUILLMOOR_WINDOW_PROGRAM_FROM_HERE;
}

}  // namespace

int StartWindowProgram(const char* program_name, const std::optional<std::string>& folder) {
  const std::string program = WindowProgramPath();
  std::vector<char*> arguments{const_cast<char*>(program_name)};
  if (folder) arguments.push_back(const_cast<char*>(folder->c_str()));
  arguments.push_back(nullptr);
  execv(program.c_str(), arguments.data());
  std::fprintf(stderr, "quillmoor: cannot open the window: %s: %s\n", program.c_str(),
               HostErrorWords(errno).c_str());
  return 2;
}

}  // namespace quillmoor
