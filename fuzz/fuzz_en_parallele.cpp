// SPDX-License-Identifier: MIT
// Any bytes as the console's standard input, answered on one thread and on several, which must
// write the same: the threads' layer, whose every input starts and prepares threads.
#include "console/entrees/en_parallele.h"
#include "console/entrees/resolution.h"
#include "reglages_fuzz.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view donnees(reinterpret_cast<const char*>(data), size);
    const std::string texte(fuzz_console::lignes(donnees));
    const tavelor::console::Reglages reglages =
        size > 0 ? fuzz_console::reglages_de(data[0], texte) : tavelor::console::Reglages{};
    std::istringstream entrees(texte);
    std::ostringstream sortie;
    const auto seul = tavelor::console::resoudre_lignes(entrees, sortie, reglages);
    const int taches = size > 0 && (data[0] >> fuzz_console::bit_parallele & 1u) != 0 ? 3 : 2;
    std::istringstream memes_entrees(texte);
    std::ostringstream en_parallele;
    // The input runs dry now and then, so that the answers in flight are all awaited there.
    int lues = 0;
    const tavelor::console::Cadence cadence{false, [&] { return ++lues % 7 != 0; }};
    const auto plusieurs = tavelor::console::resoudre_lignes_en_parallele(
        memes_entrees, en_parallele, reglages, taches, cadence);
    if (en_parallele.str() != sortie.str() || plusieurs.une_rejetee != seul.une_rejetee) {
        __builtin_trap();
    }
    return 0;
}
