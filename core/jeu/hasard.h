// SPDX-License-Identifier: MIT
// HASARD: six plates drawn without replacement from the 24-plate pool, and a random target.
#pragma once

#include "base/etat_tirage.h"
#include "base/volet.h"

#include <cstdint>

namespace tavelor {

// Draws from a generator seeded with `graine`, sorts, picks the target and announces the draw.
// The window seeds from the clock at every click; tests and benchmarks fix the seed.
void commande_hasard(EtatTirage& etat, Volet& tirage, Volet& solution, std::uint32_t graine);

struct Tirage {
    Plaques plaques{};
    std::uint16_t cible = 0;
};

// The draw alone, as commande_hasard makes it: sorted plates and target.
Tirage tirer_au_hasard(std::uint32_t graine);

} // namespace tavelor
