// SPDX-License-Identifier: MIT
// Any bytes as the console's standard input: read line by line, each line solved, on one thread
// and on several, which must write the same.
#include "console/en_parallele.h"
#include "console/questions.h"
#include "console/resolution.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// About thirty entries: a slow question answers them far from the fuzzer's timeout.
constexpr std::size_t lente_max = 512;

// The first byte's bits: 2 for JSON, 4 for several threads, the others for the questions in
// the table's order.
constexpr unsigned bit_json = 2;
constexpr unsigned bit_parallele = 4;

// The questions the first byte asks that the command line would take: a question that clashes
// with one already asked is left out.
tavelor::console::Reglages reglages_de(std::uint8_t octet, std::size_t taille) {
    tavelor::console::Reglages reglages;
    reglages.json = (octet >> bit_json & 1u) != 0;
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
        if (!demandee || (questions[k].lente && taille > lente_max)) {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte(reinterpret_cast<const char*>(data), size);
    std::istringstream entrees(texte);
    std::ostringstream sortie;
    // The options take the answers through more of the code; the first byte picks them.
    const tavelor::console::Reglages reglages =
        size > 0 ? reglages_de(data[0], size) : tavelor::console::Reglages{};
    const auto seul = tavelor::console::resoudre_lignes(entrees, sortie, reglages);
    if (size > 0 && (data[0] >> bit_parallele & 1u) != 0) {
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
