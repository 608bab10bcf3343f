// SPDX-License-Identifier: MIT
// tavelor-solve --fusionner: the shards of a sweep written by --variantes --part, merged into the
// table one run writes.
#pragma once

#include "console/options/options.h"

#include <ostream>

namespace tavelor::console {

// Checks every shard of options.fichiers, then writes their table; returns the exit status (2,
// the file named, for a shard refused).
int fusionner(const Options& options, std::ostream& sortie);

} // namespace tavelor::console
