// SPDX-License-Identifier: MIT
#include "console/json.h"

namespace tavelor::console {
namespace {

// Builds the JSON of an answer: an object for the entry with its state as a fixed word, steps as
// an array, and the text of the whole.
const char* nom_etat(Entree e) {
    switch (e) {
    case Entree::acceptee:
        return "accepte";
    case Entree::format_incorrect:
        return "format_incorrect";
    case Entree::valeurs_incorrectes:
        return "valeurs_incorrectes";
    case Entree::vide:
        break;
    }
    return "vide";
}

} // namespace

Json objet_entree(std::string_view entree, std::optional<std::size_t> ligne, Entree etat) {
    Json objet;
    objet["entree"] = std::string(entree);
    if (ligne) {
        objet["ligne"] = *ligne;
    }
    objet["etat"] = nom_etat(etat);
    return objet;
}

Json etapes_json(const Chemin& chemin) {
    // Made an array from the start, so that no steps give [] and not null.
    Json liste = Json::array();
    for (const Coup& coup : chemin) {
        // The sign goes in as a one-character string, since a bare char would be stored as a
        // number.
        liste.push_back({{"gauche", coup.gauche},
                         {"signe", std::string(1, coup.signe)},
                         {"droite", coup.droite},
                         {"resultat", coup.resultat}});
    }
    return liste;
}

std::string texte_json(const Json& objet) {
    return objet.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tavelor::console
