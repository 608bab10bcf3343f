// SPDX-License-Identifier: MIT
// The reachability test on any numbers, and the one that keeps six numbers' work for the sets of
// five a search goes into next.
#include "valeurs/cible_atteignable.h"

#include "base/operations.h"
#include "valeurs/calcul.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace tavelor {

using detail::Calcul;
using detail::Inverses;
using detail::max_nombres;

namespace {

// Whether the call must go through the tables: false when `reponse` is the answer already.
bool a_calculer(const Nombres& a, int n, std::int64_t cible, bool& reponse) {
    if (!valeurs_exactes(a, n)) {
        reponse = true;
        return false;
    }
    for (int k = 0; k < n; ++k) {
        if (a[k] == cible) {
            reponse = true;
            return false;
        }
    }
    // No value made from these numbers lies outside 1 .. borne_valeurs - 1.
    if (cible <= 0 || cible >= borne_valeurs || n < 2) {
        reponse = false;
        return false;
    }
    return true;
}

} // namespace

bool cible_atteignable(const Nombres& a, int n, std::int64_t cible, TablesValeurs& tables) {
    n = std::clamp(n, 0, max_nombres);
    bool reponse = false;
    if (!a_calculer(a, n, cible, reponse)) {
        return reponse;
    }
    return Calcul(a, n, cible, tables).atteignable();
}

// When four of the six numbers or fewer make the target, the call on six stops as soon as it
// finds them, and its tables do not serve the sets of five yet. The first two are tested on
// their own, since the search often needs no more; then the tables are built to the end for the
// rest (fewest instructions on the slowest draws, about as many as before over the pool).
constexpr int cinq_seuls = 2;

struct AtteignableSurSix::Etat {
    TablesValeurs& tables = tables_du_fil();
    Inverses inverses;
    Nombres a{};
    std::int64_t cible = 0;
    std::optional<Calcul> six; // the last call on six numbers, when it found the target
    int seuls = 0;             // sets of five tested on their own since
};

AtteignableSurSix::AtteignableSurSix() : etat_(std::make_unique<Etat>()) {}
AtteignableSurSix::~AtteignableSurSix() = default;

bool AtteignableSurSix::tester(const Nombres& a, int n, std::int64_t cible) {
    etat_->six.reset();
    etat_->a = a;
    etat_->cible = cible;
    n = std::clamp(n, 0, max_nombres);
    bool reponse = false;
    if (!a_calculer(a, n, cible, reponse)) {
        return reponse;
    }
    if (n < max_nombres) {
        return Calcul(a, n, cible, etat_->tables).atteignable();
    }
    Calcul& six = etat_->six.emplace(a, n, cible, etat_->tables, &etat_->inverses);
    reponse = six.atteignable();
    if (!reponse) {
        etat_->six.reset();
    }
    etat_->seuls = 0;
    return reponse;
}

void AtteignableSurSix::admettre(const Nombres& a, int n, std::int64_t cible) {
    etat_->six.reset();
    etat_->a = a;
    etat_->cible = cible;
    etat_->seuls = 0;
    n = std::clamp(n, 0, max_nombres);
    bool reponse = false;
    if (n == max_nombres && a_calculer(a, n, cible, reponse)) {
        etat_->six.emplace(a, n, cible, etat_->tables, &etat_->inverses);
        etat_->six->completer();
    }
}

bool AtteignableSurSix::tester_cinq(int i, int j, std::int64_t r) {
    assert(0 <= i && i < j && j < max_nombres);
    // Tables already built to the end cost nothing to complete.
    if (etat_->six && !etat_->six->cinq_prets() &&
        (etat_->tables.tenue(etat_->a, max_nombres) == TablesValeurs::Tenue::jusqu_a_quatre ||
         ++etat_->seuls > cinq_seuls)) {
        etat_->six->completer();
    }
    if (etat_->six && etat_->six->cinq_prets()) {
        const unsigned complet = (1u << max_nombres) - 1;
        return etat_->six->cinq(complet ^ (1u << i) ^ (1u << j), r);
    }
    Nombres b{};
    sans_paire(etat_->a, max_nombres, i, j, b);
    b[max_nombres - 2] = r;
    return cible_atteignable(b, max_nombres - 1, etat_->cible, etat_->tables);
}

} // namespace tavelor
