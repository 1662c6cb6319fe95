// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 700, kHeight = 500, kTile = 100, kColumns = 7, kRows = 5;
constexpr int kGrid = 10;  // block averages per side of a tile

const char* const kCodes[] = {"sere", "nord", "birk", "mari", "fest", "cind"};

QString picturePath(const std::string& code) { return QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(code)); }

QImage loadPicture(const std::string& code) {
  QImage image(picturePath(code));
  return image.convertToFormat(QImage::Format_RGB888);
}

// Averages over a grid of columns x rows blocks of an area of the picture, three channels each.
std::vector<double> blockAverages(const QImage& image, QRect area, int columns, int rows) {
  std::vector<double> blocks;
  for (int by = 0; by < rows; ++by) {
    for (int bx = 0; bx < columns; ++bx) {
      const int x0 = area.left() + bx * area.width() / columns, x1 = area.left() + (bx + 1) * area.width() / columns;
      const int y0 = area.top() + by * area.height() / rows, y1 = area.top() + (by + 1) * area.height() / rows;
      double sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = x0; x < x1; ++x)
          for (int c = 0; c < 3; ++c) sum[c] += line[3 * x + c];
      }
      const double n = double(x1 - x0) * double(y1 - y0);
      for (int c = 0; c < 3; ++c) blocks.push_back(sum[c] / n);
    }
  }
  return blocks;
}

// What the eye sees of each tile: its interior without the outer pixel on each side (where
// the board's seams lie), as 10 x 10 block averages.
std::vector<std::vector<double>> tilesOf(const QImage& image) {
  std::vector<std::vector<double>> tiles;
  for (int i = 0; i < kColumns * kRows; ++i)
    tiles.push_back(blockAverages(image, QRect((i % kColumns) * kTile + 1, (i / kColumns) * kTile + 1, kTile - 2, kTile - 2),
                                  kGrid, kGrid));
  return tiles;
}

double meanAbsoluteDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t k = 0; k < a.size(); ++k) sum += std::abs(a[k] - b[k]);
  return sum / double(a.size());
}

// The largest standard deviation of the block averages over the three channels.
double largestChannelDeviation(const std::vector<double>& t) {
  double best = 0;
  for (int c = 0; c < 3; ++c) {
    double mean = 0, square = 0;
    for (int k = 0; k < kGrid * kGrid; ++k) mean += t[k * 3 + c];
    mean /= kGrid * kGrid;
    for (int k = 0; k < kGrid * kGrid; ++k) square += (t[k * 3 + c] - mean) * (t[k * 3 + c] - mean);
    best = std::max(best, std::sqrt(square / (kGrid * kGrid)));
  }
  return best;
}

std::uint32_t bigEndian(const QByteArray& bytes, int at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v = (v << 8) | std::uint8_t(bytes[at + k]);
  return v;
}

class FerryPicture : public ::testing::TestWithParam<const char*> {};

// The file itself is an 8-bit RGB PNG of 700 x 500: its header says so, with no alpha.
TEST_P(FerryPicture, IsA700x500TrueColourPngWithoutAlpha) {
  QFile file(picturePath(GetParam()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing resource " << GetParam();
  const QByteArray bytes = file.readAll();
  ASSERT_GE(bytes.size(), 33);
  EXPECT_EQ(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(bytes.mid(12, 4), QByteArray("IHDR"));
  EXPECT_EQ(bigEndian(bytes, 16), std::uint32_t(kWidth));
  EXPECT_EQ(bigEndian(bytes, 20), std::uint32_t(kHeight));
  EXPECT_EQ(int(bytes[24]), 8) << "bits per channel";
  EXPECT_EQ(int(bytes[25]), 2) << "PNG colour type 2 is RGB without alpha";
  const QImage image = QImage::fromData(bytes);
  EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
  EXPECT_FALSE(image.hasAlphaChannel());
}

TEST_P(FerryPicture, EveryTileShowsStructure) {
  const QImage image = loadPicture(GetParam());
  ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
  const std::vector<std::vector<double>> tiles = tilesOf(image);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    EXPECT_GE(largestChannelDeviation(tiles[i]), 4.0) << "tile " << i << " of " << GetParam() << " is nearly flat";
}

TEST_P(FerryPicture, NoTwoTilesLookAlike) {
  const QImage image = loadPicture(GetParam());
  ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
  const std::vector<std::vector<double>> tiles = tilesOf(image);
  double closest = 1e9;
  std::size_t first = 0, second = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i)
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      const double d = meanAbsoluteDifference(tiles[i], tiles[j]);
      if (d < closest) {
        closest = d;
        first = i;
        second = j;
      }
    }
  EXPECT_GE(closest, 6.0) << "tiles " << first << " and " << second << " of " << GetParam() << " look alike";
}

INSTANTIATE_TEST_SUITE_P(Ferries, FerryPicture, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The six pictures are six different scenes, not one picture stored six times: compared as
// 70 x 50 block averages, every two differ clearly.
TEST(FerryPictures, DifferFromEachOther) {
  std::vector<std::vector<double>> grids;
  for (const char* code : kCodes) {
    const QImage image = loadPicture(code);
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight)) << code;
    grids.push_back(blockAverages(image, image.rect(), kWidth / 10, kHeight / 10));
  }
  for (std::size_t i = 0; i < grids.size(); ++i)
    for (std::size_t j = i + 1; j < grids.size(); ++j)
      EXPECT_GE(meanAbsoluteDifference(grids[i], grids[j]), 20.0) << kCodes[i] << " and " << kCodes[j] << " look alike";
}

}  // namespace
