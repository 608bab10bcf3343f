// SPDX-License-Identifier: MIT
// tavelor-solve --verifier end to end: the way on the command line or after "; " on each line,
// the verdict as text and JSON, the statuses, the same on every number of threads, and every
// way the program itself prints read back as exact.
#include "lancement.h"

#include "base/alea.h"

#include <nlohmann/json.hpp>

namespace {

using namespace tavelor_solve_test;

// The line that opens each verdict on the draw 5 6 6 8 25 100 with target 987. Expected outputs
// are compared byte for byte, so its uneven blanks count.
const std::string tirage_987 = " il faut obtenir   987    avec  :       5   6   6   8   25   100\n";
// The close of a verdict on that draw, whether the way was exact, near or refused. Its last, empty
// line is what separates one answer from the next, and blocs() below cuts on it.
const std::string mieux_987 = "  le mieux possible : 987\n"
                              "  5   +   6   =   11\n"
                              "  100   -   8   =   92\n"
                              "  11   x   92   =   1012\n"
                              "  1012   -   25   =   987\n"
                              "\n";
// Four steps because (100 - 8) x (6 + 5) - 25 has four signs: 92, 11, 1012, then 987.
// Namespace-scope strings are built in the order they stand here, so this one must stay below the
// two it joins.
const std::string exact_987 = tirage_987 + "  exact : 987 en 4 étapes\n  points : 10\n" + mieux_987;

// A refused way scores 0 and still gets the best solution after it; just the reason changes from
// one refusal to another.
std::string refus_987(const std::string& raison) {
    return tirage_987 + "  refusé : " + raison + "\n  points : 0\n" + mieux_987;
}

// The same solution as a chain of steps parted by commas: 11 and 92 come from the first two steps
// and are used up by the third, whose 1012 feeds the last.
const std::string fenetre_987 = "5 + 6 = 11, 100 - 8 = 92, 11 x 92 = 1012, 1012 - 25 = 987";

// Each Cas gives a name, the arguments, standard input, the expected output and the status. Status
// 0 means every way was legal, however far from the target: 6x5x4x(3+2) is 600, 399 short of 999,
// and still 0. One refused way or entry makes it 1. A chain is worth its last step, so "100 - 8 =
// 92; 6 + 5 = 11" is worth 11, 976 from 987. An empty line gets no answer, while an entry without
// a way is refused as empty. The names become test names, so they must be unique, in letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Verifier, TavelorSolve,
    ::testing::Values(
        Cas{"expression_as_one_argument",
            {"--verifier", "5", "6", "6", "8", "25", "100", "987", "(100 - 8) x (6 + 5) - 25"},
            "",
            exact_987,
            0},
        Cas{"entry_and_way_in_several_arguments",
            {"--verifier", "5 6 6 8 25 100 987", "(100", "-", "8)", "*(6+5)", "-", "25"},
            "",
            exact_987,
            0},
        Cas{"semicolon_on_the_command_line",
            {"--verifier", "5 6 6 8 25 100 987 ;", fenetre_987},
            "",
            exact_987,
            0},
        Cas{"the_windows_copy_with_its_blanks",
            {"--verifier"},
            "5 6 6 8 25 100 987 ; 5   +   6   =   11,  100   -   8   =   92,11   x   92   =   "
            "1012 , 1012   -   25   =   987\n",
            exact_987,
            0},
        Cas{"utf8_signs",
            {"--verifier"},
            "5 6 6 8 25 100 987;(100 − 8) × (6 + 5) − 25\n",
            exact_987,
            0},
        Cas{"a_miss_is_legal",
            {"--verifier"},
            "1 2 3 4 5 6 999 ; 6x5x4x(3+2)\n",
            " il faut obtenir   999    avec  :       1   2   3   4   5   6\n"
            "  valeur : 600, à 399 près\n"
            "  points : 0\n"
            "  le mieux possible : 960 (à 39 près)\n"
            "  1   +   3   =   4\n"
            "  2   x   4   =   8\n"
            "  5   x   6   =   30\n"
            "  4   x   8   =   32\n"
            "  30   x   32   =   960\n"
            "\n",
            0},
        Cas{"near_misses_score",
            {"--verifier"},
            "5 6 6 8 25 100 987 ; 100 x 8 + 25 x 6 + 6 x 5\n"
            "5 6 6 8 25 100 987 ; (100 - 8) x (6 + 5) - 25 - 6 = 981\n",
            tirage_987 + "  valeur : 980, à 7 près\n  points : 5\n" + mieux_987 + tirage_987 +
                "  valeur : 981, à 6 près\n  points : 5\n" + mieux_987,
            0},
        Cas{"a_plate_as_the_way",
            {"--verifier"},
            "10 10 25 50 75 100 100 ; 100\n",
            " il faut obtenir   100    avec  :       10   10   25   50   75   100\n"
            "  exact : 100 en 0 étape\n  points : 10\n  le mieux possible : 100\n\n",
            0},
        Cas{"each_refusal_with_its_reason",
            {"--verifier"},
            "5 6 6 8 25 100 987 ; 25 x 25\n"
            "5 6 6 8 25 100 987 ; 100 / 8\n"
            "5 6 6 8 25 100 987 ; 5 - 8\n"
            "5 6 6 8 25 100 987 ; 5 + 6 = 12\n"
            "5 6 6 8 25 100 987 ; (5 + ) x 6\n"
            "5 6 6 8 25 100 987 ;\n"
            "5 6 6 8 25 100 987\n",
            refus_987("25 n'est pas libre") + refus_987("100 / 8 n'est pas exacte") +
                refus_987("5 - 8 n'est pas positive") + refus_987("5 + 6 ne fait pas 12") +
                refus_987("illisible à partir de « ) x 6 »") + refus_987("la façon est vide") +
                refus_987("la façon est vide"),
            1},
        Cas{"a_rejected_entry_as_the_window_says",
            {"--verifier"},
            "5 6 6 8 25 100 99 ; 5 + 6\nfoo ; 5\n\n",
            bloc_valeurs + bloc_format,
            1},
        // The entry is the first seven words; all the rest is the way, its ';' included.
        Cas{"semicolons_in_the_way_on_the_command_line",
            {"--verifier", "5", "6", "6", "8", "25", "100", "987", "100 - 8 = 92; 6 + 5 = 11"},
            "",
            tirage_987 + "  valeur : 11, à 976 près\n  points : 0\n" + mieux_987,
            0},
        Cas{"entry_ended_by_its_semicolon",
            {"--verifier", "5 6 6 8 25 100 987;", "(100-8)*(6+5)-25", "="},
            "",
            exact_987,
            0},
        Cas{"a_way_with_no_entry_on_the_command_line",
            {"--verifier", "; 5 + 6"},
            "",
            bloc_format,
            1},
        Cas{"a_way_with_no_entry_on_standard_input",
            {"--verifier"},
            "; 100\n5 6 6 8 25 100 987 ; 5 + 6 = 11, 11 x 92 = 1012\n"
            "5 6 6 8 25 100 987 ; (100 - 8) x (6 + 5) - 25 = 986\n",
            bloc_format + refus_987("92 n'est ni une plaque ni un résultat") +
                refus_987("(100 - 8) x (6 + 5) - 25 ne fait pas 986"),
            1},
        Cas{"refused_on_the_command_line",
            {"--verifier", "5 6 6 8 25 100 987", "5 - 8"},
            "",
            refus_987("5 - 8 n'est pas positive"),
            1}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Three lines take the three paths: a legal near miss, a refused way and a refused entry. The last
// two bring the status to 1, yet each line still gets its object, in input order.
TEST(Verifier, JsonFieldsOfAWayAndOfARefusal) {
    const Execution e = lancer({"--verifier", "--json"}, "5 6 6 8 25 100 987 ; 100x8+25x6+6x5\n"
                                                         "5 6 6 8 25 100 987 ; 6 + (7 / 2)\n"
                                                         "foo ; 5\n");
    EXPECT_EQ(e.statut, 1);
    // Each output line is parsed on its own, so an object spread over two lines would throw here
    // and fail the test.
    std::istringstream lignes(e.sortie);
    std::string ligne;
    std::vector<nlohmann::json> objets;
    while (std::getline(lignes, ligne)) {
        objets.push_back(nlohmann::json::parse(ligne));
    }
    // An assertion that stops the test, since the checks below index the three objects.
    ASSERT_EQ(objets.size(), 3u);
    // Compared as JSON values: the order of keys inside a step does not matter, the order of the
    // steps does.
    const auto etapes_987 = nlohmann::json::parse(
        R"([{"gauche":5,"signe":"+","droite":6,"resultat":11},
            {"gauche":100,"signe":"-","droite":8,"resultat":92},
            {"gauche":11,"signe":"x","droite":92,"resultat":1012},
            {"gauche":1012,"signe":"-","droite":25,"resultat":987}])");
    const auto meilleur = nlohmann::json{{"valeur", 987}, {"ecart", 0}, {"etapes", etapes_987}};
    // The whole object is compared, so an added or missing field fails. The way typed as
    // 100x8+25x6+6x5 comes back with blanks around its signs, and its value is 800 + 150 + 30 =
    // 980, 7 from the target. The parentheses around the braces keep their commas from splitting
    // the macro's arguments.
    EXPECT_EQ(objets[0], (nlohmann::json{{"entree", "5 6 6 8 25 100 987"},
                                         {"ligne", 1},
                                         {"etat", "accepte"},
                                         {"plaques", {5, 6, 6, 8, 25, 100}},
                                         {"cible", 987},
                                         {"facon", "100 x 8 + 25 x 6 + 6 x 5"},
                                         {"valide", true},
                                         {"valeur", 980},
                                         {"ecart", 7},
                                         {"points", 5},
                                         {"meilleur", meilleur}}));
    // In "6 + (7 / 2)" the 7 is no plate and 7 / 2 is not whole either; the plate is what gets
    // reported. Position 5 counts from 0 at the start of the way: 6, blank, +, blank, parenthesis,
    // then 7.
    EXPECT_EQ(objets[1]["valide"], false);
    EXPECT_EQ(objets[1]["erreur"], (nlohmann::json{{"code", "pas_parmi_les_plaques"},
                                                   {"texte", "7 n'est pas parmi les plaques"},
                                                   {"position", 5}}));
    EXPECT_EQ(objets[1]["valeur"], nullptr);
    EXPECT_EQ(objets[1]["points"], 0);
    // A refused entry carries no field about its way: "entree" stops before the semicolon, and the
    // 5 after it is not judged.
    EXPECT_EQ(objets[2], (nlohmann::json{{"entree", "foo"},
                                         {"ligne", 3},
                                         {"etat", "format_incorrect"},
                                         {"raison", "7 nombres attendus, 1 lu"}}));
}

// Options that clash give status 2, apart from the 1 of a refused way, and nothing on standard
// output. The message names --verifier first although it comes second on the command line.
TEST(Verifier, OtherQuestionsAreRefusedBesideIt) {
    for (const char* autre : {"--plus-court", "--plus-proche", "--toutes"}) {
        const Execution e = lancer({autre, "--verifier", "5 6 6 8 25 100 987", "5 + 6"});
        EXPECT_EQ(e.statut, 2) << autre;
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(e.erreurs, std::string("tavelor-solve : --verifier et ") + autre +
                                 " ne vont pas ensemble (voir tavelor-solve --help)\n");
    }
}

// Draws of the pool's plates with any target, from a fixed seed.
std::vector<std::string> tirages(std::size_t n) {
    // Plates are drawn independently from these fourteen values, so one value may come more than
    // twice in a draw.
    constexpr std::array<int, 14> valeurs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 75, 100};
    // Made anew on each call, so tirages(60) gives the first 60 draws of tirages(300).
    tavelor::Alea alea(2024);
    std::vector<std::string> entrees;
    for (std::size_t k = 0; k < n; ++k) {
        std::string entree;
        for (int p = 0; p < 6; ++p) {
            entree += std::to_string(valeurs[alea.sous(valeurs.size())]) + " ";
        }
        // The target runs from 100 to 999, the range the program accepts. Each plate already left
        // a blank behind it, so the target follows the last blank, which cible_de() relies on.
        entrees.push_back(entree + std::to_string(100 + alea.sous(900)));
    }
    return entrees;
}

