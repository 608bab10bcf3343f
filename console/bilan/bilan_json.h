// SPDX-License-Identifier: MIT
// tavelor-solve --bilan --json: the whole game's summary as one JSON object, for scripts.
#pragma once

#include "bilan/resume_bilan.h"

#include <string>

namespace tavelor::console {

// One object, without its line end: "cibles" {"min", "max"}, "jeux", "problemes",
// "avec_solution", "chance_hasard" (from 0 to 1), "grandes_plaques" (five objects "grandes",
// "jeux", "problemes", "avec_solution", for 0 to 4 large plates), "etapes_solution" and
// "etapes_plus_court" (six counts, for 0 to 5 steps). Expects bas <= haut.
// With `valeurs_grandes` when the large plates are not the standard ones.
std::string objet_json_bilan(const Totaux& totaux, int bas, int haut,
                             const GrandesPlaques& grandes = {});

} // namespace tavelor::console
