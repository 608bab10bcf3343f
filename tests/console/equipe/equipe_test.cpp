// SPDX-License-Identifier: MIT
// The console's pool of threads on its own: work given back in the order it was handed over
// whatever order it finishes in, a failure at its own place, and threads that cannot start.
#include "console/equipe/equipe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using tavelor::console::Equipe;
using tavelor::console::Ouvrier;

// Item k's answer is k * k, after a pause that makes later items finish first now and then.
struct Travaux {
    std::vector<int> item;
    std::vector<int> resultat;
    std::vector<std::thread::id> fil;
    int echoue = -1;

    explicit Travaux(std::size_t places) : item(places), resultat(places), fil(places) {}

    void faire(std::size_t place) {
        const int k = item[place];
        std::this_thread::sleep_for(std::chrono::microseconds(k % 7 == 0 ? 2000 : 50));
        if (k == echoue) {
            throw std::runtime_error("item " + std::to_string(k));
        }
        resultat[place] = k * k;
        fil[place] = std::this_thread::get_id();
    }
};

// Hands items 0 to n - 1 over, keeping the ring full, and appends their answers to `sortie` in
// the order they come back.
void derouler(Equipe& equipe, Travaux& t, int n, std::vector<int>& sortie,
              std::vector<std::thread::id>* fils = nullptr) {
    int soumis = 0;
    while (static_cast<int>(sortie.size()) < n) {
        for (; soumis < n && !equipe.plein(); ++soumis) {
            t.item[equipe.en_cours()] = soumis;
            equipe.soumettre([&](std::size_t place) { t.faire(place); });
        }
        const std::size_t place = *equipe.attendre_premier();
        sortie.push_back(t.resultat[place]);
        if (fils != nullptr) {
            fils->push_back(t.fil[place]);
        }
        equipe.rendre_premier();
    }
}

std::vector<int> derouler(Equipe& equipe, Travaux& t, int n,
                          std::vector<std::thread::id>* fils = nullptr) {
    std::vector<int> sortie;
    derouler(equipe, t, n, sortie, fils);
    return sortie;
}

std::vector<int> carres(int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) {
        v.push_back(k * k);
    }
    return v;
}

TEST(Equipe, GivesTheWorkBackInTheOrderItWasHandedOver) {
    for (const std::size_t taches : {1u, 3u, 8u}) {
        SCOPED_TRACE(taches);
        Travaux t(taches * 2);
        Equipe equipe(taches, t.item.size(),
                      [&] { return Ouvrier([&](std::size_t place) { t.faire(place); }); });
        EXPECT_EQ(equipe.lancer(taches), taches);
        EXPECT_EQ(derouler(equipe, t, 300), carres(300));
    }
}

TEST(Equipe, AFailureComesBackAtItsPlaceAfterTheWorkBeforeIt) {
    Travaux t(8);
    t.echoue = 41;
    Equipe equipe(4, t.item.size(),
                  [&] { return Ouvrier([&](std::size_t place) { t.faire(place); }); });
    std::vector<int> sortie;
    try {
        derouler(equipe, t, 100, sortie);
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "item 41");
    }
    EXPECT_EQ(sortie, carres(41));
}

TEST(Equipe, ThreadsThatCannotSetThemselvesUpDoNotStart) {
    Travaux t(16);
    int embauches = 0;
    Equipe equipe(4, t.item.size(), [&]() -> Ouvrier {
        // Threads start one after another: the count needs no lock.
        if (++embauches > 2) {
            return {};
        }
        return [&](std::size_t place) { t.faire(place); };
    });
    EXPECT_EQ(equipe.lancer(4), 2u);
    // None starts any more as work comes.
    EXPECT_EQ(derouler(equipe, t, 100), carres(100));
    EXPECT_EQ(embauches, 3);
}

// The address space mapped, in KiB.
long espace_mappe() {
    std::ifstream etat("/proc/self/status");
    std::string ligne;
    while (std::getline(etat, ligne)) {
        if (ligne.starts_with("VmSize:")) {
            return std::stol(ligne.substr(7));
        }
    }
    return -1;
}

// A thread that cannot set itself up goes at once, its stack with it, not once the pool goes:
// under a memory limit, the caller doing the work alone needs that room.
TEST(Equipe, AThreadThatCannotSetItselfUpLeavesNothingMapped) {
    const auto sans_ouvrier = [] { return Ouvrier(); };
    {
        // The first thread of the process may map what the C library keeps for those to come.
        Equipe avant(1, 1, sans_ouvrier);
        ASSERT_EQ(avant.lancer(1), 0u);
    }
    long pendant = 0;
    {
        Equipe equipe(1, 1, sans_ouvrier);
        ASSERT_EQ(equipe.lancer(1), 0u);
        pendant = espace_mappe();
    }
    const long apres = espace_mappe();
    ASSERT_GT(apres, 0);
    EXPECT_LT(pendant - apres, 64)
        << pendant << " KiB while the pool lives, " << apres << " KiB once it is gone";
}

TEST(Equipe, WithNoThreadTheCallerAnswers) {
    Travaux t(4);
    Equipe equipe(4, t.item.size(), [] { return Ouvrier(); });
    std::vector<std::thread::id> fils;
    EXPECT_EQ(derouler(equipe, t, 20, &fils), carres(20));
    EXPECT_EQ(fils, std::vector<std::thread::id>(20, std::this_thread::get_id()));
}

TEST(Equipe, ThreadsLeaveTheInterruptionSignalsToTheCaller) {
    std::vector<int> bloques;
    Equipe equipe(1, 1, [&] {
        sigset_t masque;
        pthread_sigmask(SIG_BLOCK, nullptr, &masque);
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
            bloques.push_back(sigismember(&masque, s));
        }
        return Ouvrier([](std::size_t) {});
    });
    ASSERT_EQ(equipe.lancer(1), 1u);
    EXPECT_EQ(bloques, std::vector<int>(3, 1));
    sigset_t ici;
    pthread_sigmask(SIG_BLOCK, nullptr, &ici);
    EXPECT_EQ(sigismember(&ici, SIGINT), 0);
}

} // namespace