// Cuts the output at its empty lines. A block keeps its own last newline but not the empty line:
// "a\nb\n\nc\n\n" gives "a\nb\n" and "c\n". Text after the last empty line is dropped, so an
// answer cut short shows up as a missing block.
std::vector<std::string> blocs(const std::string& sortie) {
    std::vector<std::string> resultat;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = sortie.find("\n\n", debut)) != sortie.npos; debut = fin + 2) {
        resultat.push_back(sortie.substr(debut, fin + 1 - debut));
    }
    return resultat;
}

// The word after the last blank: "5 6 6 8 25 100 987" gives "987". The entry must not end in a
// blank, or the result would be empty.
std::string cible_de(const std::string& entree) {
    return entree.substr(entree.rfind(' ') + 1);
}

// Each way "entry ; way" with its number of steps, judged at once; each must be exact in them.
void tous_exacts(const std::vector<std::pair<std::string, int>>& facons) {
    std::string entree;
    for (const auto& [ligne, etapes] : facons) {
        entree += ligne + "\n";
    }
    // One run judges every way, and status 0 already says that none was refused; the loop below
    // then checks value and number of steps.
    const Execution e = lancer({"--verifier"}, entree);
    EXPECT_EQ(e.statut, 0);
    const std::vector<std::string> verdicts = blocs(e.sortie);
    ASSERT_EQ(verdicts.size(), facons.size());
    for (std::size_t k = 0; k < facons.size(); ++k) {
        const std::string& ligne = facons[k].first;
        const int n = facons[k].second;
        // The cut at " ;" leaves the entry alone, so that its last word is the target and not the
        // end of the way. French keeps the singular for 0 as for 1, hence n > 1.
        const std::string attendu = "  exact : " + cible_de(ligne.substr(0, ligne.find(" ;"))) +
                                    " en " + std::to_string(n) + (n > 1 ? " étapes" : " étape");
        ASSERT_GE(lignes_de(verdicts[k]).size(), 2u);
        EXPECT_EQ(lignes_de(verdicts[k])[1], attendu) << ligne;
    }
}

