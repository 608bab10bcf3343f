// SPDX-License-Identifier: MIT
// tavelor-solve's options: the shortest way, the nearest value, every way, JSON lines, help and
// version.
#include "lancement.h"

#include <nlohmann/json.hpp>

namespace {

using namespace tavelor_solve_test;

// The steps given when no option asks for others: five of them, where a result may serve later (3
// in 6 x 3, 40 in 100 + 40). The block ends with an empty line, so blocks can be joined end to end
// for the cases with several entries.
const std::string bloc_122 = " il faut obtenir   122    avec  :       1   2   4   6   10   100\n"
                             "  1   +   2   =   3\n"
                             "  4   x   10   =   40\n"
                             "  6   x   3   =   18\n"
                             "  100   +   40   =   140\n"
                             "  140   -   18   =   122\n"
                             "\n";
// The same entry in three steps instead of five, leaving plates 4 and 6 unused. The heading is the
// same as above, so only the steps tell the two answers apart.
const std::string bloc_122_court =
    " il faut obtenir   122    avec  :       1   2   4   6   10   100\n"
    "  1   +   10   =   11\n"
    "  2   x   11   =   22\n"
    "  100   +   22   =   122\n"
    "\n";
// The distance is 999 - 960 = 39, and the steps that follow lead to 960, not to the target.
const std::string bloc_999_proche =
    " il faut obtenir   999    avec  :       1   2   3   4   5   6\n"
    "  il n'y a pas de solution !\n"
    "  le plus proche : 960 (à 39 près)\n"
    "  1   +   3   =   4\n"
    "  2   x   4   =   8\n"
    "  5   x   6   =   30\n"
    "  4   x   8   =   32\n"
    "  30   x   32   =   960\n"
    "\n";
// No step is listed when the target is a plate. The line break inside the sentence is part of the
// expected output, which is compared exactly.
const std::string bloc_plaque =
    " il faut obtenir   100    avec  :       10   10   25   50   75   100\n"
    "le nombre à trouver figure\ndéja parmi les plaques !\n\n";
// No solution, and the nearest value is a plate: no step follows.
const std::string bloc_101 =
    " il faut obtenir   101    avec  :       54   59   65   72   100   100\n"
    "  il n'y a pas de solution !\n";
// The base block stops before its closing empty line so that the nearest value can be added; the
// empty line then comes here. The blocks for 250 and 831 are built the same way.
const std::string bloc_101_proche = bloc_101 + "  le plus proche : 100 (à 1 près)\n\n";
// 248 and 252 are both 2 away from 250: the lower one.
const std::string bloc_250 = " il faut obtenir   250    avec  :       3   3   3   4   4   4\n"
                             "  il n'y a pas de solution !\n";
// The steps pass through 252, itself 2 away, before ending at 248. Stopping at the first value
// that is near enough would therefore give the wrong one of the two.
const std::string bloc_250_proche = bloc_250 + "  le plus proche : 248 (à 2 près)\n"
                                               "  3   x   3   =   9\n"
                                               "  3   +   4   =   7\n"
                                               "  4   x   9   =   36\n"
                                               "  7   x   36   =   252\n"
                                               "  252   -   4   =   248\n"
                                               "\n";

// Every way in place of the steps, with its count; a plate that is the target is a way too.
const std::string bloc_987_toutes =
    " il faut obtenir   987    avec  :       5   6   6   8   25   100\n"
    "  nombre de façons : 4\n"
    "  (100 - 8) x (6 + 5) - 25\n"
    "  (100 - 25) x (8 + 5) + 6 + 6\n"
    "  (100 x 5 + 6) x (8 - 6) - 25\n"
    "  25 x 6 x 6 + 100 - 8 - 5\n"
    "\n";
// Both ways divide exactly: 106 x 75 x 3 = 23850, less 50 is 23800, and / 25 = 952; 103 x 75 x 6 =
// 46350, / 50 = 927, and + 25 = 952.
const std::string bloc_952_toutes =
    " il faut obtenir   952    avec  :       3   6   25   50   75   100\n"
    "  nombre de façons : 2\n"
    "  ((100 + 6) x 75 x 3 - 50) / 25\n"
    "  (100 + 3) x 75 x 6 / 50 + 25\n"
    "\n";
// Five plates of 1 still make one way: it does not matter which 1 is added, and variants such as
// 99 + 1 x 1 are not counted apart.
const std::string bloc_100_toutes =
    " il faut obtenir   100    avec  :       1   1   1   1   1   99\n"
    "  nombre de façons : 1\n"
    "  99 + 1\n"
    "\n";
// Unlike the report without --toutes, which says the target is already a plate, this one lists the
// plate alone as a way with no operation. 100 x 1 adds nothing to the count.
const std::string bloc_plaque_toutes =
    " il faut obtenir   100    avec  :       1   1   1   1   1   100\n"
    "  nombre de façons : 1\n"
    "  100\n"
    "\n";
// Without its closing empty line, which the --toutes cases add themselves and the nearest-value
// block puts after its steps.
const std::string bloc_831 = " il faut obtenir   831    avec  :       1   3   7   10   25   50\n"
                             "  il n'y a pas de solution !\n";
// Plate 50 stays unused: (1 + 7 + 3 x 25) x 10 = 830, which is 831 - 1.
const std::string bloc_831_proche = bloc_831 + "  le plus proche : 830 (à 1 près)\n"
                                               "  1   +   7   =   8\n"
                                               "  3   x   25   =   75\n"
                                               "  8   +   75   =   83\n"
                                               "  10   x   83   =   830\n"
                                               "\n";

// These option lists serve in two ways: completed by avec() with an entry, or passed as they are
// when the entries come on standard input.
const std::vector<std::string> court = {"--plus-court"};
const std::vector<std::string> proche = {"--plus-proche"};
const std::vector<std::string> les_deux = {"--plus-court", "--plus-proche"};
const std::vector<std::string> toutes = {"--toutes"};
const std::vector<std::string> simple = {"--plus-simple"};
const std::vector<std::string> toutes_proche = {"--toutes", "--plus-proche"};

// The list is taken by value, so adding the entry leaves the shared constants above unchanged. The
// seven numbers go in as one argument, whereas other cases give them as seven.
std::vector<std::string> avec(std::vector<std::string> options, const std::string& entree) {
    options.push_back(entree);
    return options;
}

// Each case holds its name, the arguments, the standard input, the expected output and the
// expected status. Names must be unique and made of letters, digits and underscores, as GoogleTest
// builds the test names from them. An entry without a solution still gives 0; one refused entry
// gives 1, and the entries after it are answered all the same. Blocks keep the order of the input
// whatever --taches says, and an empty line yields no block. After "--", the remaining words form
// a single entry, hence one format error for two words.
INSTANTIATE_TEST_SUITE_P(
    Options, TavelorSolve,
    ::testing::Values(
        Cas{"court_shortens", avec(court, "1 2 4 6 10 100 122"), "", bloc_122_court, 0},
        Cas{"proche_keeps_a_solution", avec(proche, "1 2 4 6 10 100 122"), "", bloc_122, 0},
        Cas{"both_shorten", avec(les_deux, "1 2 4 6 10 100 122"), "", bloc_122_court, 0},
        Cas{"court_keeps_a_shortest", avec(court, "5 6 6 8 25 100 987"), "", bloc_987, 0},
        Cas{"court_without_solution", avec(court, "1 2 3 4 5 6 999"), "", bloc_999, 0},
        Cas{"proche_nearest", avec(proche, "1 2 3 4 5 6 999"), "", bloc_999_proche, 0},
        Cas{"both_nearest", avec(les_deux, "1 2 3 4 5 6 999"), "", bloc_999_proche, 0},
        Cas{"court_plate", avec(court, "10 10 25 50 75 100 100"), "", bloc_plaque, 0},
        Cas{"both_plate", avec(les_deux, "10 10 25 50 75 100 100"), "", bloc_plaque, 0},
        Cas{"nearest_is_a_plate", avec(proche, "54 59 65 72 100 100 101"), "", bloc_101_proche, 0},
        Cas{"nearest_on_a_tie", avec(les_deux, "3 3 3 4 4 4 250"), "", bloc_250_proche, 0},
        Cas{"options_after_the_entry",
            {"1", "2", "3", "4", "5", "6", "999", "--plus-proche"},
            "",
            bloc_999_proche,
            0},
        Cas{"options_on_standard_input", les_deux, "1 2 4 6 10 100 122\nfoo\n1 2 3 4 5 6 999\n",
            bloc_122_court + bloc_format + bloc_999_proche, 1},
        // The shortest way goes up to 270; the simplest stays at the target.
        Cas{"simple_below_the_shortest", avec(simple, "1 3 5 6 8 9 263"), "",
            " il faut obtenir   263    avec  :       1   3   5   6   8   9\n"
            "  6   x   9   =   54\n  54   -   3   =   51\n  5   x   51   =   255\n"
            "  8   +   255   =   263\n\n",
            0},
        Cas{"simple_keeps_a_simplest", avec(simple, "5 6 6 8 25 100 987"), "", bloc_987, 0},
        Cas{"simple_without_solution", avec(simple, "1 2 3 4 5 6 999"), "", bloc_999, 0},
        Cas{"simple_plate", avec(simple, "10 10 25 50 75 100 100"), "", bloc_plaque, 0},
        Cas{"simple_nearest",
            {"--plus-simple", "--plus-proche", "1 2 3 4 5 6 999"},
            "",
            bloc_999_proche,
            0},
        Cas{"toutes_lists_every_way", avec(toutes, "5 6 6 8 25 100 987"), "", bloc_987_toutes, 0},
        Cas{"toutes_two_ways", avec(toutes, "3 6 25 50 75 100 952"), "", bloc_952_toutes, 0},
        Cas{"toutes_one_way", avec(toutes, "1 1 1 1 1 99 100"), "", bloc_100_toutes, 0},
        Cas{"toutes_plate", avec(toutes, "1 1 1 1 1 100 100"), "", bloc_plaque_toutes, 0},
        Cas{"toutes_no_way", avec(toutes, "1 3 7 10 25 50 831"), "", bloc_831 + "\n", 0},
        // The window's way divides 10 by 10, as no way may: a solution, and no way.
        Cas{"toutes_solution_without_a_way", avec(toutes, "1 4 6 10 10 100 711"), "",
            " il faut obtenir   711    avec  :       1   4   6   10   10   100\n"
            "  nombre de façons : 0\n\n",
            0},
        Cas{"toutes_nearest", avec(toutes_proche, "1 3 7 10 25 50 831"), "", bloc_831_proche, 0},
        Cas{"toutes_proche_with_a_solution", avec(toutes_proche, "1 1 1 1 1 99 100"), "",
            bloc_100_toutes, 0},
        Cas{"toutes_on_standard_input", toutes, "5 6 6 8 25 100 987\nfoo\n\n1 3 7 10 25 50 831\n",
            bloc_987_toutes + bloc_format + bloc_831 + "\n", 1},
        Cas{"after_dash_dash_not_an_option", {"--", "--plus-court"}, "", bloc_format, 1},
        Cas{"taches_with_arguments", {"--taches", "3", "5 6 6 8 25 100 987"}, "", bloc_987, 0},
        Cas{"taches_on_standard_input",
            {"--plus-court", "--taches", "1024", "--plus-proche"},
            "1 2 4 6 10 100 122\nfoo\n1 2 3 4 5 6 999\n",
            bloc_122_court + bloc_format + bloc_999_proche,
            1},
        Cas{"taches_after_dash_dash", {"--", "--taches", "2"}, "", bloc_format, 1},
        Cas{"taches_joined",
            {"--taches=2", "--plus-court", "1 2 4 6 10 100 122"},
            "",
            bloc_122_court,
            0},
        Cas{"taches_joined_on_standard_input",
            {"--plus-proche", "--taches=3"},
            "1 2 3 4 5 6 999\nfoo\n1 2 3 4 5 6 999\n",
            bloc_999_proche + bloc_format + bloc_999_proche,
            1},
        Cas{"joined_after_dash_dash", {"--", "--taches=2"}, "", bloc_format, 1},
        // As the other options of this mode, given twice: the last one counts.
        Cas{"taches_twice", {"--taches", "2", "--taches", "1", "1 2 3 4 5 6 999"}, "", bloc_999, 0},
        Cas{"byte_order_mark_skipped",
            {},
            "\xEF\xBB\xBF"
            "1 2 3 4 5 6 999\n",
            bloc_999,
            0},
        // Only at the very start: later, the mark is part of the first token.
        Cas{"byte_order_mark_later",
            {},
            "\n\xEF\xBB\xBF"
            "1 2 3 4 5 6 999\n",
            bloc_valeurs,
            1},
        Cas{"byte_order_mark_in_arguments",
            {"\xEF\xBB\xBF"
             "1 2 3 4 5 6 999"},
            "",
            bloc_valeurs,
            1}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using Json = nlohmann::json;

// Nothing is skipped: an empty line or an object spread over several lines makes parse throw, so
// reading the output at all checks that it holds one object per line.
std::vector<Json> objets(const std::string& sortie) {
    std::vector<Json> v;
    std::istringstream lignes(sortie);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        v.push_back(Json::parse(ligne));
    }
    return v;
}

// Builds a step as the report writes it, so expected lists can be given as four values: etape(1,
// "+", 3, 4) stands for 1 + 3 = 4.
Json etape(std::int64_t g, const char* signe, std::int64_t d, std::int64_t r) {
    return {{"gauche", g}, {"signe", signe}, {"droite", d}, {"resultat", r}};
}

TEST(TavelorSolveJson, OneObjectPerNonEmptyLine) {
    // Six lines go in and five objects come out: the second line is empty. The others are a solved
    // entry, one without solution, one with a bad format, one with a bad target and one whose
    // target is a plate.
    const Execution e =
        lancer({"--json", "--plus-proche"}, "5 6 6 8 25 100 987\n\n1 2 3 4 5 6 999\nfoo\xFF\r\n"
                                            "5 6 6 8 25 100 99\n10 10 25 50 75 100 100\n");
    EXPECT_EQ(e.statut, 1);
    // Refusals are told in the objects themselves, so the error output stays empty even with
    // status 1.
    EXPECT_EQ(e.erreurs, "");
    const std::vector<Json> o = objets(e.sortie);
    // ASSERT, because the elements are indexed below and a shorter vector would be read out of
    // bounds.
    ASSERT_EQ(o.size(), 5u);

    // The whole object is compared, so an extra field fails too: with a solution found there is no
    // "plus_proche", although the option was given.
    EXPECT_EQ(o[0], Json::parse(R"({"entree": "5 6 6 8 25 100 987", "ligne": 1, "etat": "accepte",
        "plaques": [5, 6, 6, 8, 25, 100], "cible": 987, "trouve": true, "etapes": [
        {"gauche": 5, "signe": "+", "droite": 6, "resultat": 11},
        {"gauche": 100, "signe": "-", "droite": 8, "resultat": 92},
        {"gauche": 11, "signe": "x", "droite": 92, "resultat": 1012},
        {"gauche": 1012, "signe": "-", "droite": 25, "resultat": 987}]})"));

    EXPECT_EQ(o[1]["ligne"], 3);
    EXPECT_EQ(o[1]["trouve"], false);
    // The steps to 960 belong to "plus_proche"; the entry's own list stays empty, though present,
    // as nothing reaches 999.
    EXPECT_EQ(o[1]["etapes"], Json::array());
    const Json vers_960 =
        Json::array({etape(1, "+", 3, 4), etape(2, "x", 4, 8), etape(5, "x", 6, 30),
                     etape(4, "x", 8, 32), etape(30, "x", 32, 960)});
    EXPECT_EQ(o[1]["plus_proche"], (Json{{"valeur", 960}, {"ecart", 39}, {"etapes", vers_960}}));

    // The CR goes, and a byte that is not UTF-8 becomes U+FFFD. A refused entry says why.
    EXPECT_EQ(o[2], Json::parse(R"({"entree": "foo\ufffd", "ligne": 4,
        "etat": "format_incorrect", "raison": "7 nombres attendus, 1 lu"})"));
    // Seven numbers were read, so the format is right and the fault lies in a value: 99 is just
    // under the lowest target, 100.
    EXPECT_EQ(o[3], Json::parse(R"({"entree": "5 6 6 8 25 100 99", "ligne": 5,
        "etat": "valeurs_incorrectes", "raison": "la cible 99 n'est pas entre 100 et 999"})"));
    // A target among the plates counts as found with no step, so an empty "etapes" alone does not
    // mean failure; "trouve" has to be read with it.
    EXPECT_EQ(o[4]["trouve"], true);
    EXPECT_EQ(o[4]["etapes"], Json::array());
    EXPECT_FALSE(o[4].contains("plus_proche"));
}

TEST(TavelorSolveJson, ArgumentsHaveNoLineNumber) {
    // Seven separate words make one entry, hence one object, and the line number is left out
    // rather than set to 0.
    const Execution e = lancer({"--json", "--plus-court", "1", "2", "4", "6", "10", "100", "122"});
    EXPECT_EQ(e.statut, 0);
    const std::vector<Json> o = objets(e.sortie);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_FALSE(o[0].contains("ligne"));
    // Missing here because the option was not given.
    EXPECT_FALSE(o[0].contains("plus_proche"));
    EXPECT_EQ(o[0]["etapes"], Json::array({etape(1, "+", 10, 11), etape(2, "x", 11, 22),
                                           etape(100, "+", 22, 122)}));
}

TEST(TavelorSolveJson, EveryWayCountedBesideTheWindowsSteps) {
    // Four kinds of entry in turn: several ways, no way, a target that is a plate, and a refused
    // entry.
    const Execution e = lancer({"--json", "--toutes"}, "5 6 6 8 25 100 987\n1 3 7 10 25 50 831\n"
                                                       "1 1 1 1 1 100 100\nfoo\n");
    EXPECT_EQ(e.statut, 1);
    const std::vector<Json> o = objets(e.sortie);
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0]["nombre_de_facons"], 4);
    EXPECT_EQ(o[0]["toutes"],
              Json::array({"(100 - 8) x (6 + 5) - 25", "(100 - 25) x (8 + 5) + 6 + 6",
                           "(100 x 5 + 6) x (8 - 6) - 25", "25 x 6 x 6 + 100 - 8 - 5"}));
    // The steps are still those found without --toutes; here they happen to spell out the first
    // way listed, 92 x 11 - 25.
    EXPECT_EQ(o[0]["etapes"], Json::array({etape(5, "+", 6, 11), etape(100, "-", 8, 92),
                                           etape(11, "x", 92, 1012), etape(1012, "-", 25, 987)}));
    EXPECT_EQ(o[1]["trouve"], false);
    // No way gives a zero and an empty list, not absent fields; they are absent only for a refused
    // entry or without the option.
    EXPECT_EQ(o[1]["nombre_de_facons"], 0);
    EXPECT_EQ(o[1]["toutes"], Json::array());
    // --toutes does not bring the nearest value by itself: that takes --plus-proche as well.
    EXPECT_FALSE(o[1].contains("plus_proche"));
    // The same plate is no step but one way: "etapes" is empty while "toutes" holds "100".
    EXPECT_EQ(o[2]["etapes"], Json::array());
    EXPECT_EQ(o[2]["toutes"], Json::array({"100"}));
    EXPECT_FALSE(o[3].contains("toutes"));
    EXPECT_FALSE(o[3].contains("nombre_de_facons"));
    // Without the option, neither field.
    const std::vector<Json> sans = objets(lancer({"--json", "5 6 6 8 25 100 987"}).sortie);
    ASSERT_EQ(sans.size(), 1u);
    EXPECT_FALSE(sans[0].contains("toutes"));
    EXPECT_FALSE(sans[0].contains("nombre_de_facons"));
}

