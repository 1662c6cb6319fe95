// SPDX-License-Identifier: MIT
#include "solver.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "board/levels.h"
#include "play/check.h"
#include "play/click.h"

namespace puzzle::testing {

namespace {

constexpr std::int16_t kNoTile = -1;
constexpr std::size_t kMaxTracked = 3;

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error("solve: " + why); }

const LevelRow& markedLevel(const Form& form) {
  const int level = currentLevel(form);
  if (level < 0) fail("no level is marked");
  return kLevelRows[static_cast<std::size_t>(level)];
}

// Finishes the rows top-down until two are left, then those two column by
// column, then the last 2 x 2 block. Each step searches breadth-first over
// the cells of the tiles it places and of the hole, moving the hole only
// through unfinished cells; the other unfinished tiles go where they must.
// The search covers the last two tiles of a row or column together, which
// takes the place of the usual hand-made rotations there. Every slide is a
// click on a copy of the board, so the list is what the handler did.
class Solver {
 public:
  explicit Solver(const Form& form);
  std::vector<std::int16_t> run();

 private:
  int cell(int r, int c) const { return r * width_ + c; }
  int cells() const { return width_ * height_; }
  std::int16_t leftOf(int cell) const { return cellLeft(grid_.firstColumn + cell % width_); }
  std::int16_t topOf(int cell) const { return cellTop(grid_.firstRow + cell / width_); }
  std::int16_t homeTile(int cell) const {
    return static_cast<std::int16_t>(tileIndex(grid_.firstRow + cell / width_, grid_.firstColumn + cell % width_));
  }
  int cellAt(float left, float top) const;
  int cellOf(std::int16_t tile) const;
  // Brings the home tile of each target cell onto it, then keeps the hole
  // out of those cells for good.
  void place(const std::vector<int>& targets);
  void slideFrom(int cell);

