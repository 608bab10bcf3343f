// SPDX-License-Identifier: MIT
// The whole game's cost: one set of plates against every target (the search without a target and
// the fewest steps apart, and the counts by target and by set), a sample of the sets HASARD draws,
// the slowest sets, and the whole game on one thread.
#include "bilan/bilan.h"
#include "bilan/etapes_cibles.h"
#include "bilan/jeux_hasard.h"
#include "bilan/par_cible.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tavelor {
namespace {

const std::vector<JeuHasard>& jeux() {
    static const std::vector<JeuHasard> v = jeux_hasard();
    return v;
}

void BM_UnJeu(benchmark::State& state, Plaques plaques) {
    Repondeur repondeur;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repondeur.repondre(plaques, cible_min, cible_max));
    }
}

void BM_PlusCourtSeul(benchmark::State& state, Plaques plaques) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(etapes_sur_cinq_plaques(plaques, cible_min, cible_max));
    }
}

// The slowest pool draws for the target-by-target search, and the slowest sets found here.
#define JEU(nom, ...)                                                                              \
    BENCHMARK_CAPTURE(BM_UnJeu, nom, Plaques{__VA_ARGS__})->Unit(benchmark::kMicrosecond);         \
    BENCHMARK_CAPTURE(BM_PlusCourtSeul, nom, Plaques{__VA_ARGS__})->Unit(benchmark::kMicrosecond)
JEU(p_2_4_5_50_75_100, 2, 4, 5, 50, 75, 100);
JEU(p_2_6_10_50_75_100, 2, 6, 10, 50, 75, 100);
JEU(p_1_2_3_4_5_6, 1, 2, 3, 4, 5, 6);
JEU(p_4_9_10_25_50_75, 4, 9, 10, 25, 50, 75);
JEU(p_2_5_9_25_50_100, 2, 5, 9, 25, 50, 100);
JEU(p_3_5_10_25_50_100, 3, 5, 10, 25, 50, 100);

// What the counts by target and by set add to one set's answers, next to BM_UnJeu's time.
void BM_ParCibleEtParJeu(benchmark::State& state) {
    const JeuHasard jeu{{2, 4, 5, 50, 75, 100}, 1};
    Repondeur repondeur;
    const Reponses r = repondeur.repondre(jeu.plaques, cible_min, cible_max);
    ParCible par_cible(cible_min, cible_max);
    for (auto _ : state) {
        compter(par_cible, jeu, r);
        benchmark::DoNotOptimize(par_jeu(r));
    }
    benchmark::DoNotOptimize(par_cible);
}
BENCHMARK(BM_ParCibleEtParJeu)->Unit(benchmark::kMicrosecond);

// One iteration: every 13th set of the game, one after the other on one thread.
void BM_Echantillon(benchmark::State& state) {
    Repondeur repondeur;
    std::size_t n = 0;
    for (auto _ : state) {
        n = 0;
        for (std::size_t k = 0; k < jeux().size(); k += 13, ++n) {
            benchmark::DoNotOptimize(repondeur.repondre(jeux()[k].plaques, cible_min, cible_max));
        }
    }
    state.counters["par_jeu"] =
        benchmark::Counter(static_cast<double>(n * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Echantillon)->Unit(benchmark::kMillisecond);

// Every set once, on one thread: the whole game's time with --taches 1, less the printing. The
// label names the five slowest sets, each the best of two runs, in microseconds.
void BM_JeuEntier(benchmark::State& state) {
    Repondeur repondeur;
    struct Duree {
        double us;
        std::size_t jeu;
    };
    std::vector<Duree> durees;
    for (auto _ : state) {
        durees.clear();
        for (std::size_t k = 0; k < jeux().size(); ++k) {
            double meilleur = 1e30;
            for (int essai = 0; essai < 2; ++essai) {
                const auto debut = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(
                    repondeur.repondre(jeux()[k].plaques, cible_min, cible_max));
                const std::chrono::duration<double, std::micro> d =
                    std::chrono::steady_clock::now() - debut;
                meilleur = std::min(meilleur, d.count());
            }
            durees.push_back({meilleur, k});
        }
    }
    std::sort(durees.begin(), durees.end(),
              [](const Duree& a, const Duree& b) { return a.us > b.us; });
    double total = 0;
    for (const Duree& d : durees) {
        total += d.us;
    }
    std::string pires;
    for (std::size_t k = 0; k < 5 && k < durees.size(); ++k) {
        for (const std::int32_t p : jeux()[durees[k].jeu].plaques) {
            pires += std::to_string(p) + ' ';
        }
        pires += "(" + std::to_string(static_cast<int>(durees[k].us)) + ") ";
    }
    state.SetLabel(pires);
    state.counters["meilleurs_s"] = total / 1e6;
    state.counters["moyenne_us"] = total / static_cast<double>(durees.size());
}
BENCHMARK(BM_JeuEntier)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tavelor

BENCHMARK_MAIN();
