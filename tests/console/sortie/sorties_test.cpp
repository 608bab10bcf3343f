// SPDX-License-Identifier: MIT
// Output and input tavelor-solve can be trusted with: failed writes and reads said with their
// cause, input that is the output refused, flushing, and memory running out anywhere.
#include "lancement.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace {

using namespace tavelor_solve_test;

TEST(TavelorSolveInput, UnreadableInputSaysWhy) {
    const fs::path dossier = dossier_du_test();
    const std::string commande = "LC_ALL=C '" TAVELOR_SOLVE "' < / >'" +
                                 (dossier / "sortie").string() + "' 2>'" +
                                 (dossier / "erreurs").string() + "'";
    const int brut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(brut));
    EXPECT_EQ(WEXITSTATUS(brut), 2);
    EXPECT_EQ(lire(dossier / "erreurs"), std::string("tavelor-solve : lecture de l'entrée standard "
                                                     "impossible : ") +
                                             std::strerror(EISDIR) + "\n");
    fs::remove_all(dossier);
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
    [](const auto& cas) { return std::string(cas.param.nom); });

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
    // Each entry is written only once the answer before it is seen: without a flush when the
    // input runs dry, or with an answer waiting for more entries to answer alongside, both sides
    // would wait for each other until the deadline.
    for (const char* taches : {"--taches 1", "--taches 2", "--taches 40", ""}) {
        const Coquille c = coquille("attendre() { for i in $(seq 100); do grep -q \"$1\" sortie && "
                                    "{ echo \"$1\" >> vu; return; }; sleep 0.05; done; }; "
                                    "(printf '5 6 6 8 25 100 987\\n'; attendre 987; "
                                    "printf '1 2 3 4 5 6 999\\n'; attendre 999; "
                                    "printf 'foo\\n'; attendre FORMAT) | $TS " +
                                        std::string(taches) + " > sortie",
                                    {"vu", "sortie"});
        SCOPED_TRACE(taches);
        EXPECT_EQ(c.statut, 1);
        EXPECT_EQ(c.fichiers[0], "987\n999\nFORMAT\n");
        EXPECT_EQ(c.fichiers[1], bloc_987 + bloc_999 + bloc_format);
    }
}

