#include "core/go_record.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmoor {

namespace {

// A host byte that is not UTF-8, as a name holds it.
const Text kEscapedByte(1, char32_t{0xDCFF});

const RunPlan kPlan{U"C:\\PICS",
                    {U"Beach", U"X y"},
                    {{0, U"beach01.jpg", U"Beach01.jpg"},
                     {1, U"x y" + kEscapedByte + U"1.jpg", U"X y" + kEscapedByte + U"1.jpg"},
                     {0, U"beach 2.jpg", U"Beach 2.jpg"}}};

std::string PlanText() {
  return GoRecordPlanText("2026-12-22T07:58:31Z", "/home/ann/My\\PICS\tand more", kPlan);
}

// The record is a stored file: its plan's bytes are pinned, a name's odd
// host byte and the directory's separators escaped, and a name holding a
// separator (which no listing gives, but a plan may hold) written so that
// its line still splits into its fields.
TEST(GoRecord, WritesItsPlanInTheStoredForm) {
  EXPECT_EQ(
      "quillmoor-go-record\t1\n"
      "time\t2026-12-22T07:58:31Z\n"
      "directory\t/home/ann/My\\x5CPICS\\x09and more\n"
      "folder\tBeach\n"
      "folder\tX y\n"
      "move\t0\tbeach01.jpg\tBeach01.jpg\n"
      "move\t1\tx y\xFF"
      "1.jpg\tX y\xFF"
      "1.jpg\n"
      "move\t0\tbeach 2.jpg\tBeach 2.jpg\n"
      "plan\t2\t3\n",
      PlanText());
  const RunPlan separators{U"C:\\PICS", {U"A"}, {{0, U"a\t1\\.jpg", U"A\n1.jpg"}}};
  EXPECT_EQ(
      "quillmoor-go-record\t1\ntime\tT\ndirectory\t/P\nfolder\tA\n"
      "move\t0\ta\\x091\\x5C.jpg\tA\\x0A1.jpg\nplan\t1\t1\n",
      GoRecordPlanText("T", "/P", separators));
  EXPECT_EQ("extra\t0\tbeach03.jpg\tBeach03.jpg\n", ExtraLine({0, U"beach03.jpg", U"Beach03.jpg"}));
}

TEST(GoRecord, ReadsBackItsPlanAndWhatTheGoAddedToIt) {
  const std::string text = PlanText() + MadeLine(1) +
                           ExtraLine({0, U"beach03.jpg", U"Beach03.jpg"}) + FailedLine(3) +
                           FailedLine(1) + std::string(kDoneLine) + std::string(kUndoneLine);
  Text why;
  const std::optional<GoRecord> record = ParseGoRecord(text, why);

  ASSERT_TRUE(record) << std::string(why.begin(), why.end());
  EXPECT_EQ("2026-12-22T07:58:31Z", record->time);
  EXPECT_EQ("/home/ann/My\\PICS\tand more", record->directory);
  EXPECT_EQ(kPlan.sub_directories, record->sub_directories);
  EXPECT_EQ(3u, record->planned);
  ASSERT_EQ(4u, record->moves.size());
  EXPECT_EQ(kPlan.moves[1], record->moves[1]);
  EXPECT_EQ(kPlan.moves[2], record->moves[2]);
  EXPECT_EQ((PlannedMove{0, U"beach03.jpg", U"Beach03.jpg"}), record->moves[3]);
  EXPECT_EQ((std::vector<bool>{false, true}), record->made);
  EXPECT_EQ((std::vector<bool>{false, true, false, true}), record->failed);
  EXPECT_EQ(2, record->FilesMoved());
  EXPECT_TRUE(record->done);
  EXPECT_TRUE(record->undone);
}

// Each Undo that left files behind ends with a block of them; the last
// whole block tells which the next Undo tries, and one cut short tells
// nothing.
TEST(GoRecord, TheLastWholeBlockOfStayedFilesIsWhatTheNextUndoTries) {
  const std::string done = PlanText() + FailedLine(1) + std::string(kDoneLine);
  const struct {
    std::string tail;
    std::optional<std::vector<std::size_t>> stayed;
    std::vector<std::size_t> to_put_back;
  } kCases[] = {
      {"", std::nullopt, {0, 2}},
      {StayedLines({0, 2}), std::vector<std::size_t>{0, 2}, {0, 2}},
      {StayedLines({0, 2}) + StayedLines({2}), std::vector<std::size_t>{2}, {2}},
      {StayedLines({0, 2}) + "stayed\t2\n", std::vector<std::size_t>{0, 2}, {0, 2}},
      {StayedLines({0, 2}) + "stayed\t2\npart", std::vector<std::size_t>{0, 2}, {0, 2}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tail);
    Text why;
    const std::optional<GoRecord> record = ParseGoRecord(done + c.tail, why);
    ASSERT_TRUE(record) << std::string(why.begin(), why.end());
    EXPECT_EQ(c.stayed, record->stayed);
    EXPECT_EQ(c.to_put_back, record->MovesToPutBack());
    EXPECT_FALSE(record->undone);
  }
  Text why;
  EXPECT_FALSE(ParseGoRecord(done + "stayed\t0\npartly\t2\n", why)) << "a count that is off";
  EXPECT_FALSE(ParseGoRecord(done + "stayed\t9\npartly\t1\n", why)) << "no such move";
}

// A kill can stop the writing anywhere after the plan, which was whole and
// on disk before the first move: the record reads, and a line cut short is
// left out. Within the plan nothing reads.
TEST(GoRecord, ACutAfterThePlanReadsAndACutWithinItDoesNot) {
  const std::string plan = PlanText();
  const std::string text = plan + MadeLine(0) + FailedLine(2) + std::string(kDoneLine);
  for (std::size_t length = 0; length <= text.size(); ++length) {
    SCOPED_TRACE(length);
    Text why;
    const std::optional<GoRecord> record = ParseGoRecord(text.substr(0, length), why);
    if (length < plan.size()) {
      EXPECT_FALSE(record);
      continue;
    }
    ASSERT_TRUE(record);
    EXPECT_EQ(length >= plan.size() + MadeLine(0).size(), record->made[0]);
    EXPECT_EQ(length == text.size(), record->done);
  }
}

// A folder is announced before it is made and told as made after. Cut
// between the two, the folder may be the GO's; told of anything later, the
// GO had failed to make it.
TEST(GoRecord, AFolderBeingMadeWhenTheGoWasKilledCountsAsMade) {
  const struct {
    std::string tail;
    bool made;
  } kCases[] = {
      {MakingLine(1), true},
      {MakingLine(1) + MadeLine(1), true},
      {MakingLine(1) + FailedLine(0), false},
      {MakingLine(1) + "fai", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tail);
    Text why;
    const std::optional<GoRecord> record = ParseGoRecord(PlanText() + c.tail, why);
    ASSERT_TRUE(record);
    EXPECT_EQ((std::vector<bool>{false, c.made}), record->made);
  }
}

TEST(GoRecord, ABadRecordIsRefusedWithItsReason) {
  const std::string plan = PlanText();
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = plan;
    const std::size_t at = text.find(from);
    EXPECT_NE(std::string::npos, at) << from;
    return text.replace(at, from.size(), to);
  };
  const struct {
    const char* what;
    std::string text;
    Text why;
  } kCases[] = {
      {"empty", "", U"not a record"},
      {"another file", "[DefaultLocation]\nDrive=c:\n", U"not a record"},
      {"unknown version", replaced("record\t1", "record\t2"), U"a record of an unknown version"},
      {"cut off", plan.substr(0, plan.size() - 1), U"cut off within its plan"},
      {"name with a backslash", replaced("beach01.jpg\t", "be\\x5Cach01.jpg\t"),
       U"a corrupt line in its plan"},
      {"name with a slash", replaced("Beach01.jpg\n", "../Beach01.jpg\n"),
       U"a corrupt line in its plan"},
      {"folder ..", replaced("folder\tBeach", "folder\t.."), U"a corrupt line in its plan"},
      {"hidden name", replaced("beach01.jpg\t", ".beach01.jpg\t"), U"a corrupt line in its plan"},
      {"bad escape", replaced("beach01.jpg\t", "beach\\xZZ.jpg\t"), U"a corrupt line in its plan"},
      {"relative directory", replaced("directory\t/home", "directory\thome"), U"a corrupt head"},
      {"directory with ..", replaced("/home/ann", "/home/../ann"), U"a corrupt head"},
      {"folder out of range", replaced("move\t1\t", "move\t2\t"), U"a corrupt line in its plan"},
      {"plan that does not add up", replaced("plan\t2\t3", "plan\t2\t2"),
       U"a plan that does not add up"},
      {"corrupt line after the plan", plan + "made\t7\n", U"a corrupt line after the plan"},
      {"failed move out of range", plan + "failed\t3\n", U"a corrupt line after the plan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Text why;
    EXPECT_FALSE(ParseGoRecord(c.text, why));
    EXPECT_EQ(c.why, why);
  }
}

}  // namespace

}  // namespace quillmoor
