// SPDX-License-Identifier: MIT
// The judge of a player's way: the rules as a table, the verdict's lines, every way the other
// answers give read back as exact, and agreement with the plain evaluator over small expressions.
#include "analyse/plus_court.h"
#include "analyse/plus_proche.h"
#include "analyse/plus_simple.h"
#include "analyse/toutes.h"
#include "analyse/verifier.h"
#include "copie_solution.h"
#include "jeu/chercher.h"
#include "jeu/hasard.h"
#include "jeu/tirage.h"
#include "reference/evaluer_simple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tavelor {
namespace {

constexpr Plaques exemple{5, 6, 6, 8, 25, 100};

struct CasRegle {
    const char* nom;
    const char* facon;
    const char* verdict; // the line under the draw line
    Plaques plaques = exemple;
    std::uint16_t cible = 987;
};

void PrintTo(const CasRegle& cas, std::ostream* os) {
    *os << cas.nom;
}

class Regle : public ::testing::TestWithParam<CasRegle> {};

TEST_P(Regle, GivesItsVerdict) {
    const CasRegle& cas = GetParam();
    const Verdict v = verifier_facon(cas.plaques, cas.cible, cas.facon);
    VoletMemoire volet;
    ecrire_verdict(v, volet);
    ASSERT_GE(volet.lignes.size(), 4u);
    EXPECT_EQ(volet.lignes[1], cas.verdict);
    EXPECT_EQ(v.valide, std::string_view(cas.verdict).substr(0, 9) != "  refusé");
}

INSTANTIATE_TEST_SUITE_P(
    Lecture, Regle,
    ::testing::Values(
        CasRegle{"expression", "(100 - 8) x (6 + 5) - 25", "  exact : 987 en 4 étapes"},
        CasRegle{"no_blanks_star", "(100-8)*(6+5)-25", "  exact : 987 en 4 étapes"},
        CasRegle{"capital_x_tabs", "(100\t-\t8)X(6 + 5)  -25", "  exact : 987 en 4 étapes"},
        CasRegle{"utf8_signs", "(100 − 8) × (6 + 5) − 25", "  exact : 987 en 4 étapes"},
        CasRegle{"no_break_spaces", "(100\u00a0-\u00a08)\u202fx (6 + 5) - 25",
                 "  exact : 987 en 4 étapes"},
        CasRegle{"lines_in_an_expression", "(100 - 8)\nx (6 + 5)\n- 25",
                 "  exact : 987 en 4 étapes"},
        CasRegle{"colon_and_obelus", "100 : 25 x 6 ÷ 8", "  valeur : 3, à 984 près"},
        CasRegle{"products_first", "5 + 6 x 8", "  valeur : 53, à 934 près"},
        CasRegle{"left_to_right_differences", "100 - 25 - 8", "  valeur : 67, à 920 près"},
        CasRegle{"left_to_right_quotients",
                 "100 / 25 / 2",
                 "  valeur : 2, à 98 près",
                 {1, 2, 4, 6, 25, 100},
                 100},
        CasRegle{"redundant_parentheses", "((((100))) - (8))", "  valeur : 92, à 895 près"},
        CasRegle{"a_plate_alone", "100", "  exact : 100 en 0 étape", exemple, 100},
        CasRegle{"one_step", "(100 + 25)", "  valeur : 125, à 862 près"},
        CasRegle{"steps", "5 + 6 = 11, 100 - 8 = 92, 11 x 92 = 1012, 1012 - 25 = 987",
                 "  exact : 987 en 4 étapes"},
        CasRegle{"steps_as_the_window_writes_them",
                 "  5   +   6   =   11\n  100   -   8   =   92\n  11   x   92   =   1012\n"
                 "  1012   -   25   =   987\n",
                 "  exact : 987 en 4 étapes"},
        CasRegle{"steps_crlf_and_utf8", "100 − 8 = 92\r\n92 × 6 = 552\r\n",
                 "  valeur : 552, à 435 près"},
        CasRegle{"steps_blank_lines_and_commas", "\n5+6=11,,\n\n 11 - 8 = 3 ,",
                 "  valeur : 3, à 984 près"},
        CasRegle{"result_before_its_step", "11 x 92 = 1012, 5 + 6 = 11",
                 "  refusé : 11 n'est ni une plaque ni un résultat"},
        CasRegle{"last_step_not_the_best", "100 - 8 = 92, 5 + 6 = 11", "  valeur : 11, à 976 près"},
        CasRegle{"result_used_later", "5 + 6 = 11, 11 x 6 = 66", "  valeur : 66, à 921 près"},
        CasRegle{"expression_equals_its_value", "(100-8)*(6+5)-25 = 987",
                 "  exact : 987 en 4 étapes"},
        CasRegle{"expression_bare_equals", "(100-8)*(6+5)-25 =", "  exact : 987 en 4 étapes"},
        CasRegle{"expression_bare_equals_and_blanks", "(100-8)*(6+5)-25 = \t",
                 "  exact : 987 en 4 étapes"},
        CasRegle{"expression_wrong_value", "(100-8)*(6+5)-25 = 986",
                 "  refusé : (100 - 8) x (6 + 5) - 25 ne fait pas 986"},
        CasRegle{"expression_negative_value", "5 + 6 x 8 = -53",
                 "  refusé : 5 + 6 x 8 ne fait pas -53"},
        CasRegle{"expression_fault_before_its_value", "25 + 25 x 6 = 175",
                 "  refusé : 25 n'est pas libre"},
        CasRegle{"expression_in_parentheses_equals", "(5 + 6) = 11", "  valeur : 11, à 976 près"},
        CasRegle{"one_operation_bare_equals", "100 + 25 =", "  valeur : 125, à 862 près"},
        CasRegle{"a_plate_equals", "100 = 100", "  valeur : 100, à 887 près"},
        CasRegle{"several_operations_equals", "5 + 6 + 8 = 19", "  valeur : 19, à 968 près"},
        CasRegle{"en_dash_and_dots", "(100 – 8) · (6 + 5) – 25", "  exact : 987 en 4 étapes"},
        CasRegle{"dot_operator", "(100 - 8) ⋅ (6 + 5) - 25", "  exact : 987 en 4 étapes"},
        CasRegle{"en_dash_in_steps", "100 – 8 = 92", "  valeur : 92, à 895 près"},
        CasRegle{"semicolons_between_steps", "100 - 8 = 92; 6 + 5 = 11; 92 x 11 = 1012",
                 "  valeur : 1012, à 25 près"},
        CasRegle{"semicolon_then_comma", "100 - 8 = 92;, 6 + 5 = 11",
                 "  valeur : 11, à 976 près"}));

INSTANTIATE_TEST_SUITE_P(
    Regles, Regle,
    ::testing::Values(
        CasRegle{"equal_plates_each_once", "6 x 6 + 5", "  valeur : 41, à 946 près"},
        CasRegle{"a_third_six", "6 x 6 x 6", "  refusé : 6 n'est pas libre"},
        CasRegle{"a_plate_twice", "25 + 25", "  refusé : 25 n'est pas libre"},
        CasRegle{"not_a_plate", "100 x 7", "  refusé : 7 n'est pas parmi les plaques"},
        CasRegle{"first_fault_from_the_left", "7 + 25 / 6",
                 "  refusé : 7 n'est pas parmi les plaques"},
        CasRegle{"step_on_no_plate_nor_result", "5 + 6 = 11, 11 x 92 = 1012",
                 "  refusé : 92 n'est ni une plaque ni un résultat"},
        CasRegle{"step_on_a_result_used_up", "5 + 6 = 11, 11 + 8 = 19, 11 x 6 = 66",
                 "  refusé : 11 n'est pas libre"},
        CasRegle{"division_with_remainder", "25 / 6", "  refusé : 25 / 6 n'est pas exacte"},
        CasRegle{"division_of_a_value", "(25 + 8) / 6", "  refusé : 33 / 6 n'est pas exacte"},
        CasRegle{"negative_difference", "5 - 8", "  refusé : 5 - 8 n'est pas positive"},
        CasRegle{"zero_difference", "100 x (6 - 6)", "  refusé : 6 - 6 n'est pas positive"},
        CasRegle{"zero_difference_of_values", "5 + 6 x 8 - (25 + 25)",
                 "  refusé : 25 n'est pas libre"},
        CasRegle{"equal_values_divided", "100 / (6 / 6)", "  valeur : 100, à 887 près"},
        // Legal, though the window's search never tries them.
        CasRegle{"times_one",
                 "100 + 10 + 6 x 2 x 1",
                 "  exact : 122 en 4 étapes",
                 {1, 2, 4, 6, 10, 100},
                 122},
        CasRegle{"difference_that_copies",
                 "(8 - 4) x 100",
                 "  exact : 400 en 2 étapes",
                 {2, 4, 8, 25, 50, 100},
                 400},
        CasRegle{"quotient_that_copies",
                 "(100 / 10 + 2) x 10",
                 "  exact : 120 en 3 étapes",
                 {1, 2, 10, 10, 50, 100},
                 120},
        CasRegle{"step_plate_twice", "25 + 25 = 50", "  refusé : 25 n'est pas libre"},
        CasRegle{"step_result_twice", "5 + 6 = 11, 11 + 8 = 19, 11 + 25 = 36",
                 "  refusé : 11 n'est pas libre"},
        CasRegle{"step_on_a_result_and_its_plate", "5 + 6 = 11, 11 + 6 = 17, 6 + 8 = 14",
                 "  refusé : 6 n'est pas libre"},
        CasRegle{"step_wrong_result", "5 + 6 = 12", "  refusé : 5 + 6 ne fait pas 12"},
        CasRegle{"step_wrong_later", "5 + 6 = 11, 11 x 8 = 89", "  refusé : 11 x 8 ne fait pas 89"},
        CasRegle{"step_negative", "5 - 8 = -3", "  refusé : 5 - 8 n'est pas positive"},
        CasRegle{"step_negative_utf8", "5 − 8 = −3", "  refusé : 5 - 8 n'est pas positive"},
        CasRegle{"step_not_exact", "25 / 8 = 3", "  refusé : 25 / 8 n'est pas exacte"},
        CasRegle{"step_legality_before_result", "25 / 8 = 4",
                 "  refusé : 25 / 8 n'est pas exacte"}));

INSTANTIATE_TEST_SUITE_P(
    Illisibles, Regle,
    ::testing::Values(
        CasRegle{"a_sign_for_a_number", "(5 + x )", "  refusé : illisible à partir de « x ) »"},
        CasRegle{"stops_short", "5 +", "  refusé : illisible à la fin"},
        CasRegle{"stops_short_with_blanks", "5 + \t ", "  refusé : illisible à la fin"},
        CasRegle{"parenthesis_left_open", "(5 + 6", "  refusé : parenthèse non fermée"},
        CasRegle{"inner_parenthesis_left_open", "(5 + (6 x 8)", "  refusé : parenthèse non fermée"},
        CasRegle{"parenthesis_left_open_before_equals", "(5 + 6 x 8 = 53",
                 "  refusé : parenthèse non fermée"},
        CasRegle{"expression_value_then_text", "5 + 6 x 8 = 53 x",
                 "  refusé : illisible à partir de « x »"},
        CasRegle{"expression_value_then_step", "5 + 6 x 8 = 53, 53 + 25 = 78",
                 "  refusé : illisible à partir de « , 53 + 25 = 78 »"},
        CasRegle{"parenthesis_never_opened", "5 + 6) x 8",
                 "  refusé : illisible à partir de « ) x 8 »"},
        CasRegle{"empty_parentheses", "5 + ()", "  refusé : illisible à partir de « ) »"},
        CasRegle{"two_numbers", "5 6", "  refusé : illisible à partir de « 6 »"},
        CasRegle{"no_implied_product", "2(3 + 5)", "  refusé : illisible à partir de « (3 + 5) »"},
        CasRegle{"no_minus_sign", "-5 + 6", "  refusé : illisible à partir de « -5 + 6 »"},
        CasRegle{"no_decimals", "5.5", "  refusé : illisible à partir de « .5 »"},
        CasRegle{"comma_in_an_expression", "5 + 6, 8", "  refusé : illisible à partir de « , 8 »"},
        CasRegle{"only_the_line", "5 + \n?\nabc", "  refusé : illisible à partir de « ? »"},
        CasRegle{"cut_short", "5 ? 123456789012345678901234",
                 "  refusé : illisible à partir de « ? 123456789012345678… »"},
        CasRegle{"step_without_result", "5 + 6 = 11, 11 x 8", "  refusé : « = » attendu"},
        CasRegle{"step_without_equals", "5 + 6, 11 x 8 = 88", "  refusé : « = » attendu"},
        CasRegle{"step_result_missing", "5 + 6 = 11, 11 x 8 =", "  refusé : illisible à la fin"},
        CasRegle{"step_followed_by_text", "5 + 6 = 11 x", "  refusé : illisible à partir de « x »"},
        CasRegle{"equals_alone", "=", "  refusé : illisible à partir de « = »"},
        CasRegle{"empty", "", "  refusé : la façon est vide"},
        CasRegle{"blanks", " \t ", "  refusé : la façon est vide"},
        CasRegle{"empty_lines", "\n\n", "  refusé : la façon est vide"},
        CasRegle{"seven_numbers", "1 + 1 + 1 + 1 + 1 + 1 + 1", "  refusé : plus de 6 nombres"},
        CasRegle{
            "six_steps",
            "5 + 6 = 11, 11 + 6 = 17, 17 + 8 = 25, 25 + 25 = 50, 50 + 100 = 150, 150 + 1 = 151",
            "  refusé : plus de 5 étapes"},
        CasRegle{"number_too_large", "99999999999999999999 + 5",
                 "  refusé : 99999999999999999999 est trop grand"},
        CasRegle{"long_number_cut", "123456789012345678901234567890",
                 "  refusé : 12345678901234567890… est trop grand"}));

struct CasPosition {
    const char* facon;
    Erreur erreur;
    std::size_t position; // in characters
};

TEST(Verdict, PlacesTheFaultInCharacters) {
    const CasPosition cas[] = {
        {"(5 + x )", Erreur::illisible, 5},
        {"5 × x", Erreur::illisible, 4},
        {"25 × 25", Erreur::pas_libre, 5},
        {"(25 + 8) ÷ 6", Erreur::pas_exacte, 9},
        {"5 − 8", Erreur::pas_positive, 2},
        {"5 + 6 = 12", Erreur::resultat_faux, 8},
        {"5 + 6 = 11,\n6 + 6 = 12", Erreur::pas_libre, 16},
        {"7 × 25", Erreur::pas_parmi_les_plaques, 0},
        {"5 + 6 = 11, 11 × 9 = 99", Erreur::ni_plaque_ni_resultat, 17},
        {"(100-8)×(6+5)−25 = 986", Erreur::valeur_fausse, 17},
        {"8 + (5 × (6 + 6)", Erreur::parenthese_non_fermee, 4},
        {"5 + 6 = 11; 11 × 8", Erreur::egal_attendu, 18},
        {"", Erreur::vide, 0},
    };
    for (const CasPosition& c : cas) {
        const Verdict v = verifier_facon(exemple, 987, c.facon);
        EXPECT_EQ(v.erreur, c.erreur) << c.facon;
        EXPECT_EQ(v.position, c.position) << c.facon;
        EXPECT_EQ(v.points, 0);
    }
}

TEST(Verdict, PointsByHowNear) {
    const std::pair<std::int64_t, int> cas[] = {{0, 10}, {1, 7},  {5, 7},  {6, 5},
                                                {10, 5}, {11, 0}, {500, 0}};
    for (const auto& [ecart, points] : cas) {
        EXPECT_EQ(points_ecart(ecart), points) << ecart;
    }
    const Plaques p{1, 2, 4, 6, 10, 100};
    EXPECT_EQ(verifier_facon(p, 122, "100 + 10 + 6 x 2 - 1").points, 7);
    EXPECT_EQ(verifier_facon(p, 122, "100 + 10 + 4").points, 5);
    EXPECT_EQ(verifier_facon(p, 122, "100 + 10").points, 0);
    EXPECT_EQ(verifier_facon(p, 122, "100 + 10 + 6 x 2 x 2").points, 0);
}

using Lignes = std::vector<std::string>;

Lignes lignes(const Plaques& plaques, std::uint16_t cible, std::string_view facon) {
    VoletMemoire volet;
    ecrire_verdict(verifier_facon(plaques, cible, facon), volet);
    return volet.lignes;
}

TEST(Verdict, WritesTheDrawTheVerdictThePointsAndTheBest) {
    EXPECT_EQ(lignes(exemple, 987, "(100 - 8) x (6 + 5) - 25"),
              (Lignes{" il faut obtenir   987    avec  :       5   6   6   8   25   100",
                      "  exact : 987 en 4 étapes", "  points : 10", "  le mieux possible : 987",
                      "  5   +   6   =   11", "  100   -   8   =   92", "  11   x   92   =   1012",
                      "  1012   -   25   =   987"}));
    // The window takes five steps; the best is the simplest way.
    EXPECT_EQ(lignes({1, 2, 4, 6, 10, 100}, 122, "100 + 25"),
              (Lignes{" il faut obtenir   122    avec  :       1   2   4   6   10   100",
                      "  refusé : 25 n'est pas parmi les plaques", "  points : 0",
                      "  le mieux possible : 122", "  1   +   10   =   11", "  2   x   11   =   22",
                      "  100   +   22   =   122"}));
    // No way to the target: the nearest value and its way.
    EXPECT_EQ(
        lignes({1, 1, 1, 1, 1, 2}, 999, "2 x (1 + 1)"),
        (Lignes{" il faut obtenir   999    avec  :       1   1   1   1   1   2",
                "  valeur : 4, à 995 près", "  points : 0", "  le mieux possible : 12 (à 987 près)",
                "  1   +   1   =   2", "  1   +   1   =   2", "  1   +   2   =   3",
                "  2   +   2   =   4", "  3   x   4   =   12"}));
    // The target is a plate: nothing to write under the best.
    EXPECT_EQ(lignes({1, 2, 3, 4, 5, 100}, 100, "100 x 1"),
              (Lignes{" il faut obtenir   100    avec  :       1   2   3   4   5   100",
                      "  exact : 100 en 1 étape", "  points : 10", "  le mieux possible : 100"}));
    // The shortest way goes up to 270; the simplest stays at the target.
    EXPECT_EQ(lignes({1, 3, 5, 6, 8, 9}, 263, "9 x 30"),
              (Lignes{" il faut obtenir   263    avec  :       1   3   5   6   8   9",
                      "  refusé : 30 n'est pas parmi les plaques", "  points : 0",
                      "  le mieux possible : 263", "  6   x   9   =   54", "  54   -   3   =   51",
                      "  5   x   51   =   255", "  8   +   255   =   263"}));
}

TEST(Verdict, CarriesTheWayAsRead) {
    const Verdict v = verifier_facon(exemple, 987, "(100 − 8)×(6+5) − 25");
    EXPECT_EQ(v.facon, "(100 - 8) x (6 + 5) - 25");
    EXPECT_TRUE(v.valide);
    EXPECT_EQ(v.valeur, 987);
    EXPECT_EQ(v.ecart, 0);
    EXPECT_EQ(v.etapes, 4);
    EXPECT_EQ(v.meilleur.valeur, 987);
    EXPECT_EQ(v.meilleur.etapes.size(), 4u);
    // Refused after reading: still written plainly; not read: as given.
    const Verdict refuse = verifier_facon(exemple, 987, "25 × 25");
    EXPECT_EQ(refuse.facon, "25 x 25");
    EXPECT_STREQ(code_erreur(refuse.erreur), "pas_libre");
    EXPECT_EQ(refuse.valeur, 0);
    EXPECT_EQ(refuse.etapes, 0);
    EXPECT_EQ(refuse.meilleur.valeur, 987);
    EXPECT_EQ(verifier_facon(exemple, 987, "25 × ").facon, "25 × ");
}

// Each fault its own code, as JSON carries it.
TEST(Verdict, EachFaultHasItsOwnCode) {
    const std::pair<const char*, const char*> cas[] = {
        {"7 x 25", "pas_parmi_les_plaques"},
        {"5 + 6 = 11, 11 x 9 = 99", "ni_plaque_ni_resultat"},
        {"5 + 6 x 8 = 54", "valeur_fausse"},
        {"(5 + 6", "parenthese_non_fermee"},
        {"5 + 6, 11 x 8 = 88", "egal_attendu"},
        {"25 + 25", "pas_libre"},
        {"5 + 6 = 12", "resultat_faux"},
    };
    for (const auto& [facon, code] : cas) {
        EXPECT_STREQ(code_erreur(verifier_facon(exemple, 987, facon).erreur), code) << facon;
    }
}

// The target's simplest way when the window finds one, else the nearest value and its way.
TEST(Verdict, TheBestIsTheSimplestWayOrTheNearestValue) {
    for (std::uint32_t graine = 1; graine <= 400; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        const Nombres a = en_jeu(t.plaques);
        const Meilleur m = meilleur_possible(t.plaques, t.cible);
        EtatTirage etat;
        etat.nombre_a_trouver = t.cible;
        chercher(etat, a, nombre_plaques);
        if (etat.trouve) {
            EXPECT_EQ(m.valeur, t.cible) << graine;
            EXPECT_EQ(m.ecart, 0) << graine;
            EXPECT_EQ(m.etapes, plus_simple(a, nombre_plaques, t.cible)) << graine;
        } else {
            const auto proche = plus_proche_sans_solution(a, nombre_plaques, t.cible);
            ASSERT_TRUE(proche) << graine;
            EXPECT_EQ(m.valeur, proche->valeur) << graine;
            EXPECT_EQ(m.ecart, proche->ecart) << graine;
            EXPECT_EQ(m.etapes, plus_simple(a, nombre_plaques, proche->valeur)) << graine;
        }
    }
}

// The way a judge reads, without the best: every way of the other answers.
Jugement juger(const Plaques& plaques, std::string_view facon) {
    return juger_facon(lire_facon(facon), plaques);
}

int nombre_signes(const std::string& facon) {
    return static_cast<int>(std::count_if(facon.begin(), facon.end(), [](char c) {
        return c == '+' || c == '-' || c == 'x' || c == '/';
    }));
}

TEST(Verdict, EveryWayTheOtherAnswersGiveIsExact) {
    int solutions = 0, facons = 0;
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        const Nombres a = en_jeu(t.plaques);
        // A copy of the whole SOLUTION pane, empty lines included.
        const std::string copie = test::copie_solution(t.plaques, t.cible);
        if (!copie.empty()) {
            EtatTirage etat;
            etat.nombre_a_trouver = t.cible;
            chercher(etat, a, nombre_plaques);
            const int etapes = nombre_plaques - etat.niveau_trouve;
            const Jugement j = juger(t.plaques, copie);
            EXPECT_EQ(j.erreur, Erreur::aucune) << graine << ": " << j.raison;
            EXPECT_EQ(j.valeur, t.cible) << graine;
            EXPECT_EQ(j.etapes, etapes) << graine;
            ++solutions;
        }
        if (const auto court = plus_court(a, nombre_plaques, t.cible); court && !court->empty()) {
            std::string texte;
            for (const Coup& coup : *court) {
                texte += (texte.empty() ? "" : ", ") + texte_coup(coup);
            }
            const Jugement j = juger(t.plaques, texte);
            EXPECT_EQ(j.erreur, Erreur::aucune) << graine << ": " << j.raison;
            EXPECT_EQ(j.valeur, t.cible) << graine;
            EXPECT_EQ(j.etapes, static_cast<int>(court->size())) << graine;
        }
        for (const std::string& facon : toutes_les_facons(a, nombre_plaques, t.cible)) {
            const Jugement j = juger(t.plaques, facon);
            EXPECT_EQ(j.erreur, Erreur::aucune) << graine << " " << facon << ": " << j.raison;
            EXPECT_EQ(j.valeur, t.cible) << graine << " " << facon;
            EXPECT_EQ(j.etapes, nombre_signes(facon)) << graine << " " << facon;
            ++facons;
        }
    }
    EXPECT_GT(solutions, 250);
    EXPECT_GT(facons, 5000);
}

// The judge and the plain evaluator on one text: same readability, legality and value.
void comparer(const std::vector<std::int64_t>& plaques, const std::string& texte, bool en_etapes) {
    Plaques p{};
    std::copy(plaques.begin(), plaques.end(), p.begin());
    const Jugement j = juger(p, texte);
    const reference::EvaluationSimple e = en_etapes
                                              ? reference::evaluer_etapes_simple(texte, plaques)
                                              : reference::evaluer_simple(texte, plaques);
    const bool lue = j.erreur != Erreur::illisible && j.erreur != Erreur::vide &&
                     j.erreur != Erreur::parenthese_non_fermee && j.erreur != Erreur::egal_attendu;
    ASSERT_EQ(lue, e.lisible) << "« " << texte << " » " << j.raison;
    ASSERT_EQ(j.erreur == Erreur::aucune, e.legale) << "« " << texte << " » " << j.raison;
    if (e.legale) {
        ASSERT_EQ(j.valeur, e.valeur) << "« " << texte << " »";
        ASSERT_EQ(j.etapes, e.operations) << "« " << texte << " »";
    }
}

// Plates with a pair, numbers in and out of them, every sign and parentheses.
const std::vector<std::int64_t> petites_plaques{2, 3, 3, 6, 10, 100};

TEST(Verdict, AgreesWithThePlainEvaluatorOnEveryShortText) {
    const std::vector<std::string> jetons{"2", "3", "6", "7", "+", "-", "x", "/", "(", ")"};
    // Each text spelt in one of a few ways: blanks or none, ASCII or UTF-8 signs.
    const std::vector<std::vector<std::string>> ecritures{
        {"2", "3", "6", "7", "+", "-", "x", "/", "(", ")"},
        {"2", "3", "6", "7", " + ", " − ", " × ", " ÷ ", "(", ")"},
        {" 2", " 3 ", "6 ", "7", "+", "- ", "X", ":", " ( ", ") "},
        {"2 ", "3 ", "6 ", "7 ", "+ ", "-", "* ", "/ ", "( ", ") "},
    };
    const std::size_t base = jetons.size();
    std::size_t textes = 0;
    for (int longueur = 1; longueur <= 6; ++longueur) {
        std::vector<std::size_t> k(static_cast<std::size_t>(longueur), 0);
        for (;;) {
            const auto& e = ecritures[textes % ecritures.size()];
            std::string texte;
            for (std::size_t i : k) {
                texte += e[i];
            }
            comparer(petites_plaques, texte, false);
            ++textes;
            std::size_t p = 0;
            while (p < k.size() && ++k[p] == base) {
                k[p++] = 0;
            }
            if (p == k.size()) {
                break;
            }
        }
    }
    EXPECT_EQ(textes, 1111110u);
}

