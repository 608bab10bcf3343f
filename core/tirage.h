// What both draw commands share: the ascending sort of the plates and the announcement of a draw.
#pragma once

#include "etat_tirage.h"
#include "volet.h"

#include <string>

namespace tavelor {

// Exchange sort, ascending: equal plates keep their places next to each other.
void trier_plaques(std::array<std::int32_t, nombre_plaques>& plaques);

// " il faut obtenir   987    avec  :       5   6   6   8   25   100"
std::string ligne_tirage(const EtatTirage& etat);

// The draw line to `tirage`, six one-blank lines to `solution`, and the draw becomes ready.
void afficher_tirage(EtatTirage& etat, Volet& tirage, Volet& solution);

} // namespace tavelor
