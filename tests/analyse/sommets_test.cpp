// SPDX-License-Identifier: MIT
// The table of smallest largest results against every sequence of steps, subset by subset.
#include "aide.h"
#include "analyse/sommets.h"
#include "base/operations.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace tavelor {
namespace {

struct CasSommets {
    const char* nom;
    std::vector<std::int64_t> nombres;
    std::int64_t plafond;
    int taille; // the largest subsets asked about
};

void PrintTo(const CasSommets& cas, std::ostream* os) {
    *os << cas.nom;
}

struct Tenu {
    std::int64_t valeur;
    Masque masque;
    std::int64_t haut;
};

// Every value each subset makes with all its numbers, with the smallest largest result over the
// ways that make it, found by trying every sequence of steps with no result above the ceiling.
using Vus = std::map<std::pair<Masque, std::int64_t>, std::int64_t>;

void essayer_tout(std::vector<Tenu>& tenus, std::int64_t plafond, Vus& vus) {
    for (const Tenu& t : tenus) {
        auto [place, nouveau] = vus.try_emplace({t.masque, t.valeur}, t.haut);
        if (!nouveau) {
            place->second = std::min(place->second, t.haut);
        }
    }
    for (std::size_t i = 0; i < tenus.size(); ++i) {
        for (std::size_t j = i + 1; j < tenus.size(); ++j) {
            const Tenu x = tenus[i], y = tenus[j];
            std::vector<std::int64_t> resultats{x.valeur + y.valeur, x.valeur * y.valeur};
            if (x.valeur != y.valeur) {
                resultats.push_back(x.valeur > y.valeur ? x.valeur - y.valeur
                                                        : y.valeur - x.valeur);
            }
            const std::int64_t grand = std::max(x.valeur, y.valeur);
            const std::int64_t petit = std::min(x.valeur, y.valeur);
            if (grand % petit == 0) {
                resultats.push_back(grand / petit);
            }
            for (const std::int64_t r : resultats) {
                if (r > plafond) {
                    continue;
                }
                std::vector<Tenu> suite;
                for (std::size_t k = 0; k < tenus.size(); ++k) {
                    if (k != i && k != j) {
                        suite.push_back(tenus[k]);
                    }
                }
                suite.push_back({r, x.masque | y.masque, std::max({x.haut, y.haut, r})});
                essayer_tout(suite, plafond, vus);
            }
        }
    }
}

// Every value of each subset of the case's numbers, from every sequence of steps.
Vus tout_essayer(const CasSommets& cas) {
    std::vector<Tenu> tenus;
    for (std::size_t k = 0; k < cas.nombres.size(); ++k) {
        tenus.push_back({cas.nombres[k], Masque{1} << k, 0});
    }
    Vus vus;
    essayer_tout(tenus, cas.plafond, vus);
    return vus;
}

class SommetsTable : public ::testing::TestWithParam<CasSommets> {};

TEST_P(SommetsTable, IsTheSmallestLargestResultOfEveryWay) {
    const CasSommets& cas = GetParam();
    const int n = static_cast<int>(cas.nombres.size());
    const Nombres a = test::nombres_de(cas.nombres);
    const Vus vus = tout_essayer(cas);

    Sommets sommets;
    // Another table first, in the same storage, so that what it left cannot pass for an entry.
    sommets.preparer(Nombres{7, 11, 13, 17, 19, 23}, nombre_plaques, infini, 4);
    sommets.preparer(a, n, cas.plafond, cas.taille);
    for (const auto& [cle, haut] : vus) {
        const auto [masque, valeur] = cle;
        if (taille(masque) > cas.taille) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "subset " << masque << ", value " << valeur);
        EXPECT_EQ(sommets.sommet(masque, valeur), haut);
        // A value next to it that the subset does not make.
        for (const std::int64_t autre : {valeur - 1, valeur + 1}) {
            if (autre >= 1 && autre <= cas.plafond && vus.count({masque, autre}) == 0) {
                EXPECT_EQ(sommets.sommet(masque, autre), Sommets::aucun) << autre;
            }
        }
    }
}

// Whether one step on values x and y, each from its side, makes v: the operations as above.
bool un_pas(std::int64_t x, std::int64_t y, std::int64_t v) {
    const std::int64_t grand = std::max(x, y), petit = std::min(x, y);
    return x + y == v || x * y == v || (grand != petit && grand - petit == v) ||
           (grand % petit == 0 && grand / petit == v);
}

// For subsets of three numbers or more: which of their splits a way's last step can combine
// within a bound, against the pairs of values the two sides make.
TEST_P(SommetsTable, TellsTheLastStepsSplitsWithinABound) {
    const CasSommets& cas = GetParam();
    const int n = static_cast<int>(cas.nombres.size());
    if (n < 3 || cas.taille < n) {
        return;
    }
    const Nombres a = test::nombres_de(cas.nombres);
    const Vus vus = tout_essayer(cas);
    Sommets sommets;
    sommets.preparer(a, n, cas.plafond, cas.taille);
    std::map<Masque, std::vector<std::pair<std::int64_t, std::int64_t>>> par_masque;
    for (const auto& [cle, haut] : vus) {
        par_masque[cle.first].push_back({cle.second, haut});
    }
    int vus_possibles = 0;
    for (Masque x = 1; x < (Masque{1} << n); ++x) {
        if (taille(x) < 3) {
            continue;
        }
        // Three of the values the subset makes: the smallest, one in the middle, the largest.
        const auto& valeurs = par_masque[x];
        for (std::size_t k = 0; k < 3; ++k) {
            const auto [valeur, haut] = valeurs[k * (valeurs.size() - 1) / 2];
            for (const std::int64_t borne : {haut, std::min(haut + 50, cas.plafond), cas.plafond}) {
                for (Masque g = (x - 1) & x; g != 0; g = (g - 1) & x) {
                    if ((g & (x & -x)) == 0) {
                        continue;
                    }
                    const Masque d = x ^ g;
                    bool attendu = false;
                    for (const auto& [y, hy] : par_masque[g]) {
                        for (const auto& [z, hz] : par_masque[d]) {
                            attendu =
                                attendu || (hy <= borne && hz <= borne && un_pas(y, z, valeur));
                        }
                    }
                    SCOPED_TRACE(testing::Message() << "subset " << x << ", value " << valeur
                                                    << ", bound " << borne << ", side " << g);
                    EXPECT_EQ(sommets.coupe_possible(g, d, valeur, borne), attendu);
                    vus_possibles += attendu ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(vus_possibles, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, SommetsTable,
    ::testing::Values(CasSommets{"one_number", {42}, infini, 6},
                      CasSommets{"two_equal", {5, 5}, infini, 6},
                      CasSommets{"ones", {1, 1, 2, 3}, infini, 4},
                      CasSommets{"four_plates", {3, 7, 25, 100}, infini, 4},
                      // Some of four numbers' values, and of those of five, lie above it.
                      CasSommets{"a_ceiling", {2, 5, 9, 50, 75}, 600, 5},
                      CasSommets{"five_small", {1, 3, 4, 6, 10}, infini, 5},
                      // Results of steps among the numbers, as a round's tiles in hand are.
                      CasSommets{"large_numbers", {92, 11, 1012, 987}, infini, 4},
                      // Subsets of up to three numbers listed, as for a way of two steps.
                      CasSommets{"three_listed", {2, 3, 7, 8, 9}, infini, 3},
                      CasSommets{"six_under_a_ceiling", {1, 2, 3, 5, 25, 50}, 120, 6}));

} // namespace
} // namespace tavelor
