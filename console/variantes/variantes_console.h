// SPDX-License-Identifier: MIT
// tavelor-solve --variantes: the whole game with every set of four large plates from a range,
// one CSV row (or JSON object) a set, or the most and the fewest of each column.
#pragma once

#include "console/options/options.h"

#include <ostream>

namespace tavelor::console {

// Writes the sweep `options` ask for; returns the exit status.
int lancer_variantes(const Options& options, std::ostream& sortie);

} // namespace tavelor::console
