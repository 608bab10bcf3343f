// SPDX-License-Identifier: MIT
// The pool with memory running out on its threads, through the counting operator new: while
// they start, fewer run and do all the work; once they run, those that run out hand their places
// back to the others, and every place is answered.
#include "allocations.h"
#include "console/equipe/equipe.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using tavelor::console::Equipe;
using tavelor::console::Ouvrier;

constexpr std::size_t taches = 4;
constexpr std::size_t travaux = 400;

// Each answer allocates: a thread out of memory fails on it.
struct Travail {
    std::vector<std::vector<std::size_t>> reponses = std::vector<std::vector<std::size_t>>(16);
    std::vector<std::size_t> places_de = std::vector<std::size_t>(16);

    Ouvrier ouvrier() {
        return [this](std::size_t place) {
            reponses[place] = std::vector<std::size_t>(64, places_de[place]);
        };
    }

    // `relais`: this thread answers what the last thread out of memory hands back.
    explicit Travail(bool relais = false)
        : relais_(relais), equipe(
                               taches, 16, [this] { return ouvrier(); }, relais) {}

    bool relais_;
    Equipe equipe;

    // Every piece of work in turn, each answer checked; what answering threw, rethrown.
    void tout_faire() {
        std::size_t soumis = 0;
        for (std::size_t k = 0; k < travaux; ++k) {
            for (; soumis < travaux && !equipe.plein(); ++soumis) {
                places_de[equipe.en_cours()] = soumis;
                equipe.soumettre();
            }
            const std::size_t place =
                *equipe.attendre_premier(std::nullopt, relais_ ? ouvrier() : Ouvrier());
            ASSERT_EQ(reponses[place], std::vector<std::size_t>(64, k));
            equipe.rendre_premier();
        }
    }
};

TEST(EquipeMemoire, ThreadsThatCannotStartLeaveTheWorkToThoseThatDid) {
    for (const std::size_t apres : {0, 1, 5, 20, 100, 1000}) {
        SCOPED_TRACE(apres);
        Travail t;
        allocations::epuiser_apres(apres, allocations::Fils::sauf_celui_ci);
        const std::size_t lancees = t.equipe.lancer(taches);
        allocations::retablir();
        if (lancees == 0) {
            continue;
        }
        t.tout_faire();
    }
}

TEST(EquipeMemoire, AThreadOutOfMemoryHandsItsPlacesBack) {
    // Fewer failures than threads: one at least goes on, whichever they hit.
    for (std::size_t echecs = 1; echecs < taches; ++echecs) {
        for (const std::size_t apres : {0, 3, 50}) {
            SCOPED_TRACE(std::to_string(echecs) + " failures after " + std::to_string(apres));
            Travail t;
            ASSERT_EQ(t.equipe.lancer(taches), taches);
            allocations::epuiser_apres(apres, allocations::Fils::sauf_celui_ci, echecs);
            t.tout_faire();
            allocations::retablir();
        }
    }
}

TEST(EquipeMemoire, TheLastThreadOutOfMemoryReportsIt) {
    Travail t;
    ASSERT_EQ(t.equipe.lancer(taches), taches);
    allocations::epuiser_apres(0, allocations::Fils::sauf_celui_ci);
    EXPECT_THROW(t.tout_faire(), std::bad_alloc);
    allocations::retablir();
}

// With a relay, the caller takes over once every thread ran out, whenever they do: every place
// is answered, on this thread for those the threads could not.
TEST(EquipeMemoire, WithARelayTheCallerAnswersWhatTheLastThreadHandsBack) {
    for (const std::size_t apres : {0, 3, 50, 500}) {
        SCOPED_TRACE(apres);
        Travail t(true);
        ASSERT_EQ(t.equipe.lancer(taches), taches);
        allocations::epuiser_apres(apres, allocations::Fils::sauf_celui_ci);
        t.tout_faire();
        allocations::retablir();
    }
}

} // namespace
