// SPDX-License-Identifier: MIT
// tavelor-solve's command line, for both of its modes: the entries one by one, or the whole game
// (--bilan). One table of options says which mode knows each; the questions asked about each
// entry have a table of their own (console/questions.h).
#pragma once

#include "analyse/difficulte.h"
#include "base/etat_tirage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor::console {

// --bilan anywhere before "--" makes the whole game's mode, --generer the draws made to order
// (the first of the two given); otherwise entries are answered.
enum class Mode { entrees, bilan, generer };

// The modes an option is known in, as a set.
using Modes = unsigned;
inline constexpr Modes en_entrees = 1;
inline constexpr Modes en_bilan = 2;
inline constexpr Modes en_generer = 4;

// The set a mode is.
constexpr Modes en_mode(Mode mode) {
    return mode == Mode::bilan ? en_bilan : mode == Mode::generer ? en_generer : en_entrees;
}

// What to do. A mode of its own is one more name here and one more row in the table of
// options; tavelor_solve.cpp then says what it runs.
enum class Action { resoudre, aide, version };

// How each entry is answered; all off gives exactly what the window shows.
struct Reglages {
    // Bit k: the question of row k of the table of questions is asked.
    std::uint32_t questions = 0;
    bool json = false; // one JSON object a line in place of the text
    // Each refused entry's first fault for standard error too (Reponse::raison), when a user
    // reads it.
    bool raisons = false;
};

// What the whole game covers and how it is written.
struct ReglagesBilan {
    int bas = cible_min; // the targets from bas to haut, both included
    int haut = cible_max;
    bool csv = false; // one line a problem in place of the summary
};

// What --generer asks for.
struct ReglagesGenerer {
    std::int64_t nombre = 0;
    std::optional<int> grandes;   // --grandes K
    std::optional<Niveau> niveau; // --difficulte NIVEAU; none: every level
    std::optional<std::uint64_t> graine;
};

// More threads than that is surely a typing error, and only costs memory.
inline constexpr int taches_max = 1024;

struct Options {
    Mode mode = Mode::entrees;
    Action action = Action::resoudre;
    Reglages reglages;
    ReglagesBilan bilan;
    ReglagesGenerer generer;
    // Threads, in every mode: the sets of the whole game, the lines of standard input, or the
    // candidates of --generer; 0: one per core.
    int taches = 0;
    // The arguments that are not options, joined by a blank: the entry when there is one.
    std::optional<std::string> entree;
    // Set for a usage error: the line to show, without its line end.
    std::optional<std::string> erreur;
};

// Reads the arguments after the program's name, left to right. "--" ends the options; before
// it, an argument that starts with "--" must be an option of the mode, and -h or --help, or
// --version, decides the action at once, whatever follows. An option that takes a value takes it
// joined, "--taches=4", or as the next argument; one that takes none refuses "=". An option of
// another mode only is named as such. In the whole game's mode and with --generer, an option
// given twice and an argument that is not an option are usage errors; with entries, so are two
// questions that exclude each other.
Options lire_options(std::span<const char* const> arguments);

// The options that take a value, in any mode, in the table's order: for the completion.
std::vector<std::string_view> options_a_valeur();

} // namespace tavelor::console
