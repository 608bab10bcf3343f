// SPDX-License-Identifier: MIT
// What the console's fuzz targets make of an input: its first byte picks the options, the rest
// is standard input, cut to a few lines so that each input stays cheap.
#pragma once

#include "console/questions/questions.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz_console {

// Lines of an input that are answered: a few are enough to reach every path between them.
inline constexpr std::size_t lignes_max = 8;
// A slow question only for inputs of this many lines at most: every way to a target takes up to
// a few milliseconds a draw.
inline constexpr std::size_t lignes_lente_max = 1;

// The first byte's bits: 2 for JSON, 4 for the threads' target to use several, the others for the
// questions in the table's order.
inline constexpr unsigned bit_json = 2;
inline constexpr unsigned bit_parallele = 4;

// The input after its first byte, up to the end of its lines_max-th line.
inline std::string_view lignes(std::string_view donnees) {
    std::string_view texte = donnees.substr(donnees.empty() ? 0 : 1);
    std::size_t fin = 0;
    for (std::size_t n = 0; n < lignes_max && fin < texte.size(); ++n) {
        const std::size_t saut = texte.find('\n', fin);
        fin = saut == texte.npos ? texte.size() : saut + 1;
    }
    return texte.substr(0, fin);
}

// The questions the first byte asks that the command line would take: a question that clashes
// with one already asked is left out.
inline tavelor::console::Reglages reglages_de(std::uint8_t octet, std::string_view texte) {
    tavelor::console::Reglages reglages;
    reglages.json = (octet >> bit_json & 1u) != 0;
    std::size_t n_lignes = 0;
    for (const char c : texte) {
        n_lignes += c == '\n' ? 1 : 0;
    }
    const bool peu = n_lignes + (texte.empty() || texte.back() == '\n' ? 0 : 1) <= lignes_lente_max;
    const auto questions = tavelor::console::questions();
    unsigned bit = 0;
    for (std::size_t k = 0; k < questions.size() && bit < 8; ++k) {
        // The whole game's questions have nothing to say of an entry.
        if (questions[k].option.empty() ||
            (questions[k].modes & tavelor::console::en_entrees) == 0) {
            continue;
        }
        while (bit == bit_json || bit == bit_parallele) {
            ++bit;
        }
        const bool demandee = (octet >> bit++ & 1u) != 0;
        if (!demandee || (questions[k].lente && !peu)) {
            continue;
        }
        tavelor::console::Reglages avec = reglages;
        tavelor::console::poser(avec, k);
        if (!tavelor::console::exclusion(avec)) {
            reglages = avec;
        }
    }
    return reglages;
}

} // namespace fuzz_console
