// SPDX-License-Identifier: MIT
// Memory running out at each allocation of a piece of work in turn, through the counting
// operator new: the work throws std::bad_alloc or finishes, never aborts, and what it leaves
// behind answers as before once memory is back.
#include "allocations.h"
#include "console/entrees/reponse.h"
#include "console/questions/questions.h"
#include "console/sortie/secours.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

using namespace tavelor::console;

Reglages reglages(bool json, const std::vector<const char*>& options) {
    Reglages r;
    r.json = json;
    for (const char* o : options) {
        poser(r, *question(o, Mode::entrees));
    }
    return r;
}

struct CasReponse {
    const char* nom;
    Reglages reglages;
    const char* entree;
};

void PrintTo(const CasReponse& cas, std::ostream* os) {
    *os << cas.nom;
}

class MemoireEpuisee : public ::testing::TestWithParam<CasReponse> {};

// In JSON, memory running out while a step was added unwound into the tree's destructor, which
// allocates: std::terminate, or a crash on an object half made.
TEST_P(MemoireEpuisee, AtEachAllocationOfAnAnswerItThrowsOrAnswers) {
    const CasReponse& cas = GetParam();
    const Reponse attendue = repondre(cas.entree, cas.reglages, 12);
    allocations::compter();
    repondre(cas.entree, cas.reglages, 12);
    const std::size_t n = allocations::compter();
    ASSERT_GT(n, 0u);
    std::size_t echecs = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        SCOPED_TRACE(k);
        allocations::epuiser_apres(k);
        try {
            const Reponse r = repondre(cas.entree, cas.reglages, 12);
            allocations::retablir();
            EXPECT_EQ(r.texte, attendue.texte);
        } catch (const std::bad_alloc&) {
            allocations::retablir();
            ++echecs;
        }
        ASSERT_EQ(repondre(cas.entree, cas.reglages, 12).texte, attendue.texte);
    }
    EXPECT_EQ(echecs, n);
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, MemoireEpuisee,
    ::testing::Values(
        CasReponse{"json_steps", reglages(true, {}), "5 6 6 8 25 100 987"},
        CasReponse{"json_nearest", reglages(true, {"--plus-proche"}), "1 2 3 4 5 6 999"},
        CasReponse{"json_shortest", reglages(true, {"--plus-court"}), "1 2 4 6 10 100 122"},
        CasReponse{"json_every_way", reglages(true, {"--toutes"}), "1 2 3 4 5 6 21"},
        CasReponse{"json_rejected", reglages(true, {}), "\xff 1 2 \"3\""},
        CasReponse{"text_nearest", reglages(false, {"--plus-proche", "--plus-court"}),
                   "5 5 25 50 75 100 293"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Secours, EachFailureGivesBackAPartAndThrows) {
    ASSERT_TRUE(prendre_secours());
    const std::size_t parts = parts_de_secours();
    ASSERT_GT(parts, 2u);
    allocations::epuiser_apres(0);
    for (std::size_t k = 1; k <= 2; ++k) {
        EXPECT_THROW(static_cast<void>(std::string(100, 'x')), std::bad_alloc);
        EXPECT_EQ(parts_de_secours(), parts - k);
    }
    allocations::retablir();
    // Taken again, for the next failure.
    refaire_secours();
    EXPECT_EQ(parts_de_secours(), parts);
    allocations::epuiser_apres(0);
    for (std::size_t k = 0; k < parts + 2; ++k) {
        EXPECT_THROW(static_cast<void>(std::string(100, 'x')), std::bad_alloc);
    }
    allocations::retablir();
    EXPECT_EQ(parts_de_secours(), 0u);
    refaire_secours();
    EXPECT_EQ(parts_de_secours(), parts);
    std::set_new_handler(nullptr);
}

} // namespace
