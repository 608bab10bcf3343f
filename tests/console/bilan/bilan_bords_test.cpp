// SPDX-License-Identifier: MIT
// tavelor-solve --bilan at its edges: on a terminal, under a limit on memory, interrupted, and
// as JSON for scripts.
#include "lancement.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <csignal>
#include <regex>

namespace {

using namespace tavelor_solve_test;

// The lines a terminal shows for these bytes: a carriage return goes back to the start of the
// line, and what follows writes over it. Blanks at the end of a line do not show.
std::vector<std::string> ecran(const std::string& octets) {
    std::vector<std::string> lignes(1);
    std::size_t colonne = 0;
    for (const char c : octets) {
        if (c == '\r') {
            colonne = 0;
        } else if (c == '\n') {
            lignes.emplace_back();
            colonne = 0;
        } else {
            std::string& l = lignes.back();
            if (colonne < l.size()) {
                l[colonne] = c;
            } else {
                l.push_back(c);
            }
            ++colonne;
        }
    }
    for (std::string& l : lignes) {
        l.erase(l.find_last_not_of(' ') + 1);
    }
    while (!lignes.empty() && lignes.back().empty()) {
        lignes.pop_back();
    }
    return lignes;
}

const std::string entete =
    "plaque1,plaque2,plaque3,plaque4,plaque5,plaque6,cible,etapes_solution,etapes_plus_court";
const std::regex rangee("([0-9]+,){7}([0-5],[0-5])?|([0-9]+,){6}[0-9]+,,");

// What a terminal shows, run through script(1): its standard output and standard error are the
// terminal, unless the command sends them elsewhere. The second file is where it sent them.
std::pair<std::string, std::string> sur_un_terminal(const std::string& commande) {
    const Coquille c =
        coquille("script -qec \"" + commande + "\" /dev/null > terminal; echo $? > statut",
                 {"terminal", "statut", "fichier"});
    EXPECT_EQ(c.fichiers[1], "0\n") << commande;
    return {c.fichiers[0], c.fichiers[2]};
}

bool script_present() {
    return std::system("script -qec true /dev/null >/dev/null 2>&1") == 0;
}

TEST(BilanTerminal, RowsOnTheTerminalShareNoLineWithTheProgress) {
    if (!script_present()) {
        GTEST_SKIP() << "script (util-linux) cannot run here";
    }
    const auto [terminal, rien] = sur_un_terminal("$TS --bilan --csv --cibles 100-100 --taches 2");
    const std::vector<std::string> l = ecran(terminal);
    ASSERT_EQ(l.size(), 1 + 13243u);
    EXPECT_EQ(l[0], entete);
    for (std::size_t k = 1; k < l.size(); ++k) {
        ASSERT_TRUE(std::regex_match(l[k], rangee)) << k << ": " << l[k];
    }
}

// The last figure shown is the total; the progress line is then cleared for what follows.
void dernier_chiffre_est_le_total(const std::string& terminal) {
    const std::string marque = "bilan : ";
    const std::size_t dernier = terminal.rfind(marque);
    ASSERT_NE(dernier, std::string::npos) << terminal;
    EXPECT_EQ(terminal.substr(dernier, terminal.find('\r', dernier) - dernier),
              "bilan : 13243 / 13243 jeux de plaques");
}

TEST(BilanTerminal, ProgressEndsOnTheTotalAndLeavesTheSummaryAlone) {
    if (!script_present()) {
        GTEST_SKIP() << "script (util-linux) cannot run here";
    }
    const Execution attendu = lancer({"--bilan", "--cibles", "100-100"});
    const auto [terminal, rien] = sur_un_terminal("$TS --bilan --cibles 100-100 --taches 2");
    dernier_chiffre_est_le_total(terminal);
    EXPECT_EQ(ecran(terminal), lignes_de(attendu.sortie));
}

TEST(BilanTerminal, ProgressBesideRowsSentToAFile) {
    if (!script_present()) {
        GTEST_SKIP() << "script (util-linux) cannot run here";
    }
    const Execution attendu = lancer({"--bilan", "--csv", "--cibles", "100-100"});
    const auto [terminal, fichier] =
        sur_un_terminal("$TS --bilan --csv --cibles 100-100 --taches 2 > fichier");
    dernier_chiffre_est_le_total(terminal);
    EXPECT_EQ(ecran(terminal), std::vector<std::string>{});
    EXPECT_TRUE(fichier == attendu.sortie);
}

TEST(BilanMemoire, AsManyThreadsAsFitGiveTheSameOutput) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    const Execution attendu = lancer({"--bilan", "--csv", "--cibles", "100-101"});
    ASSERT_EQ(attendu.statut, 0);
    // From where not even the loader fits, up to where fifteen threads do: the program either
    // runs on as many as start, with the same output, this thread alone when none can, or says
    // it ran out of memory.
    const std::regex moins("tavelor-solve : mémoire insuffisante pour 15 tâches, "
                           "([0-9]|1[0-4]) lancées?\n");
    const std::string aucune = "tavelor-solve : mémoire insuffisante pour 15 tâches, 0 lancée\n";
    int partiels = 0;
    int seul = 0; // runs where not one thread started
    bool toutes = false;
    for (int ko = 4000; ko <= 400000 && !toutes; ko += 500) {
        SCOPED_TRACE(ko);
        const std::string limite = "ulimit -v " + std::to_string(ko) + "; ";
        const Coquille c =
            coquille("(" + limite + "exec $TS --bilan --csv --cibles 100-101 --taches 15 > sortie)",
                     {"sortie"});
        ASSERT_TRUE(c.statut == 0 || c.statut == 2 || c.statut == 127) << c.statut;
        if (c.statut == 2) {
            EXPECT_EQ(c.erreurs, "tavelor-solve : mémoire insuffisante\n");
        }
        if (c.statut != 0) {
            continue;
        }
        EXPECT_TRUE(c.fichiers[0] == attendu.sortie);
        toutes = c.erreurs.empty();
        if (!toutes) {
            EXPECT_TRUE(std::regex_match(c.erreurs, moins)) << c.erreurs;
            seul += c.erreurs == aucune ? 1 : 0;
            // Without --taches, fewer threads than cores go unsaid.
            if (partiels++ == 0) {
                const Coquille d = coquille(
                    "(" + limite + "exec $TS --bilan --csv --cibles 100-101 > sortie)", {"sortie"});
                EXPECT_EQ(d.statut, 0);
                EXPECT_EQ(d.erreurs, "");
                EXPECT_TRUE(d.fichiers[0] == attendu.sortie);
            }
        }
    }
    EXPECT_TRUE(toutes);
    EXPECT_GT(partiels, 0);
    EXPECT_GT(seul, 0);
}

