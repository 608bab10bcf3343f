// SPDX-License-Identifier: MIT
#include "jeu/hasard_graine.h"

#include "base/reserve.h"
#include "jeu/tirage.h"

#include <span>

namespace tavelor {
namespace {

// Takes `combien` plates from `slots` into plaques[debut...], as HASARD does: the live part is the
// front of `slots`, and the plate drawn moves to its last slot.
void prendre(Alea& alea, std::span<std::int32_t> slots, int combien, Plaques& plaques, int debut) {
    for (int b = 0; b < combien; ++b) {
        const auto last = slots.size() - static_cast<std::size_t>(b);
        const auto idx = static_cast<std::size_t>(alea.sous(last));
        const std::int32_t plaque = slots[idx];
        plaques[static_cast<std::size_t>(debut + b)] = plaque;
        slots[idx] = slots[last - 1];
        slots[last - 1] = plaque;
    }
}

Tirage finir(Alea& alea, Tirage t) {
    trier_plaques(t.plaques);
    t.cible = static_cast<std::uint16_t>(cible_min + alea.sous(cible_max - cible_min + 1));
    return t;
}

} // namespace

Tirage tirer_comme_hasard(Alea& alea, const GrandesPlaques& valeurs) {
    Tirage t;
    auto reserve = reserve_avec(valeurs);
    prendre(alea, reserve, nombre_plaques, t.plaques, 0);
    return finir(alea, t);
}

Tirage tirer_comme_hasard(Alea& alea, int grandes, const GrandesPlaques& valeurs) {
    Tirage t;
    auto reserve = reserve_avec(valeurs);
    const std::span<std::int32_t> tout(reserve);
    prendre(alea, tout.subspan(petites_reserve), grandes, t.plaques, 0);
    prendre(alea, tout.first(petites_reserve), nombre_plaques - grandes, t.plaques, grandes);
    return finir(alea, t);
}

} // namespace tavelor
