// SPDX-License-Identifier: MIT
#include "console/entrees/verification.h"

#include "base/nombres.h"

#include <algorithm>

namespace tavelor::console {
namespace {

// The entry's numbers are separated by spaces only, as CHOIX  PERSONNEL reads them.
std::string_view sans_blancs(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == texte.npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(' ') + 1 - debut);
}

// Past the draw's plates and its target.
constexpr int mots_d_une_entree = nombre_plaques + 1;

} // namespace

EntreeEtFacon separer_facon(std::string_view ligne) {
    const std::size_t point_virgule = ligne.find(';');
    if (point_virgule == ligne.npos) {
        return separer_arguments(ligne);
    }
    return {sans_blancs(ligne.substr(0, point_virgule)),
            sans_blancs(ligne.substr(point_virgule + 1))};
}

EntreeEtFacon separer_arguments(std::string_view texte) {
    std::size_t k = 0;
    for (int mot = 0; mot < mots_d_une_entree; ++mot) {
        k = texte.find_first_not_of(' ', k);
        if (k == texte.npos || texte[k] == ';') {
            break; // a ';' ends the entry, even one short of its numbers
        }
        k = std::min(texte.find_first_of(" ;", k), texte.size());
    }
    k = std::min(k, texte.size());
    std::string_view facon = texte.substr(k);
    const std::size_t suite = facon.find_first_not_of(' ');
    if (suite != facon.npos && facon[suite] == ';') {
        facon = facon.substr(suite + 1);
    }
    return {sans_blancs(texte.substr(0, k)), sans_blancs(facon)};
}

} // namespace tavelor::console
