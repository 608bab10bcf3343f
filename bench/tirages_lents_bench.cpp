// SPDX-License-Identifier: MIT
// The draws that take the search longest, each timed alone against the plain search, and typed
// draws of the kinds that are slow to search, in batches made with fixed seeds.
#include "jeu/chercher.h"
#include "reference/chercher_simple.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace tavelor {
namespace {

using Horloge = std::chrono::steady_clock;

EtatTirage tirage_de(const Plaques& plaques, int cible) {
    EtatTirage etat;
    etat.plaques = plaques;
    etat.nombre_a_trouver = static_cast<std::uint16_t>(cible);
    return etat;
}

template <typename Recherche>
double microsecondes(const EtatTirage& tirage, Recherche&& recherche) {
    EtatTirage etat = tirage;
    const auto debut = Horloge::now();
    recherche(etat, en_jeu(etat.plaques), nombre_plaques);
    benchmark::DoNotOptimize(etat.trouve);
    return std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
}

const auto rapide = [](EtatTirage& e, const Nombres& a, int n) { chercher(e, a, n); };
const auto simple = [](EtatTirage& e, const Nombres& a, int n) {
    reference::chercher_simple(e, a, n);
};

// rapide_us and simple_us: one search, the plain one's best of three; rapport: how many times
// faster than the plain search.
void BM_TirageLent(benchmark::State& state, Plaques plaques, int cible) {
    const EtatTirage tirage = tirage_de(plaques, cible);
    double duree_simple = 1e30;
    for (int essai = 0; essai < 3; ++essai) {
        duree_simple = std::min(duree_simple, microsecondes(tirage, simple));
    }
    const auto debut = Horloge::now();
    for (auto _ : state) {
        microsecondes(tirage, rapide);
    }
    const double duree = std::chrono::duration<double, std::micro>(Horloge::now() - debut).count() /
                         static_cast<double>(state.iterations());
    state.counters["rapide_us"] = duree;
    state.counters["simple_us"] = duree_simple;
    state.counters["rapport"] = duree_simple / duree;
}

// Named in reports of slow draws, or the slowest found over every problem of the pool (all
// 13,243 sets of plates, targets 101 to 999), before and after the test that a target can be
// made at all.
#define TIRAGE_LENT(nom, ...)                                                                      \
    BENCHMARK_CAPTURE(BM_TirageLent, nom, __VA_ARGS__)->Unit(benchmark::kMicrosecond)
TIRAGE_LENT(sans_solution_2_4_5_50_75_100_641, {2, 4, 5, 50, 75, 100}, 641);
TIRAGE_LENT(2_6_10_50_75_100_739, {2, 6, 10, 50, 75, 100}, 739);
TIRAGE_LENT(sans_solution_2_12_16_48_72_96_637, {2, 12, 16, 48, 72, 96}, 637);
TIRAGE_LENT(sans_solution_3_12_24_48_54_96_683, {3, 12, 24, 48, 54, 96}, 683);
TIRAGE_LENT(sans_solution_2_8_32_72_76_96_881, {2, 8, 32, 72, 76, 96}, 881);
TIRAGE_LENT(sans_solution_2_5_8_50_75_100_894, {2, 5, 8, 50, 75, 100}, 894);
TIRAGE_LENT(2_5_6_8_50_100_967, {2, 5, 6, 8, 50, 100}, 967);
TIRAGE_LENT(4_9_10_25_50_100_657, {4, 9, 10, 25, 50, 100}, 657);
TIRAGE_LENT(2_5_10_25_75_100_554, {2, 5, 10, 25, 75, 100}, 554);
TIRAGE_LENT(sans_solution_2_7_25_50_75_100_762, {2, 7, 25, 50, 75, 100}, 762);
TIRAGE_LENT(sans_solution_1_3_5_25_75_100_934, {1, 3, 5, 25, 75, 100}, 934);
TIRAGE_LENT(2_2_5_7_8_10_874, {2, 2, 5, 7, 8, 10}, 874);
TIRAGE_LENT(2_10_25_50_75_100_614, {2, 10, 25, 50, 75, 100}, 614);
TIRAGE_LENT(sans_solution_6_10_10_25_50_100_818, {6, 10, 10, 25, 50, 100}, 818);
TIRAGE_LENT(2_5_6_10_50_75_929, {2, 5, 6, 10, 50, 75}, 929);
TIRAGE_LENT(sans_solution_5_5_10_25_50_100_778, {5, 5, 10, 25, 50, 100}, 778);
TIRAGE_LENT(2_5_25_50_75_100_586, {2, 5, 25, 50, 75, 100}, 586);
TIRAGE_LENT(sans_solution_2_5_10_25_50_75_844, {2, 5, 10, 25, 50, 75}, 844);
// The slowest problems of the whole game for this search, with the test that a target can be
// made (all with a solution), then the slowest for the shortest way and for the nearest value.
TIRAGE_LENT(2_10_25_50_75_100_586, {2, 10, 25, 50, 75, 100}, 586);
TIRAGE_LENT(2_5_10_25_50_75_314, {2, 5, 10, 25, 50, 75}, 314);
TIRAGE_LENT(3_5_25_50_75_100_906, {3, 5, 25, 50, 75, 100}, 906);
TIRAGE_LENT(2_3_4_5_6_8_762, {2, 3, 4, 5, 6, 8}, 762);
TIRAGE_LENT(2_5_25_50_75_100_601, {2, 5, 25, 50, 75, 100}, 601);
TIRAGE_LENT(sans_solution_5_8_25_50_75_100_452, {5, 8, 25, 50, 75, 100}, 452);

enum class Famille { facteur_commun, grandes_distinctes, petites_egales };

// 200 typed draws of one family, each with a target drawn from 100 to 999.
std::vector<EtatTirage> famille(Famille f) {
    std::mt19937 generateur(2026 + static_cast<unsigned>(f));
    const auto entre = [&](int min, int max) {
        return std::uniform_int_distribution<int>(min, max)(generateur);
    };
    std::vector<EtatTirage> tirages;
    while (tirages.size() < 200) {
        Plaques p{};
        switch (f) {
        case Famille::facteur_commun: {
            // Multiples of one factor from 2 to 12.
            const int facteur = entre(2, 12);
            for (auto& plaque : p) {
                plaque = facteur * entre(1, plaque_max / facteur);
            }
            break;
        }
        case Famille::grandes_distinctes:
            for (std::size_t k = 0; k < p.size(); ++k) {
                do {
                    p[k] = entre(11, plaque_max);
                } while (std::find(p.begin(), p.begin() + k, p[k]) != p.begin() + k);
            }
            break;
        case Famille::petites_egales: {
            // Two small values, each plate one or the other.
            const int x = entre(1, 10), y = entre(1, 10);
            for (auto& plaque : p) {
                plaque = entre(0, 1) == 0 ? x : y;
            }
            break;
        }
        }
        std::sort(p.begin(), p.end());
        tirages.push_back(tirage_de(p, entre(cible_min, cible_max)));
    }
    return tirages;
}

// par_tirage: the mean; pire_us: the slowest draw, each draw's best of three; rapport: how many
// times faster than the plain search on the whole batch.
void BM_Famille(benchmark::State& state, Famille f) {
    const std::vector<EtatTirage> tirages = famille(f);
    for (auto _ : state) {
        for (const EtatTirage& tirage : tirages) {
            microsecondes(tirage, rapide);
        }
    }
    double pire = 0, total = 0, total_simple = 0;
    for (const EtatTirage& tirage : tirages) {
        double meilleur = 1e30;
        for (int essai = 0; essai < 3; ++essai) {
            meilleur = std::min(meilleur, microsecondes(tirage, rapide));
        }
        pire = std::max(pire, meilleur);
        total += meilleur;
        total_simple += microsecondes(tirage, simple);
    }
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(tirages.size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pire_us"] = pire;
    state.counters["rapport"] = total_simple / total;
}

BENCHMARK_CAPTURE(BM_Famille, facteur_commun, Famille::facteur_commun)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Famille, grandes_distinctes, Famille::grandes_distinctes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Famille, petites_egales, Famille::petites_egales)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavelor
