// SPDX-License-Identifier: MIT
// Standard input answered on several threads: the same output and status for every number of
// threads, memory that does not grow with the input, and memory running out in a worker ending
// the output where one thread would have ended it.
#include "base/reserve.h"
#include "lancement.h"

#include <array>
#include <cstdint>

namespace {

using namespace tavelor_solve_test;

struct Melange {
    std::string entree;
    std::size_t non_vides = 0;
};

// A few thousand entries of every kind, the same at every run: draws from HASARD's plates, plates
// from the whole range (more of them without a solution), rejected entries, empty lines, CR line
// ends, long lines, a byte-order mark first and no line end last.
Melange entrees_melangees() {
    Hasard hasard(20240601);
    const auto& reserve = tavelor::reserve_hasard;
    const std::array<std::string, 5> rejetees = {"foo", "1 2 3", "5 6 6 8 25 100 99",
                                                 "0 6 6 8 25 100 987", std::string(5000, '7')};
    Melange m;
    m.entree = "\xEF\xBB\xBF";
    for (int k = 0; k < 3000; ++k) {
        std::string ligne;
        const std::uint32_t genre = hasard(10);
        if (k % 500 == 250) {
            ligne = std::string(200000, ' ') + "5 6 6 8 25 100 987";
        } else if (genre < 6) {
            for (int p = 0; p < 6; ++p) {
                ligne += std::to_string(genre < 4 ? reserve[hasard(24)] : 1 + hasard(100)) + ' ';
            }
            ligne += std::to_string(100 + hasard(900));
        } else if (genre < 8) {
            ligne = rejetees[hasard(rejetees.size())];
        }
        m.non_vides += ligne.empty() ? 0 : 1;
        m.entree += ligne + (hasard(4) == 0 ? "\r\n" : "\n");
    }
    m.entree += "1 2 3 4 5 6 999";
    ++m.non_vides;
    return m;
}

// Where two outputs of megabytes part, rather than both of them in full.
::testing::AssertionResult memes(const std::string& attendu, const std::string& obtenu) {
    if (attendu == obtenu) {
        return ::testing::AssertionSuccess();
    }
    const auto ecart = std::mismatch(attendu.begin(), attendu.end(), obtenu.begin(), obtenu.end());
    const auto k = static_cast<std::size_t>(ecart.first - attendu.begin());
    return ::testing::AssertionFailure()
           << "sizes " << attendu.size() << " and " << obtenu.size() << ", first difference at "
           << k << ": «" << attendu.substr(k, 80) << "» against «" << obtenu.substr(k, 80) << "»";
}

std::size_t occurrences(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t k = texte.find(motif); k != std::string::npos;
         k = texte.find(motif, k + motif.size())) {
        ++n;
    }
    return n;
}

struct CasReglages {
    const char* nom;
    std::vector<std::string> options;
};

void PrintTo(const CasReglages& cas, std::ostream* os) {
    *os << cas.nom;
}

// One case for each set of questions, so that they run side by side.
class MemeSortie : public ::testing::TestWithParam<CasReglages> {};