TEST(Verifier, TheWindowsWaysReadBackAsExact) {
    const std::vector<std::string> entrees = tirages(300);
    std::string texte;
    for (const std::string& t : entrees) {
        texte += t + "\n";
    }
    // The empty string stands for the window's default question. It is turned into an empty
    // argument list below, because an empty argument is still an argument.
    for (const char* question : {"", "--plus-court"}) {
        SCOPED_TRACE(question);
        const Execution e =
            lancer(std::string(question).empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{question},
                   texte);
        const std::vector<std::string> reponses = blocs(e.sortie);
        ASSERT_EQ(reponses.size(), entrees.size());
        std::vector<std::pair<std::string, int>> facons;
        for (std::size_t k = 0; k < entrees.size(); ++k) {
            // The draw comes first, then the steps. An answer whose second line has no " = " gives
            // no steps to read back and is left out.
            const std::vector<std::string> lignes = lignes_de(reponses[k]);
            // The steps, as the pane's copy: one a line, with the window's blanks.
            if (lignes.size() < 2 || lignes[1].find(" = ") == std::string::npos) {
                continue;
            }
            std::string etapes;
            // Starts at 1 to skip the draw, and puts a comma before each step but the first. The
            // blanks stay, so the reader of ways meets them as the window prints them.
            for (std::size_t j = 1; j < lignes.size(); ++j) {
                etapes += (j > 1 ? "," : "") + lignes[j];
            }
            facons.emplace_back(entrees[k] + " ; " + etapes, static_cast<int>(lignes.size() - 1));
        }
        // At least 151 of the 300 draws must give a way; otherwise the filter above could leave
        // little or nothing to check and the test would still pass.
        EXPECT_GT(facons.size(), entrees.size() / 2);
        tous_exacts(facons);
    }
}

