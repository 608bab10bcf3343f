// SPDX-License-Identifier: MIT
// tavelor-solve run out of memory as a user runs it, under limits on its address space: in every
// mode and on one thread or many, either the whole output, or the answers before the failure,
// each whole, then the message; never an abort.
#include "base/reserve.h"
#include "lancement.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace tavelor_solve_test;

// Draws from HASARD's plates, the same at every run, a few rejected among them, and halfway one
// behind 2 MB of blanks, whose JSON answer gives them back: memory runs out there under the
// limits where the rest fits.
std::string tirages(int n) {
    Hasard hasard(987);
    std::string texte;
    for (int k = 0; k < n; ++k) {
        if (k == n / 2) {
            texte += std::string(2000000, ' ') + "5 6 6 8 25 100 987\n";
            continue;
        }
        if (k % 50 == 7) {
            texte += "1 2 3\n";
            continue;
        }
        for (int p = 0; p < 6; ++p) {
            texte += std::to_string(tavelor::reserve_hasard[hasard(24)]) + ' ';
        }
        texte += std::to_string(100 + hasard(900)) + '\n';
    }
    return texte;
}

// Where a whole answer ends: a JSON answer is a line, a text one ends in an empty line.
std::vector<std::size_t> fins_de_reponses(const std::string& sortie, bool json) {
    const std::string fin = json ? "\n" : "\n\n";
    std::vector<std::size_t> fins = {0};
    for (std::size_t k = sortie.find(fin); k != std::string::npos; k = sortie.find(fin, k + 1)) {
        fins.push_back(k + fin.size());
        k += fin.size() - 1;
    }
    return fins;
}

// tavelor-solve with `options` and `entrees` on its standard input (none when empty), under a
// limit of `ko` KB on its address space (none for 0): its output and status.
Execution sous_limite(const std::string& options, const std::string& entrees, int ko) {
    const std::string limite = ko > 0 ? "ulimit -v " + std::to_string(ko) + "; " : "";
    const std::string ecrire = entrees.empty() ? "" : "cat > entree <<'FIN'\n" + entrees + "FIN\n";
    const std::string lire = entrees.empty() ? "" : " < entree";
    const Coquille c = coquille(ecrire + "(" + limite + "exec $TS " + options + lire +
                                    " > sortie); echo $? > statut",
                                {"statut", "sortie"});
    return Execution{c.fichiers[1], c.erreurs, std::stoi(c.fichiers[0])};
}

struct Mode {
    const char* options;
    bool json;
};

