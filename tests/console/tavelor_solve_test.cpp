// SPDX-License-Identifier: MIT
// The built tavelor-solve, run as a user runs it: arguments, standard input, output and status.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Execution {
    std::string sortie;
    std::string erreurs;
    int statut = -1;
};

std::string lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// A folder of this test's own, made afresh: CTest runs the tests side by side, and other users'
// runs may have left folders of theirs in the temporary directory.
fs::path dossier_du_test() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string("tavelor_solve_") + test->test_suite_name() + "." + test->name();
    std::replace(nom.begin(), nom.end(), '/', '_');
    std::string modele = (fs::temp_directory_path() / (nom + "_XXXXXX")).string();
    if (::mkdtemp(modele.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder: " << modele;
    }
    return modele;
}

// Arguments are quoted for the shell; the input goes through a file, byte for byte.
Execution lancer(const std::vector<std::string>& arguments, const std::string& entree = "") {
    const fs::path dossier = dossier_du_test();
    fs::create_directories(dossier);
    std::ofstream(dossier / "entree", std::ios::binary) << entree;
    std::string commande = "'" TAVELOR_SOLVE "'";
    for (const std::string& a : arguments) {
        std::string cite;
        for (char c : a) {
            cite += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        commande += " '" + cite + "'";
    }
    commande += " <'" + (dossier / "entree").string() + "' >'" + (dossier / "sortie").string() +
                "' 2>'" + (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    Execution e;
    e.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    e.sortie = lire(dossier / "sortie");
    e.erreurs = lire(dossier / "erreurs");
    fs::remove_all(dossier);
    return e;
}

const std::string bloc_987 = " il faut obtenir   987    avec  :       5   6   6   8   25   100\n"
                             "  5   +   6   =   11\n"
                             "  100   -   8   =   92\n"
                             "  11   x   92   =   1012\n"
                             "  1012   -   25   =   987\n"
                             "\n";
const std::string bloc_999 = " il faut obtenir   999    avec  :       1   2   3   4   5   6\n"
                             "  il n'y a pas de solution !\n"
                             "\n";
const std::string bloc_format = "FORMAT DES ENTREES INCORRECT\n\n";
const std::string bloc_valeurs = "VALEURS ENTREES INCORRECTES\n\n";

struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
    std::string sortie;
    int statut;
};

void PrintTo(const Cas& cas, std::ostream* os) {
    *os << cas.nom;
}

class TavelorSolve : public ::testing::TestWithParam<Cas> {};

TEST_P(TavelorSolve, PrintsTheBlocksAndStatus) {
    const Cas& cas = GetParam();
    const Execution e = lancer(cas.arguments, cas.entree);
    EXPECT_EQ(e.sortie, cas.sortie);
    EXPECT_EQ(e.statut, cas.statut);
    EXPECT_EQ(e.erreurs, "");
}

INSTANTIATE_TEST_SUITE_P(
    Entrees, TavelorSolve,
    ::testing::Values(
        Cas{"arguments", {"5", "6", "6", "8", "25", "100", "987"}, "", bloc_987, 0},
        Cas{"one_argument", {"5 6 6 8 25 100 987"}, "", bloc_987, 0},
        Cas{"dash_dash", {"--", "-5x", "6", "6", "8", "25", "100", "987"}, "", bloc_987, 0},
        Cas{"dash_dash_twice", {"--", "--", "6"}, "", bloc_format, 1},
        Cas{"rejected", {"5", "6", "6", "8", "25", "100", "99"}, "", bloc_valeurs, 1},
        Cas{"no_solution", {"1", "2", "3", "4", "5", "6", "999"}, "", bloc_999, 0},
        Cas{"already_a_plate",
            {"10 10 25 50 75 100 100"},
            "",
            " il faut obtenir   100    avec  :       10   10   25   50   75   100\n"
            "le nombre à trouver figure\ndéja parmi les plaques !\n\n",
            0},
        Cas{"empty_argument", {""}, "ignored\n", "", 0},
        Cas{"stdin_lines", {}, "5 6 6 8 25 100 987\n\n1 2 3 4 5 6 999\n", bloc_987 + bloc_999, 0},
        Cas{"stdin_crlf", {}, "5 6 6 8 25 100 987\r\n1 2 3 4 5 6 999\r\n", bloc_987 + bloc_999, 0},
        Cas{"stdin_no_final_line_end", {}, "1 2 3 4 5 6 999", bloc_999, 0},
        Cas{"stdin_one_rejected", {}, "5 6 6 8 25 100 987\nfoo\n", bloc_987 + bloc_format, 1},
        Cas{"stdin_after_dash_dash", {"--"}, "1 2 3 4 5 6 999\n", bloc_999, 0},
        Cas{"stdin_empty", {}, "", "", 0},
        Cas{"stdin_nul_and_bad_utf8",
            {},
            std::string("5 6 6 8 25 100 987\0\n\xFF\xFE 1\n\xC3\n", 27),
            bloc_987 + bloc_format + bloc_format,
            1}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TavelorSolveOptions, HelpInFrench) {
    const Execution e = lancer({"--help"});
    EXPECT_EQ(e.statut, 0);
    EXPECT_NE(e.sortie.find("Usage : tavelor-solve"), std::string::npos);
    EXPECT_NE(e.sortie.find("--"), std::string::npos);
}

TEST(TavelorSolveOptions, UnknownOptionIsAUsageError) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--aide"}, {"5", "--x"}, {"---"}}) {
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
    }
}

TEST(TavelorSolveOptions, UnreadableInputIsStatusTwo) {
    const std::string commande = "'" TAVELOR_SOLVE "' < / >/dev/null 2>&1";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
}

TEST(TavelorSolveInput, LongLinesAndManyEntries) {
    std::string entree(100000, ' ');
    entree += "5 6 6 8 25 100 987\n";
    entree += std::string(300000, '9') + "\n";
    for (int k = 0; k < 200; ++k) {
        entree += "1 2 3 4 5 6 999\n";
    }
    const Execution e = lancer({}, entree);
    std::string attendu = bloc_987 + bloc_format;
    for (int k = 0; k < 200; ++k) {
        attendu += bloc_999;
    }
    EXPECT_EQ(e.sortie, attendu);
    EXPECT_EQ(e.statut, 1);
}

} // namespace

namespace {

// Under AddressSanitizer the address space cannot be limited: its shadow memory needs it all.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool espace_limitable = false;
#else
constexpr bool espace_limitable = true;
#endif

TEST(TavelorSolveFaults, OutOfMemoryIsReportedWithStatusTwo) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    // A first entry solved, then one line of 400 MB in 200 MB of address space.
    const fs::path dossier = dossier_du_test();
    const std::string commande =
        "(printf '5 6 6 8 25 100 987\\n'; head -c 400000000 /dev/zero | tr '\\0' 7) | "
        "(ulimit -v 200000; exec '" TAVELOR_SOLVE "') >'" +
        (dossier / "sortie").string() + "' 2>'" + (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
    EXPECT_EQ(lire(dossier / "sortie"), bloc_987);
    EXPECT_EQ(lire(dossier / "erreurs"), "tavelor-solve : mémoire insuffisante\n");
    fs::remove_all(dossier);
}

} // namespace
