// A file moved across file systems keeps its owner, group, mode, times to
// the nanosecond, extended attributes and access control list; what cannot
// be kept is told, and the move still completes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/layer_warnings.h"
#include "platform/posix_file_services.h"
#include "tests/platform/failing_system_calls.h"
#include "tests/platform/temporary_drives.h"

namespace quillmoor {

namespace {

constexpr uid_t kNobody = 65534;
constexpr char kTags[] = "user.xdg.tags";
constexpr char kAcl[] = "system.posix_acl_access";

// An access control list in the kernel's form: the owner may read and write,
// user 65534 and the group may read, others nothing.
std::string ReadableByNobody() {
  // The fields fill 8 bytes without padding, so the five entries can be appended as they lie in
  // memory: 4 bytes of version and 40 of entries.
  struct Entry {
    std::uint16_t tag, permissions;
    std::uint32_t id;
  };
  const std::uint32_t version = 2;
  // Only the entry tagged 0x02 names a user; the others carry ~0 for no id. The entry tagged 0x10
  // is the mask, which a list with a named user must have.
  const Entry entries[] = {
      {0x01, 6, ~0u}, {0x02, 4, kNobody}, {0x04, 4, ~0u}, {0x10, 4, ~0u}, {0x20, 0, ~0u}};
  std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
  bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return bytes;
}

std::optional<std::string> Attribute(const std::string& path, const char* name) {
  // A value longer than this buffer makes the call fail, and so reads as nullopt just like a
  // missing attribute.
  std::string value(4096, '\0');
  const ssize_t got = ::lgetxattr(path.c_str(), name, value.data(), value.size());
  if (got < 0) return std::nullopt;
  value.resize(static_cast<size_t>(got));
  return value;
}

// Whether files in `folder` take the attribute.
bool Takes(const std::string& folder, const char* name, const std::string& value) {
  // The real value is tried on a file of its own, since a file system may know the name and still
  // refuse the value. The probe is removed again, so the folder is left as it was.
  const std::string probe = folder + "/probe";
  if (!WriteHostFile(probe, "")) return false;
  const bool took = ::setxattr(probe.c_str(), name, value.data(), value.size(), 0) == 0;
  ::unlink(probe.c_str());
  return took;
}

class MetadataAcross : public testing::Test {
 protected:
  void SetUp() override {
    if (!SecondFileSystem()) GTEST_SKIP() << "no second file system on this machine";
    std::filesystem::create_directories(drives_.HostPath(U"C:\\pics"));
    std::filesystem::create_directories(drives_.HostPath(U"D:\\Beach"));
    ASSERT_TRUE(WriteHostFile(Source(), "picture"));
    // The sink keeps a pointer to this fixture, so TearDown has to take it out before the fixture
    // is destroyed.
    SetWarningSink([this](const std::string& message) { warnings_.push_back(message); });
  }
  void TearDown() override { SetWarningSink(nullptr); }

  std::string Source() const { return drives_.HostPath(U"C:\\pics\\beach01.jpg"); }
  std::string Target() const { return drives_.HostPath(U"D:\\Beach\\Beach01.jpg"); }

  TemporaryDrives drives_;
  std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(MetadataAcross, OwnerModeTimesAttributesAndAccessListAreKept) {
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(0, ::chown(Source().c_str(), kNobody, kNobody));
  }
  const std::string tags = "beach,holiday";
  const std::string acl = ReadableByNobody();
  // Whether the source took the attribute is remembered, not asserted. Attributes are compared
  // later only where both file systems support them.
  const bool tagged = ::setxattr(Source().c_str(), kTags, tags.data(), tags.size(), 0) == 0;
  const bool listed = ::setxattr(Source().c_str(), kAcl, acl.data(), acl.size(), 0) == 0;
  // On a file with an access control list, chmod sets the owner, mask and other entries. 0640
  // gives them 6, 4 and 0, the values they already have, so the list can still be compared byte
  // for byte afterwards.
  ASSERT_EQ(0, ::chmod(Source().c_str(), 0640));
  // The two times differ in seconds and in nanoseconds, so swapped times are noticed. So is
  // rounding to microseconds, which would turn 123456789 into 123456000.
  const struct timespec times[2] = {{1234567890, 123456789}, {1300000000, 987654321}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, Source().c_str(), times, AT_SYMLINK_NOFOLLOW));
  PosixFileServices fs(drives_.Table());

  ASSERT_EQ(FsStatus::Ok, fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));

  struct stat moved {};
  ASSERT_EQ(0, ::lstat(Target().c_str(), &moved));
  EXPECT_EQ(0640u, moved.st_mode & 07777);
  EXPECT_EQ(times[0].tv_sec, moved.st_atim.tv_sec);
  EXPECT_EQ(times[0].tv_nsec, moved.st_atim.tv_nsec);
  EXPECT_EQ(times[1].tv_sec, moved.st_mtim.tv_sec);
  EXPECT_EQ(times[1].tv_nsec, moved.st_mtim.tv_nsec);
  if (root) {
    EXPECT_EQ(kNobody, moved.st_uid);
    EXPECT_EQ(kNobody, moved.st_gid);
  } else {
    std::printf("not root: the owner is not given away, so not tested\n");
  }
  const std::string target_folder = drives_.HostPath(U"D:\\Beach");
  if (tagged && Takes(target_folder, kTags, tags)) {
    EXPECT_EQ(std::optional<std::string>(tags), Attribute(Target(), kTags));
  }
  if (listed && Takes(target_folder, kAcl, acl)) {
    EXPECT_EQ(std::optional<std::string>(acl), Attribute(Target(), kAcl));
  }
  EXPECT_EQ(std::vector<std::string>{}, warnings_);
}

TEST_F(MetadataAcross, WhatCannotBeKeptIsToldAndTheMoveCompletes) {
  const std::string tags = "beach";
  if (::setxattr(Source().c_str(), kTags, tags.data(), tags.size(), 0) != 0) {
    GTEST_SKIP() << "this file system takes no user attributes";
  }
  // Only root can make the source belong to someone else. Without that the copy has the right
  // owner from the start, and the refused Fchown loses nothing worth telling.
  if (::geteuid() == 0) {
    ASSERT_EQ(0, ::chown(Source().c_str(), kNobody, kNobody));
  }
  FailingSystemCalls calls;
  calls.Fail(Call::Fchown, EPERM);
  calls.Fail(Call::SetAttribute, ENOTSUP);
  PosixFileServices fs(drives_.Table(), calls);

  ASSERT_EQ(FsStatus::Ok, fs.Move(U"C:\\pics\\beach01.jpg", U"D:\\Beach\\Beach01.jpg"));

  EXPECT_EQ(std::optional<std::string>("picture"), ReadHostFile(Target()));
  EXPECT_EQ(std::vector<std::string>{}, HostEntries(drives_.HostPath(U"C:\\pics")));
  // One message covers the whole file: as root it must name both the lost attribute and the owner.
  ASSERT_EQ(1u, warnings_.size());
  EXPECT_NE(std::string::npos, warnings_[0].find(kTags)) << warnings_[0];
  if (::geteuid() == 0) {
    EXPECT_NE(std::string::npos, warnings_[0].find("owner")) << warnings_[0];
  }
}

}  // namespace quillmoor