  Form form_;
  Ferry ferry_;
  GridRow grid_;
  int width_, height_;
  std::array<std::int16_t, kTilesPerSet> at_{};  // the tile on each grid cell
  std::array<bool, kTilesPerSet> finished_{};
  int hole_ = -1;
  std::vector<std::int16_t> clicks_;
};

Solver::Solver(const Form& form)
    : form_(form),
      ferry_(markedLevel(form).ferry),
      grid_(row(markedLevel(form).grid)),
      width_(grid_.columns()),
      height_(grid_.rows()) {
  const Tile& spare = form.tile(ferry_, grid_.sparetile());
  if (spare.left != kSpareLeft || spare.top != grid_.bottomTop()) fail("the spare tile is not in the spare cell");
  at_.fill(kNoTile);
  for (int i = 0; i < kTilesPerSet; ++i) {
    if (!grid_.contains(i) || i == grid_.sparetile()) continue;
    const Tile& t = form.tile(ferry_, i);
    const int c = cellAt(t.left, t.top);
    if (c < 0 || at_[static_cast<std::size_t>(c)] != kNoTile) fail("tile " + std::to_string(i) + " is off its own cell");
    at_[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(i);
  }
  hole_ = cellAt(form.holeleft, form.holetop);
  if (hole_ < 0 || at_[static_cast<std::size_t>(hole_)] != kNoTile) fail("the hole is not on a free cell");
}

int Solver::cellAt(float left, float top) const {
  const int x = static_cast<int>(left) - kBoardLeft, y = static_cast<int>(top) - kBoardTop;
  if (x < 0 || y < 0 || x % kCellSize != 0 || y % kCellSize != 0) return -1;
  const int c = x / kCellSize - grid_.firstColumn, r = y / kCellSize - grid_.firstRow;
  if (c < 0 || c >= width_ || r < 0 || r >= height_) return -1;
  return cell(r, c);
}

int Solver::cellOf(std::int16_t tile) const {
  for (int c = 0; c < cells(); ++c)
    if (at_[static_cast<std::size_t>(c)] == tile) return c;
  fail("tile " + std::to_string(tile) + " is not on the board");
}

void Solver::place(const std::vector<int>& targets) {
  const std::size_t k = targets.size();
  if (k == 0 || k > kMaxTracked) fail("places one to three tiles at a time");

  // The unfinished cells, numbered 0..n-1, and their unfinished neighbours.
  std::vector<int> open;
  std::array<int, kTilesPerSet> number;
  number.fill(-1);
  for (int c = 0; c < cells(); ++c)
    if (!finished_[static_cast<std::size_t>(c)]) {
      number[static_cast<std::size_t>(c)] = static_cast<int>(open.size());
      open.push_back(c);
    }
  const int n = static_cast<int>(open.size());
  std::vector<std::vector<int>> next(open.size());
  for (int i = 0; i < n; ++i) {
    const int c = open[static_cast<std::size_t>(i)], r = c / width_, col = c % width_;
    const auto link = [&](bool inside, int other) {
      if (inside && number[static_cast<std::size_t>(other)] >= 0)
        next[static_cast<std::size_t>(i)].push_back(number[static_cast<std::size_t>(other)]);
    };
    link(r > 0, c - width_);
    link(col + 1 < width_, c + 1);
    link(r + 1 < height_, c + width_);
    link(col > 0, c - 1);
  }

  // A state is the hole's number and then each tracked tile's, in base n.
  using Digits = std::array<int, kMaxTracked + 1>;
  const auto encode = [&](const Digits& d) {
    int s = 0;
    for (std::size_t j = k + 1; j-- > 0;) s = s * n + d[j];
    return s;
  };
  const auto decode = [&](int s) {
    Digits d{};
    for (std::size_t j = 0; j <= k; ++j, s /= n) d[j] = s % n;
    return d;
  };
  Digits start{}, goal{};
  start[0] = number[static_cast<std::size_t>(hole_)];
  for (std::size_t j = 0; j < k; ++j) {
    start[j + 1] = number[static_cast<std::size_t>(cellOf(homeTile(targets[j])))];
    goal[j + 1] = number[static_cast<std::size_t>(targets[j])];
    if (goal[j + 1] < 0) fail("a target cell is finished already");
  }
  std::size_t states = static_cast<std::size_t>(n);
  for (std::size_t j = 0; j < k; ++j) states *= static_cast<std::size_t>(n);

  std::vector<int> from(states, -1);
  std::vector<int> queue{encode(start)};
  from[static_cast<std::size_t>(queue[0])] = queue[0];
  int reached = -1;
  for (std::size_t q = 0; q < queue.size() && reached < 0; ++q) {
    const Digits d = decode(queue[q]);
    bool atGoal = true;
    for (std::size_t j = 1; j <= k; ++j) atGoal = atGoal && d[j] == goal[j];
    if (atGoal) {
      reached = queue[q];
      break;
    }
    for (int m : next[static_cast<std::size_t>(d[0])]) {
      Digits e = d;
      e[0] = m;
      for (std::size_t j = 1; j <= k; ++j)
        if (e[j] == m) e[j] = d[0];
      const int s = encode(e);
      if (from[static_cast<std::size_t>(s)] < 0) {
        from[static_cast<std::size_t>(s)] = queue[q];
        queue.push_back(s);
      }
    }
  }
  if (reached < 0) fail("no slides bring tile " + std::to_string(homeTile(targets[0])) + " and its partners home");

  std::vector<int> holePath;
  for (int s = reached; from[static_cast<std::size_t>(s)] != s; s = from[static_cast<std::size_t>(s)])
    holePath.push_back(open[static_cast<std::size_t>(decode(s)[0])]);
  for (auto c = holePath.rbegin(); c != holePath.rend(); ++c) slideFrom(*c);
  for (int t : targets) finished_[static_cast<std::size_t>(t)] = true;
}

// Clicks the tile on `cell`, which stands next to the hole.
void Solver::slideFrom(int cell) {
  const std::int16_t tile = at_[static_cast<std::size_t>(cell)];
  kClickHandlers[idx(ferry_)](form_, tile);
  if (form_.holeleft != leftOf(cell) || form_.holetop != topOf(cell))
    fail("tile " + std::to_string(tile) + " did not slide into the hole");
  at_[static_cast<std::size_t>(hole_)] = tile;
  at_[static_cast<std::size_t>(cell)] = kNoTile;
  hole_ = cell;
  clicks_.push_back(tile);
}

std::vector<std::int16_t> Solver::run() {
  for (int r = 0; r + 2 < height_; ++r) {
    for (int c = 0; c + 2 < width_; ++c) place({cell(r, c)});
    place({cell(r, width_ - 2), cell(r, width_ - 1)});
  }
  const int upper = height_ - 2, lower = height_ - 1;
  for (int c = 0; c + 2 < width_; ++c) place({cell(upper, c), cell(lower, c)});
  // Three tiles home in the last 2 x 2 block leave the hole in the corner.
  place({cell(upper, width_ - 2), cell(upper, width_ - 1), cell(lower, width_ - 2)});

  const std::int16_t spare = grid_.sparetile();
  kClickHandlers[idx(ferry_)](form_, spare);
  clicks_.push_back(spare);
  if (form_.lblhits.text != kReadyText) fail("the spare tile's slide home did not finish the board");
  return clicks_;
}

}  // namespace

std::vector<std::int16_t> solve(const Form& form) { return Solver(form).run(); }

}  // namespace puzzle::testing
