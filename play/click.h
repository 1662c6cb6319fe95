// SPDX-License-Identifier: MIT
// Tile clicks: the player's only move.
#pragma once

#include <array>
#include <cstdint>

#include "board/form.h"

namespace puzzle {

// A click on shown, enabled tile `Index` (0 <= Index < 35) of `ferry`, which
// is the ferry of the level in play: slides it into the hole if it stands
// next to it, or takes the spare tile from its corner back out to the spare
// cell; then recounts and runs the check of the marked level's grid.
void clickTile(Form& form, Ferry ferry, std::int16_t Index);

void imgsere_Click(Form& form, std::int16_t Index);
void imgnord_Click(Form& form, std::int16_t Index);
void imgbirk_Click(Form& form, std::int16_t Index);
void imgmari_Click(Form& form, std::int16_t Index);
void imgfest_Click(Form& form, std::int16_t Index);
void imgcind_Click(Form& form, std::int16_t Index);

// Each tileset's click handler, in ferry order.
inline constexpr std::array<void (*)(Form&, std::int16_t), kFerries> kClickHandlers{
    imgsere_Click, imgnord_Click, imgbirk_Click, imgmari_Click, imgfest_Click, imgcind_Click};

}  // namespace puzzle
