// SPDX-License-Identifier: MIT
// Why an entry is refused: on standard error when a user reads it there, a pseudo-terminal here,
// after the line number of an entry of standard input; never in place of the window's line.
#include "lancement.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

using namespace tavelor_solve_test;

// A pseudo-terminal, raw, so that what the program writes is read back byte for byte. The test
// keeps its far side open too: what was written stays readable once the program is gone.
class Terminal {
  public:
    Terminal() {
        maitre_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (maitre_ < 0 || ::grantpt(maitre_) != 0 || ::unlockpt(maitre_) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        nom_ = ::ptsname(maitre_);
        esclave_ = ::open(nom_.c_str(), O_RDWR | O_NOCTTY);
        termios reglage{};
        ::tcgetattr(esclave_, &reglage);
        ::cfmakeraw(&reglage);
        ::tcsetattr(esclave_, TCSANOW, &reglage);
        ::fcntl(maitre_, F_SETFL, ::fcntl(maitre_, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal() {
        ::close(esclave_);
        ::close(maitre_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const std::string& nom() const { return nom_; }

    // What was written to it since the last call.
    std::string lu() {
        std::string texte;
        char bloc[4096];
        for (;;) {
            const ssize_t n = ::read(maitre_, bloc, sizeof bloc);
            if (n > 0) {
                texte.append(bloc, static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                return texte;
            }
        }
    }

  private:
    int maitre_ = -1;
    int esclave_ = -1;
    std::string nom_;
};

// As lancer, with standard error on a terminal, and standard output too when `tout` is set:
// `erreurs` is then what the terminal shows, both interleaved.
Execution lancer_au_terminal(const std::vector<std::string>& arguments, const std::string& entree,
                             bool tout = false) {
    const fs::path dossier = dossier_du_test();
    std::ofstream(dossier / "entree", std::ios::binary) << entree;
    Terminal terminal;
    const std::string sortie = tout ? terminal.nom() : (dossier / "sortie").string();
    const std::string commande = commande_de(arguments) + " <'" + (dossier / "entree").string() +
                                 "' >'" + sortie + "' 2>'" + terminal.nom() + "'";
    const int brut = std::system(commande.c_str());
    Execution e;
    e.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    e.sortie = tout ? "" : lire(dossier / "sortie");
    e.erreurs = terminal.lu();
    fs::remove_all(dossier);
    return e;
}

struct CasRaison {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
    std::string sortie;
    std::string erreurs;
};

void PrintTo(const CasRaison& cas, std::ostream* os) {
    *os << cas.nom;
}

class Raison : public ::testing::TestWithParam<CasRaison> {};

TEST_P(Raison, GoesToATerminalAfterTheWindowsLine) {
    const CasRaison& cas = GetParam();
    const Execution e = lancer_au_terminal(cas.arguments, cas.entree);
    EXPECT_EQ(e.statut, cas.erreurs.empty() ? 0 : 1);
    EXPECT_EQ(e.sortie, cas.sortie);
    EXPECT_EQ(e.erreurs, cas.erreurs);
    // Elsewhere than on a terminal, standard error stays silent, and the output is the same.
    const Execution ailleurs = lancer(cas.arguments, cas.entree);
    EXPECT_EQ(ailleurs.sortie, cas.sortie);
    EXPECT_EQ(ailleurs.erreurs, "");
}

INSTANTIATE_TEST_SUITE_P(
    Console, Raison,
    ::testing::Values(
        // An entry of the arguments has no line: the reason alone.
        CasRaison{"argument", {"1", "2", "3"}, "", bloc_format, "7 nombres attendus, 3 lus\n"},
        CasRaison{"argument_values",
                  {"5 6 6 8 25 100 1000"},
                  "",
                  bloc_valeurs,
                  "la cible 1000 n'est pas entre 100 et 999\n"},
        CasRaison{"accepted_says_nothing", {"1 2 3 4 5 6 999"}, "", bloc_999, ""},
        // Empty and accepted lines count but say nothing.
        CasRaison{"lines",
                  {},
                  "1 2 3 4 5 6 999\nfoo\n\n0 1 1 1 1 1 100\n5 6 6 8 25 100 a5\n",
                  bloc_999 + bloc_format + bloc_valeurs + bloc_valeurs,
                  "ligne 2 : 7 nombres attendus, 1 lu\n"
                  "ligne 4 : la plaque 0 n'est pas entre 1 et 100\n"
                  "ligne 5 : la cible « a5 », lue 0, n'est pas entre 100 et 999\n"},
        CasRaison{"lines_on_threads",
                  {"--taches=3"},
                  "a\nb b\n1,2,3,4,5,6,999\n",
                  bloc_format + bloc_format + bloc_format,
                  "ligne 1 : 7 nombres attendus, 1 lu\n"
                  "ligne 2 : 7 nombres attendus, 2 lus\n"
                  "ligne 3 : 7 nombres attendus, 1 lu (seul l'espace sépare les nombres)\n"},
        // The entry's bytes as they are, but a control character that would steer the terminal.
        CasRaison{"controls_shown_as_question_marks",
                  {},
                  "5 6 6 8 25 100 5\x1b[2J\x7f\n5 6 6 8 25 100 5\xff\n",
                  bloc_valeurs + bloc_valeurs,
                  "ligne 1 : la cible « 5?[2J? », lue 5, n'est pas entre 100 et 999\n"
                  "ligne 2 : la cible « 5\xff », lue 5, n'est pas entre 100 et 999\n"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// With the JSON lines, the object and the terminal say the same reason.
TEST(Raison, BesideTheJsonObject) {
    const Execution e = lancer_au_terminal({"--json"}, "1 2 3\n");
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.sortie, "{\"entree\":\"1 2 3\",\"ligne\":1,\"etat\":\"format_incorrect\","
                        "\"raison\":\"7 nombres attendus, 3 lus\"}\n");
    EXPECT_EQ(e.erreurs, "ligne 1 : 7 nombres attendus, 3 lus\n");
}

// On one terminal, each reason follows its entry's answer, whatever the number of threads.
TEST(Raison, FollowsItsAnswerOnTheSameTerminal) {
    std::string entrees, vu;
    for (int k = 1; k <= 30; ++k) {
        if (k % 3 == 0) {
            entrees += "1 2 3 4 5 6 999\n";
            vu += bloc_999;
        } else {
            entrees += "x\n";
            vu += bloc_format + "ligne " + std::to_string(k) + " : 7 nombres attendus, 1 lu\n";
        }
    }
    for (const char* taches : {"--taches=1", "--taches=4"}) {
        SCOPED_TRACE(taches);
        const Execution e = lancer_au_terminal({taches}, entrees, true);
        EXPECT_EQ(e.statut, 1);
        EXPECT_EQ(e.erreurs, vu);
    }
}

} // namespace
