// SPDX-License-Identifier: MIT
// Draws made to order: 10,000 of any level on one thread, and the share of each level among the
// candidates, as HASARD draws and with each number of large plates.
#include "analyse/difficulte.h"
#include "bilan/generer.h"
#include "jeu/hasard_graine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace tavelor {
namespace {

constexpr std::int64_t nombre_tirages = 10000;

// Argument: -1 as HASARD, else the number of large plates.
std::optional<int> grandes_de(std::int64_t argument) {
    return argument < 0 ? std::nullopt : std::optional<int>(static_cast<int>(argument));
}

void BM_Generer(benchmark::State& state) {
    for (auto _ : state) {
        Demande demande;
        demande.nombre = nombre_tirages;
        demande.grandes = grandes_de(state.range(0));
        demande.graine = 1;
        const Generation g = generer(demande, [](const Tirage&, const Faits&) { return true; });
        benchmark::DoNotOptimize(g);
    }
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(nombre_tirages * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Generer)->DenseRange(-1, grandes_max)->Unit(benchmark::kMillisecond)->Iterations(1);

// The share of each level, in percent, among the first 10,000 distinct candidates of seed 1.
void BM_Parts(benchmark::State& state) {
    std::array<std::int64_t, 4> parts{};
    for (auto _ : state) {
        parts = {};
        Demande demande;
        demande.nombre = nombre_tirages;
        demande.grandes = grandes_de(state.range(0));
        demande.graine = 2;
        generer(demande, [&](const Tirage&, const Faits& f) {
            ++parts[static_cast<std::size_t>(f.niveau)];
            return true;
        });
    }
    for (std::size_t n = 0; n < parts.size(); ++n) {
        state.counters[std::string(nom_niveau(static_cast<Niveau>(n)))] =
            100.0 * static_cast<double>(parts[n]) / nombre_tirages;
    }
}
BENCHMARK(BM_Parts)->DenseRange(-1, grandes_max)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tavelor

BENCHMARK_MAIN();
