// SPDX-License-Identifier: MIT
// The worst cases of the whole game, for each of the console's three questions: every problem
// (each set of plates HASARD can draw against every target) answered once on all threads, then
// the slowest re-timed one at a time on one thread. One question alone:
// --benchmark_filter=fenetre, plus_court, plus_proche, plus_simple or plus_proche_simple; --fils=N
// threads for the sweep (all by default), --lents=N problems re-timed (2,000 by default).
#include "analyse/plus_court.h"
#include "analyse/plus_proche.h"
#include "analyse/plus_simple.h"
#include "base/coup.h"
#include "bilan/jeux_hasard.h"
#include "jeu/chercher.h"
#include "valeurs/valeur_proche.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tavelor {
namespace {

using Horloge = std::chrono::steady_clock;

// The sweep's targets: 101 to 999, 899 of them, so that its counts compare from run to run.
constexpr int premiere_cible = cible_min + 1;
// Each slow problem's best of this many runs.
constexpr int essais = 7;
// The slowest problems listed with their draws.
constexpr std::size_t pires_montres = 20;
// The thresholds counted: the window's search aims under the first, the other answers under the
// second, the simplest way to the nearest value under the third.
constexpr double seuil_fenetre_us = 250;
constexpr double seuil_us = 300;
constexpr double seuil_proche_simple_us = 400;

enum class Question { fenetre, plus_court, plus_proche, plus_simple, plus_proche_simple };

struct Reglages {
    unsigned fils = 0; // 0: every hardware thread
    std::size_t lents = 2000;
};

struct Probleme {
    std::uint32_t jeu = 0; // index in jeux_hasard()
    std::int16_t cible = 0;
};

struct Mesure {
    double us = 0;
    Probleme probleme;
    bool operator>(const Mesure& autre) const { return us > autre.us; }
};

const std::vector<JeuHasard>& jeux() {
    static const std::vector<JeuHasard> v = jeux_hasard();
    return v;
}

// One problem answered as tavelor-solve answers it: the window's search, then, with --plus-court,
// the shortest way when the search found one of two steps or more, or, with --plus-proche, the
// nearest value when it found none. With --plus-simple, the simplest way alone, which tells
// whether there is one, then when there is none the nearest value, its shortest way and its
// simplest given that one. False when the question does not arise: --plus-proche on a problem
// with a solution.
bool repondre(Question question, const Nombres& a, std::int64_t cible) {
    if (question == Question::plus_simple || question == Question::plus_proche_simple) {
        const std::optional<Chemin> simple = plus_simple(a, nombre_plaques, cible);
        benchmark::DoNotOptimize(simple);
        if (question == Question::plus_simple || simple) {
            return question == Question::plus_simple && simple;
        }
        const std::optional<PlusProche> proche =
            plus_proche_sans_solution(a, nombre_plaques, cible);
        benchmark::DoNotOptimize(plus_simple(a, nombre_plaques, proche->valeur, proche->chemin));
        return true;
    }
    EtatTirage etat;
    etat.nombre_a_trouver = static_cast<std::uint16_t>(cible);
    chercher(etat, a, nombre_plaques);
    benchmark::DoNotOptimize(etat.trouve);
    switch (question) {
    case Question::fenetre:
        return true;
    case Question::plus_court:
        if (etat.trouve) {
            const Chemin chemin = chemin_trouve(etat);
            if (chemin.size() > 1) {
                benchmark::DoNotOptimize(plus_court(a, nombre_plaques, cible, chemin));
            }
        }
        return true;
    case Question::plus_proche:
        if (etat.trouve) {
            return false;
        }
        benchmark::DoNotOptimize(plus_proche_sans_solution(a, nombre_plaques, cible));
        return true;
    case Question::plus_simple:
    case Question::plus_proche_simple:
        break;
    }
    return false;
}

// The time of one answer in microseconds; below 0 when the question does not arise.
double chronometrer(Question question, const Probleme& p) {
    const Nombres a = en_jeu(jeux()[p.jeu].plaques);
    const auto debut = Horloge::now();
    const bool pose = repondre(question, a, p.cible);
    const std::chrono::duration<double, std::micro> duree = Horloge::now() - debut;
    return pose ? duree.count() : -1;
}

// The `garder` slowest of the problems one thread measures, the fastest of them on top.
using Tas = std::priority_queue<Mesure, std::vector<Mesure>, std::greater<>>;

struct Balayage {
    std::vector<Mesure> lents; // slowest first
    std::int64_t problemes = 0;
    double total_us = 0;
};

// Every problem once, sets handed out to the threads one at a time.
Balayage balayer(Question question, unsigned fils, std::size_t garder) {
    std::atomic<std::size_t> suivant{0};
    struct PartFil {
        Tas tas;
        std::int64_t problemes = 0;
        double total_us = 0;
    };
    std::vector<PartFil> parts(fils);
    {
        std::vector<std::jthread> threads;
        for (PartFil& part : parts) {
            threads.emplace_back([&] {
                for (std::size_t k; (k = suivant.fetch_add(1)) < jeux().size();) {
                    for (int cible = premiere_cible; cible <= cible_max; ++cible) {
                        const Probleme p{static_cast<std::uint32_t>(k),
                                         static_cast<std::int16_t>(cible)};
                        const double us = chronometrer(question, p);
                        if (us < 0) {
                            continue;
                        }
                        ++part.problemes;
                        part.total_us += us;
                        if (part.tas.size() < garder) {
                            part.tas.push({us, p});
                        } else if (us > part.tas.top().us) {
                            part.tas.pop();
                            part.tas.push({us, p});
                        }
                    }
                }
            });
        }
    }
    Balayage b;
    for (PartFil& part : parts) {
        b.problemes += part.problemes;
        b.total_us += part.total_us;
        for (; !part.tas.empty(); part.tas.pop()) {
            b.lents.push_back(part.tas.top());
        }
    }
    std::sort(b.lents.begin(), b.lents.end(), std::greater<>());
    b.lents.resize(std::min(b.lents.size(), garder));
    return b;
}

struct Pire {
    Probleme probleme;
    double froid_us = 0; // best of rounds that each go through every slow problem once
    double chaud_us = 0; // best of runs one after the other
};

std::string texte_probleme(const Probleme& p) {
    std::string s;
    for (const std::int32_t plaque : jeux()[p.jeu].plaques) {
        s += std::to_string(plaque) + ' ';
    }
    return s + "-> " + std::to_string(p.cible);
}

std::vector<std::string>& rapports() {
    static std::vector<std::string> r;
    return r;
}

// Every problem once on every thread, then the slow problems on this one: `essais` rounds over all
// of them, each problem's best kept (cold: the others ran in between), then each `essais` times in
// a row (warm). The counts over the thresholds are of the cold times.
void BM_PireCas(benchmark::State& state, Question question, const char* nom,
                const Reglages& reglages) {
    const unsigned fils =
        reglages.fils != 0 ? reglages.fils : std::max(1u, std::thread::hardware_concurrency());
    jeux();
    Balayage b;
    std::vector<Pire> pires;
    for (auto _ : state) {
        b = balayer(question, fils, reglages.lents);
        pires.assign(b.lents.size(), {});
        for (std::size_t k = 0; k < pires.size(); ++k) {
            pires[k] = {b.lents[k].probleme, 1e30, 1e30};
        }
        for (int essai = 0; essai < essais; ++essai) {
            for (Pire& p : pires) {
                p.froid_us = std::min(p.froid_us, chronometrer(question, p.probleme));
            }
        }
        for (Pire& p : pires) {
            for (int essai = 0; essai < essais; ++essai) {
                p.chaud_us = std::min(p.chaud_us, chronometrer(question, p.probleme));
            }
        }
    }
    std::sort(pires.begin(), pires.end(),
              [](const Pire& x, const Pire& y) { return x.froid_us > y.froid_us; });
    const auto au_dessus = [&](double seuil) {
        return std::count_if(pires.begin(), pires.end(),
                             [&](const Pire& p) { return p.froid_us > seuil; });
    };
    const auto n250 = au_dessus(seuil_fenetre_us), n300 = au_dessus(seuil_us),
               n400 = au_dessus(seuil_proche_simple_us);
    state.counters["problemes"] = static_cast<double>(b.problemes);
    state.counters["moyenne_us"] =
        b.total_us / static_cast<double>(std::max<std::int64_t>(1, b.problemes));
    state.counters["plus_de_250us"] = static_cast<double>(n250);
    state.counters["plus_de_300us"] = static_cast<double>(n300);
    state.counters["plus_de_400us"] = static_cast<double>(n400);
    state.counters["pire_us"] = pires.empty() ? 0 : pires.front().froid_us;

    // A count equal to the number re-timed may leave out slower problems beyond them.
    const auto compte = [&](std::ptrdiff_t n) {
        return std::to_string(n) + (static_cast<std::size_t>(n) == pires.size() ? " at least" : "");
    };
    std::string r =
        std::string(nom) + ": " + std::to_string(b.problemes) + " problems on " +
        std::to_string(fils) + " threads, mean " +
        std::to_string(b.total_us / static_cast<double>(std::max<std::int64_t>(1, b.problemes))) +
        " us; of the " + std::to_string(pires.size()) + " slowest, best of " +
        std::to_string(essais) + " alone: " + compte(n250) + " over 250 us, " + compte(n300) +
        " over 300 us, " + compte(n400) + " over 400 us\n";
    r += "  cold us   warm us   problem\n";
    for (std::size_t k = 0; k < pires_montres && k < pires.size(); ++k) {
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "  %7.1f   %7.1f   ", pires[k].froid_us,
                      pires[k].chaud_us);
        r += ligne + texte_probleme(pires[k].probleme) + '\n';
    }
    rapports().push_back(r);
}