// How many writes the program makes to its standard output, counted by strace, for the entries of
// `lignes` read from a file; `terminal` puts a terminal on the output, through script.
int ecritures(const std::string& lignes, bool terminal, const std::string& options = "") {
    const std::string trace = "strace -f -e trace=write -o traces $TS " + options + " < entree";
    const Coquille c =
        coquille("printf '" + lignes + "' > entree; " +
                     (terminal ? "script -qec '" + trace + "' /dev/null" : trace + " > sortie") +
                     " > /dev/null; grep -c 'write(1,' traces > compte",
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
    const std::string trois = "5 6 6 8 25 100 987\\n1 2 3 4 5 6 999\\n1 2 4 6 10 100 122\\n";
    for (const char* taches : {"--taches 1", "--taches 4"}) {
        SCOPED_TRACE(taches);
        // The input never runs dry before its end: the answers go out as the buffer fills.
        const int vers_fichier = ecritures(lignes, false, taches);
        EXPECT_GT(vers_fichier, 0);
        EXPECT_LT(vers_fichier, 20);
        // Three entries read at once, answered together, still go out one by one.
        EXPECT_EQ(ecritures(trois, true, taches), 3);
    }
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

TEST(TavelorSolveInput, AFifoThatIsTheOutputIsRefused) {
    // The FIFO held open for writing beforehand: read, it would give back the answers forever.
    const Coquille c =
        coquille("mkfifo p; exec 7<>p; echo '5 6 6 8 25 100 987' >&7; timeout 20 $TS < p > p; "
                 "echo $? > statut",
                 {"statut"});
    EXPECT_EQ(c.fichiers[0], "2\n");
    EXPECT_EQ(c.erreurs, "tavelor-solve : l'entrée standard est aussi le fichier de sortie\n");
}

// The program run by a parent that leaves its standard input and output non-blocking.
const std::string non_bloquant = "'" NON_BLOQUANT "' \"$TS\"";

TEST(TavelorSolveInput, NonBlockingInputIsWaitedFor) {
    const Coquille c = coquille("(printf '5 6 6 8 25 100 987\\n'; sleep 0.2; "
                                "printf '1 2 3 4 5 6 999\\n') | " +
                                    non_bloquant + " > sortie; echo $? > statut",
                                {"statut", "sortie"});
    EXPECT_EQ(c.fichiers[0], "0\n");
    EXPECT_EQ(c.erreurs, "");
    EXPECT_EQ(c.fichiers[1], bloc_987 + bloc_999);
}

TEST(TavelorSolveOutput, NonBlockingOutputIsWaitedFor) {
    // More than a pipe holds, to a reader that starts late.
    const Execution attendu = lancer({"--bilan", "--csv", "--cibles", "100-101"});
    ASSERT_EQ(attendu.statut, 0);
    const Coquille c =
        coquille(non_bloquant +
                     " --bilan --csv --cibles 100-101 < /dev/null | (sleep 0.2; cat) > sortie; "
                     "echo ${PIPESTATUS[0]} > statut; yes '1 2 3 4 5 6 999' | head -n 3000 | " +
                     non_bloquant + " | (sleep 0.2; cat) > lignes",
                 {"statut", "sortie", "lignes"});
    EXPECT_EQ(c.fichiers[0], "0\n");
    EXPECT_EQ(c.erreurs, "");
    EXPECT_TRUE(c.fichiers[1] == attendu.sortie);
    std::string blocs;
    for (int k = 0; k < 3000; ++k) {
        blocs += bloc_999;
    }
    EXPECT_TRUE(c.fichiers[2] == blocs);
}

struct CasInterruption {
    const char* nom;
    std::string entree;  // the program's standard input, as a redirection
    std::string ensuite; // what the script does once the first answers are out
    int statut;
};

void PrintTo(const CasInterruption& cas, std::ostream* os) {
    *os << cas.nom;
}

class InterruptionLignes : public ::testing::TestWithParam<CasInterruption> {};

// The signal comes once the first answers are out: no block is left cut. The script holds the
// FIFO e open for writing, so that reading it waits for more.
TEST_P(InterruptionLignes, LeavesWholeBlocksAndEndsByTheSignal) {
    const CasInterruption& cas = GetParam();
    const Coquille c = coquille(
        "set -m; mkfifo e; exec 7<>e; printf '5 6 6 8 25 100 987\\n' >&7; $TS " + cas.entree +
            " > sortie 2> erreurs_ts & p=$!; until [ -s sortie ]; do sleep 0.01; done; " +
            cas.ensuite + "; kill -" + cas.nom + " $p; wait $p; echo $? > statut",
        {"statut", "sortie", "erreurs_ts"});
    EXPECT_EQ(c.fichiers[0], std::to_string(cas.statut) + "\n");
    EXPECT_EQ(c.fichiers[2], "");
    const std::string& sortie = c.fichiers[1];
    ASSERT_EQ(sortie.size() % bloc_987.size(), 0u) << sortie.size();
    for (std::size_t k = 0; k < sortie.size(); k += bloc_987.size()) {
        ASSERT_EQ(sortie.substr(k, bloc_987.size()), bloc_987) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, InterruptionLignes,
    ::testing::Values(
        // Answering entry after entry.
        CasInterruption{"TERM", "< <(yes '5 6 6 8 25 100 987')", "true", 128 + 15},
        // Waiting for an entry that does not come.
        CasInterruption{"INT", "< e", "true", 128 + 2},
        // Waiting for the end of an entry: the part read is dropped.
        CasInterruption{"HUP", "< e", "printf '5 6 6 8' >&7; sleep 0.1", 128 + 1}),
    [](const auto& cas) { return std::string(cas.param.nom); });

struct CasDeuxSignaux {
    const char* premier;
    const char* second;
    int statut; // by the first
};

void PrintTo(const CasDeuxSignaux& cas, std::ostream* os) {
    *os << cas.premier << "_" << cas.second;
}

class DeuxSignaux : public ::testing::TestWithParam<CasDeuxSignaux> {};

// The output is a FIFO nobody reads: once the program is blocked writing to it, the first signal
// leaves it blocked there, and the second, whatever its kind, ends it at once. A watchdog kills
// it after 20 s, which shows as 137.
TEST_P(DeuxSignaux, TheSecondEndsABlockedProgramByTheFirst) {
    const CasDeuxSignaux& cas = GetParam();
    const Coquille c = coquille(
        std::string("set -m; mkfifo s; exec 8<>s; yes '5 6 6 8 25 100 987' | $TS > s & p=$!; ") +
            "(trap 'kill $d' TERM; sleep 20 & d=$!; wait $d && kill -KILL $p) </dev/null "
            ">/dev/null 2>&1 & chien=$!; "
            "for i in $(seq 1000); do case $(cat /proc/$p/wchan 2>/dev/null) in *pipe_write) "
            "break;; esac; sleep 0.02; done; kill -" +
            cas.premier + " $p; sleep 0.3; kill -0 $p && echo en_vie > vie; kill -" + cas.second +
            " $p; wait $p; echo $? > statut; kill $chien",
        {"vie", "statut"});
    EXPECT_EQ(c.fichiers[0], "en_vie\n");
    EXPECT_EQ(c.fichiers[1], std::to_string(cas.statut) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Paires, DeuxSignaux,
                         ::testing::Values(CasDeuxSignaux{"TERM", "INT", 128 + 15},
                                           CasDeuxSignaux{"INT", "HUP", 128 + 2},
                                           CasDeuxSignaux{"HUP", "TERM", 128 + 1},
                                           CasDeuxSignaux{"TERM", "TERM", 128 + 15}),
                         [](const auto& cas) {
                             return std::string(cas.param.premier) + "_" + cas.param.second;
                         });

struct CasDeuxSignauxFichier {
    const char* nom;
    std::string arguments;
    std::string ligne; // the entry repeated on standard input, none when the mode reads none
    const char* premier;
    const char* second;
    int statut; // by the first
};

void PrintTo(const CasDeuxSignauxFichier& cas, std::ostream* os) {
    *os << cas.nom;
}

class DeuxSignauxFichier : public ::testing::TestWithParam<CasDeuxSignauxFichier> {};

// Into a regular file, two signals back to back as soon as the first bytes are out: the program
// ends by the first (the second's number is higher, so that both pending at once still come in
// that order), and the file at a line end: a whole-line prefix of the answers, each JSON line
// whole. A watchdog kills it 20 s after the signals, which shows as 137; the first bytes may take
// long under a sanitizer on a loaded machine, so it starts only then.
TEST_P(DeuxSignauxFichier, LeaveWholeLinesAndTheFirstsStatus) {
    const CasDeuxSignauxFichier& cas = GetParam();
    const bool entrees = !cas.ligne.empty();
    const Coquille c = coquille(
        "set -m; " +
            (entrees ? "echo '" + cas.ligne + "' | $TS " + cas.arguments + " > bloc; yes '" +
                           cas.ligne + "'"
                     : std::string(": > bloc; true")) +
            " | $TS " + cas.arguments + " > sortie 2>/dev/null & p=$!; " +
            "while [ ! -s sortie ] && kill -0 $p 2>/dev/null; do sleep 0.001; done; kill -" +
            cas.premier + " $p; kill -" + cas.second + " $p; " +
            "(trap 'kill $d' TERM; sleep 20 & d=$!; wait $d && kill -KILL $p) </dev/null "
            ">/dev/null 2>&1 & chien=$!; wait $p; echo $? > statut; kill $chien",
        {"statut", "sortie", "bloc"});
    EXPECT_EQ(c.fichiers[0], std::to_string(cas.statut) + "\n");
    const std::string& sortie = c.fichiers[1];
    ASSERT_FALSE(sortie.empty());
    EXPECT_EQ(sortie.back(), '\n') << sortie.size();
    const std::string& bloc = c.fichiers[2];
    if (cas.arguments.find("--json") != std::string::npos) {
        for (const std::string& l : lignes_de(sortie)) {
            ASSERT_TRUE(nlohmann::json::accept(l)) << sortie.size();
        }
    } else if (!bloc.empty()) {
        for (std::size_t k = 0; k < sortie.size(); k += bloc.size()) {
            ASSERT_EQ(sortie.compare(k, bloc.size(), bloc, 0, sortie.size() - k), 0) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DeuxSignauxFichier,
    ::testing::Values(
        CasDeuxSignauxFichier{"entrees", "", "5 6 6 8 25 100 987", "INT", "TERM", 128 + 2},
        CasDeuxSignauxFichier{"verifier", "--verifier",
                              "5 6 6 8 25 100 987 ; (100 - 8) x (6 + 5) - 25", "HUP", "TERM",
                              128 + 1},
        CasDeuxSignauxFichier{"toutes_json", "--toutes --json --taches 3", "5 6 6 8 25 100 987",
                              "HUP", "INT", 128 + 1},
        CasDeuxSignauxFichier{"generer", "--generer 1000000 --graine 3", "", "TERM", "TERM",
                              128 + 15},
        CasDeuxSignauxFichier{"bilan_csv", "--bilan --csv", "", "INT", "TERM", 128 + 2}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(TavelorSolveOutput, SystemTextsInTheUsersLanguage) {
    if (!fs::exists("/usr/share/locale/fr/LC_MESSAGES/libc.mo") ||
        std::system("locale -a 2>/dev/null | grep -qix 'C.utf-\\?8'") != 0) {
        GTEST_SKIP() << "no French texts of the C library, or no C.UTF-8 locale";
    }
    // The C library's own texts in French, in UTF-8 as the program's are.
    const Coquille c = coquille("LC_ALL=C.UTF-8 LANGUAGE=fr $TS --help > /dev/full");
    EXPECT_EQ(c.statut, 2);
    EXPECT_EQ(
        c.erreurs,
        "tavelor-solve : écriture impossible : Aucun espace disponible sur le périphérique\n");
}
