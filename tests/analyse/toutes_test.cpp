// SPDX-License-Identifier: MIT
// Every distinct way: known draws, each way read back and worked out on the plates, and sameness
// with the plain search over every sequence of steps on many draws.
#include "analyse/toutes.h"
#include "jeu/chercher.h"
#include "jeu/hasard.h"
#include "reference/toutes_simple.h"

#include "aide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string_view>

namespace tavelor {
namespace {

using test::nombres_de;

struct CasToutes {
    const char* nom;
    std::vector<std::int64_t> nombres;
    std::int64_t cible;
    std::size_t nombre;              // how many ways
    std::vector<std::string> facons; // all of them, when given
};

void PrintTo(const CasToutes& cas, std::ostream* os) {
    *os << cas.nom;
}

class Toutes : public ::testing::TestWithParam<CasToutes> {};

TEST_P(Toutes, ListsEachWayOnce) {
    const CasToutes& cas = GetParam();
    const int n = static_cast<int>(cas.nombres.size());
    const std::vector<std::string> facons =
        toutes_les_facons(nombres_de(cas.nombres), n, cas.cible);
    EXPECT_EQ(facons.size(), cas.nombre);
    if (!cas.facons.empty()) {
        EXPECT_EQ(facons, cas.facons);
    }
    // The plain search, which the other tests trust, gives the same on these.
    EXPECT_EQ(reference::toutes_simple(nombres_de(cas.nombres), n, cas.cible), facons);
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, Toutes,
    ::testing::Values(
        CasToutes{"many_ways", {1, 2, 4, 6, 10, 100}, 122, 70, {}},
        CasToutes{"four_ways",
                  {5, 6, 6, 8, 25, 100},
                  987,
                  4,
                  {"(100 - 8) x (6 + 5) - 25", "(100 - 25) x (8 + 5) + 6 + 6",
                   "(100 x 5 + 6) x (8 - 6) - 25", "25 x 6 x 6 + 100 - 8 - 5"}},
        CasToutes{"two_ways",
                  {3, 6, 25, 50, 75, 100},
                  952,
                  2,
                  {"((100 + 6) x 75 x 3 - 50) / 25", "(100 + 3) x 75 x 6 / 50 + 25"}},
        CasToutes{"no_way", {1, 3, 7, 10, 25, 50}, 831, 0, {}},
        // (1 + 6) x (100 + 10 / 10) + 4 makes it, but 10 / 10 divides by its own factor, and no
        // other 1 is left.
        CasToutes{"a_solution_without_a_way", {1, 4, 6, 10, 10, 100}, 711, 0, {}},
        // Every other use of the ones adds and takes away the same term, or multiplies by one.
        CasToutes{"ones", {1, 1, 1, 1, 1, 99}, 100, 1, {"99 + 1"}},
        // A plate is a way by itself, and then 100 + 6 - 6 is not one.
        CasToutes{"a_plate_is_the_target", {6, 6, 100}, 100, 1, {"100"}},
        // 10 - 5 = 5 is no way to 5, nor 4 / 2 a way to 2; the plates are.
        CasToutes{"equal_to_its_own_term", {10, 5}, 5, 1, {"5"}},
        CasToutes{"quotient_equal_to_its_divisor", {4, 2}, 2, 1, {"2"}},
        // As a part of a larger sum, 10 - 5 is no node and breaks nothing.
        CasToutes{"a_part_may_equal_its_term", {10, 5, 3}, 8, 2, {"5 + 3", "10 + 3 - 5"}},
        // The two 6 are one and the same; 6 x (6 / 2) is 6 x 6 / 2.
        CasToutes{"equal_plates", {6, 6, 2}, 18, 2, {"6 x 2 + 6", "6 x 6 / 2"}},
        // No factor or divisor worth 1: not x 1 nor / 1, nor x (3 - 2) nor x (3 / 3).
        CasToutes{"no_factor_one", {5, 3, 1}, 15, 1, {"5 x 3"}},
        CasToutes{"no_factor_worth_one",
                  {5, 3, 3, 2},
                  15,
                  3,
                  {"5 x 3", "(3 + 2) x 3", "(3 + 3) x 5 / 2"}},
        // A product worth 1 may still be a term; ties in value go by text, "(" before digits.
        CasToutes{"a_term_worth_one",
                  {3, 4, 7, 50},
                  51,
                  7,
                  {"50 + 4 - 3", "50 + (4 + 3) / 7", "50 + (7 - 3) / 4", "50 + (7 - 4) / 3",
                   "50 + 3 / (7 - 4)", "50 + 4 / (7 - 3)", "50 + 7 / (4 + 3)"}},
        CasToutes{"ties_by_text", {5, 1, 6}, 36, 1, {"(5 + 1) x 6"}},
        CasToutes{"nothing_in_play", {}, 100, 0, {}},
        CasToutes{"target_zero", {1, 2, 3}, 0, 0, {}}));

// Reads a way back as an expression with the usual precedence, working it out as it goes; nullopt
// when a number is not left among `restants`, a difference is not positive or a quotient not
// exact, or the text is not an expression.
class Lecture {
  public:
    Lecture(std::string_view texte, std::multiset<std::int64_t> restants)
        : texte_(texte), restants_(std::move(restants)) {}

    std::optional<std::int64_t> lire() {
        const std::optional<std::int64_t> v = somme();
        if (position_ != texte_.size()) {
            return std::nullopt;
        }
        return v;
    }

  private:
    std::optional<std::int64_t> somme() {
        std::optional<std::int64_t> v = produit();
        while (v && (suit(" + ") || suit(" - "))) {
            const char signe = texte_[position_ - 2];
            const std::optional<std::int64_t> w = produit();
            if (!w || (signe == '-' && *v <= *w)) {
                return std::nullopt;
            }
            v = signe == '+' ? *v + *w : *v - *w;
        }
        return v;
    }

