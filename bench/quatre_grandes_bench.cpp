// SPDX-License-Identifier: MIT
// The column of tavelor-solve --variantes with all four large plates, alone: every set of four
// from a range, its 55 sets of plates, on every core. The units are the sweep's (the sets of four
// sharing their smallest three, one after another on one thread), handed out in the sweep's
// order. Counters: the wall time a set of plates takes, the processor time of the whole process
// (every thread's, user and system) and the problems with a solution, summed, to check a run
// against the sweep's avec_solution_4 column.
#include "bilan/variantes.h"

#include "base/etat_tirage.h"

#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tavelor {
namespace {

double processeur() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return s(r.ru_utime) + s(r.ru_stime);
}

// The sets of four from `de` to `a`, by their smallest three.
std::vector<std::array<std::int32_t, 3>> unites_quatre(int de, int a) {
    std::vector<std::array<std::int32_t, 3>> u;
    for (int x = de; x <= a; ++x) {
        for (int y = x + 1; y <= a; ++y) {
            for (int z = y + 1; z < a; ++z) {
                u.push_back({x, y, z});
            }
        }
    }
    return u;
}

void BM_QuatreGrandes(benchmark::State& state) {
    const int de = static_cast<int>(state.range(0));
    const int a = static_cast<int>(state.range(1));
    const std::vector<std::array<std::int32_t, 3>> u = unites_quatre(de, a);
    // One thread a processor this process may run on (taskset narrows it).
    cpu_set_t permis;
    CPU_ZERO(&permis);
    const int n = sched_getaffinity(0, sizeof permis, &permis) == 0 ? CPU_COUNT(&permis) : 0;
    const unsigned fils =
        n > 0 ? static_cast<unsigned>(n) : std::max(1u, std::thread::hardware_concurrency());
    std::int64_t jeux = 0;
    std::int64_t avec_solution = 0;
    double coeur = 0;
    for (auto _ : state) {
        const double avant = processeur();
        std::atomic<std::size_t> suivante{0};
        std::atomic<std::int64_t> somme{0};
        std::vector<std::thread> equipe;
        for (unsigned f = 0; f < fils; ++f) {
            equipe.emplace_back([&] {
                Atteintes atteintes(cible_min, cible_max);
                std::int64_t s = 0;
                for (std::size_t k; (k = suivante.fetch_add(1)) < u.size();) {
                    for (std::int32_t d = u[k][2] + 1; d <= a; ++d) {
                        const std::array<std::int32_t, 4> g = {u[k][0], u[k][1], u[k][2], d};
                        s += compter_variante(g, atteintes).avec_solution;
                    }
                }
                somme += s;
            });
        }
        for (std::thread& t : equipe) {
            t.join();
        }
        coeur += processeur() - avant;
        avec_solution = somme;
        for (const auto& x : u) {
            jeux += (a - x[2]) * jeux_avec_grandes(4);
        }
    }
    state.counters["fils"] = fils;
    state.counters["jeux"] = static_cast<double>(jeux) / static_cast<double>(state.iterations());
    state.counters["par_jeu"] = benchmark::Counter(
        static_cast<double>(jeux), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["coeur_s"] = coeur / static_cast<double>(state.iterations());
    state.counters["avec_solution"] = static_cast<double>(avec_solution);
}

// A sample of a few seconds, and the whole column (about 20 minutes on 15 cores: run it alone,
// with --benchmark_filter=BM_QuatreGrandes/11/100).
BENCHMARK(BM_QuatreGrandes)
    ->Args({11, 30})
    ->Args({81, 100})
    ->Args({11, 100})
    ->UseRealTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
} // namespace tavelor

BENCHMARK_MAIN();
