// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

struct IconCase {
  const char* resource;
  int size;
  std::set<std::pair<int, int>> transparent;  // the cut corners, (x, y)
};

// 1 pixel at each corner of the small image, 3 at each corner of the large one.
const std::set<std::pair<int, int>> kSmallCorners = {{0, 0}, {15, 0}, {0, 15}, {15, 15}};
const std::set<std::pair<int, int>> kLargeCorners = {{0, 0},   {1, 0},   {0, 1},   {31, 0},  {30, 0},  {31, 1},
                                                     {0, 31},  {1, 31},  {0, 30},  {31, 31}, {30, 31}, {31, 30}};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.resource; }

class ProgramIcon : public ::testing::TestWithParam<IconCase> {
 protected:
  QImage icon() const { return QImage(QString::fromLatin1(GetParam().resource)).convertToFormat(QImage::Format_ARGB32); }
};

TEST_P(ProgramIcon, HasItsSize) { EXPECT_EQ(icon().size(), QSize(GetParam().size, GetParam().size)); }

// Palette colours only and no antialiasing: each pixel is white, dark red or fully transparent.
TEST_P(ProgramIcon, UsesOnlyWhiteDarkRedAndTransparency) {
  const QImage image = icon();
  int white = 0, red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 0) continue;
      ASSERT_EQ(qAlpha(p), 255) << "half-transparent pixel at " << x << "," << y;
      const QRgb rgb = p & 0xffffff;
      ASSERT_TRUE(rgb == 0xffffff || rgb == 0x800000) << "colour " << std::hex << rgb << " at " << std::dec << x << "," << y;
      (rgb == 0xffffff ? white : red)++;
    }
  // The boat is drawn and the square is still mostly its background.
  EXPECT_GT(white, image.width() * image.height() / 8);
  EXPECT_GT(red, image.width() * image.height() / 2);
}

TEST_P(ProgramIcon, IsTransparentExactlyAtTheCutCorners) {
  const QImage image = icon();
  std::set<std::pair<int, int>> transparent;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 0) transparent.insert({x, y});
  EXPECT_EQ(transparent, GetParam().transparent);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIcon,
                         ::testing::Values(IconCase{":/icons/icon16.png", 16, kSmallCorners},
                                           IconCase{":/icons/icon32.png", 32, kLargeCorners}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return "Size" + std::to_string(info.param.size); });

}  // namespace
