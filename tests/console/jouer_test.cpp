// SPDX-License-Identifier: MIT
// tavelor-solve --jouer end to end: a game read from a file or a pipe, and a game played on a
// pseudo-terminal, where the time left shows, the deadline drops what was typed, and Ctrl+C ends
// the game with the terminal as it was.
#include "lancement.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <regex>

namespace {

using namespace tavelor_solve_test;

// Seed 5's three draws, the same on every machine.
const std::string tirage_109 = " il faut obtenir   109    avec  :       1   2   3   8   75   100\n";
const std::string tirage_417 = " il faut obtenir   417    avec  :       1   2   3   7   10   50\n";
const std::string tirage_309 =
    " il faut obtenir   309    avec  :       5   6   9   10   50   100\n";
const std::string mieux_109 =
    "  le mieux possible : 109\n  1   +   8   =   9\n  100   +   9   =   109\n\n";
const std::string mieux_417 = "  le mieux possible : 417\n  10   +   50   =   60\n"
                              "  7   x   60   =   420\n  420   -   3   =   417\n\n";
const std::string mieux_309 =
    "  le mieux possible : 309\n  6   x   50   =   300\n  9   +   300   =   309\n\n";

INSTANTIATE_TEST_SUITE_P(
    Jouer, TavelorSolve,
    ::testing::Values(Cas{"a_file_plays_the_whole_game",
                          {"--jouer", "--graine", "5", "--manches", "3"},
                          "1 + 8 = 9\n100 + 9 = 109\n\n(10 + 50) x 7\n6 x 50\n",
                          tirage_109 + "  exact : 109 en 2 étapes\n  points : 10\n" + mieux_109 +
                              tirage_417 + "  valeur : 420, à 3 près\n  points : 7\n" + mieux_417 +
                              tirage_309 + "  valeur : 300, à 9 près\n  points : 5\n" + mieux_309 +
                              "total : 22 points sur 3 manches (graine 5)\n"
                              "  manche 1 : 109 avec 1 2 3 8 75 100 : 109, 10 points\n"
                              "  manche 2 : 417 avec 1 2 3 7 10 50 : 420, 7 points\n"
                              "  manche 3 : 309 avec 5 6 9 10 50 100 : 300, 5 points\n",
                          0},
                      Cas{"the_end_of_input_ends_the_game",
                          {"--jouer", "--graine", "5", "--secondes", "0"},
                          "75 + 8 x 3 + 1 + 2 - 1\n",
                          tirage_109 + "  refusé : 1 n'est pas libre\n  points : 0\n" + mieux_109 +
                              tirage_417 +
                              "\n"
                              "total : 0 point sur 1 manche (graine 5)\n"
                              "  manche 1 : 109 avec 1 2 3 8 75 100 : refusé, 0 point\n",
                          0},
                      Cas{"steps_begun_at_the_end_count_for_nothing",
                          {"--jouer", "--graine", "5"},
                          "1 + 8 = 9\n100 + 9 = 109",
                          tirage_109 + "\ntotal : 0 point sur 0 manche (graine 5)\n",
                          0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Jouer, UsageErrorsSayWhy) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--jouer", "--json"},
                                               {"--jouer", "--manches", "0"},
                                               {"--jouer", "--grandes", "5"},
                                               {"--jouer", "--graine", "18446744073709551616"},
                                               {"--jouer", "--graine", "-1"},
                                               {"--jouer", "--gra", "5"}}) {
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2) << arguments[1];
        EXPECT_EQ(e.sortie, "");
        EXPECT_TRUE(e.erreurs.ends_with(" (voir tavelor-solve --help)\n")) << e.erreurs;
    }
    EXPECT_EQ(lancer({"--jouer", "5"}).erreurs,
              "tavelor-solve : --jouer ne lit pas d'entrée : « 5 » (voir tavelor-solve --help)\n");
    EXPECT_EQ(lancer({"--jouer", "--toutes"}).erreurs,
              "tavelor-solve : --toutes ne sert pas avec --jouer (voir tavelor-solve --help)\n");
    EXPECT_EQ(
        lancer({"--jouer", "--difficulte", "facile"}).erreurs,
        "tavelor-solve : --difficulte ne sert pas avec --jouer (voir tavelor-solve --help)\n");
    EXPECT_EQ(lancer({"--jouer", "--grandes=5"}).erreurs,
              "tavelor-solve : --grandes attend un nombre de 0 à 4 : « 5 » (voir tavelor-solve "
              "--help)\n");
    EXPECT_EQ(lancer({"--jouer", "--manches"}).erreurs,
              "tavelor-solve : --manches attend un nombre de 1 à 1000 : valeur manquante (voir "
              "tavelor-solve --help)\n");
    EXPECT_EQ(lancer({"--jouer", "--secondes", "3601"}).erreurs,
              "tavelor-solve : --secondes attend un nombre de 0 à 3600 : « 3601 » (voir "
              "tavelor-solve --help)\n");
    EXPECT_EQ(lancer({"--manches", "2"}).erreurs,
              "tavelor-solve : --manches ne sert qu'avec --jouer (voir tavelor-solve --help)\n");
    EXPECT_EQ(
        lancer({"--generer", "2", "--secondes", "3"}).erreurs,
        "tavelor-solve : --secondes ne sert pas avec --generer (voir tavelor-solve --help)\n");
}

