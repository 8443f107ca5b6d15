/*
 * Checks how picture bytes become a thumbnail and how a thumbnail travels inside a tooltip. The
 * fixture's tests write pictures to a temporary folder, read them back as bytes and pass those to
 * pictureThumbnail, then look at the size, the colour or a null result. The tooltip test needs no
 * folder: it builds an image in memory and decodes it again from the rich text.
 */
#include "ui/picture_thumbnail.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/picture_files.h"
#include "tests/ui/qt_printers.h"

namespace quillmoor {

namespace {

// JPEG keeps colours only nearly.
bool NearlyDarkCyan(const QColor& colour) {
  const QColor wanted(Qt::darkCyan);
  return std::abs(colour.red() - wanted.red()) <= 8 &&
         std::abs(colour.green() - wanted.green()) <= 8 &&
         std::abs(colour.blue() - wanted.blue()) <= 8;
}

class PictureThumbnailTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return QDir(folder_.path()).filePath(name); }

  QByteArray Bytes(const char* name) const {
    // A file that cannot be opened gives the same empty array as an empty file, so tests assert
    // that the picture was written first.
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
};

TEST_F(PictureThumbnailTest, TheLongerSideShrinksToTheLimitAndSmallPicturesKeepTheirSize) {
  // The shorter side is rounded down but stays at least 1: 100 * 256 / 257 is 99.6 and gives 99,
  // while 2 * 256 / 3000 is 0.17 and gives 1.
  const struct {
    const char* name;
    QSize picture;
    QSize thumbnail;
  } kCases[] = {
      {"wide.png", {1000, 500}, {256, 128}},  {"tall.png", {500, 1000}, {128, 256}},
      {"wide.jpg", {1000, 500}, {256, 128}},  {"small.png", {100, 50}, {100, 50}},
      {"limit.jpeg", {256, 256}, {256, 256}}, {"just over.png", {257, 100}, {256, 99}},
      {"a thread.png", {3000, 2}, {256, 1}},  {"odd.bmp", {999, 333}, {256, 85}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WritePicture(Path(c.name), c.picture.width(), c.picture.height()));
    const QImage thumbnail = pictureThumbnail(Bytes(c.name));
    EXPECT_EQ(c.thumbnail, thumbnail.size());
    EXPECT_TRUE(NearlyDarkCyan(thumbnail.pixelColor(thumbnail.rect().center())));
  }
}

// A camera held upright stores the picture on its side and notes the turn;
// the thumbnail stands as the camera was held, within the same limit.
TEST_F(PictureThumbnailTest, APictureTakenUprightIsShownUpright) {
  ASSERT_TRUE(WritePicture(Path("stored.jpg"), 1000, 500));
  QByteArray jpeg = Bytes("stored.jpg");
  // An Exif segment whose one entry, Orientation (0x0112), is 6: turn right.
  const QByteArray exif(
      "\xFF\xE1\x00\x22"
      "Exif\0\0"
      "MM\0*\0\0\0\x08"
      "\0\x01"
      "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
      "\0\0\0\0",
      36);
  // The segment's length is passed explicitly because it contains zero bytes, at which a C string
  // would end.
  jpeg.insert(2, exif);  // after the start-of-image marker

  // Without the turn the result would be 256 x 128.
  EXPECT_EQ(QSize(128, 256), pictureThumbnail(jpeg).size());
}

TEST_F(PictureThumbnailTest, BytesThatAreNotAReadablePictureHaveNone) {
  ASSERT_TRUE(WritePicture(Path("whole.png"), 300, 200));
  // A PNG's signature and header chunk take 33 bytes, so 40 bytes still tell the size but hold no
  // pixels.
  const struct {
    const char* what;
    QByteArray bytes;
  } kCases[] = {
      {"words", "not a picture at all"},
      {"nothing", QByteArray()},
      {"the header, no pixels", Bytes("whole.png").left(40)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(pictureThumbnail(c.bytes).isNull());
  }
}

TEST(ThumbnailToolTip, CarriesThePictureItselfAndNothingForNone) {
  QImage picture(256, 128, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  // One odd corner shows up a flipped or replaced picture. PNG loses nothing, so the colours are
  // compared exactly.
  picture.setPixelColor(0, 0, Qt::yellow);

  const QImage carried = PictureInToolTip(thumbnailToolTip(picture));
  EXPECT_EQ(QSize(256, 128), carried.size());
  EXPECT_EQ(QColor(Qt::yellow), carried.pixelColor(0, 0));
  EXPECT_EQ(QColor(Qt::darkCyan), carried.pixelColor(255, 127));

  EXPECT_TRUE(thumbnailToolTip(QImage()).isEmpty());
}

}  // namespace

}  // namespace quillmoor
