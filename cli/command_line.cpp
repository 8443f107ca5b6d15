#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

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

UsageError Usage(const std::string& why) {
  return UsageError{"quillmoor: " + why + " (see quillmoor --help)"};
}

}  // namespace

std::string HelpText() {
  return "Usage: quillmoor [FOLDER]\n"
         "       quillmoor --organize DIR --min N [--keep-case] [--testing]\n"
         "       quillmoor --undo | --history\n"
         "\n"
         "Gives every root that at least N numbered file names of a directory share\n"
         "(beach01.jpg, beach02.jpg: the root beach) a sub-directory of its own, and\n"
         "moves the files into it.\n"
         "\n"
         "Without options the window opens: at FOLDER when one is given and it can be\n"
         "opened, else where it was last used.\n"
         "\n"
         "Options:\n"
         "  --organize DIR  organize DIR without a window: a host path\n"
         "                  (/srv/photos/inbox, photos/inbox) or a drive path\n"
         "                  (C:\\srv\\photos\\inbox). The move list goes to standard\n"
         "                  output, one line per file; a summary to standard error.\n"
         "  --min N         the number of files a root needs, read as the window reads\n"
         "                  its minimum box (a text that is no number reads as 0)\n"
         "  --keep-case     keep the letter case of names; by default directory and\n"
         "                  file names get an upper-case first letter and the rest in\n"
         "                  lower case\n"
         "  --testing       list what would move, and move nothing\n"
         "  --undo          put back the files of the newest run not yet undone, from\n"
         "                  the window or the command line\n"
         "  --history       list the kept records of runs, newest first\n"
         "  -h, --help      show this text\n"
         "  -v, --version   show the version\n"
         "\n"
         "Exit status:\n"
         "  0    every file moved, a testing run, or nothing to do\n"
         "  1    some file was not moved, or not put back\n"
         "  2    a usage error, DIR missing, not a directory or unreadable, nothing\n"
         "       to undo; for the window, no display\n"
         "  130  interrupted (SIGINT or SIGTERM) between two moves\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  const QCommandLineOption organize(QStringLiteral("organize"), {}, QStringLiteral("DIR"));
  const QCommandLineOption minimum(QStringLiteral("min"), {}, QStringLiteral("N"));
  const QCommandLineOption keep_case(QStringLiteral("keep-case"), {});
  const QCommandLineOption testing(QStringLiteral("testing"), {});
  const QCommandLineOption undo(QStringLiteral("undo"), {});
  const QCommandLineOption history(QStringLiteral("history"), {});
  QCommandLineParser parser;
  parser.addOptions({help, version, organize, minimum, keep_case, testing, undo, history});

  QStringList carried;
  for (const std::string& argument : arguments) carried.append(Carried(argument));
  if (!parser.parse(carried)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return Usage(Clause(parser.errorText()));
    const std::string name = Bytes(unknown.first());
    return Usage("unknown option '" + std::string(name.size() == 1 ? "-" : "--") + name + "'");
  }

  if (parser.isSet(help)) return InformationText{HelpText()};
  if (parser.isSet(version)) return InformationText{"quillmoor " QUILLMOOR_VERSION "\n"};

  const QStringList folders = parser.positionalArguments();
  const int commands =
      int{parser.isSet(organize)} + int{parser.isSet(undo)} + int{parser.isSet(history)};
  if (commands > 1) return Usage("--organize, --undo and --history go one at a time");
  for (const QCommandLineOption* alone : {&undo, &history}) {
    if (!parser.isSet(*alone)) continue;
    const std::string name = "--" + Bytes(alone->names().first());
    if (!folders.isEmpty()) {
      return Usage("a folder for the window cannot go with " + name + ": '" +
                   Bytes(folders.first()) + "'");
    }
    if (parser.isSet(minimum) || parser.isSet(keep_case) || parser.isSet(testing)) {
      return Usage("--min, --keep-case and --testing go with --organize DIR, not with " + name);
    }
    if (alone == &undo) return UndoCommand{};
    return HistoryCommand{};
  }
  if (parser.isSet(organize)) {
    if (!folders.isEmpty()) {
      return Usage("a folder for the window cannot go with --organize: '" + Bytes(folders.first()) +
                   "'");
    }
    for (const QCommandLineOption* once : {&organize, &minimum}) {
      if (parser.values(*once).size() > 1) {
        return Usage("--" + Bytes(once->names().first()) + " is given more than once");
      }
    }
    if (!parser.isSet(minimum)) return Usage("--organize needs --min N");
    const std::string directory = Bytes(parser.value(organize));
    if (directory.empty()) return Usage("--organize needs a directory, not an empty text");
    return OrganizeCommand{directory, Bytes(parser.value(minimum)), !parser.isSet(keep_case),
                           parser.isSet(testing)};
  }
  if (parser.isSet(minimum) || parser.isSet(keep_case) || parser.isSet(testing)) {
    return Usage("--min, --keep-case and --testing go with --organize DIR");
  }
  if (folders.size() > 1)
    return Usage("the window opens one folder, not " + std::to_string(folders.size()));
  if (folders.isEmpty()) return WindowMode{};
  return WindowMode{Bytes(folders.first())};
}

}  // namespace quillmoor
