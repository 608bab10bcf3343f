// SPDX-License-Identifier: MIT
// The search against the plain one: the exhaustive draw, and a batch of pool draws made with
// fixed seeds, so that every run measures the same work.
#include "jeu/chercher.h"
#include "jeu/hasard.h"
#include "reference/chercher_simple.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tavelor {
namespace {

constexpr std::uint32_t nombre_tirages = 3000;

const std::vector<EtatTirage>& tirages_pool() {
    static const std::vector<EtatTirage> tirages = [] {
        std::vector<EtatTirage> v(nombre_tirages);
        for (std::uint32_t graine = 0; graine < nombre_tirages; ++graine) {
            const Tirage t = tirer_au_hasard(graine + 1);
            v[graine].plaques = t.plaques;
            v[graine].nombre_a_trouver = t.cible;
        }
        return v;
    }();
    return tirages;
}

template <typename Recherche> void resoudre(const EtatTirage& tirage, Recherche&& recherche) {
    EtatTirage etat = tirage;
    recherche(etat, en_jeu(etat.plaques), nombre_plaques);
    benchmark::DoNotOptimize(etat.trouve);
}

const auto rapide = [](EtatTirage& e, const Nombres& a, int n) { chercher(e, a, n); };
const auto simple = [](EtatTirage& e, const Nombres& a, int n) {
    reference::chercher_simple(e, a, n);
};

EtatTirage exhaustif() {
    EtatTirage etat;
    etat.plaques = {1, 2, 3, 4, 5, 6};
    etat.nombre_a_trouver = 999;
    return etat;
}

template <typename Recherche> void BM_Exhaustif(benchmark::State& state, Recherche recherche) {
    const EtatTirage tirage = exhaustif();
    for (auto _ : state) {
        resoudre(tirage, recherche);
    }
}

// One iteration solves every draw of the batch.
template <typename Recherche> void BM_LotPool(benchmark::State& state, Recherche recherche) {
    const auto& tirages = tirages_pool();
    for (auto _ : state) {
        for (const EtatTirage& tirage : tirages) {
            resoudre(tirage, recherche);
        }
    }
    state.counters["tirages"] = static_cast<double>(tirages.size());
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(tirages.size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The slowest single draw of the batch, and the slowest without a solution, in microseconds:
// each draw's best of a few runs.
void BM_PireTiragePool(benchmark::State& state) {
    const auto& tirages = tirages_pool();
    double pire = 0, pire_sans_solution = 0;
    std::uint32_t pire_graine = 0, pire_graine_sans_solution = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < tirages.size(); ++k) {
            double meilleur = 1e30;
            bool trouve = false;
            for (int essai = 0; essai < 3; ++essai) {
                EtatTirage etat = tirages[k];
                const auto debut = std::chrono::steady_clock::now();
                chercher(etat, en_jeu(etat.plaques), nombre_plaques);
                const std::chrono::duration<double, std::micro> duree =
                    std::chrono::steady_clock::now() - debut;
                meilleur = std::min(meilleur, duree.count());
                trouve = etat.trouve;
            }
            const auto graine = static_cast<std::uint32_t>(k + 1);
            if (meilleur > pire) {
                pire = meilleur;
                pire_graine = graine;
            }
            if (!trouve && meilleur > pire_sans_solution) {
                pire_sans_solution = meilleur;
                pire_graine_sans_solution = graine;
            }
        }
    }
    state.counters["pire_us"] = pire;
    state.counters["pire_graine"] = pire_graine;
    state.counters["pire_sans_solution_us"] = pire_sans_solution;
    state.counters["pire_graine_sans_solution"] = pire_graine_sans_solution;
}

BENCHMARK_CAPTURE(BM_Exhaustif, rapide, rapide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Exhaustif, simple, simple)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LotPool, rapide, rapide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LotPool, simple, simple)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PireTiragePool)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tavelor

BENCHMARK_MAIN();