// The clash is found whatever the order of the two options, and wherever the entry stands among
// them.
TEST(TavelorSolveOptions, ToutesWithPlusCourtIsAUsageError) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--toutes", "--plus-court", "5 6 6 8 25 100 987"},
          std::vector<std::string>{"--plus-court", "5 6 6 8 25 100 987", "--toutes"},
          std::vector<std::string>{"--json", "--plus-court", "--plus-proche", "--toutes"}}) {
        // A valid entry waits on standard input in each run, so the empty output shows that the
        // refusal comes before any answer.
        const Execution e = lancer(arguments, "5 6 6 8 25 100 987\n");
        SCOPED_TRACE(arguments.front());
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        // The two names come in a fixed order, not the order typed, and the message stays plain
        // text even under --json.
        EXPECT_EQ(e.erreurs, "tavelor-solve : --toutes et --plus-court ne vont pas ensemble (voir "
                             "tavelor-solve --help)\n");
    }
}

TEST(TavelorSolveOptions, PlusSimpleStandsAloneInTheReportsPlace) {
    // The message puts --plus-simple first although it is typed second, so the expected text is
    // built around the other option's name.
    for (const std::string autre : {"--plus-court", "--toutes", "--verifier"}) {
        const Execution e = lancer({autre, "--plus-simple", "5 6 6 8 25 100 987"});
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(e.erreurs, "tavelor-solve : --plus-simple et " + autre +
                                 " ne vont pas ensemble (voir tavelor-solve --help)\n");
    }
    // --json only changes how the answer is written, so it goes with --plus-simple: 6 x 9 = 54, -
    // 3 = 51, x 5 = 255, + 8 = 263.
    const Execution json = lancer({"--json", "--plus-simple", "1 3 5 6 8 9 263"});
    EXPECT_EQ(json.statut, 0);
    EXPECT_EQ(Json::parse(json.sortie)["etapes"],
              Json::parse(R"([{"gauche":6,"signe":"x","droite":9,"resultat":54},
                              {"gauche":54,"signe":"-","droite":3,"resultat":51},
                              {"gauche":5,"signe":"x","droite":51,"resultat":255},
                              {"gauche":8,"signe":"+","droite":255,"resultat":263}])"));
}

