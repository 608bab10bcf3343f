// SPDX-License-Identifier: MIT
// The sweep over sets of four large plates, by its units of work: the 55 sets of plates of one
// set of four, as the sweep takes them one set of four after another (what consecutive sets
// share kept), and the 210 of one triple. Counters: the time a set of plates takes on one core.
#include "bilan/variantes.h"

#include "base/etat_tirage.h"

#include <benchmark/benchmark.h>

namespace tavelor {
namespace {

// The sets of four with the smallest three given, the fourth from the next up to 100: one unit
// of the sweep.
void BM_Quadruples(benchmark::State& state, std::array<std::int32_t, 3> debut) {
    Atteintes atteintes(cible_min, cible_max);
    std::int64_t jeux = 0;
    for (auto _ : state) {
        for (std::int32_t d = debut[2] + 1; d <= plaque_max; ++d) {
            const std::array<std::int32_t, 4> g = {debut[0], debut[1], debut[2], d};
            benchmark::DoNotOptimize(compter_variante(g, atteintes));
            jeux += jeux_avec_grandes(4);
        }
    }
    state.counters["par_jeu"] = benchmark::Counter(
        static_cast<double>(jeux), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Triples(benchmark::State& state, std::array<std::int32_t, 2> debut) {
    Atteintes atteintes(cible_min, cible_max);
    std::int64_t jeux = 0;
    for (auto _ : state) {
        for (std::int32_t c = debut[1] + 1; c <= plaque_max; ++c) {
            const std::array<std::int32_t, 3> g = {debut[0], debut[1], c};
            benchmark::DoNotOptimize(compter_variante(g, atteintes));
            jeux += jeux_avec_grandes(3);
        }
    }
    state.counters["par_jeu"] = benchmark::Counter(
        static_cast<double>(jeux), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_Quadruples, 11_12_13, std::array<std::int32_t, 3>{11, 12, 13})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadruples, 25_50_75, std::array<std::int32_t, 3>{25, 50, 75})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quadruples, 40_60_80, std::array<std::int32_t, 3>{40, 60, 80})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Triples, 11_12, std::array<std::int32_t, 2>{11, 12})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Triples, 40_60, std::array<std::int32_t, 2>{40, 60})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavelor

BENCHMARK_MAIN();