struct CasSignal {
    const char* nom;
    int signal;
};

void PrintTo(const CasSignal& cas, std::ostream* os) {
    *os << cas.nom;
}

class Interruption : public ::testing::TestWithParam<CasSignal> {};

// Sent once the first rows are out, on one thread so that the work is far from its end.
TEST_P(Interruption, LeavesWholeSetsAndEndsByTheSignal) {
    const std::string nom = GetParam().nom;
    // Job control: a background job of a script would otherwise ignore SIGINT.
    const Coquille c =
        coquille("set -m; $TS --bilan --csv --taches 1 > sortie 2> erreurs_ts & p=$!; "
                 "until [ -s sortie ]; do sleep 0.01; done; kill -" +
                     nom + " $p; wait $p; echo $? > statut",
                 {"statut", "sortie", "erreurs_ts"});
    EXPECT_EQ(c.fichiers[0], std::to_string(128 + GetParam().signal) + "\n");
    EXPECT_EQ(c.fichiers[2], "");
    const std::string& sortie = c.fichiers[1];
    ASSERT_FALSE(sortie.empty());
    EXPECT_EQ(sortie.back(), '\n');
    const std::vector<std::string> l = lignes_de(sortie);
    EXPECT_EQ(l[0], entete);
    // Every target of a set, or none of them.
    EXPECT_EQ((l.size() - 1) % 900, 0u) << l.size();
    EXPECT_LT(l.size(), 1 + 13243u * 900);
    for (std::size_t k = 1; k < l.size(); ++k) {
        ASSERT_TRUE(std::regex_match(l[k], rangee)) << k << ": " << l[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Bilan, Interruption,
                         ::testing::Values(CasSignal{"INT", SIGINT}, CasSignal{"TERM", SIGTERM},
                                           CasSignal{"HUP", SIGHUP}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST(BilanInterruption, AnIgnoredHangupStaysIgnored) {
    // As nohup leaves it: the run goes to its end.
    const Coquille c = coquille("trap '' HUP; $TS --bilan --cibles 100-100 > sortie & p=$!; "
                                "kill -HUP $p; wait $p; echo $? > statut",
                                {"statut", "sortie"});
    EXPECT_EQ(c.fichiers[0], "0\n");
    EXPECT_EQ(lignes_de(c.fichiers[1]).size(), 11u);
}

// A percentage of the text, "93,74 %", as a number.
double pour_cent(const std::string& texte) {
    std::string t = texte.substr(0, texte.find(' '));
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
}

TEST(BilanJson, TheSummaryAsOneObject) {
    const Execution texte = lancer({"--bilan", "--cibles", "637-641"});
    const Execution json = lancer({"--bilan", "--json", "--cibles", "637-641"});
    ASSERT_EQ(json.statut, 0) << json.erreurs;
    EXPECT_EQ(json.erreurs, "");
    ASSERT_EQ(std::count(json.sortie.begin(), json.sortie.end(), '\n'), 1);
    const auto o = nlohmann::ordered_json::parse(json.sortie);
    std::vector<std::string> cles;
    for (const auto& [cle, valeur] : o.items()) {
        cles.push_back(cle);
    }
    EXPECT_EQ(cles, (std::vector<std::string>{"cibles", "jeux", "problemes", "avec_solution",
                                              "chance_hasard", "grandes_plaques", "etapes_solution",
                                              "etapes_plus_court"}));
    EXPECT_EQ(o["cibles"], (nlohmann::ordered_json{{"min", 637}, {"max", 641}}));
    EXPECT_TRUE(o["jeux"].is_number_integer());
    ASSERT_TRUE(o["chance_hasard"].is_number_float());

    // The same figures as the text, line by line.
    const std::vector<std::string> l = lignes_de(texte.sortie);
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[0], "jeux de plaques : " + o["jeux"].dump());
    EXPECT_EQ(l[1], "problèmes : " + o["problemes"].dump());
    EXPECT_TRUE(l[2].starts_with("avec solution : " + o["avec_solution"].dump() + " ("));
    const std::string chance = "chance qu'un tirage de HASARD ait une solution : ";
    ASSERT_TRUE(l[3].starts_with(chance));
    const double c = o["chance_hasard"].get<double>();
    EXPECT_GT(c, 0.0);
    EXPECT_LT(c, 1.0);
    EXPECT_NEAR(c * 100, pour_cent(l[3].substr(chance.size())), 0.005);
    ASSERT_EQ(o["grandes_plaques"].size(), 5u);
    for (std::size_t g = 0; g < 5; ++g) {
        const auto& p = o["grandes_plaques"][g];
        EXPECT_EQ(p["grandes"], g);
        EXPECT_TRUE(l[4 + g].starts_with("grandes plaques " + std::to_string(g) + " : " +
                                         p["jeux"].dump() + " jeux, " + p["problemes"].dump() +
                                         " problèmes, " + p["avec_solution"].dump() +
                                         " avec solution ("))
            << l[4 + g];
    }
    const auto histogramme = [](const char* titre, const nlohmann::ordered_json& n) {
        std::string ligne = titre;
        EXPECT_EQ(n.size(), 6u);
        for (std::size_t e = 0; e < n.size(); ++e) {
            ligne += (e == 0 ? " : " : ", ") + std::to_string(e) + " : " + n[e].dump();
        }
        return ligne;
    };
    EXPECT_EQ(l[9], histogramme("étapes de SOLUTION", o["etapes_solution"]));
    EXPECT_EQ(l[10], histogramme("étapes au plus court", o["etapes_plus_court"]));
}

} // namespace