// The simplest way is found without the window's search, yet the fields of the window's report
// that it leaves are the same: a solution, none, the target among the plates.
TEST(TavelorSolveJson, PlusSimpleKeepsTheReportsOtherFields) {
    for (const std::string entree :
         {"1 3 5 6 8 9 263", "1 2 3 4 5 6 999", "10 10 25 50 75 100 100"}) {
        SCOPED_TRACE(entree);
        Json rapport = Json::parse(lancer({"--json", entree}).sortie);
        Json le_plus_simple = Json::parse(lancer({"--json", "--plus-simple", entree}).sortie);
        // Steps may rightly differ, as they do for 263, so they are removed from both objects.
        // What is left is compared whole: a field missing or added on either side fails.
        rapport.erase("etapes");
        le_plus_simple.erase("etapes");
        EXPECT_EQ(le_plus_simple, rapport);
    }
}

TEST(TavelorSolveJson, NearestIsAPlate) {
    const Execution e = lancer({"--json", "--plus-proche", "54 59 65 72 100 100 101"});
    const std::vector<Json> o = objets(e.sortie);
    ASSERT_EQ(o.size(), 1u);
    // The plate is reached without any operation, so the list of steps is empty but still there;
    // the distance is 101 - 100 = 1.
    EXPECT_EQ(o[0]["plus_proche"],
              (Json{{"valeur", 100}, {"ecart", 1}, {"etapes", Json::array()}}));
}

// Code points, not bytes: the help is in French.
std::size_t colonnes(const std::string& ligne) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so masking with
    // 0xC0 gives 0x80 for them and they are not counted. "é" is C3 A9: C3 gives C0 and counts, A9
    // gives 80 and does not, which makes one column.
    return static_cast<std::size_t>(std::count_if(ligne.begin(), ligne.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(TavelorSolveOptions, HelpFitsIn80ColumnsAndNamesEveryOption) {
    const Execution longue = lancer({"--help"});
    // The unknown option after -h raises no error: help is given with status 0, and its text is
    // the same as for --help.
    const Execution courte = lancer({"-h", "--inconnue"});
    EXPECT_EQ(courte.sortie, longue.sortie);
    EXPECT_EQ(courte.statut, 0);
    std::istringstream lignes(longue.sortie);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        EXPECT_LE(colonnes(ligne), 80u) << ligne;
    }
    // The list is kept by hand, so a word is checked only once it is added here. The JSON fields
    // are searched with their quotes: otherwise "--toutes" would be enough to satisfy the search
    // for the field "toutes".
    for (const char* mot : {"--plus-court", "--plus-proche", "--toutes", "--json", "--taches",
                            "--version", "-h", "\"plus_proche\"", "\"ligne\"", "\"resultat\"",
                            "\"nombre_de_facons\"", "\"toutes\"", "$", "5a", "-5x"}) {
        EXPECT_NE(longue.sortie.find(mot), std::string::npos) << mot;
    }
}

TEST(TavelorSolveOptions, TachesTakesANumberFrom1To1024) {
    const std::string voir = " (voir tavelor-solve --help)\n";
    // Ends on the open quote, so each case adds only the value and the closing quote.
    const std::string attend = "tavelor-solve : --taches attend un nombre de 1 à 1024 : « ";
    // 0 and 1025 are the first values outside the range. "+2" is refused though it would be 2, and
    // a count too large for 32 bits is refused, not wrapped. The word after --taches is taken as
    // its value even when it looks like an option, as with --json. An empty value after "=" is
    // quoted as empty, while no word at all is reported as missing.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"--taches"},
         "tavelor-solve : --taches attend un nombre de 1 à 1024 : valeur manquante" + voir},
        {{"--taches="}, attend + " »" + voir},
        {{"--taches=0", "1 2 3 4 5 6 999"}, attend + "0 »" + voir},
        {{"--taches", "0"}, attend + "0 »" + voir},
        {{"--taches", "1025"}, attend + "1025 »" + voir},
        {{"--taches", "-2"}, attend + "-2 »" + voir},
        {{"--taches", "2x"}, attend + "2x »" + voir},
        {{"--taches", "+2"}, attend + "+2 »" + voir},
        {{"--taches", "99999999999"}, attend + "99999999999 »" + voir},
        {{"--taches", "--json", "1 2 3 4 5 6 999"}, attend + "--json »" + voir},
    };
    for (const auto& [arguments, erreurs] : cas) {
        const Execution e = lancer(arguments, "1 2 3 4 5 6 999\n");
        // Adds the arguments to the message of a failure, which otherwise would not say which row
        // of the table it came from.
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(e.erreurs, erreurs);
    }
}

