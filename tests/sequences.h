// SPDX-License-Identifier: MIT
// Random sequences for tests: one that plays back given values, and one
// that watches the board between draws to record every shuffle move.
#pragma once

#include <cstddef>
#include <vector>

#include "board/form.h"
#include "board/random.h"

namespace puzzle::testing {

// Gives `values` in order, then `rest` for ever; counts what it gave.
class ScriptedSequence final : public RandomSequence {
 public:
  ScriptedSequence(std::vector<float> values, float rest) : values_(std::move(values)), rest_(rest) {}
  float next() override {
    const std::size_t i = taken_++;
    return i < values_.size() ? values_[i] : rest_;
  }
  std::size_t taken() const { return taken_; }

 private:
  std::vector<float> values_;
  float rest_;
  std::size_t taken_ = 0;
};

// The program's sequence after `values` values have been taken.
inline Pcg32Sequence advancedBy(int values) {
  Pcg32Sequence s;
  for (int i = 0; i < values; ++i) s.next();
  return s;
}

// The value whose draw floor(r * n) + k picks `tile`.
inline float drawing(int tile, int n, int k) { return (static_cast<float>(tile - k) + 0.5f) / static_cast<float>(n); }

// Passes on the program's generator. Each draw happens between two passes
// or within one, so a hole that moved since the last draw means the tile in
// lastmoved has just slid; the moves and the hole's places are recorded.
class WatchingSequence final : public RandomSequence {
 public:
  WatchingSequence(const Form& form, Pcg32Sequence source) : form_(form), source_(source) {}
  float next() override {
    noteMove();
    return source_.next();
  }
  // Records the move of the last pass, after the shuffle has ended.
  void finish() { noteMove(); }

  struct Place {
    std::int16_t left, top;
  };
  std::vector<std::int16_t> moves;  // tile indices in the order they slid
  std::vector<Place> holes;         // the hole at every draw and at the end

 private:
  void noteMove() {
    const Place now{form_.holeleft, form_.holetop};
    if (!holes.empty() && (holes.back().left != now.left || holes.back().top != now.top))
      moves.push_back(form_.lastmoved);
    holes.push_back(now);
  }

  const Form& form_;
  Pcg32Sequence source_;
};

}  // namespace puzzle::testing
