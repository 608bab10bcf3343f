// SPDX-License-Identifier: MIT
// The console's work on its entries: each entry as CHOIX  PERSONNEL then SOLUTION take it, and
// the lines they would show, printed as text.
#pragma once

#include "choix_personnel.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace tavelor::console {

// Prints what the panes would receive for one entry on a fresh draw: the draw line and the report
// lines, or the one error line, each entry's block closed by an empty line; nothing for an
// empty entry. The block goes out at once.
Entree resoudre_entree(std::string_view entree, std::ostream& sortie);

struct Bilan {
    bool une_rejetee = false;
    bool lecture_impossible = false;
};

// Each line of `entrees` is one entry, a final CR removed, to the end of the input; a last
// line without a line end counts too. Memory grows only with the longest line.
Bilan resoudre_lignes(std::istream& entrees, std::ostream& sortie);

} // namespace tavelor::console
