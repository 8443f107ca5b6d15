/*
 * Checks the translation between drive-lettered paths and host paths, in both directions, against
 * a fixed table of two drives. The first test takes pairs that must translate into each other
 * exactly. The second takes inputs that name no place on a drive and tells a malformed name from a
 * well-formed one whose drive is absent.
 */
#include "platform/host_paths.h"
#include "tests/support/result_value.h"

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

// D: lies below the root of C:, so a host path under the stick fits both drives and the deeper
// root must win: /media/ann/STICK/pics/Beach reads as D:\pics\Beach. The STICKY case shows that a
// root matches whole folder names, not just leading letters.
const std::vector<DriveRoot> kDrives = {
    {U'C', "/", U"root"},
    {U'D', "/media/ann/STICK", U"STICK"},
};

TEST(HostPaths, ADrivePathNamesItsHostFolderAndBack) {
  const struct {
    const char32_t* drive_path;
    const char* host_path;
  } kCases[] = {
      {U"C:\\home\\ann\\Pictures", "/home/ann/Pictures"},
      {U"C:\\", "/"},
      {U"D:\\", "/media/ann/STICK"},
      {U"D:\\pics\\Beach", "/media/ann/STICK/pics/Beach"},
      {U"C:\\media\\ann\\STICKY", "/media/ann/STICKY"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.host_path);
    EXPECT_EQ(std::optional<std::string>(c.host_path),
              ValueOf(HostPathOfDrivePath(c.drive_path, kDrives)));
    EXPECT_EQ(std::optional<Text>(c.drive_path),
              ValueOf(DrivePathOfHostPath(c.host_path, kDrives)));
  }
  // Letter case is kept as written; a lower-case drive letter counts too.
  EXPECT_EQ("/home/ANN", ValueOf(HostPathOfDrivePath(U"c:/home/ANN", kDrives)));
}

TEST(HostPaths, PathsThatNameNoPlaceOnADriveFail) {
  const struct {
    Text drive_path;
    FsStatus status;
  } kDrivePaths[] = {
      {U"C:pics", FsStatus::BadName},
      {U"\\pics", FsStatus::BadName},
      {U"pics", FsStatus::BadName},
      {U"Z:\\", FsStatus::NotFound},
      {U"C:\\home\\..\\etc", FsStatus::BadName},
      {U"C:\\.\\home", FsStatus::BadName},
      {U"", FsStatus::BadName},
  };
  for (const auto& c : kDrivePaths) {
    // No two rows have the same length, so the length alone tells which one failed.
    SCOPED_TRACE(c.drive_path.size());
    EXPECT_EQ(c.status, HostPathOfDrivePath(c.drive_path, kDrives).Status());
  }
  for (const char* host_path : {"pics", "", "/home/a*b", "/home/ann/../etc"}) {
    SCOPED_TRACE(host_path);
    EXPECT_EQ(FsStatus::BadName, DrivePathOfHostPath(host_path, kDrives).Status());
  }
  // Without C: a folder outside the stick lies on no drive.
  EXPECT_EQ(FsStatus::NotFound, DrivePathOfHostPath("/home/ann", {kDrives[1]}).Status());
}

}  // namespace

}  // namespace quillmoor