// Reads --fils=N and --lents=N, which Google Benchmark leaves in argv.
Reglages lire_reglages(int argc, char** argv) {
    Reglages r;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        const auto valeur = [&](std::string_view option) -> const char* {
            return arg.starts_with(option) ? argv[k] + option.size() : nullptr;
        };
        if (const char* v = valeur("--fils=")) {
            r.fils = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (const char* l = valeur("--lents=")) {
            r.lents = std::max<std::size_t>(1, std::strtoul(l, nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[k]);
            std::exit(2);
        }
    }
    return r;
}

} // namespace
} // namespace tavelor

int main(int argc, char** argv) {
    using namespace tavelor;
    benchmark::Initialize(&argc, argv);
    static const Reglages reglages = lire_reglages(argc, argv);
    const std::pair<const char*, Question> questions[] = {
        {"fenetre", Question::fenetre},
        {"plus_court", Question::plus_court},
        {"plus_proche", Question::plus_proche},
        {"plus_simple", Question::plus_simple},
        {"plus_proche_simple", Question::plus_proche_simple}};
    for (const auto& [nom, question] : questions) {
        benchmark::RegisterBenchmark((std::string("BM_PireCas/") + nom).c_str(), BM_PireCas,
                                     question, nom, reglages)
            ->Unit(benchmark::kSecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    for (const std::string& r : rapports()) {
        std::fputs(r.c_str(), stdout);
    }
    benchmark::Shutdown();
    return 0;
}
