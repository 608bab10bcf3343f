// SPDX-License-Identifier: MIT
#include "base/coup.h"

#include <charconv>

namespace tavelor {
namespace {

constexpr std::string_view espace = "   ";

// A whole number at the head of `texte`, which then starts after it.
std::optional<std::int64_t> lire_nombre(std::string_view& texte) {
    std::int64_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc{} || fin == texte.data()) {
        return std::nullopt;
    }
    texte.remove_prefix(static_cast<std::size_t>(fin - texte.data()));
    return valeur;
}

// `signe` between two runs of three blanks, at the head of `texte`.
bool lire_signe(std::string_view& texte, char& signe) {
    if (texte.size() < 7 || texte.substr(0, 3) != espace || texte.substr(4, 3) != espace) {
        return false;
    }
    signe = texte[3];
    texte.remove_prefix(7);
    return true;
}

} // namespace

std::string texte_coup(const Coup& coup) {
    return std::to_string(coup.gauche) + "   " + coup.signe + "   " + std::to_string(coup.droite) +
           "   =   " + std::to_string(coup.resultat);
}

std::optional<Coup> lire_coup(std::string_view texte) {
    const std::string_view entier = texte;
    Coup coup;
    char egal = 0;
    const auto gauche = lire_nombre(texte);
    if (!gauche || !lire_signe(texte, coup.signe)) {
        return std::nullopt;
    }
    const auto droite = lire_nombre(texte);
    if (!droite || !lire_signe(texte, egal) || egal != '=') {
        return std::nullopt;
    }
    const auto resultat = lire_nombre(texte);
    if (!resultat || !texte.empty()) {
        return std::nullopt;
    }
    coup.gauche = *gauche;
    coup.droite = *droite;
    coup.resultat = *resultat;
    // Only the texts the search writes: a known sign, no leading zero, no sign on a number.
    const bool signe_connu =
        coup.signe == '-' || coup.signe == '+' || coup.signe == 'x' || coup.signe == '/';
    if (!signe_connu || texte_coup(coup) != entier) {
        return std::nullopt;
    }
    return coup;
}

Chemin chemin_trouve(const EtatTirage& etat) {
    Chemin chemin;
    if (!etat.trouve) {
        return chemin;
    }
    for (int niveau = nombre_plaques; niveau > etat.niveau_trouve; --niveau) {
        // The search writes only step texts that read back.
        chemin.push_back(lire_coup(etat.etapes[niveau - 1]).value_or(Coup{}));
    }
    return chemin;
}

void ecrire_chemin(const Chemin& chemin, Volet& volet) {
    for (const Coup& coup : chemin) {
        volet.ajouter_ligne("  " + texte_coup(coup));
    }
}

} // namespace tavelor
