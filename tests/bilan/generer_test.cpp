// SPDX-License-Identifier: MIT
// Draws made to order: pinned for a seed, the same whatever the lots and threads, never
// repeated, and stopping with its flag when a level runs out or is never met.
#include "bilan/generer.h"
#include "jeu/hasard_graine.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace tavelor {
namespace {

struct Garde {
    Tirage tirage;
    Faits faits;
};

using Cle = std::tuple<Plaques, std::uint16_t>;

struct Sortie {
    std::vector<Garde> gardes;
    Generation fin;
};

Sortie lancer(const Demande& demande, const Mesurer& mesurer = mesurer_en_serie,
              std::size_t lot = taille_lot) {
    Sortie s;
    s.fin = generer(
        demande,
        [&](const Tirage& t, const Faits& f) {
            s.gardes.push_back({t, f});
            return true;
        },
        mesurer, lot);
    return s;
}

std::vector<Cle> cles(const Sortie& s) {
    std::vector<Cle> c;
    for (const Garde& g : s.gardes) {
        c.emplace_back(g.tirage.plaques, g.tirage.cible);
    }
    return c;
}

Demande demande(std::int64_t nombre, std::optional<Niveau> niveau, std::optional<int> grandes,
                std::uint64_t graine) {
    Demande d;
    d.nombre = nombre;
    d.niveau = niveau;
    d.grandes = grandes;
    d.graine = graine;
    return d;
}

TEST(Generer, TheDrawsOfASeedArePinned) {
    const Sortie s = lancer(demande(3, Niveau::difficile, std::nullopt, 42));
    ASSERT_TRUE(s.fin.complete);
    ASSERT_EQ(s.gardes.size(), 3u);
    for (const Garde& g : s.gardes) {
        EXPECT_EQ(g.faits.niveau, Niveau::difficile);
        EXPECT_EQ(g.faits.niveau, mesurer(g.tirage.plaques, g.tirage.cible).niveau);
    }
    // The first five candidates of seed 42, two of them not hard.
    EXPECT_EQ(s.fin.candidats, 5);
    const std::vector<Cle> attendus{{Plaques{3, 4, 6, 6, 9, 25}, 695},
                                    {Plaques{1, 2, 4, 8, 10, 25}, 772},
                                    {Plaques{1, 4, 7, 10, 10, 100}, 425}};
    EXPECT_EQ(cles(s), attendus);
    EXPECT_EQ(s.gardes[0].faits.etapes_plus_court, 5);
    EXPECT_EQ(s.gardes[2].faits.nombre_de_facons, 3);
}

// Every candidate measured on its own thread, the lot's last first.
void mesurer_sur_des_fils(std::span<const Tirage> lot, std::span<Faits> faits) {
    std::vector<std::thread> fils;
    for (std::size_t k = lot.size(); k-- > 0;) {
        fils.emplace_back([&, k] { faits[k] = mesurer(lot[k].plaques, lot[k].cible); });
    }
    for (std::thread& f : fils) {
        f.join();
    }
}

TEST(Generer, TheSameDrawsWhateverTheLotsAndThreads) {
    for (const Demande& d :
         {demande(12, Niveau::facile, 0, 7), demande(12, Niveau::impossible, 2, 7),
          demande(20, std::nullopt, std::nullopt, 8)}) {
        const Sortie seul = lancer(d, mesurer_en_serie, 1);
        ASSERT_TRUE(seul.fin.complete);
        for (const std::size_t lot : {std::size_t{5}, taille_lot}) {
            const Sortie s = lancer(d, mesurer_sur_des_fils, lot);
            EXPECT_EQ(cles(s), cles(seul)) << lot;
            EXPECT_EQ(s.fin.candidats, seul.fin.candidats) << lot;
            EXPECT_TRUE(s.fin.complete);
        }
    }
}

// Candidates made cheap: a fake measure gives a level from the draw alone.
Mesurer faux(std::function<Niveau(const Tirage&)> niveau, std::int64_t* mesures = nullptr) {
    return [=](std::span<const Tirage> lot, std::span<Faits> faits) {
        for (std::size_t k = 0; k < lot.size(); ++k) {
            faits[k].niveau = niveau(lot[k]);
        }
        if (mesures) {
            *mesures += static_cast<std::int64_t>(lot.size());
        }
    };
}

TEST(Generer, WithoutALevelTheDrawsAreTheSeedsDrawsLessRepeats) {
    // Two large plates and a target from 100 to 109 (fake impossible) make only 10 x 1260 draws.
    const Demande d = demande(3000, std::nullopt, 2, 3);
    const Sortie s = lancer(d, faux([](const Tirage&) { return Niveau::moyen; }));
    ASSERT_TRUE(s.fin.complete);
    Alea alea(d.graine);
    std::set<Cle> vus;
    std::vector<Cle> attendus;
    std::int64_t candidats = 0;
    while (attendus.size() < 3000) {
        const Tirage t = tirer_comme_hasard(alea, 2);
        ++candidats;
        if (vus.insert({t.plaques, t.cible}).second) {
            attendus.emplace_back(t.plaques, t.cible);
        }
    }
    EXPECT_EQ(cles(s), attendus);
    EXPECT_EQ(s.fin.candidats, candidats);
}

TEST(Generer, ALevelThatRunsOutStopsWithWhatItFound) {
    // Four large plates leave 55 sets; a fake level holding only the targets 100 to 109 has 550
    // draws.
    std::int64_t mesures = 0;
    const auto rare = [](const Tirage& t) {
        return t.cible < 110 ? Niveau::impossible : Niveau::moyen;
    };
    const Sortie assez = lancer(demande(400, Niveau::impossible, 4, 11), faux(rare));
    EXPECT_TRUE(assez.fin.complete);
    EXPECT_EQ(assez.gardes.size(), 400u);

    const Sortie s = lancer(demande(600, Niveau::impossible, 4, 11), faux(rare, &mesures));
    EXPECT_FALSE(s.fin.complete);
    // The last few of a level are the longest to meet: one left among 49,500 draws is missed
    // by 100,000 tries once in seven or so.
    EXPECT_LE(s.gardes.size(), 550u);
    EXPECT_GE(s.gardes.size(), 540u);
    const std::vector<Cle> c = cles(s);
    EXPECT_EQ(std::set<Cle>(c.begin(), c.end()).size(), c.size()) << "a draw was given twice";
    for (const Garde& g : s.gardes) {
        EXPECT_LT(g.tirage.cible, 110);
    }
    // Each of the 55 x 900 draws measured once at most: a repeat is not measured again.
    EXPECT_LE(mesures, 55 * 900);
    // The tries end on a run of misses as long as the limit.
    EXPECT_GT(s.fin.candidats, essais_sans_succes_max);
}

TEST(Generer, ALevelNeverMetStopsAtTheLimitOfTries) {
    const Sortie s = lancer(demande(5, Niveau::impossible, std::nullopt, 1),
                            faux([](const Tirage&) { return Niveau::facile; }));
    EXPECT_FALSE(s.fin.complete);
    EXPECT_TRUE(s.gardes.empty());
    EXPECT_EQ(s.fin.candidats, essais_sans_succes_max);
}

TEST(Generer, StopsWhenTheCallerDoes) {
    int vus = 0;
    const Generation g = generer(
        demande(100, std::nullopt, std::nullopt, 1),
        [&](const Tirage&, const Faits&) { return ++vus < 4; },
        faux([](const Tirage&) { return Niveau::moyen; }));
    EXPECT_EQ(vus, 4);
    EXPECT_EQ(g.gardes, 4);
    EXPECT_FALSE(g.complete);
    const Generation rien = generer(demande(0, std::nullopt, std::nullopt, 1),
                                    [](const Tirage&, const Faits&) { return true; });
    EXPECT_TRUE(rien.complete);
    EXPECT_EQ(rien.gardes, 0);
}

} // namespace
} // namespace tavelor
