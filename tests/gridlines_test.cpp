// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/gridlines.h"

namespace puzzle {
namespace {

TEST(GridLines, ElevenBlackSeamsBetweenTheColumnsAndRows) {
  // Cells are 100 pixels wide and high. Entries 0 to 6 are vertical, at x = 170 + 100 * i; the
  // last one, 770, parts the board from the spare column. Entries 7 to 10 are horizontal, at y =
  // 235 + 100 * (i - 7).
  const LineShape expected[kGridLines] = {
      {170, 135, 170, 635, kBlack, true}, {270, 135, 270, 635, kBlack, true}, {370, 135, 370, 635, kBlack, true},
      {470, 135, 470, 635, kBlack, true}, {570, 135, 570, 635, kBlack, true}, {670, 135, 670, 635, kBlack, true},
      {770, 135, 770, 635, kBlack, true}, {70, 235, 870, 235, kBlack, true},  {70, 335, 870, 335, kBlack, true},
      {70, 435, 870, 435, kBlack, true},  {70, 535, 870, 535, kBlack, true},
  };
  Form form;
  // Every field differs from the expected {470, 135, 470, 635, kBlack, true}, so each one has to
  // be written.
  form.line2[3] = {1, 2, 3, 4, kYellow, false};  // wherever the lines were before
  viivat(form);
  for (int i = 0; i < kGridLines; ++i) EXPECT_EQ(form.line2[static_cast<std::size_t>(i)], expected[i]) << i;
  const Form once = form;
  viivat(form);
  EXPECT_EQ(form, once);  // a second call changes nothing
}

}  // namespace
}  // namespace puzzle
