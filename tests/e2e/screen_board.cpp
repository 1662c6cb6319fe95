// SPDX-License-Identifier: MIT
#include "screen_board.h"

#include <stdexcept>

#include "board/geometry.h"
#include "board/levels.h"

namespace e2e {

namespace {

using namespace puzzle;

// Row by row, then the spare cell, which lies outside the grid beside its bottom row: 22 cells for
// 7x3.
std::vector<QPoint> cellsOf(Grid grid) {
  const GridRow& g = row(grid);
  std::vector<QPoint> cells;
  for (int r = g.firstRow; r <= g.lastRow; ++r)
    for (int c = g.firstColumn; c <= g.lastColumn; ++c) cells.emplace_back(cellLeft(c), cellTop(r));
  cells.emplace_back(kSpareLeft, g.bottomTop());
  return cells;
}

// The cell at `cell` (client) equals `piece`, its first row and column aside.
bool showsPiece(const QImage& boardArea, QPoint cell, const QImage& piece) {
  const QPoint at = cell - kBoardArea.topLeft();
  // Starts at 1 because the seams drawn during play cover a cell's first row and column.
  for (int y = 1; y < kCellSize; ++y) {
    // Reads whole 32-bit pixels, so both images must be in such a format; the pieces are, as the
    // picture is converted to RGB32 when loaded.
    const auto* screen = reinterpret_cast<const QRgb*>(boardArea.constScanLine(at.y() + y)) + at.x();
    const auto* expected = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
    for (int x = 1; x < kCellSize; ++x)
      if (screen[x] != expected[x]) return false;
  }
  return true;
}

std::string shown(int content) {
  if (content == kHole) return "the hole";
  if (content == kUnknown) return "no tile of the level";
  return "tile " + std::to_string(content);
}

}  // namespace

PicturePieces::PicturePieces(Ferry ferry) {
  const QString path = QStringLiteral(FERRY_PICTURE_DIR "/%1.png").arg(QString::fromLatin1(row(ferry).code.data(), 4));
  picture_ = QImage(path).convertToFormat(QImage::Format_RGB32);
  // A picture that failed to load is a null image of size 0 x 0, so this one check catches it as
  // well as a wrong size.
  if (picture_.size() != QSize(kColumns * kCellSize, kRows * kCellSize))
    throw std::runtime_error("cannot read the picture " + path.toStdString());
}

// Tile 26 belongs in column 5 of row 3, so its piece starts at (500, 300) of the picture.
QImage PicturePieces::piece(int tile) const {
  return picture_.copy(homeColumn(tile) * kCellSize, homeRow(tile) * kCellSize, kCellSize, kCellSize);
}

ScreenBoard readBoard(const QImage& boardArea, const PicturePieces& pieces, Grid grid) {
  const QImage black = [] {
    QImage b(kCellSize, kCellSize, QImage::Format_RGB32);
    b.fill(qRgb(0, 0, 0));
    return b;
  }();
  std::vector<std::pair<int, QImage>> candidates;
  for (int i = 0; i < kTilesPerSet; ++i)
    if (row(grid).contains(i)) candidates.emplace_back(i, pieces.piece(i));
  ScreenBoard board;
  for (const QPoint cell : cellsOf(grid)) {
    std::vector<int> matches;
    if (showsPiece(boardArea, cell, black)) matches.push_back(kHole);
    for (const auto& [tile, piece] : candidates)
      if (showsPiece(boardArea, cell, piece)) matches.push_back(tile);
    // Exactly one match counts. None, as in a half-painted cell, or several, as when two pieces
    // look alike, give kUnknown instead of a guess.
    board[{cell.x(), cell.y()}] = matches.size() == 1 ? matches.front() : kUnknown;
  }
  return board;
}

std::string describe(const ScreenBoard& board) {
  std::string text;
  for (const auto& [cell, content] : board)
    text += "cell (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + "): " + shown(content) + "\n";
  return text;
}

// Writes the text form that boardOf reads: the bottom row of a 7x3 level may become "21 22 23 24
// 25 26 . | 27". An unknown cell throws, since no form can be built from it.
std::vector<std::string> fixtureRows(const ScreenBoard& board, Grid grid) {
  const GridRow& g = row(grid);
  const auto token = [&](int left, int top) {
    const int content = board.at({left, top});
    if (content == kUnknown)
      throw std::runtime_error("the screen shows no tile at " + std::to_string(left) + "," + std::to_string(top));
    return content == kHole ? std::string(".") : std::to_string(content);
  };
  std::vector<std::string> rows;
  for (int r = g.firstRow; r <= g.lastRow; ++r) {
    std::string line;
    for (int c = g.firstColumn; c <= g.lastColumn; ++c) line += token(cellLeft(c), cellTop(r)) + " ";
    line += "|";
    if (r == g.lastRow) line += " " + token(kSpareLeft, g.bottomTop());
    rows.push_back(line);
  }
  return rows;
}

std::string differences(const ScreenBoard& board, const Form& form) {
  const LevelRow& level = kLevelRows[static_cast<std::size_t>(currentLevel(form))];
  // The hole goes in first and then each tile of the level's grid at its place in the form; tiles
  // outside the grid are not looked for.
  std::map<std::pair<int, int>, int> expected{{{form.holeleft, form.holetop}, kHole}};
  for (int i = 0; i < kTilesPerSet; ++i)
    if (row(level.grid).contains(i)) {
      const Tile& t = form.tile(level.ferry, i);
      expected[{static_cast<int>(t.left), static_cast<int>(t.top)}] = i;
    }
  std::string report;
  for (const auto& [cell, content] : expected) {
    const auto screen = board.find(cell);
    // A cell that was never read counts as unknown and so is reported; an empty report means that
    // screen and form agree.
    const int seen = screen == board.end() ? kUnknown : screen->second;
    if (seen != content)
      report += "cell (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + "): the screen shows " +
                shown(seen) + ", the rules put " + shown(content) + " there\n";
  }
  return report;
}

}  // namespace e2e
