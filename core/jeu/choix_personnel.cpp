// SPDX-License-Identifier: MIT
#include "jeu/choix_personnel.h"

#include "jeu/tirage.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tavelor {
namespace {

constexpr std::array<const char*, 8> instructions = {
    " Entrez votre jeu ci-dessous sous le format   a b c d e f   N",
    "  a b c d e f   sont les plaques séparées par des blancs.",
    " chaque plaque doit être comprise entre 1 et 100.",
    "  N   est le nombre à trouver (entre 100 et 999).",
    "",
    "puis cliquez sur le bouton  CHOIX  PERSONNEL.",
    "",
    "exemple d'entrée :          5  6  6  8  25  100      987",
};

// Six plates and the target.
constexpr int nombre_jetons = nombre_plaques + 1;

int valeur_chiffre(char c, int base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Splits on the space character alone; runs of blanks make no empty tokens.
template <typename F> int pour_chaque_jeton(std::string_view entree, F&& f) {
    int compte = 0;
    std::size_t pos = 0;
    while (pos < entree.size()) {
        if (entree[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t fin = std::min(entree.find(' ', pos), entree.size());
        f(compte, entree.substr(pos, fin - pos));
        ++compte;
        pos = fin;
    }
    return compte;
}

} // namespace

std::int32_t valeur_jeton(std::string_view jeton) {
    std::size_t pos = 0;
    int base = 10;
    bool negatif = false;
    if (!jeton.empty() && jeton[0] == '$') {
        base = 16;
        pos = 1;
    } else if (!jeton.empty() && (jeton[0] == '-' || jeton[0] == '+')) {
        negatif = jeton[0] == '-';
        pos = 1;
    }
    // Hexadecimal reads a full 32-bit pattern; decimal stops where a signed 32-bit value ends.
    const std::uint64_t limite = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                                 : negatif  ? std::uint64_t{1} << 31
                                            : std::numeric_limits<std::int32_t>::max();
    const std::size_t debut = pos;
    std::uint64_t valeur = 0;
    for (; pos < jeton.size(); ++pos) {
        const int chiffre = valeur_chiffre(jeton[pos], base);
        if (chiffre < 0 || valeur * base + chiffre > limite) {
            break;
        }
        valeur = valeur * base + chiffre;
    }
    if (pos == debut) {
        return 0;
    }
    if (pos == jeton.size() && negatif) {
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(valeur));
    }
    return static_cast<std::int32_t>(valeur);
}

Entree commande_choix_personnel(EtatTirage& etat, std::string_view entree, Volet& tirage,
                                Volet& solution, Volet& memo1) {
    for (int k = 0; k < 5; ++k) {
        memo1.ajouter_ligne("");
    }
    for (const char* ligne : instructions) {
        memo1.ajouter_ligne(ligne);
    }
    if (entree.empty()) {
        return Entree::vide;
    }
    std::array<std::int32_t, nombre_jetons> valeurs{};
    const int compte = pour_chaque_jeton(entree, [&](int k, std::string_view jeton) {
        if (k < nombre_jetons) {
            valeurs[k] = valeur_jeton(jeton);
        }
    });
    if (compte != nombre_jetons) {
        tirage.ajouter_ligne(ligne_format_incorrect);
        return Entree::format_incorrect;
    }
    bool correct = valeurs[nombre_plaques] >= cible_min && valeurs[nombre_plaques] <= cible_max;
    for (int k = 0; k < nombre_plaques; ++k) {
        correct = correct && valeurs[k] >= plaque_min && valeurs[k] <= plaque_max;
    }
    if (!correct) {
        // The stored draw stays the one the last draw line showed.
        tirage.ajouter_ligne(ligne_valeurs_incorrectes);
        return Entree::valeurs_incorrectes;
    }
    Plaques plaques{};
    std::copy(valeurs.begin(), valeurs.begin() + nombre_plaques, plaques.begin());
    trier_plaques(plaques);
    afficher_tirage(etat, plaques, static_cast<std::uint16_t>(valeurs[nombre_plaques]), tirage,
                    solution);
    return Entree::acceptee;
}

} // namespace tavelor
