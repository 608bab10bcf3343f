// SPDX-License-Identifier: MIT
// The answer to one entry, worked out and written at once, as text or as JSON.
#pragma once

#include "console/options/options.h"
#include "jeu/choix_personnel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavelor::console {

struct Reponse {
    Entree etat = Entree::vide;
    // The entry, or what a question judged beside it (a way), was refused.
    bool refusee = false;
    // What is printed for the entry, line ends included; nothing for an empty entry. As text,
    // what the panes would receive (the draw line and the answers of the questions asked, or the
    // error line), then an empty line; as JSON, one object on one line.
    std::string texte;
    // With Reglages::raisons, a refused entry's first fault for standard error, line end
    // included, after "ligne N : " when it came from a file; empty otherwise.
    std::string raison;
};

// CHOIX  PERSONNEL then SOLUTION's search on a fresh draw, and the questions `reglages` ask;
// with a question that stands alone, `texte` is the entry then a way, and no search is run.
// `ligne` is the entry's line number when it came from a file.
Reponse repondre(std::string_view texte, const Reglages& reglages,
                 std::optional<std::size_t> ligne = std::nullopt);

} // namespace tavelor::console
