// SPDX-License-Identifier: MIT
#include "console/json.h"

#include <nlohmann/json.hpp>

namespace tavelor::console {
namespace {

// Fields in the order a reader expects them, not sorted by name.
using Json = nlohmann::ordered_json;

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

Json etapes(const Chemin& chemin) {
    Json liste = Json::array();
    for (const Coup& coup : chemin) {
        liste.push_back({{"gauche", coup.gauche},
                         {"signe", std::string(1, coup.signe)},
                         {"droite", coup.droite},
                         {"resultat", coup.resultat}});
    }
    return liste;
}

} // namespace

std::string objet_json(const Reponse& r, std::optional<std::size_t> ligne) {
    Json objet;
    objet["entree"] = r.entree;
    if (ligne) {
        objet["ligne"] = *ligne;
    }
    objet["etat"] = nom_etat(r.etat);
    if (r.etat == Entree::acceptee) {
        objet["plaques"] = r.plaques;
        objet["cible"] = r.cible;
        objet["trouve"] = r.trouve;
        objet["etapes"] = etapes(r.chemin);
        if (r.toutes) {
            objet["nombre_de_facons"] = r.toutes->size();
            objet["toutes"] = *r.toutes;
        }
        if (r.plus_proche) {
            objet["plus_proche"] = {{"valeur", r.plus_proche->valeur},
                                    {"ecart", r.plus_proche->ecart},
                                    {"etapes", etapes(r.plus_proche->chemin)}};
        }
    }
    return objet.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tavelor::console
