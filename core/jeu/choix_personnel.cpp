// SPDX-License-Identifier: MIT
#include "jeu/choix_personnel.h"

#include "jeu/tirage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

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

// The entry as read: how many tokens it has, and the first seven with their values.
struct Lecture {
    int compte = 0;
    std::array<std::string_view, nombre_jetons> jetons{};
    std::array<std::int32_t, nombre_jetons> valeurs{};
};

Lecture lire(std::string_view entree) {
    Lecture lecture;
    lecture.compte = pour_chaque_jeton(entree, [&](int k, std::string_view jeton) {
        if (k < nombre_jetons) {
            lecture.jetons[k] = jeton;
            lecture.valeurs[k] = valeur_jeton(jeton);
        }
    });
    return lecture;
}

// The first value out of its range, the plates in their order then the target; nombre_jetons
// when every one is in range.
int premiere_hors_bornes(const std::array<std::int32_t, nombre_jetons>& valeurs) {
    for (int k = 0; k < nombre_jetons; ++k) {
        const bool cible = k == nombre_plaques;
        const std::int32_t min = cible ? cible_min : plaque_min;
        const std::int32_t max = cible ? cible_max : plaque_max;
        if (valeurs[k] < min || valeurs[k] > max) {
            return k;
        }
    }
    return nombre_jetons;
}

// A token quoted in a reason: cut, on a character's first byte, when it is long.
constexpr std::size_t jeton_cite_max = 20;

std::string citer(std::string_view jeton) {
    if (jeton.size() <= jeton_cite_max) {
        return std::string(jeton);
    }
    std::size_t fin = jeton_cite_max;
    while (fin > 0 && (static_cast<unsigned char>(jeton[fin]) & 0xC0) == 0x80) {
        --fin;
    }
    return std::string(jeton.substr(0, fin)) + "…";
}

// What people type between numbers besides the space, which the entry takes as part of a token:
// the tab, commas, semicolons and the no-break space.
bool separateur_autre_que_blanc(std::string_view entree) {
    return entree.find_first_of("\t,;") != std::string_view::npos ||
           entree.find("\xC2\xA0") != std::string_view::npos;
}

} // namespace

std::string raison_refus(std::string_view entree) {
    if (entree.empty()) {
        return {};
    }
    const Lecture lecture = lire(entree);
    if (lecture.compte != nombre_jetons) {
        std::string raison = std::to_string(nombre_jetons) + " nombres attendus, " +
                             std::to_string(lecture.compte) + (lecture.compte < 2 ? " lu" : " lus");
        if (separateur_autre_que_blanc(entree)) {
            raison += " (seul l'espace sépare les nombres)";
        }
        return raison;
    }
    const int k = premiere_hors_bornes(lecture.valeurs);
    if (k == nombre_jetons) {
        return {};
    }
    const bool cible = k == nombre_plaques;
    const std::string valeur = std::to_string(lecture.valeurs[k]);
    std::string raison = cible ? "la cible " : "la plaque ";
    raison += lecture.jetons[k] == valeur
                  ? valeur
                  : "« " + citer(lecture.jetons[k]) + " », lue " + valeur + ",";
    raison += " n'est pas entre " + std::to_string(cible ? cible_min : plaque_min) + " et " +
              std::to_string(cible ? cible_max : plaque_max);
    return raison;
}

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
    const Lecture lecture = lire(entree);
    if (lecture.compte != nombre_jetons) {
        tirage.ajouter_ligne(ligne_format_incorrect);
        return Entree::format_incorrect;
    }
    const auto& valeurs = lecture.valeurs;
    if (premiere_hors_bornes(valeurs) != nombre_jetons) {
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
