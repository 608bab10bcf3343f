// SPDX-License-Identifier: MIT
// The tables tell the few steps first and stop at the first size with a subset, which spares
// building what larger subsets make; the sorted lists are built whole, then read.
#include "valeurs/sous_ensembles_minimaux.h"

#include "valeurs/atteignables.h"
#include "valeurs/tables_valeurs.h"
#include "valeurs/valeurs_faites.h"

#include <algorithm>

namespace tavelor {
namespace {

// The subsets of `taille` numbers among n that make the value, as `fait` tells.
template <typename Fait> std::vector<Masque> de_taille(int n, int taille, Fait&& fait) {
    std::vector<Masque> s;
    for (Masque m = 1; m < (1u << n); ++m) {
        if (tavelor::taille(m) == taille && fait(m)) {
            s.push_back(m);
        }
    }
    return s;
}

SousEnsemblesMinimaux par_les_tables(const Nombres& a, int n, std::int64_t cible, int etapes_max) {
    const int jusqu_a = std::min(etapes_max, n - 1);
    // The window's search has most often just tested the sets of five for this target.
    TablesValeurs& tables = tables_du_fil();
    if (jusqu_a < n - 1 && tables.tenue(a, n) == TablesValeurs::Tenue::jusqu_a_quatre &&
        tables.sans_cinq() == cible) {
        return {SousEnsemblesMinimaux::au_dela, {}};
    }
    ValeursFaites faites(a, n, tables);
    const auto fait = [&](Masque m) { return faites.fait(m, cible); };
    for (int etapes = 1; etapes <= jusqu_a; ++etapes) {
        std::vector<Masque> s = de_taille(n, etapes + 1, fait);
        if (!s.empty()) {
            return {etapes, std::move(s)};
        }
    }
    return {jusqu_a < n - 1 ? SousEnsemblesMinimaux::au_dela : SousEnsemblesMinimaux::aucune, {}};
}

SousEnsemblesMinimaux par_les_listes(const Nombres& a, int n, std::int64_t cible, int etapes_max) {
    const Atteignables at = calculer_atteignables(a, n);
    const int etapes = etapes_minimales(at, cible);
    if (etapes < 0) {
        return {SousEnsemblesMinimaux::aucune, {}};
    }
    if (etapes > etapes_max) {
        return {SousEnsemblesMinimaux::au_dela, {}};
    }
    const auto fait = [&](Masque m) { return atteignable(at, m, cible); };
    return {etapes, de_taille(n, etapes + 1, fait)};
}

} // namespace

SousEnsemblesMinimaux sous_ensembles_minimaux(const Nombres& a, int n, std::int64_t cible,
                                              int etapes_max) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return {SousEnsemblesMinimaux::aucune, {}};
    }
    for (int k = 0; k < n; ++k) {
        if (a[k] == cible) {
            return {0, {}};
        }
    }
    if (n == nombre_plaques && valeurs_exactes(a, n) && cible >= 1 && cible < borne_valeurs) {
        return par_les_tables(a, n, cible, etapes_max);
    }
    return par_les_listes(a, n, cible, etapes_max);
}

} // namespace tavelor