// A random expression on up to six numbers, parentheses where the tree needs them or at random.
std::string expression_au_hasard(std::mt19937& gen, int feuilles) {
    const std::int64_t nombres[] = {1, 2, 3, 4, 6, 7, 10, 12, 100};
    if (feuilles == 1) {
        return std::to_string(nombres[gen() % std::size(nombres)]);
    }
    const int gauche = 1 + static_cast<int>(gen() % static_cast<unsigned>(feuilles - 1));
    const char* signes[] = {" + ", " - ", " x ", " / ", "+", "-", "×", "÷"};
    std::string g = expression_au_hasard(gen, gauche);
    std::string d = expression_au_hasard(gen, feuilles - gauche);
    if (gen() % 2) {
        g = "(" + g + ")";
    }
    if (gen() % 2) {
        d = "(" + d + ")";
    }
    return g + signes[gen() % std::size(signes)] + d;
}

TEST(Verdict, AgreesWithThePlainEvaluatorOnLongerExpressions) {
    std::mt19937 gen(2024);
    const std::vector<std::int64_t> plaques{1, 2, 3, 4, 6, 100};
    int legales = 0;
    for (int essai = 0; essai < 200000; ++essai) {
        const std::string texte =
            expression_au_hasard(gen, 2 + static_cast<int>(gen() % (nombre_plaques - 1)));
        comparer(plaques, texte, false);
        legales += juger({1, 2, 3, 4, 6, 100}, texte).erreur == Erreur::aucune ? 1 : 0;
    }
    EXPECT_GT(legales, 1000);
}

