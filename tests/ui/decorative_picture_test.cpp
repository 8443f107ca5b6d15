/*
 * Checks that the drawn picture has its fixed size, no alpha channel and a real variety of
 * colours.
 */
#include "ui/decorative_picture.h"

#include <set>

#include <gtest/gtest.h>
#include <QImage>

namespace quillmoor {

namespace {

TEST(DecorativePicture, IsAnOpaqueDrawingOfTheWindowsSize) {
  const QImage image = decorativePicture().toImage();
  EXPECT_EQ(QSize(280, 184), image.size());
  EXPECT_FALSE(image.hasAlphaChannel());

  std::set<QRgb> colours;
  // Sampling every fourth pixel each way takes 70 by 46, or 3220, samples.
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 20u);  // a picture, not a filled rectangle
}

}  // namespace

}  // namespace quillmoor
