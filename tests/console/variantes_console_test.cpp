// SPDX-License-Identifier: MIT
// tavelor-solve --variantes on small ranges: rows against the whole game's own count with those
// large plates, the summary and the JSON against the rows, and every refused option.
#include "lancement.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using namespace tavelor_solve_test;

// Runs the sweep over sets of four large plates on a small range and checks its forms against one
// another. The CSV rows, split here on commas, are the reference: sampled rows are compared with
// `--bilan` for the same plates, then the summary and JSON are rebuilt from the rows and compared
// with what the program prints. The last test checks that bad options give status 2, a message and
// no output.
std::vector<std::vector<std::string>> csv(const std::string& texte) {
    std::vector<std::vector<std::string>> lignes;
    std::istringstream in(texte);
    std::string ligne;
    while (std::getline(in, ligne)) {
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        std::string c;
        while (std::getline(l, c, ',')) {
            champs.push_back(c);
        }
        lignes.push_back(champs);
    }
    return lignes;
}

// Six values give C(6, 4) = 15 sets. The row numbers used in the tests depend on this range.
const std::vector<std::string> petit = {"--variantes", "--grandes-de", "20-25", "--cibles",
                                        "990-999"};

// Options in `plus` are added after the base ones, and an empty list gives the plain CSV sweep.
Execution variantes(std::vector<std::string> plus = {}) {
    std::vector<std::string> a = petit;
    a.insert(a.end(), plus.begin(), plus.end());
    return lancer(a);
}

// Each row's counts by large plates are those --bilan --grandes-plaques finds by its search.
TEST(VariantesConsole, RowsAreTheWholeGamesCountsByLargePlates) {
    const Execution e = variantes();
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    const auto lignes = csv(e.sortie);
    // The extra line is the header, at index 0, so the sets are at 1 to 15. The check is fatal
    // because row 15 is read below.
    ASSERT_EQ(lignes.size(), 1u + 15u); // C(6, 4) sets
    EXPECT_EQ(e.sortie.substr(0, e.sortie.find('\n')),
              "g1,g2,g3,g4,problemes_1,avec_solution_1,problemes_2,avec_solution_2,problemes_3,"
              "avec_solution_3,problemes_4,avec_solution_4,problemes,avec_solution");
    // The plates are joined without a separator: 20 21 22 23 for the first set, 22 23 24 25 for
    // the last.
    EXPECT_EQ(lignes[1][0] + lignes[1][1] + lignes[1][2] + lignes[1][3], "20212223");
    EXPECT_EQ(lignes[15][0] + lignes[15][1] + lignes[15][2] + lignes[15][3], "22232425");
    // The last row is included so that an error growing along the sweep would show.
    for (const std::size_t r : {std::size_t{3}, std::size_t{15}}) {
        const auto& l = lignes[r];
        const Execution b = lancer({"--bilan", "--json", "--cibles", "990-999", "--grandes-plaques",
                                    l[0] + ',' + l[1] + ',' + l[2] + ',' + l[3]});
        const auto j = nlohmann::json::parse(b.sortie);
        std::int64_t problemes = 0, avec = 0;
        // Columns 2 + 2k and 3 + 2k hold the counts for k large plates, from 4 and 5 up to 10 and
        // 11. The loop starts at 1 because the rows have no column for draws without large plates,
        // so the totals in columns 12 and 13 leave them out too.
        for (int k = 1; k <= 4; ++k) {
            const auto& g = j["grandes_plaques"][k];
            EXPECT_EQ(std::to_string(g["problemes"].get<std::int64_t>()), l[2 + 2 * k]) << r;
            EXPECT_EQ(std::to_string(g["avec_solution"].get<std::int64_t>()), l[3 + 2 * k]) << r;
            problemes += g["problemes"].get<std::int64_t>();
            avec += g["avec_solution"].get<std::int64_t>();
        }
        EXPECT_EQ(std::to_string(problemes), l[12]);
        EXPECT_EQ(std::to_string(avec), l[13]);
    }
}

