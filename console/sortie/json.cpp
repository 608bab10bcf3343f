// SPDX-License-Identifier: MIT
#include "console/sortie/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace tavelor::console {
namespace {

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

// What JSON takes as it is: printable ASCII but the quote and the backslash.
bool tel_quel(std::string_view texte) {
    return std::all_of(texte.begin(), texte.end(),
                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

} // namespace

// The library, for what the plain case leaves: its escapes and its replacement of bytes that are
// not UTF-8 are what the output has always had. A lone string or number has nothing under it for
// its destructor to walk.
void ecrire_valeur(std::string& sortie, std::string_view texte) {
    if (tel_quel(texte)) {
        sortie += '"';
        sortie += texte;
        sortie += '"';
        return;
    }
    sortie += nlohmann::json(std::string(texte))
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ecrire_valeur(std::string& sortie, double x) {
    sortie += nlohmann::json(x).dump();
}

ObjetJson::ObjetJson(std::string& sortie) : sortie_(&sortie) {
    *sortie_ += '{';
    fermants_[0] = '}';
    vides_[0] = true;
    profondeur_ = 1;
}

bool ObjetJson::cle(std::string_view nom) {
    const bool au_premier_niveau = profondeur_ == 1;
    if (au_premier_niveau && std::any_of(omis_.begin(), omis_.end(), [&](const auto& noms) {
            return std::find(noms.begin(), noms.end(), nom) != noms.end();
        })) {
        return false;
    }
    nommer(nom);
    return true;
}

void ObjetJson::nommer(std::string_view nom) {
    if (!vides_[profondeur_ - 1]) {
        *sortie_ += ',';
    }
    vides_[profondeur_ - 1] = false;
    if (fermants_[profondeur_ - 1] == '}') {
        ecrire_valeur(*sortie_, nom);
        *sortie_ += ':';
    }
}

void ObjetJson::champ(std::string_view nom, const Chemin& etapes) {
    if (!cle(nom)) {
        return;
    }
    *sortie_ += '[';
    for (std::size_t k = 0; k < etapes.size(); ++k) {
        const Coup& coup = etapes[k];
        *sortie_ += k == 0 ? "{" : ",{";
        *sortie_ += "\"gauche\":";
        ecrire_valeur(*sortie_, coup.gauche);
        *sortie_ += ",\"signe\":";
        ecrire_valeur(*sortie_, std::string_view(&coup.signe, 1));
        *sortie_ += ",\"droite\":";
        ecrire_valeur(*sortie_, coup.droite);
        *sortie_ += ",\"resultat\":";
        ecrire_valeur(*sortie_, coup.resultat);
        *sortie_ += '}';
    }
    *sortie_ += ']';
}

void ObjetJson::ouvrir(std::string_view nom) {
    if (profondeur_ == profondeur_max) {
        throw std::length_error("objet JSON trop profond");
    }
    nommer(nom);
    *sortie_ += '{';
    fermants_[profondeur_] = '}';
    vides_[profondeur_] = true;
    ++profondeur_;
}

void ObjetJson::ouvrir_liste(std::string_view nom) {
    ouvrir(nom);
    sortie_->back() = '[';
    fermants_[profondeur_ - 1] = ']';
}

void ObjetJson::fermer() {
    if (profondeur_ > 0) {
        *sortie_ += fermants_[--profondeur_];
    }
}

void ObjetJson::omettre(std::span<const std::string_view> noms) {
    omis_.push_back(noms);
}

void ObjetJson::tout_ecrire() {
    omis_.clear();
}

void champs_entree(ObjetJson& objet, std::string_view entree, std::optional<std::size_t> ligne,
                   Entree etat) {
    objet.champ("entree", entree);
    if (ligne) {
        objet.champ("ligne", *ligne);
    }
    objet.champ("etat", nom_etat(etat));
}

} // namespace tavelor::console
