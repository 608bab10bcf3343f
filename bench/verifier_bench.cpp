// SPDX-License-Identifier: MIT
// The judge of a player's way on the fixed pool draws: reading and judging alone, and the whole
// verdict with the best possible, on the mean and at worst.
#include "analyse/verifier.h"
#include "copie_solution.h"
#include "tirages_banc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tavelor {
namespace {

struct Essai {
    Plaques plaques{};
    std::uint16_t cible = 0;
    std::string facon;
};

// A way for each draw as a player would send it: a copy of SOLUTION's pane when it found one
// (steps to read back), else an expression on every plate.
const std::vector<Essai>& essais() {
    static const std::vector<Essai> v = [] {
        std::vector<Essai> e;
        for (const TirageBanc& t : tirages_pool_banc()) {
            Essai essai;
            for (int k = 0; k < nombre_plaques; ++k) {
                essai.plaques[k] = static_cast<std::int32_t>(t.nombres[k]);
            }
            essai.cible = t.cible;
            essai.facon = test::copie_solution(essai.plaques, t.cible);
            if (essai.facon.empty()) {
                const auto& p = essai.plaques;
                essai.facon = "(" + std::to_string(p[5]) + " + " + std::to_string(p[4]) + ") × (" +
                              std::to_string(p[3]) + " − " + std::to_string(p[0]) + ") + " +
                              std::to_string(p[1]) + " x " + std::to_string(p[2]);
            }
            e.push_back(std::move(essai));
        }
        return e;
    }();
    return v;
}

const auto lire_et_juger = [](const Essai& e) {
    benchmark::DoNotOptimize(juger_facon(lire_facon(e.facon), e.plaques));
};
const auto verdict = [](const Essai& e) {
    Verdict v = verifier_facon(e.plaques, e.cible, e.facon);
    VoletMemoire volet;
    ecrire_verdict(v, volet);
    benchmark::DoNotOptimize(volet.lignes.data());
};

// One iteration judges every draw's way; par_tirage is the mean per draw.
template <typename Juger> void BM_Verifier(benchmark::State& state, Juger juger) {
    for (auto _ : state) {
        for (const Essai& e : essais()) {
            juger(e);
        }
    }
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(essais().size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The slowest draws, in microseconds, each its best of a few runs, and their seeds.
template <typename Juger> void BM_PiresVerifier(benchmark::State& state, Juger juger) {
    std::vector<std::pair<double, std::size_t>> durees;
    for (auto _ : state) {
        durees.clear();
        for (std::size_t k = 0; k < essais().size(); ++k) {
            double meilleur = 1e30;
            for (int fois = 0; fois < 3; ++fois) {
                const auto debut = std::chrono::steady_clock::now();
                juger(essais()[k]);
                const std::chrono::duration<double, std::micro> d =
                    std::chrono::steady_clock::now() - debut;
                meilleur = std::min(meilleur, d.count());
            }
            durees.emplace_back(meilleur, k + 1);
        }
    }
    std::sort(durees.rbegin(), durees.rend());
    for (std::size_t k = 0; k < 3 && k < durees.size(); ++k) {
        state.counters["pire" + std::to_string(k + 1) + "_us"] = durees[k].first;
        state.counters["pire" + std::to_string(k + 1) + "_graine"] =
            static_cast<double>(durees[k].second);
    }
}

BENCHMARK_CAPTURE(BM_Verifier, lire_et_juger, lire_et_juger)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Verifier, verdict, verdict)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PiresVerifier, verdict, verdict)->Unit(benchmark::kMillisecond)->Iterations(1);

// The draw whose nearest value takes longest in the whole game, judged with a way that misses.
void BM_VerdictLent(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            verifier_facon({5, 10, 25, 50, 75, 100}, 683, "(100 + 25) x 5 + 75 + 10 - 50"));
    }
}
BENCHMARK(BM_VerdictLent)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavelor
