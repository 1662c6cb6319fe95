// SPDX-License-Identifier: MIT
// The rules that hold between any two events once a level has started,
// checked on a board state; each broken rule is reported in words.
#pragma once

#include <string>
#include <vector>

#include "board/form.h"

namespace puzzle::testing {

std::vector<std::string> brokenRules(const Form& form);

}  // namespace puzzle::testing
