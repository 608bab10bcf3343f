// SPDX-License-Identifier: MIT
// SOLUTION: runs the search on the current draw and reports the outcome in the `solution` pane.
#pragma once

#include "base/etat_tirage.h"
#include "base/volet.h"

namespace tavelor {

inline constexpr const char* ligne_tirage_prealable = " il faut un tirage préalable !";
inline constexpr const char* ligne_pas_de_solution = "  il n'y a pas de solution !";
inline constexpr const char* ligne_figure_1 = "le nombre à trouver figure";
inline constexpr const char* ligne_figure_2 = "déja parmi les plaques !";

// Refuses before any draw; otherwise five empty lines, then the report of ecrire_solution.
void commande_solution(EtatTirage& etat, Volet& solution);

// SOLUTION's search on a draw made: its outcome in etat.trouve, etapes and niveau_trouve.
void chercher_solution(EtatTirage& etat);

// SOLUTION's report on the outcome in `etat`, without the lines that space it out in the window:
// the steps behind two blanks, the two-line message when the target is a plate, or the
// no-solution line.
void ecrire_solution(const EtatTirage& etat, Volet& solution);

} // namespace tavelor
