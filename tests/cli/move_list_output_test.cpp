/*
 * Pins down, byte for byte, how one step of a run is written out as a plain text line and as a
 * JSON object. The cases fill each MoveLine by hand, so no run is needed and a failure such as a
 * full disk is simply stated. The plain form is compared with literals first; the writer for many
 * lines is then held to HostLine's own result, so its test leans on those literals too. The JSON
 * form goes through Parsed, which checks the framing and hands back the object whose fields the
 * last test reads.
 */
#include "cli/move_list_output.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/memory_file_services.h"

namespace quillmoor {

namespace {

// A plain name, a plain one into a folder that is not, a put back, a name
// beyond ASCII and one with a byte that is no UTF-8 whose move failed.
TEST(HostLine, EndsEachLineWithALineFeedAndKeepsTheNamesBytes) {
  const struct {
    MoveLine line;
    const char* expected;
  } kCases[] = {
      {{U"beach01.jpg", U"Beach01.jpg", U"C:\\PICS\\Beach", StepEnd::WouldMove},
       "Beach01.jpg--> C:\\PICS\\Beach\n"},
      {{U"a1.jpg", U"A1.jpg", U"C:\\P\\Café", StepEnd::Moved}, "A1.jpg--> C:\\P\\Caf\xC3\xA9\n"},
      {{U"a1.jpg", U"A1.jpg", U"C:\\P\\A", StepEnd::PutBack}, "a1.jpg<-- C:\\P\\A\\A1.jpg\n"},
      {{U"café1.jpg", U"Café1.jpg", U"C:\\P\\Café", StepEnd::Moved},
       "Caf\xC3\xA9"
       "1.jpg--> C:\\P\\Caf\xC3\xA9\n"},
      {{U"a\xDCFF"
        U"1.jpg",
        U"A\xDCFF"
        U"1.jpg",
        U"C:\\P\\A", StepEnd::NotMoved, FsStatus::DiskFull},
       "A\xFF"
       "1.jpg--> C:\\P\\A (not moved: the disk is full)\n"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.expected, HostLine(c.line)) << c.expected;
}

// One writer for many lines writes each as HostLine does, its kept path
// made anew whenever the sub-directory changes, back to an earlier one too.
TEST(HostLineWriter, WritesEveryLineAsHostLineDoesWhereverItsSubDirectoryChanges) {
  // `C:\P\Ab` begins with `C:\P\A`, so a writer that compared only the start of the path could
  // print the wrong folder in the third line. The fourth and fifth share a folder but turn from
  // Moved to PutBack, where a name follows the path.
  const MoveLine kLines[] = {
      {U"a1.jpg", U"A1.jpg", U"C:\\P\\A", StepEnd::WouldMove},
      {U"a2.jpg", U"A2.jpg", U"C:\\P\\A", StepEnd::Moved},
      {U"ab1.jpg", U"Ab1.jpg", U"C:\\P\\Ab", StepEnd::NotMoved, FsStatus::DiskFull},
      {U"a3.jpg", U"A3.jpg", U"C:\\P\\A", StepEnd::Moved},
      {U"a3.jpg", U"A3.jpg", U"C:\\P\\A", StepEnd::PutBack},
      {U"caf\u00e91.jpg", U"Caf\u00e91.jpg", U"C:\\P\\Caf\u00e9", StepEnd::Moved},
      {U"b1.jpg", U"B1.jpg", U"C:\\P\\A", StepEnd::Moved},
  };
  HostLineWriter writer;
  std::string written;
  std::string expected;
  for (const MoveLine& line : kLines) {
    // Append adds to the end of `written`, which is not emptied between lines.
    writer.Append(line, written);
    expected += HostLine(line);
  }
  EXPECT_EQ(expected, written);
}

QJsonObject Parsed(const std::string& line) {
  // These are EXPECTs because an ASSERT cannot stand in a function that returns a value. Text that
  // does not parse yields an empty object, whose fields then read as "" in the caller's checks.
  EXPECT_EQ('\n', line.back());
  EXPECT_EQ(line.size() - 1, line.find('\n')) << "one line: " << line;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(QJsonParseError::NoError, error.error) << line;
  return document.object();
}

struct JsonCase {
  MoveLine line;
  const char* status;
  // `before` and `after` follow the direction of the step: putting sea1.jpg back goes from
  // "Sea1.jpg" to "sea1.jpg", and `from` and `to` swap with them.
  const char* before;
  const char* after;
  const char* from;
  const char* to;
  const char* reason;
};

// A name that is not valid UTF-8 reads with U+FFFD in the text and comes
// back byte for byte from its "_hex" field; quotes, backslashes and control
// characters are escaped.
TEST(JsonLine, EachLineIsOneObjectWithItsNamesPathsAndStatus) {
  MemoryFileServices files;
  files.AddDrive(U'C', U"SYSTEM");
  const JsonCase cases[] = {
      {{U"beach01.jpg", U"Beach01.jpg", U"C:\\PICS\\Beach", StepEnd::Moved},
       "moved",
       "beach01.jpg",
       "Beach01.jpg",
       "/C/PICS/beach01.jpg",
       "/C/PICS/Beach/Beach01.jpg",
       ""},
      {{U"a\"b\\\x01"
        U"1.jpg",
        U"A\"b\\\x01"
        U"1.jpg",
        U"C:\\PICS\\A", StepEnd::WouldMove},
       "would_move",
       "a\"b\\\x01"
       "1.jpg",
       "A\"b\\\x01"
       "1.jpg",
       "/C/PICS/a\"b\\\x01"
       "1.jpg",
       "/C/PICS/A/A\"b\\\x01"
       "1.jpg",
       ""},
      {{U"sea1.jpg", U"Sea1.jpg", U"C:\\PICS\\Sea", StepEnd::NotMoved, FsStatus::DiskFull},
       "not_moved",
       "sea1.jpg",
       "Sea1.jpg",
       "/C/PICS/sea1.jpg",
       "/C/PICS/Sea/Sea1.jpg",
       "the disk is full"},
      {{U"sea1.jpg", U"Sea1.jpg", U"C:\\PICS\\Sea", StepEnd::PutBack},
       "put_back",
       "Sea1.jpg",
       "sea1.jpg",
       "/C/PICS/Sea/Sea1.jpg",
       "/C/PICS/sea1.jpg",
       ""},
      {{U"sea1.jpg", U"Sea1.jpg", U"C:\\PICS\\Sea", StepEnd::NotPutBack, FsStatus::AlreadyExists},
       "not_put_back",
       "Sea1.jpg",
       "sea1.jpg",
       "/C/PICS/Sea/Sea1.jpg",
       "/C/PICS/sea1.jpg",
       "its old name is taken"},
  };
  for (const JsonCase& c : cases) {
    const QJsonObject object = Parsed(JsonLine(c.line, files));
    EXPECT_EQ("line", object["type"].toString().toStdString());
    EXPECT_EQ(c.status, object["status"].toString().toStdString());
    EXPECT_EQ(c.before, object["before"].toString().toStdString());
    EXPECT_EQ(c.after, object["after"].toString().toStdString());
    EXPECT_EQ(ToHostBytes(c.line.sub_directory), object["sub_directory"].toString().toStdString());
    // The line holds no source path; it follows from the sub-directory's parent: `C:\PICS\Beach`
    // with beach01.jpg gives /C/PICS/beach01.jpg.
    EXPECT_EQ(c.from, object["from"].toString().toStdString());
    EXPECT_EQ(c.to, object["to"].toString().toStdString());
    // A missing key also reads as "", so the cases without a reason pass whether the field is
    // empty or left out.
    EXPECT_EQ(c.reason, object["reason"].toString().toStdString());
    EXPECT_FALSE(object.contains("before_hex"));
  }

  const QJsonObject odd = Parsed(JsonLine({U"a\xDCFF"
                                           U"1.jpg",
                                           U"A\xDCFF"
                                           U"1.jpg",
                                           U"C:\\PICS\\A", StepEnd::Moved},
                                          files));
  EXPECT_EQ(QStringLiteral(u"a\uFFFD1.jpg"), odd["before"].toString());
  // 61 is "a", ff the odd byte, 31 "1" and 2e6a7067 ".jpg".
  EXPECT_EQ("61ff312e6a7067", odd["before_hex"].toString().toStdString());
  EXPECT_EQ("41ff312e6a7067", odd["after_hex"].toString().toStdString());
  EXPECT_EQ(QByteArray("/C/PICS/A/A\xFF"
                       "1.jpg")
                .toHex()
                .toStdString(),
            odd["to_hex"].toString().toStdString());
}

}  // namespace

}  // namespace quillmoor
