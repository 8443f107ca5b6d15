/*
 * Checks how drive letters are given to host folders and how a host path is turned back into a
 * drive and its components. The first tests build drive lists from mount table text or from
 * explicit letter and folder pairs, with no real mounts needed. The last one writes its drive list
 * by hand, so a fault in building lists cannot upset the mapping cases.
 */
#include "platform/drive_table.h"

#include <gtest/gtest.h>

#include "core/dos_path.h"
#include "core/host_text.h"
#include "platform/host_paths.h"

namespace quillmoor {

namespace {

TEST(DriveTable, MountPointsOfRemovableDrivesGetLettersInPathOrder) {
  // Mounted in an order unlike the letters they get; a blank in a path is
  // written \040.
  const char kMounts[] =
      "/dev/vda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
      "/dev/sdb1 /media/ann/USBSTICK vfat rw 0 0\n"
      "/dev/sdd1 /run/media/ann/CAMERA\\040CARD exfat rw 0 0\n"
      "/dev/sde1 /run/media/bob/HIS vfat rw 0 0\n"
      "tmpfs /mnt tmpfs rw 0 0\n"
      "/dev/sdf1 /media ext4 rw 0 0\n"
      "/dev/sdg1 /home ext4 rw 0 0\n"
      "/dev/sdb1 /media/ann/USBSTICK vfat rw 0 0\n"
      "/dev/sdh1 /mediaplayer ext4 rw 0 0";
  // The other user's stick, the bare /mnt and /media, /home and /mediaplayer get no letter, and
  // the stick mounted twice gets one.
  const std::vector<DriveRoot> expected = {
      {U'C', "/", U"root"},
      {U'D', "/media/ann/USBSTICK", U"USBSTICK"},
      {U'E', "/mnt/backup", U"backup"},
      {U'F', "/run/media/ann/CAMERA CARD", U"CAMERA CARD"},
  };
  EXPECT_EQ(expected, DrivesFromMountTable(kMounts, "ann"));
  EXPECT_EQ((std::vector<Text>{U"c: [root]", U"d: [USBSTICK]"}),
            (std::vector<Text>{FormatDriveText(expected[0].letter, expected[0].volume),
                               FormatDriveText(expected[1].letter, expected[1].volume)}));
}

TEST(DriveTable, LettersEndAtZ) {
  std::string mounts;
  // Counting from 100 keeps three digits in each name, so path order is also number order.
  for (int i = 0; i < 30; ++i) {
    mounts += "/dev/x /mnt/d" + std::to_string(100 + i) + " ext4 rw 0 0\n";
  }
  const std::vector<DriveRoot> drives = DrivesFromMountTable(mounts, "ann");
  // C is the root even with no line for it; d100 to d122 then take the 23 letters D to Z, and the
  // last seven mounts get none.
  ASSERT_EQ(24u, drives.size());
  EXPECT_EQ(U'Z', drives.back().letter);
  EXPECT_EQ("/mnt/d122", drives.back().folder);
}

TEST(DriveTable, ExplicitFoldersAreNamedByTheirLastComponent) {
  const std::vector<DriveRoot> expected = {
      {U'C', "/", U"root"},
      {U'D', "/tmp/q/pics/", U"pics"},
      {U'T', "/tmp/q/t", U"t"},
  };
  // Given out of order and with a small t, yet expected by letter and in capitals; the closing
  // slash stays in the folder but not in the name.
  EXPECT_EQ(expected, DrivesFromFolders({{U't', "/tmp/q/t"}, {U'C', "/"}, {U'D', "/tmp/q/pics/"}}));
}

TEST(HostPlaces, HostFoldersMapToTheDriveThatHoldsThemMostClosely) {
  const std::vector<DriveRoot> drives = {
      {U'C', "/", U"root"},
      {U'D', "/media/ann/STICK", U"STICK"},
  };
  // STICKY shows that a drive's folder must match whole components, not just leading characters.
  // The byte E9, invalid as UTF-8 here, becomes 0xDC00 + 0xE9 = 0xDCE9.
  const struct {
    std::string host;
    std::optional<Text> place;  // as "X:\a\b"
  } kCases[] = {
      {"/home/ann/Pictures", U"C:\\home\\ann\\Pictures"},
      {"/", U"C:\\"},
      {"/media/ann/STICK", U"D:\\"},
      {"/media/ann/STICK/pics//2024/", U"D:\\pics\\2024"},
      {"/media/ann/STICKY/pics", U"C:\\media\\ann\\STICKY\\pics"},
      {"/home/ann/caf\xE9", Text(U"C:\\home\\ann\\caf") + char32_t{0xDCE9}},
      {"/home/ann/what?", std::nullopt},
      {"/home/a:b", std::nullopt},
      {"relative/path", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.host);
    const Result<DrivePlace> place = PlaceOfHostPath(c.host, drives);
    ASSERT_EQ(c.place.has_value(), place.Ok());
    // A case without a place ends here, before either empty value is read.
    if (!place.Ok()) continue;
    Text shown = Text(1, place->drive) + U":\\";
    for (size_t i = 0; i < place->components.size(); ++i) {
      shown += (i ? U"\\" : U"") + place->components[i];
    }
    EXPECT_EQ(*c.place, shown);
  }
}

}  // namespace

}  // namespace quillmoor