// Each usage error names the option at fault and why: known only in the other mode, given a value
// it does not take, or lacking its value, whether that value is joined by "=" or not.
TEST(TavelorSolveOptions, UsageErrorsNameTheOption) {
    const std::string cibles = "--cibles attend MIN-MAX, de 100 à 999";
    // --bilan sets the mode wherever it stands, even after the option it refuses. The value starts
    // after the first "=", so "--cibles=100-200=3" has the value "100-200=3". A prefix is resolved
    // before its value is judged: "--jso=1" is reported as --json, with the words quoted as typed.
    // When several options fit, all are named in alphabetical order, and "--t=2" is ambiguous in
    // spite of its value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"--cibles=100-200"}, "--cibles ne sert qu'avec --bilan"},
        {{"--cibles", "100-200", "1 2 3 4 5 6 999"}, "--cibles ne sert qu'avec --bilan"},
        {{"--json", "--csv"}, "--csv ne sert qu'avec --bilan"},
        {{"--bilan", "--plus-court"}, "--plus-court ne sert pas avec --bilan"},
        {{"--toutes", "--bilan"}, "--toutes ne sert pas avec --bilan"},
        {{"--bilan", "--version"}, "--version ne sert pas avec --bilan"},
        {{"--json=oui"}, "--json ne prend pas de valeur : « --json=oui »"},
        {{"--plus-court="}, "--plus-court ne prend pas de valeur : « --plus-court= »"},
        {{"--bilan", "--toutes=1"}, "--toutes ne prend pas de valeur : « --toutes=1 »"},
        {{"--bilan=1"}, "--bilan ne prend pas de valeur : « --bilan=1 »"},
        {{"--help=1"}, "--help ne prend pas de valeur : « --help=1 »"},
        {{"--bilan", "--cibles"}, cibles + " : valeur manquante"},
        {{"--bilan", "--taches"}, "--taches attend un nombre de 1 à 1024 : valeur manquante"},
        {{"--bilan", "--cibles=200-100"}, cibles + " : « 200-100 »"},
        {{"--bilan", "--cibles=100-200=3"}, cibles + " : « 100-200=3 »"},
        {{"--bilan", "--cibles="}, cibles + " : «  »"},
        {{"--plus", "1 2 3 4 5 6 999"},
         "option ambiguë « --plus » : --plus-court, --plus-proche, --plus-simple"},
        {{"--t=2"}, "option ambiguë « --t » : --taches, --toutes"},
        {{"--bilan", "--c"}, "option ambiguë « --c » : --cibles, --csv"},
        {{"--j", "1 2 3 4 5 6 999"}, "option ambiguë « --j » : --jouer, --json"},
        // Only the mode's own options are shortened.
        {{"--bilan", "--plus-c"}, "--bilan ne prend pas l'option « --plus-c »"},
        {{"--jso=1"}, "--json ne prend pas de valeur : « --jso=1 »"},
        {{"--inconnue=3"}, "option inconnue « --inconnue=3 »"},
        {{"--=3"}, "option inconnue « --=3 »"},
        {{"--bilan", "--inconnue=3"}, "--bilan ne prend pas l'option « --inconnue=3 »"},
    };
    for (const auto& [arguments, erreur] : cas) {
        const Execution e = lancer(arguments, "1 2 3 4 5 6 999\n");
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        // The full line is compared: the program's name in front, the pointer to --help behind,
        // and nothing else on the error output.
        EXPECT_EQ(e.erreurs, "tavelor-solve : " + erreur + " (voir tavelor-solve --help)\n");
    }
}