TEST(Verifier, EveryWayOfToutesReadsBackAsExact) {
    const std::vector<std::string> entrees = tirages(60);
    std::string texte;
    for (const std::string& t : entrees) {
        texte += t + "\n";
    }
    const std::vector<std::string> reponses = blocs(lancer({"--toutes"}, texte).sortie);
    ASSERT_EQ(reponses.size(), entrees.size());
    std::vector<std::pair<std::string, int>> facons;
    for (std::size_t k = 0; k < entrees.size(); ++k) {
        const std::vector<std::string> lignes = lignes_de(reponses[k]);
        // Only answers that announce a number of ways are used; the ways themselves start at the
        // third line, one a line.
        if (lignes.size() < 2 || !lignes[1].starts_with("  nombre de façons")) {
            continue;
        }
        for (std::size_t j = 2; j < lignes.size(); ++j) {
            // A way on one line has as many steps as signs. In "(100 - 8) x (6 + 5) - 25", " - "
            // is found twice, " x " and " + " once each: 4. A plate alone has none and must be
            // judged exact in 0 steps.
            int signes = 0;
            for (const char* signe : {" + ", " - ", " x ", " / "}) {
                for (std::size_t at = lignes[j].find(signe); at != std::string::npos;
                     at = lignes[j].find(signe, at + 1)) {
                    ++signes;
                }
            }
            facons.emplace_back(entrees[k] + " ; " + lignes[j], signes);
        }
    }
    EXPECT_GT(facons.size(), 100u);
    tous_exacts(facons);
}

// The six ways are dealt out in turn over 400 draws, so legal and refused ones mix. The empty way
// is refused whatever the draw, which makes status 1 certain.
TEST(Verifier, TheSameOnEveryNumberOfThreads) {
    std::string texte;
    const std::vector<std::string> facons = {
        "(100 - 8) x (6 + 5) - 25", "5 + 6 = 11", "8 / 3", "6 x 5 x 4", "", "x"};
    std::size_t k = 0;
    for (const std::string& t : tirages(400)) {
        texte += t + " ; " + facons[k++ % facons.size()] + "\n";
    }
    const Execution un = lancer({"--verifier", "--taches", "1"}, texte);
    const Execution quatre = lancer({"--verifier", "--taches", "4"}, texte);
    EXPECT_EQ(un.statut, 1);
    EXPECT_EQ(quatre.statut, 1);
    // Counted before the comparison: two outputs cut short in the same way would be equal too.
    EXPECT_EQ(blocs(un.sortie).size(), 400u);
    EXPECT_EQ(un.sortie, quatre.sortie);
}

} // namespace
