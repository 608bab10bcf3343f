// SPDX-License-Identifier: MIT
// Any bytes as the console's standard input on one thread: read line by line, each line answered
// with the questions the first byte asks, as text or JSON. Nothing may crash, and each JSON answer
// is one object on one line.
#include "console/entrees/resolution.h"
#include "reglages_fuzz.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view donnees(reinterpret_cast<const char*>(data), size);
    const std::string_view texte = fuzz_console::lignes(donnees);
    const tavelor::console::Reglages reglages =
        size > 0 ? fuzz_console::reglages_de(data[0], texte) : tavelor::console::Reglages{};
    std::istringstream entrees{std::string(texte)};
    std::ostringstream sortie;
    tavelor::console::resoudre_lignes(entrees, sortie, reglages);
    if (reglages.json) {
        std::istringstream reponses(sortie.str());
        for (std::string ligne; std::getline(reponses, ligne);) {
            if (!nlohmann::json::accept(ligne) || ligne.front() != '{') {
                __builtin_trap();
            }
        }
    }
    return 0;
}
