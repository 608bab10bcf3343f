// SPDX-License-Identifier: MIT
#include "console/bilan_json.h"

#include <nlohmann/json.hpp>

#include <cassert>

namespace tavelor::console {
namespace {

// Fields in the order of the text summary, not sorted by name.
using Json = nlohmann::ordered_json;

} // namespace

std::string objet_json_bilan(const Totaux& t, int bas, int haut) {
    assert(bas <= haut);
    Json objet;
    objet["cibles"] = {{"min", bas}, {"max", haut}};
    objet["jeux"] = t.tout.jeux;
    objet["problemes"] = t.tout.problemes;
    objet["avec_solution"] = t.tout.avec_solution;
    // The text's percentage, unrounded: a double carries each digit of the ratio it can.
    objet["chance_hasard"] = t.chance_problemes > 0 ? static_cast<double>(t.chance_solvables) /
                                                          static_cast<double>(t.chance_problemes)
                                                    : 0.0;
    Json grandes = Json::array();
    for (std::size_t g = 0; g < t.par_grandes_plaques.size(); ++g) {
        const Totaux::Compte& c = t.par_grandes_plaques[g];
        grandes.push_back({{"grandes", g},
                           {"jeux", c.jeux},
                           {"problemes", c.problemes},
                           {"avec_solution", c.avec_solution}});
    }
    objet["grandes_plaques"] = grandes;
    objet["etapes_solution"] = t.etapes_solution;
    objet["etapes_plus_court"] = t.etapes_plus_court;
    return objet.dump();
}

} // namespace tavelor::console
