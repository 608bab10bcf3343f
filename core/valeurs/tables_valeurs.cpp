// SPDX-License-Identifier: MIT
// The tables' storage, their emptying, and the one test of whether they are exact for numbers.
#include "valeurs/tables_valeurs.h"

#include "base/au_fil.h"
#include "base/etat_tirage.h"

#include <algorithm>

namespace tavelor {
namespace {

// A call's number in the top bits of a slot, a value below borne_valeurs in the others.
constexpr int bits_appel = 64 - 40;
static_assert(borne_valeurs == std::int64_t{1} << (64 - bits_appel));

} // namespace

TablesValeurs::TablesValeurs()
    : cases_(std::make_unique<std::uint64_t[]>(total_cases)), listes_(std::make_unique<Listes>()) {}

TablesValeurs::~TablesValeurs() = default;

TablesValeurs& tables_du_fil() {
    return du_fil<TablesValeurs>();
}

Pret preter_tables_du_fil() {
    return preter_au_fil<TablesValeurs>();
}

void TablesValeurs::vider() {
    tenue_ = Tenue::rien;
    sans_cinq_ = 0;
    ++appel_;
    if (appel_ == std::uint64_t{1} << bits_appel) {
        std::fill(cases_.get(), cases_.get() + total_cases, 0);
        filtre_appel_.fill(0);
        appel_ = 1;
    }
}

bool valeurs_exactes(const Nombres& a, int n) {
    n = std::clamp(n, 0, nombre_plaques);
    std::int64_t produit = 1;
    for (int k = 0; k < n; ++k) {
        if (a[k] <= 0 || a[k] >= borne_valeurs) {
            return false;
        }
        const std::int64_t facteur = std::max<std::int64_t>(a[k], 2);
        if (produit > (borne_valeurs - 1) / facteur) {
            return false;
        }
        produit *= facteur;
    }
    return true;
}
} // namespace tavelor
