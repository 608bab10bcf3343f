// SPDX-License-Identifier: MIT
// The built tavelor-solve, run as a user runs it: arguments, standard input, output and status.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

namespace {

const std::string bloc_122 = " il faut obtenir   122    avec  :       1   2   4   6   10   100\n"
                             "  1   +   2   =   3\n"
                             "  4   x   10   =   40\n"
                             "  6   x   3   =   18\n"
                             "  100   +   40   =   140\n"
                             "  140   -   18   =   122\n"
                             "\n";
const std::string bloc_122_court =
    " il faut obtenir   122    avec  :       1   2   4   6   10   100\n"
    "  1   +   10   =   11\n"
    "  2   x   11   =   22\n"
    "  100   +   22   =   122\n"
    "\n";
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
const std::string bloc_plaque =
    " il faut obtenir   100    avec  :       10   10   25   50   75   100\n"
    "le nombre à trouver figure\ndéja parmi les plaques !\n\n";
// No solution, and the nearest value is a plate: no step follows.
const std::string bloc_101 =
    " il faut obtenir   101    avec  :       54   59   65   72   100   100\n"
    "  il n'y a pas de solution !\n";
const std::string bloc_101_proche = bloc_101 + "  le plus proche : 100 (à 1 près)\n\n";
// 248 and 252 are both 2 away from 250: the lower one.
const std::string bloc_250 = " il faut obtenir   250    avec  :       3   3   3   4   4   4\n"
                             "  il n'y a pas de solution !\n";
const std::string bloc_250_proche = bloc_250 + "  le plus proche : 248 (à 2 près)\n"
                                               "  3   x   3   =   9\n"
                                               "  3   +   4   =   7\n"
                                               "  4   x   9   =   36\n"
                                               "  7   x   36   =   252\n"
                                               "  252   -   4   =   248\n"
                                               "\n";

const std::vector<std::string> court = {"--plus-court"};
const std::vector<std::string> proche = {"--plus-proche"};
const std::vector<std::string> les_deux = {"--plus-court", "--plus-proche"};

std::vector<std::string> avec(std::vector<std::string> options, const std::string& entree) {
    options.push_back(entree);
    return options;
}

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
        Cas{"after_dash_dash_not_an_option", {"--", "--plus-court"}, "", bloc_format, 1},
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
    [](const auto& info) { return std::string(info.param.nom); });

using Json = nlohmann::json;

std::vector<Json> objets(const std::string& sortie) {
    std::vector<Json> v;
    std::istringstream lignes(sortie);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        v.push_back(Json::parse(ligne));
    }
    return v;
}

Json etape(std::int64_t g, const char* signe, std::int64_t d, std::int64_t r) {
    return {{"gauche", g}, {"signe", signe}, {"droite", d}, {"resultat", r}};
}

TEST(TavelorSolveJson, OneObjectPerNonEmptyLine) {
    const Execution e =
        lancer({"--json", "--plus-proche"}, "5 6 6 8 25 100 987\n\n1 2 3 4 5 6 999\nfoo\xFF\r\n"
                                            "5 6 6 8 25 100 99\n10 10 25 50 75 100 100\n");
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.erreurs, "");
    const std::vector<Json> o = objets(e.sortie);
    ASSERT_EQ(o.size(), 5u);

    EXPECT_EQ(o[0], Json::parse(R"({"entree": "5 6 6 8 25 100 987", "ligne": 1, "etat": "accepte",
        "plaques": [5, 6, 6, 8, 25, 100], "cible": 987, "trouve": true, "etapes": [
        {"gauche": 5, "signe": "+", "droite": 6, "resultat": 11},
        {"gauche": 100, "signe": "-", "droite": 8, "resultat": 92},
        {"gauche": 11, "signe": "x", "droite": 92, "resultat": 1012},
        {"gauche": 1012, "signe": "-", "droite": 25, "resultat": 987}]})"));

    EXPECT_EQ(o[1]["ligne"], 3);
    EXPECT_EQ(o[1]["trouve"], false);
    EXPECT_EQ(o[1]["etapes"], Json::array());
    const Json vers_960 =
        Json::array({etape(1, "+", 3, 4), etape(2, "x", 4, 8), etape(5, "x", 6, 30),
                     etape(4, "x", 8, 32), etape(30, "x", 32, 960)});
    EXPECT_EQ(o[1]["plus_proche"], (Json{{"valeur", 960}, {"ecart", 39}, {"etapes", vers_960}}));

    // The CR goes, and a byte that is not UTF-8 becomes U+FFFD.
    EXPECT_EQ(o[2], Json::parse(R"({"entree": "foo\ufffd", "ligne": 4,
        "etat": "format_incorrect"})"));
    EXPECT_EQ(o[3], Json::parse(R"({"entree": "5 6 6 8 25 100 99", "ligne": 5,
        "etat": "valeurs_incorrectes"})"));
    EXPECT_EQ(o[4]["trouve"], true);
    EXPECT_EQ(o[4]["etapes"], Json::array());
    EXPECT_FALSE(o[4].contains("plus_proche"));
}

