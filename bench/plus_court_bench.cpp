// SPDX-License-Identifier: MIT
// The console's other answers beside the window's search, on the same fixed pool draws: the
// shortest way on every draw, and the nearest value on the draws with no solution.
#include "analyse/plus_court.h"
#include "analyse/plus_proche.h"
#include "jeu/chercher.h"
#include "jeu/hasard.h"

#include "tirages_banc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tavelor {
namespace {

bool a_une_solution(const TirageBanc& t) {
    EtatTirage etat;
    etat.nombre_a_trouver = t.cible;
    chercher(etat, t.nombres, nombre_plaques);
    return etat.trouve;
}

const std::vector<TirageBanc>& tirages_sans_solution() {
    static const std::vector<TirageBanc> tirages = [] {
        std::vector<TirageBanc> v;
        for (const TirageBanc& t : tirages_pool_banc()) {
            if (!a_une_solution(t)) {
                v.push_back(t);
            }
        }
        return v;
    }();
    return tirages;
}

const auto fenetre = [](const TirageBanc& t) {
    EtatTirage etat;
    etat.nombre_a_trouver = t.cible;
    chercher(etat, t.nombres, nombre_plaques);
    benchmark::DoNotOptimize(etat.trouve);
};
const auto court = [](const TirageBanc& t) {
    benchmark::DoNotOptimize(plus_court(t.nombres, nombre_plaques, t.cible));
};
const auto proche = [](const TirageBanc& t) {
    benchmark::DoNotOptimize(chercher_plus_proche(t.nombres, nombre_plaques, t.cible));
};
// What tavelor-solve does for an entry with either option: the window's search first, whose
// outcome decides whether the other answer is needed, and whose way the shortest one may be.
const auto console_court = [](const TirageBanc& t) {
    EtatTirage etat;
    etat.nombre_a_trouver = t.cible;
    chercher(etat, t.nombres, nombre_plaques);
    if (etat.trouve) {
        benchmark::DoNotOptimize(
            plus_court(t.nombres, nombre_plaques, t.cible, chemin_trouve(etat)));
    }
};
const auto console_proche = [](const TirageBanc& t) {
    EtatTirage etat;
    etat.nombre_a_trouver = t.cible;
    chercher(etat, t.nombres, nombre_plaques);
    if (!etat.trouve) {
        benchmark::DoNotOptimize(plus_proche_sans_solution(t.nombres, nombre_plaques, t.cible));
    }
};

// One iteration answers every draw of the batch; par_tirage is the mean per draw.
template <typename Reponse>
void BM_Reponses(benchmark::State& state, const std::vector<TirageBanc>& (*lot)(),
                 Reponse reponse) {
    const auto& tirages = lot();
    for (auto _ : state) {
        for (const TirageBanc& t : tirages) {
            reponse(t);
        }
    }
    state.counters["tirages"] = static_cast<double>(tirages.size());
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(tirages.size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The slowest draws of the batch, in microseconds: each draw's best of a few runs.
template <typename Reponse>
void BM_PiresReponses(benchmark::State& state, const std::vector<TirageBanc>& (*lot)(),
                      Reponse reponse) {
    const auto& tirages = lot();
    std::vector<std::pair<double, std::uint32_t>> durees;
    for (auto _ : state) {
        durees.clear();
        for (const TirageBanc& t : tirages) {
            double meilleur = 1e30;
            for (int essai = 0; essai < 3; ++essai) {
                const auto debut = std::chrono::steady_clock::now();
                reponse(t);
                const std::chrono::duration<double, std::micro> duree =
                    std::chrono::steady_clock::now() - debut;
                meilleur = std::min(meilleur, duree.count());
            }
            durees.emplace_back(meilleur, t.graine);
        }
    }
    std::sort(durees.rbegin(), durees.rend());
    for (std::size_t k = 0; k < 3 && k < durees.size(); ++k) {
        const std::string rang = std::to_string(k + 1);
        state.counters["pire" + rang + "_us"] = durees[k].first;
        state.counters["pire" + rang + "_graine"] = durees[k].second;
    }
}

BENCHMARK_CAPTURE(BM_Reponses, fenetre, tirages_pool_banc, fenetre)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reponses, plus_court, tirages_pool_banc, court)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PiresReponses, fenetre, tirages_pool_banc, fenetre)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PiresReponses, plus_court, tirages_pool_banc, court)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Reponses, fenetre_puis_plus_court, tirages_pool_banc, console_court)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PiresReponses, fenetre_puis_plus_court, tirages_pool_banc, console_court)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Reponses, fenetre_sans_solution, tirages_sans_solution, fenetre)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reponses, plus_proche, tirages_sans_solution, proche)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PiresReponses, plus_proche, tirages_sans_solution, proche)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Reponses, fenetre_puis_plus_proche, tirages_sans_solution, console_proche)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PiresReponses, fenetre_puis_plus_proche, tirages_sans_solution, console_proche)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The slowest problems of the game for the two questions, as tavelor-solve answers them (the
// window's search first), each alone: shortest ways of four steps, nearest values two to six
// away, one away with a way of five steps, and above the largest value.
void BM_ProblemeLent(benchmark::State& state, Nombres nombres, int cible, bool avec_proche) {
    const TirageBanc t{0, nombres, static_cast<std::uint16_t>(cible)};
    for (auto _ : state) {
        if (avec_proche) {
            console_proche(t);
        } else {
            console_court(t);
        }
    }
}

#define PROBLEME_LENT(nom, proche, cible, ...)                                                     \
    BENCHMARK_CAPTURE(BM_ProblemeLent, nom, Nombres{__VA_ARGS__}, cible, proche)                   \
        ->Unit(benchmark::kMicrosecond)

PROBLEME_LENT(plus_court_2_3_5_5_25_75_932, false, 932, 2, 3, 5, 5, 25, 75);
PROBLEME_LENT(plus_court_2_2_7_10_25_50_564, false, 564, 2, 2, 7, 10, 25, 50);
PROBLEME_LENT(plus_court_3_5_10_25_75_100_899, false, 899, 3, 5, 10, 25, 75, 100);
PROBLEME_LENT(plus_court_2_5_25_50_75_100_601, false, 601, 2, 5, 25, 50, 75, 100);
PROBLEME_LENT(plus_proche_1_1_3_25_50_100_644, true, 644, 1, 1, 3, 25, 50, 100);
PROBLEME_LENT(plus_proche_2_3_4_6_6_9_822, true, 822, 2, 3, 4, 6, 6, 9);
PROBLEME_LENT(plus_proche_1_2_3_4_4_8_844, true, 844, 1, 2, 3, 4, 4, 8);
PROBLEME_LENT(plus_proche_4_5_25_50_75_100_932, true, 932, 4, 5, 25, 50, 75, 100);
PROBLEME_LENT(plus_proche_5_8_25_50_75_100_452, true, 452, 5, 8, 25, 50, 75, 100);
PROBLEME_LENT(plus_proche_1_1_2_2_3_5_794, true, 794, 1, 1, 2, 2, 3, 5);
PROBLEME_LENT(plus_proche_2_2_25_50_75_100_841, true, 841, 2, 2, 25, 50, 75, 100);
PROBLEME_LENT(plus_proche_5_10_25_50_75_100_683, true, 683, 5, 10, 25, 50, 75, 100);
PROBLEME_LENT(plus_proche_2_2_3_25_50_100_709, true, 709, 2, 2, 3, 25, 50, 100);

} // namespace
} // namespace tavelor