// A value quoted is cut after 20 characters, as the way reader cuts its quotes, however long
// the value: a 100,000-digit count makes a line of a few dozen bytes; 20 characters of two bytes
// are 20 characters, and 20 exactly are quoted whole.
TEST(TavelorSolveOptions, UsageErrorsCutWhatTheyQuote) {
    // Exactly at the limit, so it is quoted without an ellipsis; one more digit brings it. As a
    // number it is also above 9223372036854775807, the largest signed 64-bit value, and is refused
    // as a count.
    const std::string vingt = "12345678901234567890";
    const std::string generer = "--generer attend un nombre de tirages, 1 ou plus";
    // The cut applies to everything quoted, dashes and name included: "--json=" is 7 characters,
    // so 13 of the 50 x remain, and "--" leaves room for 18. A cut at 20 bytes would keep only ten
    // "é" instead of twenty.
    refusees({
        {{"--generer", std::string(100000, '9')}, generer + " : « 99999999999999999999… »"},
        {{"--generer", vingt}, generer + " : « " + vingt + " »"},
        {{"--generer", vingt + "1"}, generer + " : « " + vingt + "… »"},
        {{"--bilan", "--cibles", std::string(30, 'e') + "é"},
         "--cibles attend MIN-MAX, de 100 à 999 : « eeeeeeeeeeeeeeeeeeee… »"},
        {{"--bilan", "--cibles=éééééééééééééééééééééé"},
         "--cibles attend MIN-MAX, de 100 à 999 : « éééééééééééééééééééé… »"},
        {{"--" + std::string(50, 'x')}, "option inconnue « --xxxxxxxxxxxxxxxxxx… »"},
        {{"--json=" + std::string(50, 'x')},
         "--json ne prend pas de valeur : « --json=xxxxxxxxxxxxx… »"},
        {{"--generer", "5", std::string(50, 'y')},
         "--generer ne lit pas d'entrée : « yyyyyyyyyyyyyyyyyyyy… »"},
    });
}

