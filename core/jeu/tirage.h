// SPDX-License-Identifier: MIT
// What both draw commands share: the ascending sort of the plates and the announcement of a draw.
#pragma once

#include "base/etat_tirage.h"
#include "base/volet.h"

#include <string>

namespace tavelor {

// Exchange sort, ascending: equal plates keep their places next to each other.
void trier_plaques(Plaques& plaques);

// " il faut obtenir   987    avec  :       5   6   6   8   25   100"
std::string ligne_tirage(const Plaques& plaques, std::uint16_t cible);
inline std::string ligne_tirage(const EtatTirage& etat) {
    return ligne_tirage(etat.plaques, etat.nombre_a_trouver);
}

// Announces and installs a sorted draw: the draw line to `tirage`, then six one-blank lines to
// `solution`. The draw replaces the stored one, and becomes ready, once its line is shown, so
// that a failure on the way never leaves a stored draw other than the one the last line shows.
void afficher_tirage(EtatTirage& etat, const Plaques& plaques, std::uint16_t cible, Volet& tirage,
                     Volet& solution);

} // namespace tavelor
