// SPDX-License-Identifier: MIT
// tavelor-partie's command line: the game's settings for this run only, never saved, and the
// arguments Qt reads itself let through.
#pragma once

#include "partie/du_jour.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavelor::partie {

// What the command line chose; each setting left out is the saved one.
struct ChoixLigne {
    std::optional<std::uint64_t> graine;
    std::optional<int> manches;  // 1 to 1000
    std::optional<int> secondes; // 0 (no limit) to 3600
    std::optional<int> grandes;  // 0 to 4
    bool du_jour = false;        // the day's draws, with the day's settings
    std::optional<Date> jour;    // a day replayed, with du_jour
};

enum class Action { jouer, aide, version, erreur };

struct LectureLigne {
    Action action = Action::jouer;
    ChoixLigne choix;
    std::string message; // for erreur: the line for standard error, without its line end
};

// --graine N, --manches N, --secondes N, --grandes N (each also --option=N),
// --du-jour[=AAAA-MM-JJ],
// --help, --version; the first of --help and --version decides. Qt's own options (-platform
// offscreen, -style fusion, ...) are let through. --du-jour beside --graine, --manches or
// --grandes is a usage error.
LectureLigne lire_ligne(int argc, const char* const* argv);

inline constexpr const char* texte_aide =
    "Usage : tavelor-partie [OPTION...]\n"
    "\n"
    "Joue au jeu des six plaques dans une fenêtre : des manches chronométrées, sur les\n"
    "mêmes tirages et avec les mêmes points que tavelor-solve --jouer pour une même graine.\n"
    "\n"
    "Options, pour ce lancement seulement (les réglages de la fenêtre restent) :\n"
    "  --graine=N      la graine des tirages, de 0 à 18446744073709551615 (partie\n"
    "                  gardée, mais pas classée)\n"
    "  --manches=N     le nombre de manches, de 1 à 1000 (par défaut : 5)\n"
    "  --secondes=N    le temps d'une manche, de 0 (sans limite) à 3600 (par défaut : 45)\n"
    "  --grandes=N     le nombre de grandes plaques, de 0 à 4 (par défaut : comme HASARD)\n"
    "  --du-jour[=AAAA-MM-JJ]\n"
    "                  les tirages du jour, ou d'un jour rejoué, avec les réglages du\n"
    "                  jour (5 manches, comme HASARD, 45 s) ; pas avec --graine,\n"
    "                  --manches ni --grandes\n"
    "  --help          affiche cette aide\n"
    "  --version       affiche la version\n"
    "\n"
    "Les parties finies sont gardées dans $XDG_DATA_HOME/tavelor/parties.jsonl, les\n"
    "réglages dans $XDG_CONFIG_HOME/tavelor/.\n";

inline constexpr const char* texte_droits =
    "Copyright (C) 2026 The Tavelor authors\n"
    "Licence MIT <https://opensource.org/licenses/MIT>.\n"
    "Ce logiciel est libre et fourni tel quel, sans aucune garantie.\n";

} // namespace tavelor::partie