TEST(Jouer, ItsHelpAloneOrAfterTheOthers) {
    const Execution seule = lancer({"--jouer", "--help"});
    EXPECT_EQ(seule.statut, 0);
    EXPECT_TRUE(seule.sortie.starts_with("Usage : tavelor-solve --jouer"));
    EXPECT_TRUE(lancer({"--help"}).sortie.ends_with(seule.sortie));
    for (const char* mot : {"--manches", "--secondes", "--grandes", "--graine", "Ctrl+C"}) {
        EXPECT_NE(seule.sortie.find(mot), std::string::npos) << mot;
    }
}

std::vector<std::vector<int>> plaques_tirees(const std::string& sortie) {
    std::vector<std::vector<int>> tirages;
    const std::regex ligne(" il faut obtenir   [0-9]+    avec  :    ((   [0-9]+){6})");
    for (std::sregex_iterator m(sortie.begin(), sortie.end(), ligne), fin; m != fin; ++m) {
        std::istringstream nombres((*m)[1].str());
        std::vector<int> p;
        for (int v; nombres >> v;) {
            p.push_back(v);
        }
        tirages.push_back(p);
    }
    return tirages;
}

TEST(Jouer, LargePlatesAsAsked) {
    for (int grandes = 0; grandes <= 4; ++grandes) {
        SCOPED_TRACE(grandes);
        const Execution e = lancer(
            {"--jouer", "--manches", "30", "--grandes", std::to_string(grandes), "--graine", "11"},
            std::string(30, '\n'));
        const auto tirages = plaques_tirees(e.sortie);
        ASSERT_EQ(tirages.size(), 30u);
        for (const auto& p : tirages) {
            const auto n = std::count_if(p.begin(), p.end(), [](int v) { return v >= 25; });
            EXPECT_EQ(n, grandes);
        }
    }
    // Their values joined by "=" play the same game.
    EXPECT_EQ(
        lancer({"--jouer", "--manches=4", "--grandes=3", "--graine=11", "--secondes=0"},
               std::string(4, '\n'))
            .sortie,
        lancer({"--jouer", "--manches", "4", "--grandes", "3", "--graine", "11", "--secondes", "0"},
               std::string(4, '\n'))
            .sortie);
    // Without a seed, the total names the one drawn, which plays the same game again.
    const Execution une = lancer({"--jouer", "--manches", "3"}, "\n\n\n");
    const std::smatch graine = [&] {
        std::smatch m;
        std::regex_search(une.sortie, m, std::regex("\\(graine ([0-9]+)\\)"));
        return m;
    }();
    ASSERT_FALSE(graine.empty());
    const Execution encore = lancer({"--jouer", "--manches", "3", "--graine", graine[1]}, "\n\n\n");
    EXPECT_EQ(encore.sortie, une.sortie);
}

TEST(Jouer, TheDeadlineHoldsOnAPipeAndNothingIsWritten) {
    const Coquille c = coquille("ls -A > avant\n"
                                "(sleep 2; echo 100) | $TS --jouer --manches 1 --secondes 1 "
                                "--graine 5 > sortie\n"
                                "echo $? > statut\n"
                                "ls -A > apres",
                                {"sortie", "statut", "avant", "apres"});
    EXPECT_EQ(c.fichiers[0], tirage_109 + "  temps écoulé\n  points : 0\n" + mieux_109 +
                                 "total : 0 point sur 1 manche (graine 5)\n"
                                 "  manche 1 : 109 avec 1 2 3 8 75 100 : temps écoulé, 0 point\n");
    EXPECT_EQ(c.fichiers[1], "0\n");
    EXPECT_EQ(c.fichiers[2], "avant\nerreurs\nscript.sh\n");
    EXPECT_EQ(c.fichiers[3], "apres\navant\nerreurs\nscript.sh\nsortie\nstatut\n");
}

