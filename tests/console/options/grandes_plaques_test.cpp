// SPDX-License-Identifier: MIT
// tavelor-solve with other large plates: the standard ones given are as none given, a published
// figure through the whole game's mode, where the plates are named, and every refused set.
#include "lancement.h"

#include <nlohmann/json.hpp>

namespace {

using namespace tavelor_solve_test;

// Each mode runs twice, without the option and with the standard four typed from highest to
// lowest, and the two outputs must be equal byte for byte.
TEST(GrandesPlaques, TheStandardOnesGivenAreAsNone) {
    // Only the first list names its type: the loop deduces its element type from that one, and the
    // bare braces after it convert.
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"--bilan", "--json", "--par-cible", "--cibles", "990-999"},
          {"--generer", "5", "--graine", "3"},
          {"--generer", "4", "--graine", "9", "--grandes", "3"}}) {
        const Execution sans = lancer(mode);
        std::vector<std::string> avec = mode;
        avec.push_back("--grandes-plaques=100,75,50,25");
        EXPECT_EQ(lancer(avec).sortie, sans.sortie) << mode[0];
        // Without this check, two runs that failed alike with empty output would pass as equal.
        EXPECT_EQ(sans.statut, 0);
    }
}

// Published for every distinct set, unweighted: with 12 16 18 24 and targets 101 to 999,
// 10,510,350 of 11,905,457 problems have a solution. The summary names the plates first.
TEST(GrandesPlaques, PublishedFigureThroughTheWholeGame) {
    // Typed in descending order, the plates come out ascending in the summary's first line.
    const Execution texte =
        lancer({"--bilan", "--grandes-plaques", "24,18,16,12", "--cibles", "101-999"});
    ASSERT_EQ(texte.statut, 0) << texte.erreurs;
    EXPECT_EQ(texte.sortie.substr(0, texte.sortie.find('\n')), "grandes plaques : 12 16 18 24");
    // 101 to 999 is 899 targets, and 13,243 distinct draws x 899 = 11,905,457. The bracket closes
    // the second number, so a longer one cannot match.
    EXPECT_NE(texte.sortie.find("problèmes : 11905457\navec solution : 10510350 ("),
              std::string::npos)
        << texte.sortie;
}

TEST(GrandesPlaques, JsonNamesThemWhenNotStandard) {
    // EXPECT and not ASSERT, which needs a function returning void. Output that is not JSON makes
    // parse throw, and the test fails.
    const auto json = [](const std::vector<std::string>& a) {
        const Execution e = lancer(a);
        EXPECT_EQ(e.statut, 0) << e.erreurs;
        return nlohmann::json::parse(e.sortie);
    };
    const auto autre =
        json({"--bilan", "--json", "--cibles", "999-999", "--grandes-plaques", "12,16,18,24"});
    EXPECT_EQ(autre["valeurs_grandes"], nlohmann::json({12, 16, 18, 24}));
    const auto par_cible = json({"--bilan", "--json", "--par-cible", "--cibles", "999-999",
                                 "--grandes-plaques", "12,16,18,24"});
    EXPECT_EQ(par_cible["valeurs_grandes"], nlohmann::json({12, 16, 18, 24}));
    const auto par_jeu = json({"--bilan", "--json", "--par-jeu", "--cibles", "999-999",
                               "--grandes-plaques", "12,16,18,24"});
    EXPECT_EQ(par_jeu["valeurs_grandes"], nlohmann::json({12, 16, 18, 24}));
    // With a single target there is still one entry for each distinct draw, the 13,243 behind the
    // published total.
    EXPECT_EQ(par_jeu["par_jeu"].size(), 13243u);
}

// The draws hold the plates given, and --generer's lines still read as entries.
TEST(GrandesPlaques, DrawsHoldThem) {
    const Execution e = lancer(
        {"--generer", "20", "--graine", "5", "--grandes", "4", "--grandes-plaques", "59,83,93,97"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    std::istringstream lignes(e.sortie);
    std::string ligne;
    int n = 0;
    while (std::getline(lignes, ligne)) {
        // The outer spaces require a number on each side: the two small plates in front, the
        // target behind.
        EXPECT_NE(ligne.find(" 59 83 93 97 "), std::string::npos) << ligne;
        ++n;
    }
    EXPECT_EQ(n, 20);
    // Read back without --grandes-plaques, so an entry may hold 59 or 83; one refused line would
    // make the status 1.
    EXPECT_EQ(lancer({}, e.sortie).statut, 0);
}

TEST(GrandesPlaques, ABadSetIsAUsageErrorNamingTheFault) {
    struct Cas {
        std::string valeur, faute;
    };
    // An empty piece still counts as one of the four, and a minus sign makes a piece no number at
    // all rather than one out of range.
    for (const Cas& c : {Cas{"12,16,18", "(3 nombres au lieu de 4)"},
                         {"12,16,18,24,30", "(5 nombres au lieu de 4)"},
                         {"12,16,16,24", "(16 est répété)"},
                         {"10,16,18,24", "(10 n'est pas de 11 à 100)"},
                         {"12,16,18,101", "(101 n'est pas de 11 à 100)"},
                         {"12,x,18,24", "(« x » n'est pas un nombre)"},
                         {"12,,18,24", "(«  » n'est pas un nombre)"},
                         {"-12,16,18,24", "(« -12 » n'est pas un nombre)"}}) {
        const Execution e = lancer({"--bilan", "--grandes-plaques", c.valeur});
        EXPECT_EQ(e.statut, 2) << c.valeur;
        EXPECT_EQ(e.sortie, "");
        EXPECT_NE(e.erreurs.find("« " + c.valeur + " » " + c.faute), std::string::npos)
            << e.erreurs;
    }
    // Beside an ordinary entry the option is refused, not ignored, even though the set itself is
    // valid.
    const Execution entrees = lancer({"--grandes-plaques", "12,16,18,24", "1 2 3 4 5 6 100"});
    EXPECT_EQ(entrees.statut, 2);
    EXPECT_NE(entrees.erreurs.find("--grandes-plaques ne sert qu'avec --bilan"), std::string::npos)
        << entrees.erreurs;
}

} // namespace