    std::optional<std::int64_t> produit() {
        std::optional<std::int64_t> v = facteur();
        while (v && (suit(" x ") || suit(" / "))) {
            const char signe = texte_[position_ - 2];
            const std::optional<std::int64_t> w = facteur();
            if (!w || (signe == '/' && *v % *w != 0)) {
                return std::nullopt;
            }
            v = signe == 'x' ? *v * *w : *v / *w;
        }
        return v;
    }

    std::optional<std::int64_t> facteur() {
        if (suit("(")) {
            const std::optional<std::int64_t> v = somme();
            return v && suit(")") ? v : std::nullopt;
        }
        std::int64_t v = 0;
        const std::size_t debut = position_;
        while (position_ < texte_.size() && texte_[position_] >= '0' && texte_[position_] <= '9') {
            v = 10 * v + (texte_[position_++] - '0');
        }
        const auto it = restants_.find(v);
        if (position_ == debut || it == restants_.end()) {
            return std::nullopt;
        }
        restants_.erase(it);
        return v;
    }

    bool suit(std::string_view s) {
        if (texte_.substr(position_).starts_with(s)) {
            position_ += s.size();
            return true;
        }
        return false;
    }

    std::string_view texte_;
    std::multiset<std::int64_t> restants_;
    std::size_t position_ = 0;
};

std::size_t nombres_dans(const std::string& texte) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < texte.size(); ++k) {
        n += std::isdigit(static_cast<unsigned char>(texte[k])) != 0 &&
             (k == 0 || std::isdigit(static_cast<unsigned char>(texte[k - 1])) == 0);
    }
    return n;
}

// The same ways as the plain search, in the order given: fewest numbers, then text; each one
// made of the numbers in play and worth the target.
void expect_same_as_plain(const Nombres& a, int n, std::int64_t cible) {
    const std::vector<std::string> facons = toutes_les_facons(a, n, cible);
    const std::vector<std::string> simples = reference::toutes_simple(a, n, cible);
    ASSERT_EQ(std::set<std::string>(facons.begin(), facons.end()),
              std::set<std::string>(simples.begin(), simples.end()));
    ASSERT_EQ(std::set<std::string>(facons.begin(), facons.end()).size(), facons.size());
    ASSERT_TRUE(std::is_sorted(facons.begin(), facons.end(), [](const auto& x, const auto& y) {
        return std::pair(nombres_dans(x), x) < std::pair(nombres_dans(y), y);
    }));
    const std::multiset<std::int64_t> plaques(a.begin(), a.begin() + n);
    for (const std::string& facon : facons) {
        SCOPED_TRACE(facon);
        ASSERT_EQ(Lecture(facon, plaques).lire(), cible);
    }
}

TEST(Toutes, ReadsBackEachWayOfTheExamples) {
    const Nombres a = nombres_de({5, 6, 6, 8, 25, 100});
    const std::multiset<std::int64_t> plaques(a.begin(), a.end());
    for (const std::string& facon : toutes_les_facons(a, nombre_plaques, 987)) {
        EXPECT_EQ(Lecture(facon, plaques).lire(), 987) << facon;
    }
    // The reading itself refuses what no way may be.
    EXPECT_EQ(Lecture("100 - 100", plaques).lire(), std::nullopt);
    EXPECT_EQ(Lecture("25 / 8", plaques).lire(), std::nullopt);
    EXPECT_EQ(Lecture("25 + 25", plaques).lire(), std::nullopt);
    EXPECT_EQ(Lecture("(6 + 5", plaques).lire(), std::nullopt);
    EXPECT_EQ(Lecture("(100 - 8) x (6 + 5) - 25", plaques).lire(), 987);
}

TEST(Toutes, FindsThePlainSearchsWaysOnPoolDraws) {
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        SCOPED_TRACE(graine);
        expect_same_as_plain(en_jeu(t.plaques), nombre_plaques, t.cible);
    }
}

// No way when the window finds nothing: the console then skips the search for them. The other
// way round does not hold (a_solution_without_a_way; 184 of the first 100,000 pool draws).
TEST(Toutes, NoWayWhenTheWindowFindsNone) {
    int sans_solution = 0;
    for (std::uint32_t graine = 1; graine <= 3000; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        EtatTirage etat;
        etat.nombre_a_trouver = t.cible;
        chercher(etat, en_jeu(t.plaques), nombre_plaques);
        if (!etat.trouve) {
            ++sans_solution;
            ASSERT_EQ(toutes_les_facons(en_jeu(t.plaques), nombre_plaques, t.cible),
                      std::vector<std::string>{})
                << graine;
        }
    }
    EXPECT_GT(sans_solution, 0);
}

// Draws of the kinds that have the most equal values and ways: small plates, plates with a
// common factor, and fewer than six numbers.
TEST(Toutes, FindsThePlainSearchsWaysOnTypedDraws) {
    std::mt19937 generateur(19);
    const auto entre = [&](int min, int max) {
        return std::uniform_int_distribution<int>(min, max)(generateur);
    };
    for (int tour = 0; tour < 150; ++tour) {
        Nombres a{};
        const int n = tour % 3 == 2 ? entre(1, 5) : nombre_plaques;
        const int facteur = tour % 3 == 1 ? entre(2, 12) : 1;
        for (int k = 0; k < n; ++k) {
            a[k] = tour % 3 == 0 ? entre(1, 10) : facteur * entre(1, plaque_max / facteur);
        }
        SCOPED_TRACE(tour);
        expect_same_as_plain(a, n, n < 4 ? entre(1, 200) : entre(cible_min, cible_max));
    }
}

} // namespace
} // namespace tavelor
