#pragma once

// A folder to organize through the built program, with a home of its own so
// that no run reads or writes the user's settings or records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    std::filesystem::create_directories(Home());
    std::filesystem::create_directories(Inbox());
  }

  [[nodiscard]] std::string Home() const { return folder_.Path() + "/home"; }
  [[nodiscard]] std::string Inbox() const { return folder_.Path() + "/inbox"; }

  // The inbox as a drive path: C: is the host's root.
  [[nodiscard]] std::string InboxOnDrive() const {
    std::string path = "C:" + Inbox();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }

  void AddFiles(const std::vector<std::string>& names, const std::string& below = {}) const {
    for (const std::string& name : names) {
      const std::string path = Inbox() + "/" + below + name;
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      ASSERT_TRUE(WriteHostFile(path, name)) << path;
    }
  }

  // Every entry below the inbox, sorted, a directory with a "/" at its end.
  [[nodiscard]] std::vector<std::string> Tree() const {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Inbox())) {
      std::string name = std::filesystem::relative(entry.path(), Inbox()).string();
      if (entry.is_directory()) name += "/";
      entries.push_back(name);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // Waits until the inbox holds an entry of `kind`: the first sub-directory a
  // run made, the first file an Undo put back. It looks every half
  // millisecond, so that a signal sent next falls just after; false when none
  // came within `limit`.
  [[nodiscard]] bool InboxGets(std::filesystem::file_type kind,
                               std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
      for (const auto& entry : std::filesystem::directory_iterator(Inbox())) {
        if (entry.status().type() == kind) return true;
      }
      ::usleep(500);
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }

  // The environment of every run: its own home, and no display.
  [[nodiscard]] Environment Isolated(const Environment& more = {}) const {
    Environment environment = {{"HOME", Home()},
                               {"XDG_CONFIG_HOME", Home() + "/.config"},
                               {"XDG_STATE_HOME", Home() + "/.local/state"},
                               {"XDG_DATA_HOME", Home() + "/.local/share"},
                               {"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"QT_QPA_PLATFORM", std::nullopt}};
    for (auto& [name, value] : more) environment[name] = value;
    return environment;
  }

  [[nodiscard]] ProgramResult Run(const std::vector<std::string>& arguments,
                                  const Environment& more = {}) const {
    return RunProgram(arguments, Isolated(more), folder_.Path());
  }

  TemporaryFolder folder_;
};

}  // namespace quillmoor