TEST(TavelorSolveMemoire, EveryModeLimitAndNumberOfThreadsEndsWholeOrAfterWholeAnswers) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    const std::string entrees = tirages(400);
    constexpr std::array<Mode, 6> modes = {{{"", false},
                                            {"--json", true},
                                            {"--plus-proche --json", true},
                                            {"--plus-court --plus-proche", false},
                                            {"--json --plus-court", true},
                                            {"--toutes --json", true}}};
    // The program's output and status, under a limit of `mo` MB (none for 0).
    const auto executer = [&](const Mode& mode, const char* taches, int mo) {
        return sous_limite(std::string(mode.options) + " " + taches, entrees, mo * 1000);
    };
    // Under the lowest limits the loader cannot even map the program, which then never runs:
    // the sweep starts where it does.
    int plancher = 6;
    while (plancher < 20 && coquille("(ulimit -v " + std::to_string(plancher * 1000) +
                                         "; exec $TS --version > /dev/null); echo $? > statut",
                                     {"statut"})
                                    .fichiers[0] != "0\n") {
        ++plancher;
    }
    int coupes = 0; // runs that ran out of memory midway, after some answers
    int entieres = 0;
    for (const Mode& mode : modes) {
        const Execution complete = executer(mode, "--taches 1", 0);
        ASSERT_EQ(complete.statut, 1);
        const std::vector<std::size_t> fins = fins_de_reponses(complete.sortie, mode.json);
        // The limits one thread completes under: more threads must complete them too. With
        // --json they may still stop within about 100 KB above the lowest such limit, so there
        // they must complete a MB higher, wherever the lowest limit falls.
        std::array<bool, 21> un_fil_complet{};
        const int marge = mode.json ? 1 : 0;
        // One thread, a few, and one per core.
        for (const char* taches : {"--taches 1", "--taches 3", ""}) {
            for (int mo = plancher; mo <= 20; ++mo) {
                const Execution e = executer(mode, taches, mo);
                SCOPED_TRACE(std::string(mode.options) + " " + taches + " under " +
                             std::to_string(mo) + " MB");
                if (std::string_view(taches) == "--taches 1") {
                    un_fil_complet.at(static_cast<std::size_t>(mo)) = e.statut == 1;
                } else if (un_fil_complet.at(static_cast<std::size_t>(mo - marge))) {
                    EXPECT_EQ(e.statut, 1) << e.erreurs;
                }
                if (e.statut == 1) {
                    ++entieres;
                    EXPECT_TRUE(e.sortie == complete.sortie);
                    EXPECT_EQ(e.erreurs, "");
                    continue;
                }
                ASSERT_EQ(e.statut, 2) << e.erreurs;
                EXPECT_EQ(e.erreurs, "tavelor-solve : mémoire insuffisante\n");
                EXPECT_TRUE(complete.sortie.starts_with(e.sortie));
                EXPECT_TRUE(std::binary_search(fins.begin(), fins.end(), e.sortie.size()))
                    << e.sortie.size();
                coupes += e.sortie.empty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(entieres, 0);
    EXPECT_GT(coupes, 0);
}

// A long line first, under the limits just above the lowest one thread answers it under, where
// the line leaves no room for a thread to start beside it: the program answers alone then, as one
// thread does. Answered into the pool's lots instead, the long answer was held twice, and every
// run of several threads stopped there, up to about 500 KB above.
TEST(TavelorSolveMemoire, ALongFirstLineIsAnsweredUnderTheLimitsOneThreadAnswersItUnder) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    const std::string entrees = std::string(1000000, ' ') + "5 6 6 8 25 100 987\n" +
                                "1 2 4 6 10 100 122\n5 5 25 50 75 100 293\n1 1 2 2 3 3 999\n";
    const auto executer = [&](const char* taches, int ko) {
        return sous_limite(std::string("--json ") + taches, entrees, ko);
    };
    const Execution complete = executer("--taches 1", 0);
    ASSERT_EQ(complete.statut, 0);
    const auto complete_sous = [&](const char* taches, int ko) {
        const Execution e = executer(taches, ko);
        return e.statut == complete.statut && e.sortie == complete.sortie;
    };
    // The lowest limit one thread answers everything under, to 16 KB.
    int bas = 1000;
    int haut = 64000;
    ASSERT_TRUE(complete_sous("--taches 1", haut));
    while (haut - bas > 16) {
        const int milieu = (bas + haut) / 2;
        (complete_sous("--taches 1", milieu) ? haut : bas) = milieu;
    }
    for (int ko = haut; ko < haut + 512; ko += 64) {
        if (!complete_sous("--taches 1", ko)) {
            continue;
        }
        for (const char* taches : {"--taches 3", ""}) {
            SCOPED_TRACE(std::string(taches) + " under " + std::to_string(ko) + " KB");
            EXPECT_TRUE(complete_sous(taches, ko));
        }
    }
}

struct ModeSansEntree {
    const char* options;
    std::vector<int> limites; // in MB
};

// The modes that read no entry, under limits where one thread just does the whole work: more
// threads must do it too, byte for byte, their state made before they start and the end of the
// output written once they are gone; short of memory, whole lines then the message.
TEST(TavelorSolveMemoire, MoreThreadsFinishWhatOneThreadFinishes) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    const std::vector<ModeSansEntree> modes = {
        {"--generer 300 --json --graine 5", {10, 11, 12, 14, 16}},
        {"--bilan --par-jeu --json --cibles 100-101", {14}}};
    for (const ModeSansEntree& mode : modes) {
        const auto executer = [&](const char* taches, int mo) {
            return sous_limite(std::string(mode.options) + " " + taches, "", mo * 1000);
        };
        const Execution complete = executer("--taches 1", 0);
        ASSERT_EQ(complete.statut, 0);
        for (const int mo : mode.limites) {
            bool un_fil_complet = false;
            for (const char* taches : {"--taches 1", "--taches 3", ""}) {
                SCOPED_TRACE(std::string(mode.options) + " " + taches + " under " +
                             std::to_string(mo) + " MB");
                const Execution e = executer(taches, mo);
                if (std::string_view(taches) == "--taches 1") {
                    un_fil_complet = e.statut == 0;
                } else if (un_fil_complet) {
                    EXPECT_EQ(e.statut, 0) << e.erreurs;
                }
                if (e.statut == 0) {
                    EXPECT_TRUE(e.sortie == complete.sortie);
                    continue;
                }
                ASSERT_EQ(e.statut, 2) << e.erreurs;
                EXPECT_TRUE(e.erreurs.ends_with("tavelor-solve : mémoire insuffisante\n"));
                EXPECT_TRUE(complete.sortie.starts_with(e.sortie));
                EXPECT_TRUE(e.sortie.empty() || e.sortie.back() == '\n');
            }
        }
    }
}

} // namespace
