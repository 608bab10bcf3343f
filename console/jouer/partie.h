// SPDX-License-Identifier: MIT
// tavelor-solve --jouer: timed rounds on draws made as HASARD makes them, each way judged as
// --verifier judges it, and the total at the end. Nothing is written but to the output.
#pragma once

#include "console/options/options.h"

#include <ostream>

namespace tavelor::console {

// Which of the input and the output are terminals.
struct Terminaux {
    bool entree = false;
    bool sortie = false;
};

// Plays the rounds, the ways read from `fd`. From a terminal, what was typed and not sent by the
// deadline is dropped; when the output is that terminal too, the time left shows on a line of
// its own above what is typed, and what was typed is wiped at the deadline. The end of the input
// or an interruption ends the game at once with the total so far. Returns the status: 0, or 2
// for a failed read, which it reports.
int jouer(const ReglagesJeu& reglages, int fd, std::ostream& sortie, Terminaux terminaux);

} // namespace tavelor::console
