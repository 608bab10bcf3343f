// SPDX-License-Identifier: MIT
// CHOIX  PERSONNEL: reads a draw typed on one line, checks it and installs it, and says why one
// it refuses is refused.
#pragma once

#include "base/etat_tirage.h"
#include "base/volet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavelor {

inline constexpr const char* ligne_format_incorrect = "FORMAT DES ENTREES INCORRECT";
inline constexpr const char* ligne_valeurs_incorrectes = "VALEURS ENTREES INCORRECTES";

enum class Entree { vide, format_incorrect, valeurs_incorrectes, acceptee };

// An entry that was given but refused: it got an error line.
inline bool rejetee(Entree e) {
    return e == Entree::format_incorrect || e == Entree::valeurs_incorrectes;
}

// One token's value, as the entry reads numbers: '$' for hexadecimal, else an optional sign and
// decimal digits. Reading stops at the first character that is not a digit, or at a digit that
// would carry the value past 32 bits; a token read only in part is worth the digits read, without
// its sign, and one with no digit at its head is worth 0.
std::int32_t valeur_jeton(std::string_view jeton);

// Why an entry is refused, in plain French: its first fault in the order the entry is read,
// first the count of its tokens ("7 nombres attendus, 6 lus"), then each plate, then the target
// ("la cible 1000 n'est pas entre 100 et 999"), a token that does not read as written quoted
// with the value it gives ("la plaque « a5 », lue 0, n'est pas entre 1 et 100"). Empty for an
// entry that is empty or accepted.
std::string raison_refus(std::string_view entree);

// The instructions to `memo1` at every click; then, unless the entry is empty, either one error
// line to `tirage` with the draw left as it was, or the sorted draw installed and announced.
// The entry is bytes; only the space character separates its tokens.
Entree commande_choix_personnel(EtatTirage& etat, std::string_view entree, Volet& tirage,
                                Volet& solution, Volet& memo1);

} // namespace tavelor