TEST(Verdict, AgreesWithThePlainEvaluatorOnStepsOfOneAndTwo) {
    const std::int64_t premiers[] = {2, 3, 6, 7, 9};
    const std::int64_t seconds[] = {2, 3, 5, 6, 9, 18};
    auto etape = [](std::int64_t a, int s, std::int64_t b, bool juste) {
        const std::int64_t v = s == 0 ? a + b : s == 1 ? a - b : s == 2 ? a * b : a / b;
        return std::to_string(a) + " " + "+-x/"[s] + " " + std::to_string(b) + " = " +
               std::to_string(juste ? v : v + 1);
    };
    std::size_t textes = 0;
    for (std::int64_t a : premiers) {
        for (std::int64_t b : premiers) {
            for (int s = 0; s < 4; ++s) {
                for (bool juste : {true, false}) {
                    const std::string un = etape(a, s, b, juste);
                    comparer(petites_plaques, un, true);
                    for (std::int64_t c : seconds) {
                        for (std::int64_t d : seconds) {
                            for (int t = 0; t < 4; ++t) {
                                const char* separateur = (c + d) % 2 ? ", " : "\n";
                                comparer(petites_plaques, un + separateur + etape(c, t, d, true),
                                         true);
                                ++textes;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(textes, 200u * 144u);
}

} // namespace
} // namespace tavelor