// tavelor-solve on a pseudo-terminal of its own, as a player's shell starts it.
class Terminal {
  public:
    // With `sortie`, its output goes to that file and only its input is the terminal.
    explicit Terminal(const std::vector<std::string>& arguments, const std::string& sortie = "") {
        pid_ = ::forkpty(&maitre_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            if (!sortie.empty()) {
                const int fd = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ::dup2(fd, STDOUT_FILENO);
            }
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(TAVELOR_SOLVE));
            for (const std::string& a : arguments) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            ::setenv("LC_ALL", "C", 1);
            ::execv(TAVELOR_SOLVE, argv.data());
            ::_exit(127);
        }
        ::tcgetattr(maitre_, &avant_);
    }
    ~Terminal() {
        if (pid_ > 0 && !fini_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(maitre_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // What it shows, up to `attendu` past what the last call waited for, within a few seconds.
    bool attendre(const std::string& attendu) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            if (const std::size_t k = vu_.find(attendu, suite_); k != std::string::npos) {
                suite_ = k + attendu.size();
                break;
            }
            const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            pollfd p{maitre_, POLLIN, 0};
            if (reste.count() <= 0 || ::poll(&p, 1, static_cast<int>(reste.count())) <= 0) {
                return false;
            }
            char bloc[4096];
            const ssize_t n = ::read(maitre_, bloc, sizeof bloc);
            if (n <= 0) {
                return false; // EIO once the program is gone
            }
            vu_.append(bloc, static_cast<std::size_t>(n));
        }
        return true;
    }
    void taper(const std::string& touches) {
        ASSERT_EQ(::write(maitre_, touches.data(), touches.size()),
                  static_cast<ssize_t>(touches.size()));
    }
    // Its raw wait status, once all it showed is read.
    int finir() {
        attendre(std::string(1, '\0'));
        int statut = 0;
        ::waitpid(pid_, &statut, 0);
        fini_ = true;
        return statut;
    }
    const std::string& vu() const { return vu_; }
    bool comme_avant() const {
        termios apres{};
        ::tcgetattr(maitre_, &apres);
        return apres.c_lflag == avant_.c_lflag && apres.c_iflag == avant_.c_iflag &&
               apres.c_oflag == avant_.c_oflag && apres.c_cflag == avant_.c_cflag;
    }

  private:
    int maitre_ = -1;
    pid_t pid_ = -1;
    bool fini_ = false;
    termios avant_{};
    std::string vu_;
    std::size_t suite_ = 0;
};

TEST(JouerAuTerminal, TheTimeLeftThenTheDeadlineDropsWhatWasTyped) {
    Terminal t({"--jouer", "--manches", "2", "--secondes", "2", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 2 s\r\n"));
    // Updated in place: up to its line and back below it.
    ASSERT_TRUE(t.attendre("\0337\033[1A\r  temps restant : 1 s\033[K\0338"));
    t.taper("100 + 8");
    ASSERT_TRUE(t.attendre("  temps écoulé\r\n"));
    // Sent after the deadline, the line holds only what was typed since.
    ASSERT_TRUE(t.attendre(tirage_417.substr(0, tirage_417.size() - 1)));
    t.taper("(10 + 50) x 7\n");
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    EXPECT_NE(t.vu().find("\r\x1b[K  temps écoulé\r\n  points : 0\r\n"), std::string::npos);
    EXPECT_NE(t.vu().find("  valeur : 420, à 3 près\r\n  points : 7\r\n"), std::string::npos)
        << t.vu();
    EXPECT_NE(t.vu().find("total : 7 points sur 2 manches (graine 5)\r\n"), std::string::npos);
    EXPECT_TRUE(t.comme_avant());
}

TEST(JouerAuTerminal, EnterJudgesAtOnceAndStepsEndWithAnEmptyLine) {
    Terminal t({"--jouer", "--manches", "2", "--secondes", "30", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("1 + 8 = 9\n");
    t.taper("100 + 9 = 109\n");
    t.taper("\n");
    ASSERT_TRUE(t.attendre("  exact : 109 en 2 étapes\r\n  points : 10\r\n"));
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("10 x 50 - 7 x 10 - 3\n");
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    EXPECT_NE(t.vu().find("  refusé : 10 n'est pas libre\r\n"), std::string::npos) << t.vu();
    EXPECT_NE(t.vu().find("total : 10 points sur 2 manches (graine 5)\r\n"
                          "  manche 1 : 109 avec 1 2 3 8 75 100 : 109, 10 points\r\n"
                          "  manche 2 : 417 avec 1 2 3 7 10 50 : refusé, 0 point\r\n"),
              std::string::npos);
}

TEST(JouerAuTerminal, WithTheOutputElsewhereTheDeadlineStillDropsWhatWasTyped) {
    const fs::path dossier = dossier_du_test();
    const fs::path fichier = dossier / "sortie";
    Terminal t({"--jouer", "--manches", "2", "--secondes", "1", "--graine", "5"}, fichier);
    t.taper("100 + 8");
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lire(fichier).find("temps écoulé") == std::string::npos &&
           std::chrono::steady_clock::now() < limite) {
        ::usleep(20000);
    }
    t.taper("(10 + 50) x 7\n");
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    const std::string sortie = lire(fichier);
    fs::remove_all(dossier);
    EXPECT_EQ(sortie.find("temps restant"), std::string::npos);
    EXPECT_NE(sortie.find(tirage_417 + "  valeur : 420, à 3 près\n  points : 7\n"),
              std::string::npos)
        << sortie;
}

TEST(JouerAuTerminal, CtrlCEndsTheGameWithTheTotalAndTheTerminalAsItWas) {
    Terminal t({"--jouer", "--manches", "3", "--secondes", "30", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("75 + 8 x 3\n");
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("10 x");
    t.taper("\x03");
    const int statut = t.finir();
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(WTERMSIG(statut), SIGINT);
    EXPECT_NE(t.vu().find("total : 5 points sur 1 manche (graine 5)\r\n"
                          "  manche 1 : 109 avec 1 2 3 8 75 100 : 99, 5 points\r\n"),
              std::string::npos)
        << t.vu();
    EXPECT_TRUE(t.comme_avant());
}

} // namespace
