// SPDX-License-Identifier: MIT
#include "bilan/variantes.h"

#include "base/etat_tirage.h"

namespace tavelor {
namespace {

constexpr int petite_max = 10; // the small plates: 1 to 10, twice each

// Every multiset of `reste` small plates, each at most twice, in ascending order, into
// a[debut...], each handed to `voir`.
template <typename Voir>
void petites(Nombres& a, std::size_t pos, int depuis, int reste, Voir&& voir) {
    if (reste == 0) {
        voir();
        return;
    }
    for (int p = depuis; p <= petite_max; ++p) {
        a[pos] = p;
        // The same plate once more is its second copy; after that only larger ones.
        if (pos > 0 && a[pos - 1] == p && depuis == p) {
            petites(a, pos + 1, p + 1, reste - 1, voir);
        } else {
            petites(a, pos + 1, p, reste - 1, voir);
        }
    }
}

} // namespace

CompteVariante compter_variante(std::span<const std::int32_t> grandes, Atteintes& atteintes) {
    Nombres a{};
    const std::size_t k = grandes.size();
    for (std::size_t i = 0; i < k; ++i) {
        a[i] = grandes[i];
    }
    CompteVariante c;
    petites(a, k, 1, nombre_plaques - static_cast<int>(k), [&] {
        c.problemes += atteintes.cibles();
        c.avec_solution += atteintes.compter(a);
    });
    return c;
}

std::int64_t jeux_avec_grandes(int k) {
    constexpr std::array<std::int64_t, 5> n = {0, 1452, 615, 210, 55};
    return n[static_cast<std::size_t>(k)];
}

} // namespace tavelor
