#include "cli/command_line.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "core/shown_name.h"

namespace quillmoor {

namespace {

// The arguments go through the parser as Latin-1, one character per byte, so
// a host path that is not valid UTF-8 comes back byte for byte.
QString Carried(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& carried) { return carried.toLatin1().toStdString(); }

// Qt's own words, as one clause of our line: "Missing value after '--min'."
// becomes "missing value after '--min'".
std::string Clause(const QString& sentence) {
  std::string clause = Bytes(sentence);
  if (!clause.empty() && clause.back() == '.') clause.pop_back();
  if (!clause.empty() && clause[0] >= 'A' && clause[0] <= 'Z') clause[0] += 'a' - 'A';
  return clause;
}

// A count of seconds as given: a whole number from 0 to a day.
std::optional<int> Seconds(const std::string& text) {
  constexpr int kDay = 24 * 60 * 60;
  if (text.empty() || text.size() > 5) return std::nullopt;
  int seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    seconds = seconds * 10 + (c - '0');
  }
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
  const char* short_name;  // null when there is none
  const char* name;
  const char* value;  // the value's name in --help; null for a switch
  const char* description;
  const char* other_name = nullptr;  // a second long name, or null
  const char* needs = nullptr;       // what a missing value is, for its message
};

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

std::string OptionLines() {
  const std::string indent(2 + kNamesWidth + 2, ' ');
  std::string lines;
  for (const Option& option : kOptions) {
    std::string names = option.short_name ? "-" + std::string(option.short_name) + ", " : "";
    names += "--" + std::string(option.name);
    if (option.value) names += " " + std::string(option.value);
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

}  // namespace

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

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  for (const Option& option : kOptions) {
    QStringList names;
    if (option.short_name) names.append(QString::fromLatin1(option.short_name));
    names.append(QString::fromLatin1(option.name));
    if (option.other_name) names.append(QString::fromLatin1(option.other_name));
    parser.addOption(QCommandLineOption(names, {}, QString::fromLatin1(option.value)));
  }
  const auto set = [&parser](const char* name) { return parser.isSet(QString::fromLatin1(name)); };

  // An option that needs a value and ends the line has none; the parser's
  // own words would not say what it needs.
  if (arguments.size() > 1) {
    for (const Option& option : kOptions) {
      if (option.needs && arguments.back() == "--" + std::string(option.name)) {
        return Usage(arguments.back() + " needs " + option.needs);
      }
    }
  }
  QStringList carried;
  for (const std::string& argument : arguments) carried.append(Carried(argument));
  if (!parser.parse(carried)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return Usage(Clause(parser.errorText()));
    const std::string name = Bytes(unknown.first());
    return Usage("unknown option '" + std::string(name.size() == 1 ? "-" : "--") + name + "'");
  }

  if (set("help")) return InformationText{HelpText()};
  if (set("version")) {
    return InformationText{"quillmoor " QUILLMOOR_VERSION
                           "\n"
                           "Copyright (c) 2026 The Quillmoor developers\n"
                           "MIT License: free to use, copy, change and share, with no warranty.\n"};
  }

  const QStringList folders = parser.positionalArguments();
  const int commands =
      int{set("organize")} + int{set("watch")} + int{set("undo")} + int{set("history")};
  if (commands > 1) return Usage("--organize, --watch, --undo and --history go one at a time");
  for (const char* once : {"organize", "watch", "min", "settle", "wait"}) {
    if (parser.values(QString::fromLatin1(once)).size() > 1) {
      return Usage("--" + std::string(once) + " is given more than once");
    }
  }
  std::optional<int> wait_seconds = 0;
  if (set("wait")) wait_seconds = Seconds(Bytes(parser.value(QStringLiteral("wait"))));
  if (!wait_seconds) return Usage("--wait needs a whole number of seconds");
  if (set("wait") && !set("organize") && !set("undo")) {
    return Usage("--wait goes with --organize DIR or --undo");
  }
  if (set("settle") && !set("watch")) return Usage("--settle goes with --watch DIR");
  if (set("json") && commands == 0) {
    return Usage("--json goes with --organize DIR, --watch DIR, --undo or --history");
  }
  if (set("watch")) {
    if (!folders.isEmpty()) {
      return Usage("a folder for the window cannot go with --watch: '" + Bytes(folders.first()) +
                   "'");
    }
    if (set("testing")) return Usage("--testing does not go with --watch");
    if (!set("min")) return Usage("--watch needs --min N");
    const std::string directory = Bytes(parser.value(QStringLiteral("watch")));
    if (directory.empty()) return Usage("--watch needs a directory, not an empty text");
    std::optional<int> settle = 5;
    if (set("settle")) settle = Seconds(Bytes(parser.value(QStringLiteral("settle"))));
    if (!settle) return Usage("--settle needs a whole number of seconds");
    return WatchCommand{directory, Bytes(parser.value(QStringLiteral("min"))), !set("keep-case"),
                        *settle, set("json")};
  }
  const bool organize_choice = set("min") || set("keep-case") || set("testing");
  for (const char* alone : {"undo", "history"}) {
    if (!set(alone)) continue;
    const std::string name = "--" + std::string(alone);
    if (!folders.isEmpty()) {
      return Usage("a folder for the window cannot go with " + name + ": '" +
                   Bytes(folders.first()) + "'");
    }
    if (organize_choice) {
      return Usage("--min, --keep-case and --testing go with --organize DIR, not with " + name);
    }
    if (name == "--undo") return UndoCommand{*wait_seconds, set("json")};
    return HistoryCommand{set("json")};
  }
  if (set("organize")) {
    if (!folders.isEmpty()) {
      return Usage("a folder for the window cannot go with --organize: '" + Bytes(folders.first()) +
                   "'");
    }
    if (!set("min")) return Usage("--organize needs --min N");
    const std::string directory = Bytes(parser.value(QStringLiteral("organize")));
    if (directory.empty()) return Usage("--organize needs a directory, not an empty text");
    return OrganizeCommand{directory,         Bytes(parser.value(QStringLiteral("min"))),
                           !set("keep-case"), set("testing"),
                           *wait_seconds,     set("json")};
  }
  if (organize_choice) {
    return Usage("--min, --keep-case and --testing go with --organize DIR");
  }
  if (folders.size() > 1)
    return Usage("the window opens one folder, not " + std::to_string(folders.size()));
  if (folders.isEmpty()) return WindowMode{};
  return WindowMode{Bytes(folders.first())};
}

}  // namespace quillmoor
