#include "platform/host_paths.h"

#include <gtest/gtest.h>

namespace quillmoor {

namespace {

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
    EXPECT_EQ(std::optional<std::string>(c.host_path), HostPathOfDrivePath(c.drive_path, kDrives));
    EXPECT_EQ(std::optional<Text>(c.drive_path), DrivePathOfHostPath(c.host_path, kDrives));
  }
  // Letter case is kept as written; a lower-case drive letter counts too.
  EXPECT_EQ("/home/ANN", HostPathOfDrivePath(U"c:/home/ANN", kDrives));
}

TEST(HostPaths, PathsThatNameNoPlaceOnADriveFail) {
  for (const Text& drive_path : {Text(U"C:pics"), Text(U"\\pics"), Text(U"pics"), Text(U"Z:\\"),
                                 Text(U"C:\\home\\..\\etc"), Text(U"C:\\.\\home"), Text()}) {
    SCOPED_TRACE(drive_path.size());
    EXPECT_EQ(std::nullopt, HostPathOfDrivePath(drive_path, kDrives));
  }
  for (const char* host_path : {"pics", "", "/home/a*b", "/home/ann/../etc"}) {
    SCOPED_TRACE(host_path);
    EXPECT_EQ(std::nullopt, DrivePathOfHostPath(host_path, kDrives));
  }
  // Without C: a folder outside the stick lies on no drive.
  EXPECT_EQ(std::nullopt, DrivePathOfHostPath("/home/ann", {kDrives[1]}));
}

}  // namespace

}  // namespace quillmoor
