// SPDX-License-Identifier: MIT
// tavelor-solve's command line: what to do, how to answer, and the entry given as arguments.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace tavelor::console {

// What to do. A mode of its own is one more name here and one more row in the table of
// options; tavelor_solve.cpp then says what it runs.
enum class Action { resoudre, aide, version };

// How each entry is answered; all off gives exactly what the window shows.
struct Reglages {
    bool plus_court = false;  // the first of the shortest ways, in place of the window's
    bool plus_proche = false; // with no solution, the nearest value and a way to it
    bool json = false;        // one JSON object a line in place of the text
};

struct Options {
    Action action = Action::resoudre;
    Reglages reglages;
    // Threads answering the entries of standard input; 0: one per core.
    int taches = 0;
    // The arguments that are not options, joined by a blank: the entry when there is one.
    std::optional<std::string> entree;
    // Set for a usage error: the line to show.
    std::optional<std::string> erreur;
};

// Reads the arguments after the program's name, left to right. "--" ends the options; before
// it, an argument that starts with "--" must be a known option, and -h or --help, or --version,
// decides the action at once, whatever follows. --taches takes the next argument as its value.
Options lire_options(std::span<const char* const> arguments);

} // namespace tavelor::console
