// SPDX-License-Identifier: MIT
// --toutes on the pool draws, on every core, as tavelor-solve answers its input: without a limit
// on the address space, and under 1 GiB with the heaps the program then takes. The heaps are set
// once for the whole process: run each alone, --benchmark_filter=SansLimite then SousLimite.
#include "analyse/memoire_du_fil.h"
#include "console/entrees/en_parallele.h"
#include "console/equipe/equipe.h"
#include "console/questions/questions.h"
#include "tirages_banc.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <sstream>
#include <string>

namespace {

using namespace tavelor;

std::string entrees() {
    std::string texte;
    for (const TirageBanc& t : tirages_pool_banc()) {
        for (const std::int64_t p : t.nombres) {
            texte += std::to_string(p) + " ";
        }
        texte += std::to_string(t.cible) + "\n";
    }
    return texte;
}

void toutes(benchmark::State& state) {
    const std::string texte = entrees();
    console::Reglages reglages;
    console::poser(reglages, *console::question("--toutes", console::Mode::entrees));
    const Pret memoire = preter_memoire_du_fil();
    for (auto _ : state) {
        std::istringstream lecture(texte);
        std::ostringstream sortie;
        console::resoudre_lignes_en_parallele(lecture, sortie, reglages, 0,
                                              {false, [] { return true; }});
        benchmark::DoNotOptimize(sortie.tellp());
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(tirages_pool_banc().size()));
}

void BM_ToutesSansLimite(benchmark::State& state) {
    toutes(state);
}
BENCHMARK(BM_ToutesSansLimite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToutesSousLimite(benchmark::State& state) {
    constexpr rlim_t limite = 1024ull * 1024 * 1024;
    const rlimit r{limite, limite};
    if (::setrlimit(RLIMIT_AS, &r) != 0) {
        state.SkipWithError("no limit on the address space");
        return;
    }
    console::arenes_pour_la_limite(limite);
    toutes(state);
}
BENCHMARK(BM_ToutesSousLimite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
