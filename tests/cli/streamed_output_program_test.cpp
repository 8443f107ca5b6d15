// The move list of the built program as it comes: each line on standard
// output as soon as its step has ended, and with --json every line an object
// that a JSON parser reads, the summary last.
#include <signal.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_fixture.h"

namespace quillmoor {

namespace {

class StreamedOutputProgramTest : public ProgramTest {
 protected:
  [[nodiscard]] bool AnyFileAtTheTop() const {
    for (const auto& entry : std::filesystem::directory_iterator(Inbox())) {
      if (entry.is_regular_file()) return true;
    }
    return false;
  }

  static std::vector<QJsonObject> Objects(const std::string& out) {
    std::vector<QJsonObject> objects;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      QJsonParseError error{};
      const QJsonDocument document =
          QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
      EXPECT_EQ(QJsonParseError::NoError, error.error) << line;
      EXPECT_TRUE(document.isObject()) << line;
      objects.push_back(document.object());
    }
    return objects;
  }
};

// Held still at the moment its first line shows, the run has files left to
// move: the line came as its step ended, not with the rest at the end.
TEST_F(StreamedOutputProgramTest, TheFirstLineIsOutWhileFilesAreStillToMove) {
  std::vector<std::string> names;
  for (int n = 0; n < 5000; ++n) {
    names.push_back("pic" + std::string(1, static_cast<char>('a' + n % 26)) + "x" +
                    std::to_string(n / 26) + ".jpg");
  }
  AddFiles(names);
  RunningProgram run({"--organize", Inbox(), "--min", "2"}, Isolated(), folder_.Path());
  ASSERT_TRUE(run.Started());
  bool seen = false;
  for (int waited = 0; waited < 60'000 && !seen; ++waited) {
    seen = run.OutSoFar().find('\n') != std::string::npos;
    if (!seen) ::usleep(1000);
  }
  run.Signal(SIGSTOP);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(AnyFileAtTheTop());
  run.Signal(SIGCONT);
  const ProgramResult result = run.Finish();
  EXPECT_EQ(0, result.status) << result.err;
  EXPECT_FALSE(AnyFileAtTheTop());
}

TEST_F(StreamedOutputProgramTest, JsonLinesCarryEveryMoveThenTheSummary) {
  // A byte that is no UTF-8, then the digit.
  const std::string odd = std::string("odd\xFF");
  AddFiles({"beach01.jpg", "beach02.jpg", odd + "1.jpg", odd + "2.jpg", "cat1.jpg"});
  const ProgramResult go = Run({"--organize", Inbox(), "--min", "2", "--json"});
  ASSERT_EQ(0, go.status) << go.err;
  const std::vector<QJsonObject> moved = Objects(go.out);
  ASSERT_EQ(5U, moved.size()) << go.out;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ("line", moved[i]["type"].toString());
    EXPECT_EQ("moved", moved[i]["status"].toString());
    EXPECT_TRUE(std::filesystem::exists(moved[i]["to"].toString().toStdString()) ||
                moved[i].contains("to_hex"));
  }
  EXPECT_EQ(Inbox() + "/beach01.jpg", moved[0]["from"].toString().toStdString());
  EXPECT_EQ(Inbox() + "/Beach/Beach01.jpg", moved[0]["to"].toString().toStdString());
  EXPECT_EQ(QByteArray::fromStdString(odd + "1.jpg").toHex(),
            moved[2]["before_hex"].toString().toLatin1());
  const QJsonObject& summary = moved[4];
  EXPECT_EQ("summary", summary["type"].toString());
  EXPECT_EQ(4, summary["moved"].toInt());
  EXPECT_EQ(2, summary["folders"].toInt());
  EXPECT_EQ(Inbox(), summary["host_directory"].toString().toStdString());

  const ProgramResult undo = Run({"--undo", "--json"});
  ASSERT_EQ(0, undo.status) << undo.err;
  const std::vector<QJsonObject> put_back = Objects(undo.out);
  ASSERT_EQ(5U, put_back.size()) << undo.out;
  EXPECT_EQ("put_back", put_back[0]["status"].toString());
  EXPECT_EQ(Inbox() + "/beach01.jpg", put_back[0]["to"].toString().toStdString());
  EXPECT_EQ(4, put_back[4]["put_back"].toInt());

  const ProgramResult history = Run({"--history", "--json"});
  const std::vector<QJsonObject> records = Objects(history.out);
  ASSERT_EQ(2U, records.size()) << history.out;
  EXPECT_EQ("record", records[0]["type"].toString());
  EXPECT_EQ(4, records[0]["files_moved"].toInt());
  EXPECT_TRUE(records[0]["undone"].toBool());
  EXPECT_EQ(1, records[1]["records"].toInt());
}

}  // namespace

}  // namespace quillmoor
