// SPDX-License-Identifier: MIT
// tavelor-solve --bilan --par-cible and --par-jeu end to end: the game's published facts, sums
// that agree with the summary, CSV and JSON that say the same, any number of threads.
#include "lancement.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <sstream>

namespace {

using tavelor_solve_test::Execution;
using tavelor_solve_test::lancer;
using tavelor_solve_test::refusees;
using Json = nlohmann::json;

// The rows of a CSV without its header, each as its fields; an empty field is -1.
std::vector<std::vector<std::int64_t>> rangees(const std::string& texte,
                                               const std::string& entete) {
    // The header is checked but does not stop the reading, so a wrong one still lets the rows be
    // compared.
    std::istringstream s(texte);
    std::string ligne;
    std::getline(s, ligne);
    EXPECT_EQ(ligne, entete);
    std::vector<std::vector<std::int64_t>> r;
    while (std::getline(s, ligne)) {
        std::vector<std::int64_t> champs;
        std::istringstream c(ligne);
        for (std::string champ; std::getline(c, champ, ',');) {
            champs.push_back(champ.empty() ? -1 : std::stoll(champ));
        }
        // std::getline gives no field after a last comma, so a row such as "5,6," would come out
        // one field short. The missing one is added here as -1, which keeps the columns at fixed
        // indices.
        if (ligne.ends_with(',')) {
            champs.push_back(-1);
        }
        r.push_back(champs);
    }
    return r;
}

// These headers fix the indices used below. By target: 0 is the target, 1 the sets that reach it,
// 2 to 6 those sets by number of large plates. By set: 0 to 5 are the plates, 6 the targets
// reached, 7 the first one missed.
const std::string entete_cible = "cible,jeux,grandes_0,grandes_1,grandes_2,grandes_3,grandes_4";
const std::string entete_jeu =
    "plaque1,plaque2,plaque3,plaque4,plaque5,plaque6,cibles_atteintes,premiere_manquee";

// Looks at the first six fields only, because the count of targets reached, in the seventh, may
// itself be 25 or 50. The row must have at least six fields.
int grandes(const std::vector<std::int64_t>& rangee) {
    return static_cast<int>(std::count_if(rangee.begin(), rangee.begin() + 6, [](std::int64_t p) {
        return p == 25 || p == 50 || p == 75 || p == 100;
    }));
}

// The output of the whole game over `cibles` with the options `plus`, which must succeed.
std::string sortie_du_bilan(const std::string& cibles, std::initializer_list<std::string> plus) {
    // The options asked for go after the range. A failed run is reported, but its output is still
    // returned, so the caller's own checks then fail too.
    std::vector<std::string> a = {"--bilan", "--cibles", cibles};
    a.insert(a.end(), plus);
    const Execution e = lancer(a);
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    return e.sortie;
}

// Targets 101 to 999, as the game's tables are quoted.
TEST(BilanTableaux, ThePublishedFactsAndTheSummarysCounts) {
    // The three runs below share one range, without which their totals could not be compared.
    const auto avec = [](std::initializer_list<std::string> plus) {
        return sortie_du_bilan("101-999", plus);
    };
    const auto par_cible = rangees(avec({"--par-cible"}), entete_cible);
    const auto par_jeu = rangees(avec({"--par-jeu"}), entete_jeu);
    const Json resume = Json::parse(avec({"--json"}));
    // 101 to 999 makes 899 targets. Stopping here on a wrong size also keeps the search for the
    // minimum from dereferencing the end of an empty table.
    ASSERT_EQ(par_cible.size(), 899u);
    ASSERT_EQ(par_jeu.size(), 13243u);

    // 947 is the hardest target: 9,017 of the 13,243 sets reach it.
    const auto dure = std::min_element(par_cible.begin(), par_cible.end(),
                                       [](const auto& a, const auto& b) { return a[1] < b[1]; });
    // std::min_element gives the first of equal rows, so a tie would show the lower target.
    EXPECT_EQ((*dure)[0], 947);
    EXPECT_EQ((*dure)[1], 9017);

    std::array<std::int64_t, 5> jeux_par_grandes{};
    std::int64_t atteintes = 0;
    for (const auto& r : par_jeu) {
        ASSERT_EQ(r.size(), 8u);
        // The number of large plates, 0 to 4, is the index, so each set is counted in one cell.
        ++jeux_par_grandes[static_cast<std::size_t>(grandes(r))];
        // Adds up the targets each set reaches, to be compared with the sum over targets of the
        // sets that reach them.
        atteintes += r[6];
        // The first target missed is there exactly when a target is missed.
        EXPECT_EQ(r[7] == -1, r[6] == 899);
        EXPECT_TRUE(r[7] == -1 || (r[7] >= 101 && r[7] <= 999));
    }
    std::array<std::int64_t, 5> par_grandes{};
    std::int64_t total = 0;
    for (const auto& r : par_cible) {
        ASSERT_EQ(r.size(), 7u);
        std::int64_t somme = 0;
        for (std::size_t g = 0; g < 5; ++g) {
            par_grandes[g] += r[2 + g];
            somme += r[2 + g];
        }
        // The five columns split the sets that reach a target by their large plates, so they must
        // add up to its total.
        EXPECT_EQ(somme, r[1]) << r[0];
        total += r[1];
    }
    // Both tables count the same pairs of a set and a target it reaches, one by column and one by
    // row, so each sum must equal the summary's count of solved problems.
    EXPECT_EQ(total, resume["avec_solution"]);
    EXPECT_EQ(atteintes, resume["avec_solution"]);
    // Percentages of problems with a solution, for 0 to 4 large plates in turn.
    const std::array<double, 5> parts = {76.64, 95.11, 96.23, 91.79, 88.40};
    for (std::size_t g = 0; g < 5; ++g) {
        const Json& c = resume["grandes_plaques"][g];
        EXPECT_EQ(par_grandes[g], c["avec_solution"]) << g;
        EXPECT_EQ(jeux_par_grandes[g], c["jeux"]) << g;
        // The denominator is sets times targets: with four large plates, 55 sets by 899 targets
        // make 49445 problems.
        const double part = 100.0 * static_cast<double>(par_grandes[g]) /
                            static_cast<double>(jeux_par_grandes[g] * 899);
        // Rounds to two decimals. A whole number divided by 100 gives the same double as the
        // literal written with two decimals, so exact equality holds here.
        EXPECT_EQ(std::round(part * 100) / 100, parts[g]) << g;
    }
}

// A range of a few targets: the set's first miss and its count change with the range.
TEST(BilanTableaux, JsonSaysWhatCsvSays) {
    const auto sortie = [](std::initializer_list<std::string> plus) {
        return sortie_du_bilan("940-950", plus);
    };
    const auto cible_csv = rangees(sortie({"--par-cible"}), entete_cible);
    const Json cible_json = Json::parse(sortie({"--par-cible", "--json"}));
    EXPECT_EQ(cible_json["cibles"], (Json{{"min", 940}, {"max", 950}}));
    // The loop indexes both tables with the same k, so the sizes must agree before it starts.
    ASSERT_EQ(cible_json["par_cible"].size(), cible_csv.size());
    for (std::size_t k = 0; k < cible_csv.size(); ++k) {
        const Json& o = cible_json["par_cible"][k];
        EXPECT_EQ(o["cible"], cible_csv[k][0]);
        EXPECT_EQ(o["jeux"], cible_csv[k][1]);
        // Every field from the third on goes into one JSON array, so an extra or missing column in
        // the CSV would show as a difference.
        EXPECT_EQ(o["grandes"],
                  Json(std::vector<std::int64_t>(cible_csv[k].begin() + 2, cible_csv[k].end())));
    }
    EXPECT_EQ(cible_csv.front()[0], 940);
    EXPECT_EQ(cible_csv.back()[0], 950);

    const auto jeu_csv = rangees(sortie({"--par-jeu"}), entete_jeu);
    // The options are given in the other order than for the table by target, so both orders are
    // covered.
    const Json jeu_json = Json::parse(sortie({"--json", "--par-jeu"}));
    ASSERT_EQ(jeu_json["par_jeu"].size(), jeu_csv.size());
    for (std::size_t k = 0; k < jeu_csv.size(); ++k) {
        const Json& o = jeu_json["par_jeu"][k];
        EXPECT_EQ(o["plaques"],
                  Json(std::vector<std::int64_t>(jeu_csv[k].begin(), jeu_csv[k].begin() + 6)));
        EXPECT_EQ(o["cibles_atteintes"], jeu_csv[k][6]);
        // The -1 that rangees puts for an empty field must appear in JSON as null, not as a
        // number.
        EXPECT_EQ(o["premiere_manquee"], jeu_csv[k][7] == -1 ? Json(nullptr) : Json(jeu_csv[k][7]));
    }
    // The smallest set reaches none of them; the first set shows its first miss, the range's
    // first target.
    EXPECT_EQ(jeu_csv.front(), (std::vector<std::int64_t>{1, 1, 2, 2, 3, 3, 0, 940}));
}

TEST(BilanTableaux, TheSameBytesForEveryNumberOfThreads) {
    for (const char* tableau : {"--par-cible", "--par-jeu"}) {
        // One thread gives the reference; six must print the same bytes, with the options in
        // another order as well.
        const Execution un = lancer({"--bilan", tableau, "--cibles", "100-101", "--taches", "1"});
        const Execution plusieurs =
            lancer({"--taches", "6", tableau, "--bilan", "--cibles", "100-101"});
        EXPECT_EQ(un.statut, 0);
        EXPECT_TRUE(plusieurs.sortie == un.sortie) << tableau;
    }
}

TEST(BilanTableaux, UsageErrors) {
    // Each case pairs a command line with the message expected. Two tables asked together are
    // named in the same order whichever came first, and "--par" is refused because it begins both
    // names.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"--bilan", "--par-cible", "--par-jeu"}, "--par-cible et --par-jeu ne vont pas ensemble"},
        {{"--bilan", "--par-jeu", "--par-cible"}, "--par-cible et --par-jeu ne vont pas ensemble"},
        {{"--bilan", "--par-cible", "--csv"}, "--par-cible et --csv ne vont pas ensemble"},
        {{"--csv", "--bilan", "--par-jeu"}, "--par-jeu et --csv ne vont pas ensemble"},
        {{"--bilan", "--par"}, "option ambiguë « --par » : --par-cible, --par-jeu"},
        {{"--par-cible"}, "--par-cible ne sert qu'avec --bilan"},
        {{"--generer", "2", "--par-jeu"}, "--par-jeu ne sert pas avec --generer"},
    };
    refusees(cas);
}

} // namespace
