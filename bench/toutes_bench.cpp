// SPDX-License-Identifier: MIT
// Every distinct way (tavelor-solve --toutes) on the pool draws of the other benchmarks: the mean
// per draw, the slowest draws named, the draws with the most ways, and the memory kept over a long
// batch, which must not grow with it.
#include "analyse/toutes.h"
#include "jeu/hasard.h"

#include "tirages_banc.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tavelor {
namespace {

std::string texte(const TirageBanc& t) {
    std::string s = "graine " + std::to_string(t.graine) + " :";
    for (const std::int64_t p : t.nombres) {
        s += " " + std::to_string(p);
    }
    return s + " -> " + std::to_string(t.cible);
}

// One iteration answers every draw; par_tirage is the mean per draw.
void BM_Toutes(benchmark::State& state) {
    const auto& tirages = tirages_pool_banc();
    for (auto _ : state) {
        for (const TirageBanc& t : tirages) {
            benchmark::DoNotOptimize(toutes_les_facons(t.nombres, nombre_plaques, t.cible));
        }
    }
    state.counters["par_tirage"] =
        benchmark::Counter(static_cast<double>(tirages.size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The three slowest draws, each its best of three runs, in microseconds, named in the label with
// the draws that have the most ways.
void BM_PiresToutes(benchmark::State& state) {
    const auto& tirages = tirages_pool_banc();
    std::vector<std::pair<double, std::size_t>> durees;
    std::vector<std::pair<std::size_t, std::size_t>> facons;
    for (auto _ : state) {
        durees.clear();
        facons.clear();
        for (std::size_t k = 0; k < tirages.size(); ++k) {
            const TirageBanc& t = tirages[k];
            double meilleur = 1e30;
            std::size_t nombre = 0;
            for (int essai = 0; essai < 3; ++essai) {
                const auto debut = std::chrono::steady_clock::now();
                nombre = toutes_les_facons(t.nombres, nombre_plaques, t.cible).size();
                const std::chrono::duration<double, std::micro> duree =
                    std::chrono::steady_clock::now() - debut;
                meilleur = std::min(meilleur, duree.count());
            }
            durees.emplace_back(meilleur, k);
            facons.emplace_back(nombre, k);
        }
    }
    std::sort(durees.rbegin(), durees.rend());
    std::sort(facons.rbegin(), facons.rend());
    std::string label;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string rang = std::to_string(k + 1);
        state.counters["pire" + rang + "_us"] = durees[k].first;
        state.counters["pire" + rang + "_graine"] = tirages[durees[k].second].graine;
        label += "lent " + texte(tirages[durees[k].second]) + "; ";
    }
    for (std::size_t k = 0; k < 3; ++k) {
        label += "facons " + std::to_string(facons[k].first) + " " +
                 texte(tirages[facons[k].second]) + "; ";
    }
    state.counters["facons_max"] = static_cast<double>(facons[0].first);
    state.SetLabel(label);
}

long rss_max_ko() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The process's peak memory after 1,000 draws and after 100,000: each draw's forms are freed
// with it, so the two stay close. A peak is the whole process's: run it alone
// (--benchmark_filter=BM_ToutesMemoire).
void BM_ToutesMemoire(benchmark::State& state) {
    for (auto _ : state) {
        for (std::uint32_t graine = 1; graine <= 100'000; ++graine) {
            const TirageBanc t = tirage_banc(graine);
            benchmark::DoNotOptimize(toutes_les_facons(t.nombres, nombre_plaques, t.cible));
            if (graine == 1'000) {
                state.counters["rss_ko_1000"] = static_cast<double>(rss_max_ko());
            }
        }
        state.counters["rss_ko_100000"] = static_cast<double>(rss_max_ko());
    }
}

BENCHMARK(BM_Toutes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiresToutes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ToutesMemoire)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tavelor
