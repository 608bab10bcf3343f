// SPDX-License-Identifier: MIT
#include "analyse/memoire_du_fil.h"

#include "analyse/plus_court.h"
#include "analyse/plus_simple.h"
#include "jeu/chercher.h"
#include "valeurs/tables_valeurs.h"
#include "valeurs/valeur_proche.h"

#include <memory>

namespace tavelor {
namespace {

// Made in this order and given back in the other.
struct MemoireDuFil {
    Pret tables = preter_tables_du_fil();
    Pret listes = preter_listes_du_fil();
    Pret recherche = preter_memoire_recherche();
    Pret plus_court = preter_memoire_plus_court();
    Pret plus_simple = preter_memoire_plus_simple();
};

} // namespace

Pret preter_memoire_du_fil() {
    return std::make_shared<MemoireDuFil>();
}

} // namespace tavelor
