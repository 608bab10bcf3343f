// SPDX-License-Identifier: MIT
// Any bytes as the console's standard input: read line by line, each line solved, on one thread
// and on several, which must write the same.
#include "console/en_parallele.h"
#include "console/resolution.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// About thirty entries.
constexpr std::size_t toutes_max = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte(reinterpret_cast<const char*>(data), size);
    std::istringstream entrees(texte);
    std::ostringstream sortie;
    // The options take the answers through more of the code; the first byte picks them.
    tavelor::console::Reglages reglages;
    if (size > 0) {
        reglages.plus_court = (data[0] & 1) != 0;
        reglages.plus_proche = (data[0] & 2) != 0;
        reglages.json = (data[0] & 4) != 0;
        // The command line refuses --toutes with --plus-court. Every way costs up to 25 ms a
        // draw under the sanitizers: a short input keeps one run far from the fuzzer's timeout.
        reglages.toutes = (data[0] & 8) != 0 && !reglages.plus_court && size <= toutes_max;
    }
    const auto seul = tavelor::console::resoudre_lignes(entrees, sortie, reglages);
    if (size > 0 && (data[0] & 16) != 0) {
        std::istringstream memes_entrees(texte);
        std::ostringstream en_parallele;
        // The input runs dry now and then, so that the answers in flight are all awaited there.
        int lues = 0;
        const tavelor::console::Cadence cadence{false, [&] { return ++lues % 7 != 0; }};
        const auto plusieurs = tavelor::console::resoudre_lignes_en_parallele(
            memes_entrees, en_parallele, reglages, 3, cadence);
        if (en_parallele.str() != sortie.str() || plusieurs.une_rejetee != seul.une_rejetee) {
            __builtin_trap();
        }
    }
    return 0;
}
