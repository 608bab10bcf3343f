// SPDX-License-Identifier: MIT
// What a draw can make, on a batch of pool draws made with fixed seeds: the subsets' values
// alone, then the fewest steps for every target, then the nearest value to the draw's target.
// Then the reachability test alone on six numbers, as the nearest value asks it.
#include "jeu/hasard.h"
#include "valeurs/atteignables.h"
#include "valeurs/cible_atteignable.h"
#include "valeurs/valeurs_faites.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tavelor {
namespace {

constexpr std::uint32_t nombre_tirages = 1000;

const std::vector<Tirage>& tirages() {
    static const std::vector<Tirage> v = [] {
        std::vector<Tirage> t;
        for (std::uint32_t graine = 1; graine <= nombre_tirages; ++graine) {
            t.push_back(tirer_au_hasard(graine));
        }
        return t;
    }();
    return v;
}

template <typename Question> void BM_Lot(benchmark::State& state, Question question) {
    for (auto _ : state) {
        for (const Tirage& t : tirages()) {
            const Atteignables at = calculer_atteignables(en_jeu(t.plaques), nombre_plaques);
            question(at, t.cible);
        }
    }
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(tirages().size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const auto rien = [](const Atteignables& at, std::int64_t) {
    benchmark::DoNotOptimize(at.valeurs[1].data());
};
const auto toutes_les_cibles = [](const Atteignables& at, std::int64_t) {
    benchmark::DoNotOptimize(etapes_minimales(at, cible_min, cible_max).data());
};
const auto une_cible = [](const Atteignables& at, std::int64_t cible) {
    benchmark::DoNotOptimize(etapes_minimales(at, cible));
};
const auto la_plus_proche = [](const Atteignables& at, std::int64_t cible) {
    benchmark::DoNotOptimize(plus_proche(at, cible));
};

BENCHMARK_CAPTURE(BM_Lot, sous_ensembles, rien)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lot, etapes_minimales, une_cible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lot, toutes_les_cibles, toutes_les_cibles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lot, plus_proche, la_plus_proche)->Unit(benchmark::kMillisecond);

// Whether all six numbers make each value around the target, asked of the same tables as the
// nearest value asks them: nearly every value tried is missing, so almost every look-up misses.
void BM_FaitSurSix(benchmark::State& state, Nombres nombres, std::int64_t cible) {
    for (auto _ : state) {
        ValeursFaites faites(nombres, nombre_plaques, tables_du_fil());
        for (std::int64_t d = 1; d <= 10; ++d) {
            for (const std::int64_t v : {cible - d, cible + d}) {
                benchmark::DoNotOptimize(faites.fait(0b111111, v));
            }
        }
    }
    state.counters["par_valeur"] =
        benchmark::Counter(static_cast<double>(20 * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_FaitSurSix, grandes_1_3_25_50_75_100_988, Nombres{1, 3, 25, 50, 75, 100}, 988)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FaitSurSix, petites_1_2_3_4_4_8_844, Nombres{1, 2, 3, 4, 4, 8}, 844)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavelor
