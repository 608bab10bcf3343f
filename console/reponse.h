// SPDX-License-Identifier: MIT
// The answer to one entry, worked out once and then written as text or as JSON.
#pragma once

#include "analyse/plus_proche.h"
#include "base/coup.h"
#include "base/etat_tirage.h"
#include "console/options.h"
#include "jeu/choix_personnel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor::console {

struct Reponse {
    Entree etat = Entree::vide;
    std::string entree;
    // The text answer, line by line: what the panes would receive (the draw line or the error
    // line, then the report without its five spacing lines), with the steps and lines that the
    // options change or add.
    std::vector<std::string> lignes;
    // For an accepted entry only.
    Plaques plaques{};
    std::uint16_t cible = 0;
    bool trouve = false;
    Chemin chemin; // the steps shown: the window's, or the first shortest
    std::optional<PlusProche> plus_proche;
    std::optional<std::vector<std::string>> toutes; // with --toutes: every way, as written
};

// CHOIX  PERSONNEL then SOLUTION on a fresh draw, and what `reglages` add. With --toutes the
// list of ways stands where SOLUTION's report would, and --plus-court is not looked at.
Reponse repondre(std::string_view entree, const Reglages& reglages);

} // namespace tavelor::console
