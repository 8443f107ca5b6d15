#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillmoor {

/// Open the window, at FOLDER (a host or a drive path) when one is given.
struct WindowMode {
  std::optional<std::string> folder;  // host bytes, as given
};

/// `--organize DIR --min N [--keep-case] [--testing]`.
struct OrganizeCommand {
  std::string directory;  // a host path or a drive path, host bytes as given
  std::string minimum;    // as given; read as the window reads its minimum box
  bool upper_case = true;
  bool just_testing = false;
  int wait_seconds = 0;  // how long to wait for another run of DIR
  bool json = false;     // the move list and summary as JSON Lines
};

/// `--watch DIR --min N [--keep-case] [--settle SECONDS]`.
struct WatchCommand {
  std::string directory;  // as for --organize
  std::string minimum;
  bool upper_case = true;
  int settle_seconds = 5;
  bool json = false;
};

/// `--undo`: puts back the files of the newest GO not yet undone.
struct UndoCommand {
  int wait_seconds = 0;  // how long to wait for another run of the directory
  bool json = false;
};

/// `--history`: lists the kept records of GOs, newest first.
struct HistoryCommand {
  bool json = false;
};

/// `--help` or `--version`: a text for standard output, and nothing else.
struct InformationText {
  std::string text;
};

/// The command line could not be understood; one line saying why.
struct UsageError {
  std::string message;
};

using CommandLine = std::variant<WindowMode, OrganizeCommand, WatchCommand, UndoCommand,
                                 HistoryCommand, InformationText, UsageError>;

/// Reads the program's arguments, the program's name first, each as the host
/// bytes the process got. Needs no QCoreApplication, so it runs before
/// anything could connect to a display.
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

/// What `--help` prints.
[[nodiscard]] std::string HelpText();

}  // namespace quillmoor
