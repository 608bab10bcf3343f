// SPDX-License-Identifier: MIT
// One line of tavelor-solve's input answered whole, as each thread of the console answers it:
// the plain entry, and the entry with a way for --verifier, on the same pool draws.
#include "console/entrees/reponse.h"
#include "console/questions/questions.h"
#include "tirages_banc.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace tavelor;

std::string entree_de(const TirageBanc& t) {
    std::string texte;
    for (const std::int64_t p : t.nombres) {
        texte += std::to_string(p) + " ";
    }
    return texte + std::to_string(t.cible);
}

// A way a player might write: legal, rarely exact, so that the best possible is worked out.
std::vector<std::string> lignes(bool avec_facon) {
    std::vector<std::string> v;
    for (const TirageBanc& t : tirages_pool_banc()) {
        std::string ligne = entree_de(t);
        if (avec_facon) {
            ligne += " ; (" + std::to_string(t.nombres[0]) + " + " + std::to_string(t.nombres[5]) +
                     ") x " + std::to_string(t.nombres[4]) + " - " + std::to_string(t.nombres[1]);
        }
        v.push_back(ligne);
    }
    return v;
}

console::Reglages reglages_de(std::string_view option) {
    console::Reglages r;
    if (const auto k = console::question(option, console::Mode::entrees)) {
        console::poser(r, *k);
    }
    return r;
}

void repondre_lignes(benchmark::State& state, std::string_view option, bool avec_facon) {
    const std::vector<std::string> texte = lignes(avec_facon);
    const console::Reglages reglages = reglages_de(option);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(console::repondre(texte[k], reglages));
        k = (k + 1) % texte.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LigneSeule(benchmark::State& state) {
    repondre_lignes(state, "", false);
}
void BM_LignePlusCourt(benchmark::State& state) {
    repondre_lignes(state, "--plus-court", false);
}
void BM_LigneVerifier(benchmark::State& state) {
    repondre_lignes(state, "--verifier", true);
}

BENCHMARK(BM_LigneSeule);
BENCHMARK(BM_LignePlusCourt);
BENCHMARK(BM_LigneVerifier);

} // namespace

BENCHMARK_MAIN();
