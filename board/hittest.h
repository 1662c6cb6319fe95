// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "board/form.h"

namespace puzzle {

struct TileRef {
  Ferry ferry;
  std::int16_t index;
  bool operator==(const TileRef&) const = default;
};

// The front-most shown, enabled tile under client point (x, y). Grid lines
// take no clicks, so a click on a seam over a tile is that tile's click.
std::optional<TileRef> clickableTileAt(const Form& form, int x, int y);

}  // namespace puzzle