TEST(TavelorSolveJson, ArgumentsHaveNoLineNumber) {
    const Execution e = lancer({"--json", "--plus-court", "1", "2", "4", "6", "10", "100", "122"});
    EXPECT_EQ(e.statut, 0);
    const std::vector<Json> o = objets(e.sortie);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_FALSE(o[0].contains("ligne"));
    EXPECT_FALSE(o[0].contains("plus_proche"));
    EXPECT_EQ(o[0]["etapes"], Json::array({etape(1, "+", 10, 11), etape(2, "x", 11, 22),
                                           etape(100, "+", 22, 122)}));
}

TEST(TavelorSolveJson, NearestIsAPlate) {
    const Execution e = lancer({"--json", "--plus-proche", "54 59 65 72 100 100 101"});
    const std::vector<Json> o = objets(e.sortie);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0]["plus_proche"],
              (Json{{"valeur", 100}, {"ecart", 1}, {"etapes", Json::array()}}));
}

// Code points, not bytes: the help is in French.
std::size_t colonnes(const std::string& ligne) {
    return static_cast<std::size_t>(std::count_if(ligne.begin(), ligne.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(TavelorSolveOptions, HelpFitsIn80ColumnsAndNamesEveryOption) {
    const Execution longue = lancer({"--help"});
    const Execution courte = lancer({"-h", "--inconnue"});
    EXPECT_EQ(courte.sortie, longue.sortie);
    EXPECT_EQ(courte.statut, 0);
    std::istringstream lignes(longue.sortie);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        EXPECT_LE(colonnes(ligne), 80u) << ligne;
    }
    for (const char* mot : {"--plus-court", "--plus-proche", "--json", "--version", "-h",
                            "\"plus_proche\"", "\"ligne\"", "\"resultat\"", "$", "5a", "-5x"}) {
        EXPECT_NE(longue.sortie.find(mot), std::string::npos) << mot;
    }
}

TEST(TavelorSolveOptions, VersionIsTheProjects) {
    const Execution e = lancer({"--version"});
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.sortie, "tavelor-solve " TAVELOR_VERSION "\n");
}

TEST(TavelorSolveOptions, UnreadableInputSaysWhyAfterWhatWasPrinted) {
    const fs::path dossier = dossier_du_test();
    const std::string commande = "'" TAVELOR_SOLVE "' < / >'" + (dossier / "sortie").string() +
                                 "' 2>'" + (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
    EXPECT_EQ(lire(dossier / "erreurs"), std::string("tavelor-solve : lecture de l'entrée standard "
                                                     "impossible : ") +
                                             std::strerror(EISDIR) + "\n");
    fs::remove_all(dossier);
}

// Runs a bash script, in a fresh folder, with $TS standing for the program; its status (-1 for a
// signal), its standard error, and the folder's files it names.
struct Coquille {
    int statut = -1;
    std::string erreurs;
    std::vector<std::string> fichiers;
};

Coquille coquille(const std::string& script, const std::vector<std::string>& fichiers = {}) {
    const fs::path dossier = dossier_du_test();
    std::ofstream(dossier / "script.sh") << "export TS='" TAVELOR_SOLVE "'\n" << script << "\n";
    const std::string commande = "cd '" + dossier.string() + "' && bash script.sh 2>erreurs";
    const int brut = std::system(commande.c_str());
    Coquille c;
    c.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    c.erreurs = lire(dossier / "erreurs");
    for (const std::string& f : fichiers) {
        c.fichiers.push_back(lire(dossier / f));
    }
    fs::remove_all(dossier);
    return c;
}

struct CasEcriture {
    const char* nom;
    std::string commande; // its standard error goes to the file erreurs
    std::string erreurs;
};

void PrintTo(const CasEcriture& cas, std::ostream* os) {
    *os << cas.nom;
}

class EcritureImpossible : public ::testing::TestWithParam<CasEcriture> {};

TEST_P(EcritureImpossible, SaysWhyWithStatusTwo) {
    const Coquille c = coquille(GetParam().commande);
    EXPECT_EQ(c.statut, 2);
    EXPECT_EQ(c.erreurs, GetParam().erreurs);
}

const std::string plein =
    std::string("tavelor-solve : écriture impossible : ") + std::strerror(ENOSPC) + "\n";
const std::string ferme =
    std::string("tavelor-solve : écriture impossible : ") + std::strerror(EBADF) + "\n";
const std::string tube =
    std::string("tavelor-solve : écriture impossible : ") + std::strerror(EPIPE) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Sorties, EcritureImpossible,
    ::testing::Values(
        CasEcriture{"full_disk_arguments", "$TS 5 6 6 8 25 100 987 >/dev/full", plein},
        CasEcriture{"full_disk_lines", "printf '1 2 3 4 5 6 999\\n' | $TS >/dev/full", plein},
        CasEcriture{"full_disk_json", "$TS --json 5 6 6 8 25 100 987 >/dev/full", plein},
        CasEcriture{"full_disk_help", "$TS --help >/dev/full", plein},
        CasEcriture{"full_disk_version", "$TS --version >/dev/full", plein},
        CasEcriture{"closed_output", "$TS 5 6 6 8 25 100 987 >&-", ferme},
        CasEcriture{"closed_output_lines", "printf '1 2 3 4 5 6 999\\n' | $TS >&-", ferme},
        // With SIGPIPE ignored a broken pipe is a write error like any other.
        CasEcriture{"broken_pipe_ignored",
                    "yes '1 2 3 4 5 6 999' | head -n 20000 > entree; trap '' PIPE; "
                    "$TS < entree | true; exit ${PIPESTATUS[0]}",
                    tube}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TavelorSolveOutput, PlainBrokenPipeEndsQuietly) {
    const Coquille c =
        coquille("yes '1 2 3 4 5 6 999' | head -n 20000 > entree; trap - PIPE; $TS < entree | "
                 "head -n 1 >/dev/null");
    EXPECT_EQ(c.erreurs, "");
}

TEST(TavelorSolveInput, InputThatIsTheOutputIsRefusedBeforeReading) {
    const fs::path dossier = dossier_du_test();
    const fs::path f = dossier / "f";
    std::ofstream(f) << "1 2 3 4 5 6 999\n";
    const std::string commande = "'" TAVELOR_SOLVE "' <'" + f.string() + "' >>'" + f.string() +
                                 "' 2>'" + (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
    EXPECT_EQ(lire(f), "1 2 3 4 5 6 999\n");
    EXPECT_EQ(lire(dossier / "erreurs"),
              "tavelor-solve : l'entrée standard est aussi le fichier de sortie\n");
    fs::remove_all(dossier);
}

TEST(TavelorSolveOutput, EachAnswerGoesOutWhenNoMoreInputIsWaiting) {
    // The second entry is written only once the first answer is seen: without a flush when
    // the input runs dry, both would wait for each other until the deadline.
    const Coquille c = coquille("(printf '5 6 6 8 25 100 987\\n'; for i in $(seq 100); do "
                                "grep -q 987 sortie && { echo oui > vu; break; }; sleep 0.05; "
                                "done; printf '1 2 3 4 5 6 999\\n') | $TS > sortie",
                                {"vu", "sortie"});
    EXPECT_EQ(c.statut, 0);
    EXPECT_EQ(c.fichiers[0], "oui\n");
    EXPECT_EQ(c.fichiers[1], bloc_987 + bloc_999);
}

// How many writes the program makes to its standard output, counted by strace, for the entries of
// `lignes` read from a file; `terminal` puts a terminal on the output, through script.
int ecritures(const std::string& lignes, bool terminal) {
    const std::string trace = "strace -e trace=write -o traces $TS < entree";
    const Coquille c =
        coquille("printf '" + lignes + "' > entree; " +
                     (terminal ? "script -qec '" + trace + "' /dev/null" : trace + " > sortie") +
                     " > /dev/null; grep -c '^write(1,' traces > compte",
                 {"compte"});
    return c.fichiers[0].empty() ? -1 : std::stoi(c.fichiers[0]);
}

TEST(TavelorSolveOutput, ALargeFileIsWrittenInLargeBlocksAndATerminalEntryByEntry) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    std::string lignes;
    for (int k = 0; k < 2000; ++k) {
        lignes += "5 6 6 8 25 100 987\\n";
    }
    // The input never runs dry before its end: the answers go out as the buffer fills.
    const int vers_fichier = ecritures(lignes, false);
    EXPECT_GT(vers_fichier, 0);
    EXPECT_LT(vers_fichier, 20);
    EXPECT_EQ(ecritures("5 6 6 8 25 100 987\\n1 2 3 4 5 6 999\\n1 2 4 6 10 100 122\\n", true), 3);
}

TEST(TavelorSolveFaults, NoLimitOnMemoryEndsInASignal) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    // From where the loader itself fails up to where the work fits: the program either answers
    // or says it ran out of memory, never aborts.
    for (int ko = 4000; ko <= 12000; ko += 250) {
        const Coquille c = coquille("(ulimit -v " + std::to_string(ko) +
                                    "; exec $TS --json --plus-proche 1 2 3 4 5 6 999 >/dev/null)");
        SCOPED_TRACE(ko);
        ASSERT_NE(c.statut, -1);
        EXPECT_TRUE(c.statut == 0 || c.statut == 2 || c.statut == 127) << c.statut;
        if (c.statut == 2) {
            EXPECT_EQ(c.erreurs, "tavelor-solve : mémoire insuffisante\n");
        }
    }
}

} // namespace