// The whole game reads "--cibles=A-B" and "--taches=N" as it reads them in two words.
TEST(TavelorSolveOptions, WholeGameValuesJoinedOrNot) {
    const Execution deux_mots =
        lancer({"--bilan", "--cibles", "998-999", "--taches", "2", "--json"});
    // The options also come in another order here, so the equality below covers that as well as
    // the "=" form.
    const Execution joints = lancer({"--bilan", "--json", "--cibles=998-999", "--taches=2"});
    EXPECT_EQ(deux_mots.statut, 0);
    EXPECT_EQ(joints.statut, 0);
    EXPECT_EQ(joints.erreurs, "");
    // Both bounds are reported as typed, which shows that the joined value was really read and not
    // dropped in both runs alike.
    EXPECT_EQ(Json::parse(joints.sortie)["cibles"], (Json{{"min", 998}, {"max", 999}}));
    EXPECT_EQ(joints.sortie, deux_mots.sortie);
}

// An option given twice takes its last value, in every mode; a prefix of one option of the mode
// stands for it.
TEST(TavelorSolveOptions, RepeatedTakesTheLastValueAndAPrefixStandsForTheOption) {
    // On the left the words typed, on the right the plain form they must equal. In the first row
    // 100-300 gives way to 998-999, given through the prefix --cib, and --ta 1 to --taches=2. An
    // option without a value may be repeated with no effect, and the mode's own option can be
    // shortened too, as --gen and --verif are.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cas = {
        {{"--bilan", "--cibles", "100-300", "--cib=998-999", "--json", "--json", "--ta", "1",
          "--taches=2"},
         {"--bilan", "--json", "--cibles=998-999", "--taches=2"}},
        {{"--gen", "3", "--generer=1", "--graine", "7", "--grai=5", "--json", "--js"},
         {"--generer", "1", "--graine", "5", "--json"}},
        {{"--plus-s", "--plus-s", "--plus-p", "1 3 5 6 8 9 263"},
         {"--plus-simple", "--plus-proche", "1 3 5 6 8 9 263"}},
        {{"--verif", "5 6 6 8 25 100 987", "25 x 25"},
         {"--verifier", "5 6 6 8 25 100 987", "25 x 25"}},
    };
    for (const auto& [donnes, entiers] : cas) {
        SCOPED_TRACE(::testing::PrintToString(donnes));
        const Execution e = lancer(donnes);
        const Execution attendue = lancer(entiers);
        EXPECT_EQ(e.erreurs, attendue.erreurs);
        EXPECT_EQ(e.statut, attendue.statut);
        EXPECT_EQ(e.sortie, attendue.sortie);
        // Equality alone would hold if both runs were refused with the same message; a refusal
        // prints nothing here, so the output must not be empty.
        EXPECT_FALSE(e.sortie.empty());
    }
}

// The version, then the copyright's holder as LICENSE names it and the licence, as GNU tools
// write them.
TEST(TavelorSolveOptions, VersionIsTheProjectsWithItsLicence) {
    const Execution e = lancer({"--version"});
    EXPECT_EQ(e.statut, 0);
    // The expected holder is read from the licence's text, so a change of year or name there needs
    // no change here.
    std::istringstream licence(lire(TAVELOR_LICENCE));
    std::string titre, vide, droits;
    std::getline(licence, titre);
    std::getline(licence, vide);
    std::getline(licence, droits);
    ASSERT_EQ(titre, "MIT License");
    ASSERT_TRUE(droits.starts_with("Copyright (c) ")) << droits;
    // Only what follows the prefix is reused, since the program writes "(C)" where the licence has
    // "(c)". getline has removed the line's end, so it is put back by hand.
    EXPECT_EQ(e.sortie, "tavelor-solve " TAVELOR_VERSION "\n"
                        "Copyright (C) " +
                            droits.substr(14) +
                            "\n"
                            "Licence MIT <https://opensource.org/licenses/MIT>.\n"
                            "Ce logiciel est libre et fourni tel quel, sans aucune garantie.\n");
}

} // namespace
