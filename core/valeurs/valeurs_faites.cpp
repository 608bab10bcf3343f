// SPDX-License-Identifier: MIT
// The values of subsets one by one: the reachability test's computation kept with its own copy
// of the numbers, built to the end rather than stopped at a target.
#include "valeurs/valeurs_faites.h"

#include "valeurs/calcul.h"

#include <algorithm>
#include <cassert>

namespace tavelor {

// The numbers are kept here, the computation reading them by reference.
struct ValeursFaites::Copie {
    Nombres a;
};

class ValeursFaites::Calcul : private ValeursFaites::Copie, public detail::Calcul {
  public:
    Calcul(const Nombres& nombres, int n, TablesValeurs& tables)
        : Copie{nombres}, detail::Calcul(Copie::a, n, 0, tables) {}
};

ValeursFaites::ValeursFaites(const Nombres& a, int n, TablesValeurs& tables)
    : calcul_(std::make_unique<Calcul>(a, std::clamp(n, 0, nombre_plaques), tables)) {
    assert(valeurs_exactes(a, n));
}

ValeursFaites::~ValeursFaites() = default;

bool ValeursFaites::fait(unsigned masque, std::int64_t v) {
    return masque != 0 && calcul_->sous_ensemble_fait(masque, v);
}

std::size_t ValeursFaites::valeurs(unsigned masque, std::int64_t* sortie) {
    return calcul_->valeurs(masque, sortie);
}

} // namespace tavelor
