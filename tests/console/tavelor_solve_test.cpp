// SPDX-License-Identifier: MIT
// The built tavelor-solve, run as a user runs it: arguments, standard input, output and status.
#include "lancement.h"

namespace {

using namespace tavelor_solve_test;

// Runs the built program once per case, through `lancer`, and compares its output bytes and exit
// status with fixed blocks. The statuses pinned here are 0 when no entry is refused, 1 when one
// is, and 2 for a bad option, unreadable input or lack of memory. A refused entry is reported on
// standard output, so standard error must stay empty for statuses 0 and 1 in the table of cases.
TEST_P(TavelorSolve, PrintsTheBlocksAndStatus) {
    const Cas& cas = GetParam();
    const Execution e = lancer(cas.arguments, cas.entree);
    EXPECT_EQ(e.sortie, cas.sortie);
    EXPECT_EQ(e.statut, cas.statut);
    EXPECT_EQ(e.erreurs, "");
}

// Arguments take precedence over standard input: one empty argument leaves `ignored` unread, while
// `--` alone still reads the input. After the first `--` all is data, so `-5x` is read as an
// entry's first number and a second `--` is a format error. A blank input line gives no block. The
// last case passes its length, 27 bytes, because a plain literal would end at the NUL, after 18.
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
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(TavelorSolveOptions, HelpInFrench) {
    const Execution e = lancer({"--help"});
    EXPECT_EQ(e.statut, 0);
    EXPECT_NE(e.sortie.find("Usage : tavelor-solve"), std::string::npos);
    EXPECT_NE(e.sortie.find("--"), std::string::npos);
}

TEST(TavelorSolveOptions, UnknownOptionIsAUsageError) {
    // The option is refused wherever it stands: in `5 --x` the output is empty too, so nothing is
    // printed for the 5 before it.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--aide"}, {"5", "--x"}, {"---"}}) {
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2);
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
    }
}

TEST(TavelorSolveOptions, UnreadableInputIsStatusTwo) {
    // The shell can open a directory for reading, but reading from it fails, which gives an input
    // error without any special file.
    const std::string commande = "'" TAVELOR_SOLVE "' < / >/dev/null 2>&1";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
}

TEST(TavelorSolveInput, LongLinesAndManyEntries) {
    std::string entree(100000, ' ');
    entree += "5 6 6 8 25 100 987\n";
    // 300000 digits on one line must count as one badly formed entry, not as several, and the 200
    // entries after it must still be solved.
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

TEST(TavelorSolveFaults, OutOfMemoryIsReportedWithStatusTwo) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    // A first entry solved, then one line of 400 MB in 200 MB of address space.
    const fs::path dossier = dossier_du_test();
    // The line of 7s has no line end, so it must be held whole. The limit is set in the right-hand
    // subshell, which `exec` replaces, so the program runs under it and its status is the
    // pipeline's.
    const std::string commande =
        "(printf '5 6 6 8 25 100 987\\n'; head -c 400000000 /dev/zero | tr '\\0' 7) | "
        "(ulimit -v 200000; exec '" TAVELOR_SOLVE "') >'" +
        (dossier / "sortie").string() + "' 2>'" + (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
    // The first entry's block must have reached the output before memory ran out on the second.
    EXPECT_EQ(lire(dossier / "sortie"), bloc_987);
    EXPECT_EQ(lire(dossier / "erreurs"), "tavelor-solve : mémoire insuffisante\n");
    fs::remove_all(dossier);
}

} // namespace
