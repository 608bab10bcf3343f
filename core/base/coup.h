// SPDX-License-Identifier: MIT
// One step of a way to the target, as numbers rather than text: what the console's other answers
// and its JSON output are built from.
#pragma once

#include "base/etat_tirage.h"
#include "base/volet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor {

struct Coup {
    std::int64_t gauche = 0;
    char signe = '?'; // '-', '+', 'x' or '/'
    std::int64_t droite = 0;
    std::int64_t resultat = 0;

    bool operator==(const Coup&) const = default;
};

// A way to the target, first step first; empty when the target is one of the numbers in play.
using Chemin = std::vector<Coup>;

// "100   -   8   =   92", as the search writes a step.
std::string texte_coup(const Coup& coup);

// Reads back a step text of the search; nullopt for any other text.
std::optional<Coup> lire_coup(std::string_view texte);

// The path a search of six numbers left in `etat`, read back from its step texts; empty unless
// it found the target with at least one step.
Chemin chemin_trouve(const EtatTirage& etat);

// Each step of `chemin` on a line of its own behind two blanks, as SOLUTION writes the window's.
void ecrire_chemin(const Chemin& chemin, Volet& volet);

} // namespace tavelor
