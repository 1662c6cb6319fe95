// SPDX-License-Identifier: MIT
#include "board/levels.h"

#include <cctype>

namespace puzzle {

// Builds a level's texts from its table row; the level indexes the table directly, so it must be 0
// to 14.
std::string levelCaption(int level) {
  const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
  return std::string(row(l.ferry).name) + " " + gridCaption(l.grid);
}

std::string levelItemName(int level) {
  const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
  std::string name = "menu";
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  for (char ch : row(l.ferry).name)
    if (ch != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name + gridName(l.grid);
}

}  // namespace puzzle
