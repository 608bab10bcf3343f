// SPDX-License-Identifier: MIT
// The entries of standard input answered side by side on several threads and printed in their
// order, so that the output is the same whatever the number of threads.
#pragma once

#include "console/entrees/resolution.h"
#include "console/options/options.h"

#include <functional>
#include <istream>
#include <ostream>

namespace tavelor::console {

// When answers go out, as resoudre_lignes flushes them.
struct Cadence {
    // Each answer at once: the output is a terminal.
    bool chaque_reponse = false;
    // Whether more input can be read without waiting. When it cannot, every answer to what was
    // read goes out before the next read, so that no answer waits for input.
    std::function<bool()> en_attente;
};

// resoudre_lignes on `taches` threads (0: one per core; 1: resoudre_lignes itself). This thread
// reads the entries in lots and writes the answers in order while the workers answer them. At
// most a few lots a thread are in flight, and a bounded number of bytes of entries, so memory
// does not grow with the input. When answering an entry throws (memory running out), the answers
// before it go out, then the exception, as resoudre_lignes would end; a failed read ends the
// same way, with its errno in the report. Expects taches >= 0 and cadence.en_attente set.
CompteRendu resoudre_lignes_en_parallele(std::istream& entrees, std::ostream& sortie,
                                         const Reglages& reglages, int taches,
                                         const Cadence& cadence);

} // namespace tavelor::console
