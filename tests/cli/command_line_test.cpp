/*
 * Checks how argument lists are parsed, with one table of lists that give a command and one of
 * lists that are refused. Parsed puts the program name in front and calls the parser. Described
 * turns the resulting variant into a short text, so the first table can compare plain strings
 * whatever kind of result comes back. The second table takes the UsageError out of the variant and
 * checks its message by parts.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor {

namespace {

// What a parse gave, in a form a case can spell out.
std::string Described(const CommandLine& command) {
  // get_if gives null when the variant holds another alternative, so control falls through to the
  // branch that fits.
  if (const auto* window = std::get_if<WindowMode>(&command)) {
    return window->folder ? "window at " + *window->folder : "window";
  }
  if (const auto* organize = std::get_if<OrganizeCommand>(&command)) {
    // The quotes keep an empty minimum visible, as in min ''. The case setting is spelled out
    // either way, while testing is named only when it is on.
    return "organize " + organize->directory + " min '" + organize->minimum + "'" +
           (organize->upper_case ? " upper" : " keep") + (organize->just_testing ? " testing" : "");
  }
  if (std::holds_alternative<UndoCommand>(command)) return "undo";
  if (std::holds_alternative<HistoryCommand>(command)) return "history";
  if (const auto* information = std::get_if<InformationText>(&command)) {
    // rfind from position 0 matches only at the very start. Help is reduced to one word, so the
    // text after "Usage:" can change without touching the table.
    if (information->text.rfind("Usage:", 0) == 0) return "help";
    // Keeps the first line with its line break. Without a break in the text, npos + 1 wraps to 0
    // and the result is empty, which matches no expected text here.
    return information->text.substr(0, information->text.find('\n') + 1);
  }
  // std::get throws if the variant holds an alternative not handled above, so a new kind of
  // command needs its own branch before this line.
  return "usage error: " + std::get<UsageError>(command).message;
}

CommandLine Parsed(std::vector<std::string> arguments) {
  // The list is this function's own copy, so the case tables stay as written; an empty list is
  // parsed as the program name alone.
  arguments.insert(arguments.begin(), "quillmoor");
  return ParseCommandLine(arguments);
}

TEST(ParseCommandLine, ReadsTheWindowAndTheCommands) {
  const struct {
    std::vector<std::string> arguments;
    std::string expected;
  } kCases[] = {
      {{}, "window"},
      {{"/home/ann/Pictures"}, "window at /home/ann/Pictures"},
      {{"C:\\home\\ann\\Pictures"}, "window at C:\\home\\ann\\Pictures"},
      {{"--", "--odd-folder"}, "window at --odd-folder"},
      {{"--help"}, "help"},
      {{"-h"}, "help"},
      {{"--organize", "/srv/in", "--help"}, "help"},
      {{"--version"}, "quillmoor " QUILLMOOR_VERSION "\n"},
      {{"-v"}, "quillmoor " QUILLMOOR_VERSION "\n"},
      // Short options run together.
      {{"-nv"}, "quillmoor " QUILLMOOR_VERSION "\n"},
      {{"-"}, "window at -"},
      {{"--organize", "/srv/in", "--min", "2"}, "organize /srv/in min '2' upper"},
      {{"--min=3", "--organize=C:\\srv\\in", "--testing"},
       "organize C:\\srv\\in min '3' upper testing"},
      {{"--organize", "in", "--min", "2", "--keep-case"}, "organize in min '2' keep"},
      {{"-n", "--organize", "in", "--min", "2"}, "organize in min '2' upper testing"},
      {{"--organize", "in", "--min", "2", "--dry-run"}, "organize in min '2' upper testing"},
      // The minimum is taken as typed: the run reads it as the window does.
      {{"--organize", "in", "--min", "-1"}, "organize in min '-1' upper"},
      {{"--organize", "in", "--min", ""}, "organize in min '' upper"},
      {{"--organize", "in", "--min", "two"}, "organize in min 'two' upper"},
      // A value is the next argument, whatever it looks like.
      {{"--organize", "in", "--min", "--testing"}, "organize in min '--testing' upper"},
      {{"--undo"}, "undo"},
      {{"--history"}, "history"},
      // Bytes that are not UTF-8 come through unchanged.
      {{"--organize", "/srv/caf\xE9", "--min", "2"}, "organize /srv/caf\xE9 min '2' upper"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(c.expected, Described(Parsed(c.arguments)));
  }
}

TEST(ParseCommandLine, RefusesBadInputWithOneLineSayingWhy) {
  const struct {
    std::vector<std::string> arguments;
    // A fragment to be found anywhere in the message. It tells close causes apart: --organize with
    // nothing after it "needs a folder", with an empty value it "needs a directory".
    std::string why;
  } kCases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--organize"}, "--organize needs a folder"},
      {{"--organize", "in", "--min"}, "--min needs a number"},
      {{"--min", "2", "--organize"}, "--organize needs a folder"},
      {{"--organize", "in"}, "--organize needs --min N"},
      {{"--organize", "", "--min", "2"}, "--organize needs a directory"},
      {{"--organize", "a", "--organize", "b", "--min", "2"}, "--organize is given more than once"},
      {{"--organize", "a", "--min", "2", "--min", "3"}, "--min is given more than once"},
      {{"--testing=yes", "--organize", "a", "--min", "2"}, "unexpected value after '--testing'"},
      {{"-n=yes", "--organize", "a", "--min", "2"}, "unexpected value after '-n'"},
      {{"--organize=", "--min", "2"}, "--organize needs a directory"},
      // An unknown option is told before any other fault.
      {{"--testing=yes", "-nq", "--organize", "a", "--min", "2"}, "unknown option '-q'"},
      // The window's folder and the command line's options do not mix.
      {{"/srv/in", "--organize", "/srv/in", "--min", "2"}, "cannot go with --organize"},
      {{"/srv/in", "--min", "2"}, "go with --organize DIR"},
      {{"--keep-case"}, "go with --organize DIR"},
      {{"--testing"}, "go with --organize DIR"},
      {{"/a", "/b"}, "the window opens one folder, not 2"},
      {{"--undo", "--history"}, "go one at a time"},
      {{"--undo", "--organize", "a", "--min", "2"}, "go one at a time"},
      {{"--undo", "/srv/in"}, "cannot go with --undo"},
      {{"--history", "--testing"}, "not with --history"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const CommandLine command = Parsed(c.arguments);
    // Ends the test at the first list that parses after all, because the std::get below would
    // throw; the failure shows what it parsed as.
    ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << Described(command);
    const std::string& message = std::get<UsageError>(command).message;
    EXPECT_EQ(0u, message.rfind("quillmoor: ", 0)) << message;
    EXPECT_NE(std::string::npos, message.find(c.why)) << message;
    EXPECT_EQ(std::string::npos, message.find('\n')) << message;
  }
}

}  // namespace

}  // namespace quillmoor
