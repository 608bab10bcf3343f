// SPDX-License-Identifier: MIT
// A way to the target as a player writes it, read from text: an expression in infix, or steps as
// the window writes them. Only what is written: whether it keeps to a draw's rules is the judge's.
#pragma once

#include "base/etat_tirage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor {

// Why a way is refused, from reading it to judging it.
enum class Erreur {
    aucune,
    vide,            // nothing written
    illisible,       // not an expression nor steps, from `position` on
    trop_grand,      // a number, or a value along the way, beyond 64 bits
    trop_de_nombres, // an expression on more numbers than a draw has plates
    trop_d_etapes,   // more steps than a draw's plates allow
    pas_libre,       // a number that is neither a plate nor a result left to use
    pas_exacte,      // a division with a remainder
    pas_positive,    // a difference of 0 or less
    resultat_faux,   // a step whose written result is not its value
    // Added later; each its own code for what reads verdicts as data.
    pas_parmi_les_plaques, // an expression's number that is no plate of the draw
    ni_plaque_ni_resultat, // a step's number that is neither a plate nor an earlier result
    valeur_fausse,         // an expression followed by "= N" when N is not its value
    parenthese_non_fermee, // an expression with a parenthesis left open
    egal_attendu,          // a step "a op b" without "= c"
};

// One node of an expression: a number written, or a sign on two earlier nodes.
struct Noeud {
    char signe = 0; // 0 for a number, else '+', '-', 'x' or '/'
    std::int64_t nombre = 0;
    int gauche = -1;
    int droite = -1;
    std::size_t position = 0; // byte in the text: of the number, or of the sign
};

// One step "a op b = c" as written; c may carry a minus sign.
struct EtapeEcrite {
    std::int64_t gauche = 0;
    char signe = 0; // '+', '-', 'x' or '/'
    std::int64_t droite = 0;
    std::int64_t resultat = 0;
    std::size_t position_gauche = 0;
    std::size_t position_signe = 0;
    std::size_t position_droite = 0;
    std::size_t position_resultat = 0;
};

struct Facon {
    bool en_etapes = false;    // steps, when the text holds an '='
    std::vector<Noeud> noeuds; // an expression's nodes, each after its operands: the root last
    std::vector<EtapeEcrite> etapes;
    // An expression followed by "=" (and maybe the value the player meant): where, and what.
    bool egal = false;
    bool total_ecrit = false;
    std::int64_t total = 0;
    std::size_t position_egal = 0;
    Erreur erreur = Erreur::aucune; // a fault of reading: from vide to trop_d_etapes, and
                                    // parenthese_non_fermee, egal_attendu
    std::string raison;             // in French, when it does not read
    std::size_t position = 0;       // byte in the text where it stops reading
};

// Reads an expression (numbers, + - x X * / :, the UTF-8 signs × ÷ − – · ⋅, parentheses, blanks;
// x and / before + and -, left to right within a level), maybe followed by "= N" or a bare "=",
// or steps "a op b = c" separated by commas, semicolons or line ends. The text is steps when it
// holds an '=' that comes after a single operation "a op b" and before anything but its result,
// or after a separator. Reading stops at the seventh number of an expression or the sixth step,
// which no draw can allow.
Facon lire_facon(std::string_view texte);

// The way written back plainly, which reads back to the same way: "(100 - 8) x (6 + 5) - 25",
// with " = 987" when the player wrote it, or steps "5 + 6 = 11, 100 - 8 = 92". Empty when it did
// not read.
std::string texte_facon(const Facon& facon);

// An expression's nodes written back plainly, without any "= N".
std::string texte_expression(const Facon& facon);

// How many characters of UTF-8 text come before byte `octet`: a place as a player counts it.
std::size_t caracteres_avant(std::string_view texte, std::size_t octet);

} // namespace tavelor
