// SPDX-License-Identifier: MIT
// What a message quotes of a text it was given: its first characters, "…" after them when there
// are more, so that a long text never makes a long message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavelor {

inline constexpr std::size_t citation_max = 20;

// The first citation_max characters of UTF-8 `texte` (a byte that is not UTF-8 counts as one),
// then "…" when some are left out.
inline std::string citer(std::string_view texte) {
    const auto suite_utf8 = [](char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; };
    std::size_t octets = 0;
    for (std::size_t caracteres = 0; octets < texte.size() && caracteres < citation_max;
         ++caracteres) {
        do {
            ++octets;
        } while (octets < texte.size() && suite_utf8(texte[octets]));
    }
    std::string citation(texte.substr(0, octets));
    if (octets < texte.size()) {
        citation += "…";
    }
    return citation;
}

} // namespace tavelor
