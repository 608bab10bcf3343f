// SPDX-License-Identifier: MIT
// tavelor-solve --generer: draws made to order, one a line in the entry format, or one JSON
// object a line with their facts.
#pragma once

#include "bilan/generer.h"
#include "console/options/options.h"

#include <ostream>

namespace tavelor::console {

// Writes the draws of `demande`, their facts from `mesurer` by lots of `lot`, and on standard
// error why it stopped short; returns the exit status.
int ecrire_generation(const Demande& demande, bool json, std::ostream& sortie, bool terminal,
                      const Mesurer& mesurer, std::size_t lot = taille_lot);

// Writes the draws `options` ask for to `sortie`, each flushed at once when `terminal`; returns
// the exit status: 1 when fewer could be found (the caller flushes the output).
int lancer_generer(const Options& options, std::ostream& sortie, bool terminal);

} // namespace tavelor::console
