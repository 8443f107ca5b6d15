/*
 * Turns the program's arguments into one command, a text to print or a usage error, and builds the
 * help text. One table of options feeds both sides: the help lines are laid out from it, and the
 * reader looks names up in it and files each value under the option's index. ParseCommandLine then
 * judges the collected values, so options may come in any order, and returns at the first rule
 * that is broken. Nothing is printed or opened here; the caller gets the result as a value.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/shown_name.h"

namespace quillmoor {

namespace {

// A count of seconds as given: a whole number from 0 to a day.
std::optional<int> Seconds(const std::string& text) {
  // A day is 86400 seconds, five digits, so longer texts are refused before any arithmetic and the
  // sum stays below 100000, far from overflow. Leading zeros count as digits: "00005" gives 5,
  // "000005" is refused.
  constexpr int kDay = 24 * 60 * 60;
  if (text.empty() || text.size() > 5) return std::nullopt;
  int seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    seconds = seconds * 10 + (c - '0');
  }
  // Five digits can still exceed a day: 86400 passes, 86401 does not.
  if (seconds > kDay) return std::nullopt;
  return seconds;
}

// The words name arguments as given; any control character in them is shown
// escaped.
UsageError Usage(const std::string& why) {
  return UsageError{"quillmoor: " + ShownName(why) + " (see quillmoor --help)"};
}

// Every option, in the order --help shows them; the parser reads the same
// list. A description's later lines stand under its first.
struct Option {
  // One letter only, as ShortOption compares just the first character.
  const char* short_name;  // null when there is none
  const char* name;
  const char* value;  // the value's name in --help; null for a switch
  const char* description;
  const char* other_name = nullptr;  // a second long name, or null
  // ParseCommandLine uses this when the option is the last argument.
  const char* needs = nullptr;       // what a missing value is, for its message
};

// An option's position here is also its index in ReadArguments::given. ParseCommandLine asks for
// options by their long names, so renaming one means changing its lookups as well.
constexpr Option kOptions[] = {
    {nullptr, "organize", "DIR",
     "organize DIR without a window: a host path\n"
     "(/srv/photos/inbox, photos/inbox) or a drive path\n"
     "(C:\\srv\\photos\\inbox). The move list goes to standard\n"
     "output line by line as the run makes it; a summary to\n"
     "standard error.",
     nullptr, "a folder"},
    {nullptr, "min", "N",
     "the number of files a root needs, read as the window reads\n"
     "its minimum box (a text that is no number reads as 0)",
     nullptr, "a number"},
    {nullptr, "keep-case", nullptr,
     "keep the letter case of names; by default directory and\n"
     "file names get an upper-case first letter and the rest in\n"
     "lower case"},
    {"n", "testing", nullptr, "list what would move, and move nothing (also --dry-run)", "dry-run"},
    {nullptr, "watch", "DIR",
     "organize DIR at once, then again whenever files have\n"
     "arrived and DIR has been quiet for the settle time, until\n"
     "SIGINT or SIGTERM. A root whose sub-directory is in DIR\n"
     "already takes its new files whatever their number; a\n"
     "file still being written waits for a later run.",
     nullptr, "a folder"},
    {nullptr, "settle", "SECONDS",
     "how long DIR must be quiet before a watch organizes it\n"
     "(default 5)",
     nullptr, "a number of seconds"},
    {nullptr, "wait", "SECONDS",
     "when another run holds DIR (or the records' directory\n"
     "for --undo), wait for it up to SECONDS; by default do not\n"
     "wait",
     nullptr, "a number of seconds"},
    {nullptr, "undo", nullptr,
     "put back the files of the newest run not yet undone, from\n"
     "the window or the command line"},
    {nullptr, "history", nullptr, "list the kept records of runs, newest first"},
    {nullptr, "json", nullptr,
     "with --organize, --watch, --undo or --history: write JSON\n"
     "Lines to standard output, one object per line of the move\n"
     "list (or record), then a summary object"},
    {"h", "help", nullptr, "show this text"},
    {"v", "version", nullptr, "show the version, the copyright and the licence"},
};

// The options' names take this many columns, and two blanks follow them.
constexpr std::size_t kNamesWidth = 14;

// Lays out one entry per option: two blanks, the names padded to kNamesWidth, two blanks, the
// description. Later description lines are indented by the same 2 + 14 + 2 = 18 columns.
std::string OptionLines() {
  const std::string indent(2 + kNamesWidth + 2, ' ');
  std::string lines;
  for (const Option& option : kOptions) {
    std::string names;
    if (option.short_name) names.append("-").append(option.short_name).append(", ");
    names.append("--").append(option.name);
    if (option.value) names.append(" ").append(option.value);
    // Pads short names and never cuts long ones: "-n, --testing" has 13 characters and gets one
    // blank, "--settle SECONDS" has 16 and stays whole.
    names.resize(std::max(names.size(), kNamesWidth), ' ');
    lines += "  " + names + "  ";
    for (const char* c = option.description; *c != '\0'; ++c) {
      lines += *c;
      if (*c == '\n') lines += indent;
    }
    lines += "\n";
  }
  return lines;
}

constexpr std::size_t kOptionCount = std::size(kOptions);

// What the arguments gave: each option's values as often as it was given (a
// switch's empty), and the arguments that are no option.
struct ReadArguments {
  // Indexed as kOptions is; an empty list means the option was not given.
  std::array<std::vector<std::string>, kOptionCount> given;
  std::vector<std::string> positional;
  std::optional<std::string> unknown;  // the name of the first option not known
  std::optional<std::string> error;    // the last other fault, in words
};

// Matches whole names only, with no abbreviations. A second name gives the same index, so
// --dry-run and --testing fill one list.
std::optional<std::size_t> LongOption(std::string_view name) {
  for (std::size_t k = 0; k < kOptionCount; ++k) {
    const Option& option = kOptions[k];
    if (name == option.name || (option.other_name && name == option.other_name)) return k;
  }
  return std::nullopt;
}

std::optional<std::size_t> ShortOption(char name) {
  for (std::size_t k = 0; k < kOptionCount; ++k) {
    if (kOptions[k].short_name && kOptions[k].short_name[0] == name) return k;
  }
  return std::nullopt;
}

// "--name VALUE", "--name=VALUE" and "--switch"; "-abc" is -a -b -c; after
// "--", and for "-" alone, every argument is no option.
ReadArguments ReadOptions(const std::vector<std::string>& arguments) {
  // Collects without judging combinations; faults are noted and reading goes on, so that an
  // unknown option further along is still found.
  ReadArguments read;
  bool options_ended = false;
  // Index 0 is the program's own name.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The size test also sends an empty argument here, and makes argument[1] valid below.
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      read.positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    const auto unknown = [&read](const std::string& name) {
      if (!read.unknown) read.unknown = name;
    };
    // A cluster of letters: "-nh" records testing and help. None of the short options takes a
    // value, so a "=" after a known letter is a fault and ends the cluster.
    if (argument[1] != '-') {
      for (std::size_t at = 1; at < argument.size(); ++at) {
        const std::string name(1, argument[at]);
        const std::optional<std::size_t> k = ShortOption(argument[at]);
        if (!k) {
          unknown(name);
          continue;
        }
        // The empty string only marks that the switch was given, which makes its list non-empty.
        read.given[*k].emplace_back();
        if (at + 1 < argument.size() && argument[at + 1] == '=') {
          read.error = "unexpected value after '-" + name + "'";
          break;
        }
      }
      continue;
    }
    const std::size_t equals = argument.find('=');
    // With no "=", equals is npos and the count stays huge, so substr runs to the end. In
    // "--min=3" equals is 5, and the 3 characters from position 2 are "min". The argument starts
    // with two dashes, so equals is never below 2.
    const std::string name = argument.substr(2, equals - 2);
    const std::optional<std::size_t> k = LongOption(name);
    if (!k) {
      unknown(name);
      continue;
    }
    if (kOptions[*k].value == nullptr) {
      if (equals != std::string::npos) read.error = "unexpected value after '--" + name + "'";
      read.given[*k].emplace_back();
    } else if (equals != std::string::npos) {
      // The value may be empty, as in "--organize="; ParseCommandLine refuses that for a
      // directory. Only the first "=" separates, so a value can hold others.
      read.given[*k].push_back(argument.substr(equals + 1));
    } else if (i + 1 < arguments.size()) {
      // The next argument is the value whatever it looks like, even with a leading dash, and the
      // increment keeps the loop from reading it again as an option.
      read.given[*k].push_back(arguments[++i]);
    } else {
      read.error = "missing value after '--" + name + "'";
    }
  }
  return read;
}

}  // namespace

// The option list comes from the table, but the usage lines at the top are written out and have to
// be kept in step with it by hand.
std::string HelpText() {
  return "Usage: quillmoor [FOLDER]\n"
         "       quillmoor --organize DIR --min N [--keep-case] [-n|--testing] [--wait SECONDS]\n"
         "       quillmoor --watch DIR --min N [--keep-case] [--settle SECONDS]\n"
         "       quillmoor --undo [--wait SECONDS] | --history\n"
         "       (each of these four takes --json)\n"
         "\n"
         "Gives every root that at least N numbered file names of a directory share\n"
         "(beach01.jpg, beach02.jpg: the root beach) a sub-directory of its own, and\n"
         "moves the files into it.\n"
         "\n"
         "Without options the window opens: at FOLDER when one is given and it can be\n"
         "opened (a file stands for the folder that holds it), else where it was last\n"
         "used.\n"
         "\n"
         "Options:\n" +
         OptionLines() +
         "\n"
         "Exit status:\n"
         "  0    every file moved, a testing run, or nothing to do\n"
         "  1    some file was not moved, or not put back\n"
         "  2    a usage error, DIR missing, not a directory or unreadable, nothing\n"
         "       to undo, another run holds DIR (see --wait), another watch has DIR;\n"
         "       for the window, no display\n"
         "  3    the move list could not all be written to standard output (a full\n"
         "       disk, a closed pipe); the run itself went on to its end\n"
         "  130  interrupted (SIGINT, SIGTERM or SIGHUP) between two files; for a\n"
         "       watch, only when the stop cut a run short (a watch stopped between\n"
         "       two runs ends with 0)\n";
}

// Goes from general to particular: reading faults, help and version, rules that hold across
// commands, then one branch per command, and the window when no command was given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  // An option that needs a value and ends the line has none; the reader's
  // own words would not say what it needs.
  if (arguments.size() > 1) {
    for (const Option& option : kOptions) {
      if (option.needs && arguments.back() == "--" + std::string(option.name)) {
        return Usage(arguments.back() + " needs " + option.needs);
      }
    }
  }
  const ReadArguments read = ReadOptions(arguments);
  // An unknown option is reported ahead of any other reading fault, wherever it stood.
  if (read.unknown) {
    const std::string dashes = read.unknown->size() == 1 ? "-" : "--";
    return Usage("unknown option '" + dashes + *read.unknown + "'");
  }
  if (read.error) return Usage(*read.error);
  // The lookup is dereferenced unchecked, so the name must be one in kOptions. The reference leads
  // into read, which lives until the function returns.
  const auto values = [&read](std::string_view name) -> const std::vector<std::string>& {
    return read.given[*LongOption(name)];
  };
  // Ask this before value(), which calls back() and needs a non-empty list.
  const auto set = [&values](std::string_view name) { return !values(name).empty(); };
  // The last value given: each option that takes one is refused when given
  // twice.
  const auto value = [&values](std::string_view name) { return values(name).back(); };

  // Answered before the combination rules, so "--help --settle 3" still shows the help, though an
  // unknown option has already been refused. Help wins over version.
  if (set("help")) return InformationText{HelpText()};
  if (set("version")) {
    return InformationText{"quillmoor " QUILLMOOR_VERSION
                           "\n"
                           "Copyright (c) 2026 The Quillmoor developers\n"
                           "MIT License: free to use, copy, change and share, with no warranty.\n"};
  }

  const std::vector<std::string>& folders = read.positional;
  // Each bool counts as 0 or 1, so the sum is the number of different commands given; a repeated
  // one is caught by the loop below.
  const int commands =
      int{set("organize")} + int{set("watch")} + int{set("undo")} + int{set("history")};
  if (commands > 1) return Usage("--organize, --watch, --undo and --history go one at a time");
  // Only the options with a value are listed; repeating a switch such as --json changes nothing.
  for (const char* once : {"organize", "watch", "min", "settle", "wait"}) {
    if (values(once).size() > 1) {
      return Usage("--" + std::string(once) + " is given more than once");
    }
  }
  // 0 means no waiting. The optional becomes empty only when Seconds refuses the text, so past the
  // next check it can be dereferenced.
  std::optional<int> wait_seconds = 0;
  if (set("wait")) wait_seconds = Seconds(value("wait"));
  if (!wait_seconds) return Usage("--wait needs a whole number of seconds");
  if (set("wait") && !set("organize") && !set("undo")) {
    return Usage("--wait goes with --organize DIR or --undo");
  }
  if (set("settle") && !set("watch")) return Usage("--settle goes with --watch DIR");
  if (set("json") && commands == 0) {
    return Usage("--json goes with --organize DIR, --watch DIR, --undo or --history");
  }
  // Every way through this branch returns, so the code after it need not think of --watch.
  if (set("watch")) {
    if (!folders.empty()) {
      return Usage("a folder for the window cannot go with --watch: '" + folders.front() + "'");
    }
    if (set("testing")) return Usage("--testing does not go with --watch");
    if (!set("min")) return Usage("--watch needs --min N");
    const std::string directory = value("watch");
    if (directory.empty()) return Usage("--watch needs a directory, not an empty text");
    // The default holds only when --settle is absent; "--settle 0" is accepted as 0.
    std::optional<int> settle = 5;
    if (set("settle")) settle = Seconds(value("settle"));
    if (!settle) return Usage("--settle needs a whole number of seconds");
    // The minimum is handed on as text, unparsed. The switch is turned round: the field is true
    // when --keep-case is absent.
    return WatchCommand{directory, value("min"), !set("keep-case"), *settle, set("json")};
  }
  // These three belong to organizing alone; undo, history and the window each refuse them below.
  const bool organize_choice = set("min") || set("keep-case") || set("testing");
  // At most one of the two can be set here, since commands is no more than 1, so their order does
  // not matter.
  for (const char* alone : {"undo", "history"}) {
    if (!set(alone)) continue;
    const std::string name = "--" + std::string(alone);
    if (!folders.empty()) {
      return Usage("a folder for the window cannot go with " + name + ": '" + folders.front() +
                   "'");
    }
    if (organize_choice) {
      return Usage("--min, --keep-case and --testing go with --organize DIR, not with " + name);
    }
    if (name == "--undo") return UndoCommand{*wait_seconds, set("json")};
    return HistoryCommand{set("json")};
  }
  if (set("organize")) {
    if (!folders.empty()) {
      return Usage("a folder for the window cannot go with --organize: '" + folders.front() + "'");
    }
    if (!set("min")) return Usage("--organize needs --min N");
    const std::string directory = value("organize");
    if (directory.empty()) return Usage("--organize needs a directory, not an empty text");
    return OrganizeCommand{directory,      value("min"),  !set("keep-case"),
                           set("testing"), *wait_seconds, set("json")};
  }
  // No command is left at this point, so the window would open and these options would have no
  // effect; they are refused instead.
  if (organize_choice) {
    return Usage("--min, --keep-case and --testing go with --organize DIR");
  }
  if (folders.size() > 1)
    return Usage("the window opens one folder, not " + std::to_string(folders.size()));
  // No folder and one folder are kept apart, so that the window can fall back to where it was last
  // used.
  if (folders.empty()) return WindowMode{};
  return WindowMode{folders.front()};
}

}  // namespace quillmoor
