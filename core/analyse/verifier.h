// SPDX-License-Identifier: MIT
// The judge of a player's way on a draw: whether it keeps to the game's rules, how near it comes,
// its points, and the best there was, with the lines that say so.
#pragma once

#include "analyse/facon.h"
#include "base/coup.h"
#include "base/etat_tirage.h"
#include "base/volet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavelor {

// A way that has read, against the plates: each plate used at most once (equal plates
// interchangeable), each step's operands plates or earlier results not yet used, every value a
// positive whole number, and each written result the step's value. On the first fault, its
// reason and its byte in the text; otherwise the way's value (the expression's, or the last
// step's) and its operations.
struct Jugement {
    Erreur erreur = Erreur::aucune;
    std::string raison;
    std::size_t position = 0;
    std::int64_t valeur = 0;
    int etapes = 0;
};
Jugement juger_facon(const Facon& facon, const Plaques& plaques);

// The best there was: the target when it can be made, else the nearest value, with its simplest
// way (empty when it is a plate).
struct Meilleur {
    std::int64_t valeur = 0;
    std::int64_t ecart = 0;
    Chemin etapes;
};
Meilleur meilleur_possible(const Plaques& plaques, std::uint16_t cible);

// 10 for the target, 7 within 5 of it, 5 within 10, 0 further or for a way refused.
int points_ecart(std::int64_t ecart);

struct Verdict {
    Plaques plaques{};
    std::uint16_t cible = 0;
    std::string facon; // as read, written plainly; the text as given when it does not read
    bool valide = false;
    Erreur erreur = Erreur::aucune;
    std::string raison;       // when refused, without "refusé : "
    std::size_t position = 0; // characters of the way before the fault
    std::int64_t valeur = 0;  // valeur, ecart and etapes only for a way judged legal
    std::int64_t ecart = 0;
    int etapes = 0;
    int points = 0;
    Meilleur meilleur;
};

// Reads and judges `texte` as a way on the draw, the best possible included.
Verdict verifier_facon(const Plaques& plaques, std::uint16_t cible, std::string_view texte);

// The draw line as the window writes it, then "  exact : 987 en 4 étapes",
// "  valeur : 980, à 7 près" or "  refusé : 25 n'est pas libre", "  points : 10",
// "  le mieux possible : 987" and its steps behind two blanks.
void ecrire_verdict(const Verdict& verdict, Volet& volet);

// The same without the draw line, for a draw already shown.
void ecrire_jugement(const Verdict& verdict, Volet& volet);

// "  le mieux possible : 980 (à 7 près)", or "  le mieux possible : 987" for the target itself,
// and its steps behind two blanks.
void ecrire_meilleur(const Meilleur& meilleur, Volet& volet);

// A short name for each fault, for what reads the verdict as data: "pas_libre", "illisible"...
const char* code_erreur(Erreur erreur);

} // namespace tavelor
