// SPDX-License-Identifier: MIT
// tavelor-solve --bilan: every set of plates HASARD can draw against every target, as SOLUTION
// answers each, summed up or one CSV line a problem.
#pragma once

#include "console/options/options.h"

#include <ostream>

namespace tavelor::console {

// Runs the whole game as `options` say, writing to `sortie`; returns the exit status (the caller
// flushes the output).
int lancer_bilan(const Options& options, std::ostream& sortie);

} // namespace tavelor::console
