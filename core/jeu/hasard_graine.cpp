// SPDX-License-Identifier: MIT
#include "jeu/hasard_graine.h"

#include "base/reserve.h"
#include "jeu/tirage.h"

#include <span>
#include <vector>

namespace tavelor {
namespace {

constexpr int petites_reserve = taille_reserve - static_cast<int>(grandes_plaques_reserve.size());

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

// From `reserve`, the twenty small slots then the large ones, which it shuffles as it draws.
Tirage tirer(Alea& alea, int grandes, std::span<std::int32_t> reserve) {
    Tirage t;
    if (grandes < 0) {
        prendre(alea, reserve, nombre_plaques, t.plaques, 0);
    } else {
        prendre(alea, reserve.subspan(petites_reserve), grandes, t.plaques, 0);
        prendre(alea, reserve.first(petites_reserve), nombre_plaques - grandes, t.plaques, grandes);
    }
    return finir(alea, t);
}

} // namespace

Tirage tirer_comme_hasard(Alea& alea) {
    auto reserve = reserve_hasard;
    return tirer(alea, -1, reserve);
}

Tirage tirer_comme_hasard(Alea& alea, int grandes) {
    auto reserve = reserve_hasard;
    return tirer(alea, grandes, reserve);
}

Tirage tirer_comme_hasard(Alea& alea, int grandes, std::span<const std::int32_t> grandes_plaques) {
    std::vector<std::int32_t> reserve(reserve_hasard.begin(),
                                      reserve_hasard.begin() + petites_reserve);
    reserve.insert(reserve.end(), grandes_plaques.begin(), grandes_plaques.end());
    return tirer(alea, grandes, reserve);
}

} // namespace tavelor
