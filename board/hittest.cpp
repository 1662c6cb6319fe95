// SPDX-License-Identifier: MIT
#include "board/hittest.h"

#include <ranges>

#include "board/layout.h"

namespace puzzle {

// Searches from the front layer to the back and returns the first hit, so a hidden or disabled
// tile lets the point through to the tiles behind it.
std::optional<TileRef> clickableTileAt(const Form& form, int x, int y) {
  for (const Layer& layer : std::views::reverse(kStacking)) {
    if (layer.control != Control::tiles) continue;
    // Counts down because higher indices are in front.
    for (int i = kTilesPerSet - 1; i >= 0; --i) {
      const Tile& t = form.tile(layer.ferry, i);
      if (t.visible && t.enabled && tileRect(t.left, t.top).contains(x, y))
        return TileRef{layer.ferry, static_cast<std::int16_t>(i)};
    }
  }
  return std::nullopt;
}

}  // namespace puzzle
