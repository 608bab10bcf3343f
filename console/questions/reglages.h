// SPDX-License-Identifier: MIT
// The modes of tavelor-solve and how each entry is answered: what the table of options and the
// table of questions both speak of.
#pragma once

#include <cstdint>

namespace tavelor::console {

// --bilan anywhere before "--" makes the whole game's mode, --generer the draws made to order,
// --jouer the timed rounds, --variantes the whole game with every set of four large plates,
// --fusionner the shares of that merged (the first of them given); otherwise entries are
// answered.
enum class Mode { entrees, bilan, generer, jouer, variantes, fusionner };

// The modes an option is known in, as a set.
using Modes = unsigned;
inline constexpr Modes en_entrees = 1;
inline constexpr Modes en_bilan = 2;
inline constexpr Modes en_generer = 4;
inline constexpr Modes en_jouer = 8;
inline constexpr Modes en_variantes = 16;
inline constexpr Modes en_fusionner = 32;

// The set a mode is.
constexpr Modes en_mode(Mode mode) {
    switch (mode) {
    case Mode::bilan:
        return en_bilan;
    case Mode::generer:
        return en_generer;
    case Mode::jouer:
        return en_jouer;
    case Mode::variantes:
        return en_variantes;
    case Mode::fusionner:
        return en_fusionner;
    case Mode::entrees:
        break;
    }
    return en_entrees;
}

// How each entry is answered; all off gives exactly what the window shows.
struct Reglages {
    // Bit k: the question of row k of the table of questions is asked.
    std::uint32_t questions = 0;
    bool json = false; // one JSON object a line in place of the text
    // Each refused entry's first fault for standard error too (Reponse::raison), when a user
    // reads it.
    bool raisons = false;
};

} // namespace tavelor::console
