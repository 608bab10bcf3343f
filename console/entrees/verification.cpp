// SPDX-License-Identifier: MIT
#include "console/entrees/verification.h"

#include "base/nombres.h"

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
    if (const std::size_t point_virgule = ligne.find(';'); point_virgule != ligne.npos) {
        return {sans_blancs(ligne.substr(0, point_virgule)),
                sans_blancs(ligne.substr(point_virgule + 1))};
    }
    std::size_t k = 0;
    for (int mot = 0; mot < mots_d_une_entree && k < ligne.size(); ++mot) {
        k = ligne.find_first_not_of(' ', k);
        k = k == ligne.npos ? ligne.size() : ligne.find(' ', k);
        k = k == ligne.npos ? ligne.size() : k;
    }
    return {sans_blancs(ligne.substr(0, k)), sans_blancs(ligne.substr(k))};
}

} // namespace tavelor::console