// The summary and the JSON say what the rows say; the output is the same for any number of
// threads.
TEST(VariantesConsole, SummaryAndJsonFollowTheRows) {
    const Execution tout = variantes();
    const auto lignes = csv(tout.sortie);
    // The number of threads may change the running time but not one byte of output.
    EXPECT_EQ(variantes({"--taches", "1"}).sortie, tout.sortie);
    const std::vector<std::string> noms = {"avec_solution_1", "avec_solution_2", "avec_solution_3",
                                           "avec_solution_4", "avec_solution"};
    std::string attendu = "colonne,rang,g1,g2,g3,g4,avec_solution,problemes\n";
    nlohmann::json attendus = nlohmann::json::array();
    for (std::size_t c = 0; c < 5; ++c) {
        // Gives 5, 7, 9, 11 and 13, the solved counts. The matching count of problems is one
        // column to the left.
        const std::size_t col = 5 + 2 * c;
        std::size_t plus = 1, moins = 1;
        for (std::size_t r = 2; r < lignes.size(); ++r) {
            // Values are compared as numbers, since as text 9 would come after 10. A tie keeps the
            // earlier row, both for the highest and the lowest.
            plus = std::stoll(lignes[r][col]) > std::stoll(lignes[plus][col]) ? r : plus;
            moins = std::stoll(lignes[r][col]) < std::stoll(lignes[moins][col]) ? r : moins;
        }
        for (const auto& [rang, r] : {std::pair{"plus", plus}, std::pair{"moins", moins}}) {
            const auto& l = lignes[r];
            attendu += noms[c] + ',' + rang + ',' + l[0] + ',' + l[1] + ',' + l[2] + ',' + l[3] +
                       ',' + l[col] + ',' + l[col - 1] + '\n';
            // Built in the same pass as the CSV text, so both forms are held to the same rows and
            // the same order.
            attendus.push_back({{"colonne", noms[c]},
                                {"rang", rang},
                                {"g1", std::stoi(l[0])},
                                {"g2", std::stoi(l[1])},
                                {"g3", std::stoi(l[2])},
                                {"g4", std::stoi(l[3])},
                                {"avec_solution", std::stoll(l[col])},
                                {"problemes", std::stoll(l[col - 1])}});
        }
    }
    EXPECT_EQ(variantes({"--sommaire"}).sortie, attendu);

    std::istringstream json(variantes({"--json", "--sommaire"}).sortie);
    std::string ligne;
    for (const auto& a : attendus) {
        ASSERT_TRUE(std::getline(json, ligne));
        EXPECT_EQ(nlohmann::json::parse(ligne), a);
    }
    // Nothing may follow the ten objects, neither a header nor a closing line.
    EXPECT_FALSE(std::getline(json, ligne));

    std::istringstream objets(variantes({"--json"}).sortie);
    for (std::size_t r = 1; r < lignes.size(); ++r) {
        ASSERT_TRUE(std::getline(objets, ligne));
        const auto o = nlohmann::json::parse(ligne);
        const auto& entete = lignes[0];
        // An extra key in the object would escape the loop below, which looks up only the header's
        // names.
        ASSERT_EQ(o.size(), entete.size());
        for (std::size_t c = 0; c < entete.size(); ++c) {
            // The number is turned back into text, so the row's field must also be in plain form,
            // without padding.
            EXPECT_EQ(std::to_string(o[entete[c]].get<std::int64_t>()), lignes[r][c]) << entete[c];
        }
    }
}

TEST(VariantesConsole, RefusedOptions) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The ranges fail for different reasons: 20-22 has three values where a set needs four, and 40
    // alone is not a range. A repeated `--sommaire` is an error and not taken as given once.
    // `--sommaire` is refused both with another mode and with none.
    for (const Cas& c : std::vector<Cas>{
             {{"--variantes", "--grandes-de", "20-22"}, "--grandes-de attend A-B"},
             {{"--variantes", "--grandes-de", "10-40"}, "--grandes-de attend A-B"},
             {{"--variantes", "--grandes-de", "40-101"}, "--grandes-de attend A-B"},
             {{"--variantes", "--grandes-de", "40"}, "--grandes-de attend A-B"},
             {{"--variantes", "--cibles", "90-200"}, "--cibles attend MIN-MAX"},
             {{"--variantes", "--csv"}, "--csv ne sert pas avec --variantes"},
             {{"--variantes", "--sommaire", "--sommaire"}, "option répétée « --sommaire »"},
             {{"--variantes", "12"}, "--variantes ne lit pas d'entrée"},
             {{"--bilan", "--sommaire"}, "--sommaire ne sert pas avec --bilan"},
             {{"--sommaire"}, "--sommaire ne sert qu'avec --variantes"}}) {
        const Execution e = lancer(c.arguments);
        EXPECT_EQ(e.statut, 2) << c.message;
        EXPECT_EQ(e.sortie, "");
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
    }
}

} // namespace
