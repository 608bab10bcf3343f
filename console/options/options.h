// SPDX-License-Identifier: MIT
// tavelor-solve's command line, for both of its modes: the entries one by one, or the whole game
// (--bilan). One table of options says which mode knows each; the questions asked about each
// entry have a table of their own (console/questions/questions.h).
#pragma once

#include "analyse/difficulte.h"
#include "base/etat_tirage.h"
#include "base/reserve.h"
#include "console/questions/reglages.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor::console {

// What to do. A mode of its own is one more name here and one more row in the table of
// options; tavelor_solve.cpp then says what it runs.
enum class Action { resoudre, aide, version };

// What the whole game covers and how it is written.
struct ReglagesBilan {
    int bas = cible_min; // the targets from bas to haut, both included
    int haut = cible_max;
    bool csv = false;               // one line a problem in place of the summary
    GrandesPlaques valeurs_grandes; // --grandes-plaques: the pool's large plates
};

// The rounds of --jouer.
struct ReglagesJeu {
    int manches = 5;
    int secondes = 45; // a round's time; 0: no limit
    int grandes = -1;  // large plates in each draw, 0 to 4; -1: as HASARD draws
    std::optional<std::uint64_t> graine;
    std::string jour;               // --du-jour's date, "2026-12-25"; empty for other games
    GrandesPlaques valeurs_grandes; // --grandes-plaques: the pool's large plates
};

// Bounds past which a value is surely a typing error.
inline constexpr int manches_max = 1000;
inline constexpr int secondes_max = 3600;

// What --generer asks for.
struct ReglagesGenerer {
    std::int64_t nombre = 0;
    std::optional<int> grandes;   // --grandes K
    std::optional<Niveau> niveau; // --difficulte NIVEAU; none: every level
    std::optional<std::uint64_t> graine;
    std::string jour;               // --du-jour's date, "2026-12-25": said in place of the seed
    GrandesPlaques valeurs_grandes; // --grandes-plaques: the pool's large plates
};

// What --variantes sweeps: every set of four large plates from `de` to `a` (the targets are the
// whole game's, ReglagesBilan's bas and haut).
struct ReglagesVariantes {
    int de = grande_min;
    int a = plaque_max;
    bool sommaire = false; // the most and the fewest of each column in place of the rows
    int part = 0;          // --part K/N: share K of N alone; 0: the whole sweep
    int parts = 0;
};

// More shares than that is surely a typing error.
inline constexpr int parts_max = 1000000;

// More threads than that is surely a typing error, and only costs memory.
inline constexpr int taches_max = 1024;

struct Options {
    Mode mode = Mode::entrees;
    Action action = Action::resoudre;
    Reglages reglages;
    ReglagesBilan bilan;
    ReglagesGenerer generer;
    ReglagesJeu jeu;
    ReglagesVariantes variantes;
    // Threads, in the modes but --jouer: the sets of the whole game, the lines of standard input,
    // or the candidates of --generer; 0: one per core.
    int taches = 0;
    // --fusionner: the shards to merge, in the order given.
    std::vector<std::string> fichiers;
    // The arguments that are not options, joined by a blank: the entry when there is one.
    std::optional<std::string> entree;
    // Why an option's value was refused, when its reader can say more than what it expects.
    std::optional<std::string> faute;
    // Set for a usage error: the line to show, without its line end.
    std::optional<std::string> erreur;
};

// Reads the arguments after the program's name, left to right. "--" ends the options; before
// it, an argument that starts with "--" must be an option of the mode, and -h or --help, or
// --version, decides the action at once, whatever follows. An option that takes a value takes it
// joined, "--taches=4", or as the next argument; one that takes none refuses "=". An option of
// another mode only is named as such. In the modes that read no entry (--bilan, --generer,
// --jouer), an option given twice and an argument that is not an option are usage errors; with
// entries, so are two questions that exclude each other.
Options lire_options(std::span<const char* const> arguments);

// The options that take a value, in any mode, in the table's order: for the completion.
std::vector<std::string_view> options_a_valeur();

// The long options of the mode `modes` names, in the table's order, but those that choose a mode:
// for the completion.
std::vector<std::string_view> options_du_mode(Modes modes);

} // namespace tavelor::console