TEST_P(MemeSortie, SameOutputAndStatusForEveryNumberOfThreads) {
    const Melange m = entrees_melangees();
    const std::vector<std::string>& r = GetParam().options;
    std::vector<std::string> seul = r;
    seul.insert(seul.end(), {"--taches", "1"});
    const Execution reference = lancer(seul, m.entree);
    EXPECT_EQ(reference.statut, 1);
    EXPECT_EQ(reference.erreurs, "");
    // Each answer ends in an empty line as text, in its line end as JSON.
    const std::string fin = !r.empty() && r[0] == "--json" ? "\n" : "\n\n";
    EXPECT_EQ(occurrences(reference.sortie, fin), m.non_vides);
    for (const char* taches : {"2", "3", "40", ""}) {
        std::vector<std::string> arguments = r;
        if (*taches != '\0') {
            arguments.insert(arguments.end(), {"--taches", taches});
        }
        const Execution e = lancer(arguments, m.entree);
        SCOPED_TRACE(*taches != '\0' ? taches : "one per core");
        EXPECT_TRUE(memes(reference.sortie, e.sortie));
        EXPECT_EQ(e.statut, reference.statut);
        EXPECT_EQ(e.erreurs, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Taches, MemeSortie,
                         ::testing::Values(CasReglages{"text", {}}, CasReglages{"json", {"--json"}},
                                           CasReglages{"shortest", {"--plus-court"}},
                                           CasReglages{"nearest", {"--plus-proche"}},
                                           CasReglages{"every_way", {"--toutes"}},
                                           CasReglages{"json_shortest_nearest",
                                                       {"--json", "--plus-court", "--plus-proche"}},
                                           CasReglages{"json_every_way_nearest",
                                                       {"--json", "--toutes", "--plus-proche"}}),
                         [](const ::testing::TestParamInfo<CasReglages>& cas) {
                             return std::string(cas.param.nom);
                         });

struct CasMemoire {
    const char* nom;
    std::string script; // prints on standard output the entries, as many as it likes
    std::string options;
    std::string taille; // of the output, as wc -c prints it
};

void PrintTo(const CasMemoire& cas, std::ostream* os) {
    *os << cas.nom;
}

class MemoireBornee : public ::testing::TestWithParam<CasMemoire> {};

TEST_P(MemoireBornee, WhateverTheInputsSize) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    // Far more input than address space. The C library would reserve 64 MB of address space for
    // each thread's heap, and a thread's stack takes as much as the limit on the main one's: one
    // heap and small stacks keep the limit about the memory the program holds.
    const CasMemoire& cas = GetParam();
    const Coquille c = coquille("(" + cas.script +
                                    ") | (ulimit -s 256; ulimit -v 150000; MALLOC_ARENA_MAX=1 "
                                    "exec $TS " +
                                    cas.options + ") | wc -c > taille; exit ${PIPESTATUS[1]}",
                                {"taille"});
    EXPECT_EQ(c.statut, 1);
    EXPECT_EQ(c.erreurs, "");
    EXPECT_EQ(c.fichiers[0], cas.taille + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Taches, MemoireBornee,
    ::testing::Values(
        // 400 MB of rejected entries, "FORMAT DES ENTREES INCORRECT" and an empty line each.
        CasMemoire{"many_entries", "yes \"$(printf 'x%.0s' $(seq 1000))\" | head -n 400000",
                   "--taches 4", "12000000"},
        // 300 lines of 1 MB, each given back whole in its JSON answer with the reason it is
        // refused, on 40 threads: neither the lots in flight nor what each slot of them once held
        // add up.
        CasMemoire{"long_lines_on_many_threads",
                   "x=$(head -c 1000000 /dev/zero | tr '\\0' x); for i in $(seq 300); do "
                   "echo \"$x\"; done",
                   "--taches 40 --json", "300026292"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(TavelorSolveTaches, MemoryRunningOutEndsAfterTheAnswersBefore) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    // A line of 4 MB, given back whole in its JSON answer, between two runs of draws.
    const std::string entrees =
        "tirages() { for i in $(seq 20); do echo '1 2 3 4 5 6 999'; done; }; (tirages; "
        "head -c 4000000 /dev/zero | tr '\\0' x; echo; tirages) > entree; ";
    const Coquille complete =
        coquille(entrees + "$TS --json --plus-proche --taches 1 < entree > sortie", {"sortie"});
    ASSERT_EQ(complete.statut, 1);
    const std::string& tout = complete.fichiers[0];
    std::size_t fin_des_premiers = 0;
    for (int k = 0; k < 20; ++k) {
        fin_des_premiers = tout.find('\n', fin_des_premiers) + 1;
    }
    const std::string premiers = tout.substr(0, fin_des_premiers);
    // From where the loader fails up to where every thread answers: memory runs out at start,
    // in this thread reading the long line, or in a worker answering it. The output is then the
    // answers to the entries before, whole, as with one thread. One heap: a thread that cannot
    // reserve one of its own would map and unmap each block it allocates, which only takes time.
    int au_milieu = 0; // runs that stopped at the long line
    int finis = 0;
    for (int ko = 6000; ko <= 80000; ko += 2000) {
        const Coquille c = coquille(entrees + "(ulimit -v " + std::to_string(ko) +
                                        "; MALLOC_ARENA_MAX=1 exec $TS --json --plus-proche "
                                        "--taches 3 < entree > sortie)",
                                    {"sortie"});
        SCOPED_TRACE(ko);
        ASSERT_NE(c.statut, -1);
        EXPECT_TRUE(c.statut == 1 || c.statut == 2 || c.statut == 127) << c.statut;
        const std::string& sortie = c.fichiers[0];
        if (c.statut == 1) {
            ++finis;
            EXPECT_TRUE(memes(tout, sortie));
        } else if (c.statut == 2) {
            EXPECT_EQ(c.erreurs, "tavelor-solve : mémoire insuffisante\n");
            EXPECT_TRUE(tout.starts_with(sortie));
            EXPECT_TRUE(sortie.empty() || sortie.ends_with("\n"));
            au_milieu += sortie == premiers ? 1 : 0;
        }
    }
    EXPECT_GT(au_milieu, 0);
    EXPECT_GT(finis, 0);
}

} // namespace

TEST(TavelorSolveTaches, UnderALimitNoThreadMapsAHeapAgainAndAgain) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    // Every thread of the machine, and a limit that leaves no room for a heap of their own: a
    // thread that tried to map one at each allocation made thousands of failed calls an entry.
    const std::string entrees = "for i in $(seq 100); do echo '5 6 6 8 25 100 987'; "
                                "echo '1 2 3 4 5 6 999'; echo '1 2 4 6 10 100 122'; done > e; ";
    const Coquille complete = coquille(entrees + "$TS --json < e > attendu", {"attendu"});
    for (const char* ko : {"60000", "200000"}) {
        SCOPED_TRACE(ko);
        const Coquille c = coquille(entrees + "(ulimit -v " + ko +
                                        "; exec strace -f -qq -e trace=mmap -e status=failed "
                                        "-o echecs $TS --json < e > sortie); wc -l < echecs > n",
                                    {"sortie", "n"});
        ASSERT_EQ(c.statut, 0);
        EXPECT_TRUE(memes(complete.fichiers[0], c.fichiers[0]));
        EXPECT_LT(std::stoi(c.fichiers[1]), 20) << c.fichiers[1];
    }
}
