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
#include <utmp.h>

#include <cctype>
#include <chrono>
#include <regex>

namespace {

using namespace tavelor_solve_test;

// Seed 5's three draws, the same on every machine.
const std::string tirage_109 = " il faut obtenir   109    avec  :       1   2   3   8   75   100\n";
// These lines end with a bare newline, as written to a file or a pipe. On a terminal the same line
// ends with CR LF, so a test that waits for it there has to cut the last character.
const std::string tirage_417 = " il faut obtenir   417    avec  :       1   2   3   7   10   50\n";
const std::string tirage_309 =
    " il faut obtenir   309    avec  :       5   6   9   10   50   100\n";
// The best solution, shown after each round whatever the player answered, with an empty line to
// close it.
const std::string mieux_109 =
    "  le mieux possible : 109\n  1   +   8   =   9\n  100   +   9   =   109\n\n";
// Three steps: 10 + 50 = 60, 7 x 60 = 420, 420 - 3 = 417.
const std::string mieux_417 = "  le mieux possible : 417\n  10   +   50   =   60\n"
                              "  7   x   60   =   420\n  420   -   3   =   417\n\n";
const std::string mieux_309 =
    "  le mieux possible : 309\n  6   x   50   =   300\n  9   +   300   =   309\n\n";

// Each case holds a name, arguments, standard input, expected output and status. In the first,
// steps closed by an empty line score 10, 420 for 417 scores 7 and 300 for 309 scores 5, so 22. In
// the second, 1 is used twice and refused, and the round cut by the end of input is not counted.
// In the third, asking again repeats the same hint and is charged once: 10 - 2 = 8. In the last,
// no empty line closes the steps, so no round counts.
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
                      Cas{"a_hint_on_the_way_costs_two_points",
                          {"--jouer", "--graine", "5", "--manches", "1"},
                          "?\n1 + 8 = 9\n?\n100 + 9 = 109\n\n",
                          tirage_109 +
                              "  indice : 1 + 8 = 9\n  indice : 1 + 8 = 9\n"
                              "  exact : 109 en 2 étapes\n  points : 8 (1 indice)\n" +
                              mieux_109 +
                              "total : 8 points sur 1 manche (graine 5)\n"
                              "  manche 1 : 109 avec 1 2 3 8 75 100 : 109, 8 points (1 indice)\n",
                          0},
                      Cas{"steps_begun_at_the_end_count_for_nothing",
                          {"--jouer", "--graine", "5"},
                          "1 + 8 = 9\n100 + 9 = 109",
                          tirage_109 + "\ntotal : 0 point sur 0 manche (graine 5)\n",
                          0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Jouer, UsageErrorsSayWhy) {
    // Every list has at least two arguments, since arguments[1] labels a failure. --gra is refused
    // because it begins both --graine and --grandes.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--jouer", "--json"},
                                               {"--jouer", "--manches", "0"},
                                               {"--jouer", "--grandes", "5"},
                                               {"--jouer", "--graine", "18446744073709551616"},
                                               {"--jouer", "--graine", "-1"},
                                               {"--jouer", "--gra", "5"}}) {
        const Execution e = lancer(arguments);
        // Usage errors have status 2, write nothing on the standard output and end by pointing to
        // the help.
        EXPECT_EQ(e.statut, 2) << arguments[1];
        EXPECT_EQ(e.sortie, "");
        EXPECT_TRUE(e.erreurs.ends_with(" (voir tavelor-solve --help)\n")) << e.erreurs;
    }
    // From here the messages are compared whole. An entry, an option of another mode, a value out
    // of range and a missing value each have their own wording.
    EXPECT_EQ(lancer({"--jouer", "5"}).erreurs,
              "tavelor-solve : --jouer ne lit pas d'entrée : « 5 » (voir tavelor-solve --help)\n");
    EXPECT_EQ(lancer({"--jouer", "--toutes"}).erreurs,
              "tavelor-solve : --toutes ne sert pas avec --jouer (voir tavelor-solve --help)\n");
    EXPECT_EQ(
        lancer({"--jouer", "--difficulte", "facile"}).erreurs,
        "tavelor-solve : --difficulte ne sert pas avec --jouer (voir tavelor-solve --help)\n");
    // A value joined by "=" goes through the same range check as one given apart.
    EXPECT_EQ(lancer({"--jouer", "--grandes=5"}).erreurs,
              "tavelor-solve : --grandes attend un nombre de 0 à 4 : « 5 » (voir tavelor-solve "
              "--help)\n");
    EXPECT_EQ(lancer({"--jouer", "--manches"}).erreurs,
              "tavelor-solve : --manches attend un nombre de 1 à 1000 : valeur manquante (voir "
              "tavelor-solve --help)\n");
    // One past the upper limit; 0 is within the range.
    EXPECT_EQ(lancer({"--jouer", "--secondes", "3601"}).erreurs,
              "tavelor-solve : --secondes attend un nombre de 0 à 3600 : « 3601 » (voir "
              "tavelor-solve --help)\n");
    // Without --jouer the option is refused instead of being ignored.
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
    // The help of --jouer closes the whole help, so text added after it there fails this test.
    EXPECT_TRUE(lancer({"--help"}).sortie.ends_with(seule.sortie));
    for (const char* mot : {"--manches", "--secondes", "--grandes", "--graine", "Ctrl+C"}) {
        EXPECT_NE(seule.sortie.find(mot), std::string::npos) << mot;
    }
}

TEST(DuJour, PlaysTheDaysFiveRoundsFromItsSeed) {
    // Five empty lines answer the five rounds with nothing, which scores 0 in each. --secondes 0
    // is also given to the run it is compared with.
    const Execution jour =
        lancer({"--du-jour=2026-12-25", "--secondes", "0"}, std::string(5, '\n'));
    const Execution graine =
        lancer({"--jouer", "--graine", "20261225", "--secondes", "0"}, std::string(5, '\n'));
    EXPECT_EQ(jour.statut, 0);
    // The seed is the date's digits: 2026-12-25 gives 20261225. The total names both, and that is
    // the one line where this run differs from the one with --graine.
    const std::string total = "total : 0 point sur 5 manches (jour 2026-12-25, graine 20261225)\n";
    const auto k = jour.sortie.find(total);
    ASSERT_NE(k, std::string::npos) << jour.sortie;
    // Everything before the total must be equal. That also puts the total of the other run at the
    // same position k, which the next comparison uses.
    EXPECT_EQ(jour.sortie.substr(0, k), graine.sortie.substr(0, k));
    // The two total lines differ in length, so each is skipped in its own way: by its known size
    // here, and by the first newline after k in the other output.
    EXPECT_EQ(jour.sortie.substr(k + total.size()),
              graine.sortie.substr(graine.sortie.find('\n', k) + 1));
    EXPECT_TRUE(jour.sortie.starts_with(
        " il faut obtenir   941    avec  :       1   2   6   6   7   75\n"));
    // --jouer beside it changes nothing.
    EXPECT_EQ(
        lancer({"--jouer", "--du-jour=2026-12-25", "--secondes=0"}, std::string(5, '\n')).sortie,
        jour.sortie);
    // Today's: the local date, whose digits are the seed.
    const Execution aujourdhui = lancer({"--du-jour", "--secondes", "0"}, std::string(5, '\n'));
    // The date is compared with the seed of the same output, not with the test's own clock, so a
    // change of day during the test does no harm. m refers into aujourdhui.sortie, which must stay
    // alive.
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(aujourdhui.sortie, m,
                          std::regex("sur 5 manches \\(jour ([0-9]{4})-([0-9]{2})-([0-9]{2}), "
                                     "graine ([0-9]+)\\)\n")))
        << aujourdhui.sortie;
    // Month and day keep their leading zeros, so the three parts joined give exactly the eight
    // digits of the seed.
    EXPECT_EQ(m[4].str(), m[1].str() + m[2].str() + m[3].str());
}

TEST(DuJour, WritesTheDaysDrawsAndSaysTheDay) {
    const Execution jour = lancer({"--generer", "4", "--du-jour=2026-12-25"});
    EXPECT_EQ(jour.statut, 0);
    // The day is told on the error output, so the standard output holds only draws and can equal
    // that of the seeded run.
    EXPECT_EQ(jour.erreurs, "tavelor-solve : jour 2026-12-25\n");
    EXPECT_EQ(jour.sortie, lancer({"--generer", "4", "--graine", "20261225"}).sortie);
    // The order of the two options does not matter.
    EXPECT_EQ(lancer({"--du-jour=2026-12-25", "--generer", "4"}).sortie, jour.sortie);
}

TEST(DuJour, UsageErrorsSayWhy) {
    // A date has to be joined by "=": given apart, it is taken for an entry and refused as such.
    // February 30 has the right form but does not exist. The options that conflict are tried
    // before and after --du-jour, and the message names --du-jour first either way.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"--du-jour=2026-02-30"},
         "--du-jour attend une date AAAA-MM-JJ qui existe : « 2026-02-30 »"},
        {{"--du-jour=25/12/2026"},
         "--du-jour attend une date AAAA-MM-JJ qui existe : « 25/12/2026 »"},
        {{"--du-jour="}, "--du-jour attend une date AAAA-MM-JJ qui existe : «  »"},
        {{"--du-jour", "2026-12-25"}, "--du-jour ne lit pas d'entrée : « 2026-12-25 »"},
        {{"--du-jour", "--graine", "3"}, "--du-jour et --graine ne vont pas ensemble"},
        {{"--manches=2", "--du-jour"}, "--du-jour et --manches ne vont pas ensemble"},
        {{"--jouer", "--du-jour", "--grandes", "1"}, "--du-jour et --grandes ne vont pas ensemble"},
        {{"--du-jour", "--grandes-plaques", "12,16,18,24"},
         "--du-jour et --grandes-plaques ne vont pas ensemble"},
        {{"--generer", "2", "--du-jour", "--graine", "1"},
         "--du-jour et --graine ne vont pas ensemble"},
        {{"--generer", "2", "--grandes", "1", "--du-jour"},
         "--du-jour et --grandes ne vont pas ensemble"},
        {{"--du-jour", "--bilan"}, "--du-jour ne sert pas avec --bilan"},
        {{"5 6 6 8 25 100 987", "--du-jour"},
         "--du-jour ne lit pas d'entrée : « 5 6 6 8 25 100 987 »"},
    };
    // The full message is rebuilt around the table's text, so the table holds only the part that
    // changes.
    for (const auto& [arguments, message] : cas) {
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 2) << arguments[0];
        EXPECT_EQ(e.sortie, "");
        EXPECT_EQ(e.erreurs, "tavelor-solve : " + message + " (voir tavelor-solve --help)\n");
    }
}

// Reads the plates of each draw back from a game's output, one vector per round in the order
// played. Lines that do not have the form of a draw are passed over.
std::vector<std::vector<int>> plaques_tirees(const std::string& sortie) {
    std::vector<std::vector<int>> tirages;
    // The spacing follows the draw line: four spaces, then six numbers each led by three. The
    // outer group keeps all six, as a repeated group by itself would keep only its last number.
    const std::regex ligne(" il faut obtenir   [0-9]+    avec  :    ((   [0-9]+){6})");
    // The iterators refer to both sortie and ligne, so the regex has to be a named object that
    // outlives the loop. A default-made iterator marks the end.
    for (std::sregex_iterator m(sortie.begin(), sortie.end(), ligne), fin; m != fin; ++m) {
        std::istringstream nombres((*m)[1].str());
        std::vector<int> p;
        // Reading stops when no number is left in the captured text.
        for (int v; nombres >> v;) {
            p.push_back(v);
        }
        tirages.push_back(p);
    }
    return tirages;
}

TEST(Jouer, LargePlatesAsAsked) {
    // Both ends of the range are included. Each game has 30 rounds, ended by 30 empty lines, so
    // that a wrong count of large plates has many chances to show.
    for (int grandes = 0; grandes <= 4; ++grandes) {
        SCOPED_TRACE(grandes);
        const Execution e = lancer(
            {"--jouer", "--manches", "30", "--grandes", std::to_string(grandes), "--graine", "11"},
            std::string(30, '\n'));
        const auto tirages = plaques_tirees(e.sortie);
        ASSERT_EQ(tirages.size(), 30u);
        for (const auto& p : tirages) {
            // A plate of 25 or more counts as large; the small ones go up to 10.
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
    // A failed search leaves the match empty, which the assertion below catches before graine[1]
    // is read. The match refers into une.sortie, so that has to outlive it.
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
    // The answer comes after 2 seconds, one second past the deadline. $? is the status of the
    // pipeline's last command, the game. The two listings show whether the game leaves a file
    // behind.
    const Coquille c = coquille("ls -A > avant\n"
                                "(sleep 2; echo 100) | $TS --jouer --manches 1 --secondes 1 "
                                "--graine 5 > sortie\n"
                                "echo $? > statut\n"
                                "ls -A > apres",
                                {"sortie", "statut", "avant", "apres"});
    // The late 100 counts for nothing: it is 9 off the target, yet the round is worth 0.
    EXPECT_EQ(c.fichiers[0], tirage_109 + "  temps écoulé\n  points : 0\n" + mieux_109 +
                                 "total : 0 point sur 1 manche (graine 5)\n"
                                 "  manche 1 : 109 avec 1 2 3 8 75 100 : temps écoulé, 0 point\n");
    EXPECT_EQ(c.fichiers[1], "0\n");
    // The shell creates the redirected file before ls runs, so each listing contains itself.
    EXPECT_EQ(c.fichiers[2], "avant\nerreurs\nscript.sh\n");
    // What was added is apres, sortie and statut, all made by the script's own redirections.
    EXPECT_EQ(c.fichiers[3], "apres\navant\nerreurs\nscript.sh\nsortie\nstatut\n");
}

// The width of the players' terminal in these tests: narrow, so that typed lines wrap.
constexpr unsigned short colonnes = 40;

// What a terminal of that width shows after `flux`, row by row, for the few controls the game
// writes: CR, LF, ESC [ n A, ESC [ J, ESC [ K; a character in the last column waits to wrap.
std::vector<std::string> ecran(const std::string& flux) {
    // Each cell holds one whole character, as a string because a UTF-8 character may take several
    // bytes. ligne and col are the cursor; col may equal colonnes while a full row waits to wrap.
    std::vector<std::vector<std::string>> lignes(1);
    std::size_t ligne = 0;
    std::size_t col = 0;
    for (std::size_t k = 0; k < flux.size(); ++k) {
        const char c = flux[k];
        if (c == '\r') {
            col = 0;
        } else if (c == '\n') {
            // A line feed goes down and keeps the column; the return to the left edge comes from
            // the CR the terminal adds.
            if (++ligne == lignes.size()) {
                lignes.emplace_back();
            }
        } else if (c == '\x1b' && k + 1 < flux.size() && flux[k + 1] == '[') {
            std::size_t n = 0;
            // Skips ESC and the bracket, then gathers the decimal parameter. k ends on the letter
            // of the command, which the loop's own increment then passes.
            k += 2;
            while (k < flux.size() && std::isdigit(static_cast<unsigned char>(flux[k]))) {
                n = n * 10 + static_cast<std::size_t>(flux[k++] - '0');
            }
            auto& l = lignes[ligne];
            if (flux[k] == 'A') {
                // A missing or zero count means one row. The move is held to the top row, which
                // also keeps the unsigned subtraction from wrapping round.
                ligne -= std::min(ligne, std::max<std::size_t>(n, 1));
                // Moving up cancels a pending wrap: column 40 becomes 39, the last real one.
                col = std::min<std::size_t>(col, colonnes - 1);
            } else if (flux[k] == 'J' || flux[k] == 'K') {
                // Erases from the cursor to the end of the row. The min keeps resize from
                // lengthening a row that is already shorter; J also drops all the rows below.
                l.resize(std::min(l.size(), col));
                if (flux[k] == 'J') {
                    lignes.resize(ligne + 1);
                }
            }
        } else if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            // A byte of the form 10xxxxxx continues a UTF-8 character, so it joins the cell just
            // written and takes no column: é is two bytes but one cell. Its lead byte has already
            // moved col on, so col - 1 is valid.
            lignes[ligne][col - 1] += c;
        } else {
            // The wrap waits for the next character, so a row of exactly 40 followed by CR LF does
            // not leave an empty row behind it.
            if (col == colonnes) {
                col = 0;
                if (++ligne == lignes.size()) {
                    lignes.emplace_back();
                }
            }
            auto& l = lignes[ligne];
            // Pads with blanks when the cursor is past the row's end, as after a bare line feed;
            // max keeps what already stands to the right.
            l.resize(std::max(l.size(), col + 1), " ");
            l[col++] = std::string(1, c);
        }
    }
    std::vector<std::string> texte;
    for (const auto& l : lignes) {
        std::string t;
        for (const std::string& cellule : l) {
            t += cellule;
        }
        texte.push_back(t);
    }
    return texte;
}

TEST(Ecran, WrapsAndMovesAsATerminalDoes) {
    // The b wraps to a second row, the cursor returns to the start of the first, and the erase
    // clears both before c is written.
    EXPECT_EQ(ecran(std::string(40, 'a') + "b\r\x1b[1A\x1b[Jc"), (std::vector<std::string>{"c"}));
    // X replaces the a, then the erase cuts "bc" from that row only, so "de" stays below.
    EXPECT_EQ(ecran("abc\r\nde\x1b[1A\rX\x1b[K"), (std::vector<std::string>{"X", "de"}));
    // Forty characters fill the row without wrapping, so b is on the second row, not the third.
    EXPECT_EQ(ecran(std::string(40, 'a') + "\r\nb"),
              (std::vector<std::string>{std::string(40, 'a'), "b"}));
}

// tavelor-solve on a pseudo-terminal of its own, as a player's shell starts it.
class Terminal {
  public:
    // With `sortie`, its output goes to that file and only its input is the terminal.
    explicit Terminal(const std::vector<std::string>& arguments, const std::string& sortie = "") {
        winsize taille{};
        taille.ws_row = 24;
        taille.ws_col = colonnes;
        // The terminal's settings are read before the program exists, which changes them.
        int esclave = -1;
        ::openpty(&maitre_, &esclave, nullptr, nullptr, &taille);
        ::tcgetattr(maitre_, &avant_);
        // The child takes the slave side and becomes the program, while the parent keeps the
        // master side to read what is shown and to type.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(maitre_);
            // Starts a new session with the slave as its controlling terminal and as the three
            // standard streams. Without a controlling terminal, the Ctrl+C byte would not become a
            // signal.
            if (::login_tty(esclave) != 0) {
                ::_exit(127);
            }
            // This has to follow login_tty, which would otherwise put the terminal back in place
            // of the file. Errors still go to the terminal.
            if (!sortie.empty()) {
                const int fd = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ::dup2(fd, STDOUT_FILENO);
            }
            // The pointers refer to the strings of arguments, which live until execv replaces the
            // process. execv needs the null pointer at the end and does not write to the strings,
            // hence the casts.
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
        ::close(esclave);
    }
    ~Terminal() {
        // An assertion that fails leaves the test before finir, and the program would then play
        // on. Once finir has reaped it, the number may belong to another process and must not be
        // signalled.
        if (pid_ > 0 && !fini_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(maitre_);
    }
    // A copy would close the same descriptor and kill the same process a second time.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // What it shows, up to `attendu` past what the last call waited for, within a few seconds.
    bool attendre(const std::string& attendu) {
        // One limit for the whole call, not for each read, so a time line redrawn every second
        // cannot keep it waiting for ever.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            // The search begins after the last match, so the same text, such as the first time
            // line of a round, can be awaited again in the next round. It runs before any read,
            // because the text may have come with an earlier block.
            if (const std::size_t k = vu_.find(attendu, suite_); k != std::string::npos) {
                suite_ = k + attendu.size();
                break;
            }
            const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            pollfd p{maitre_, POLLIN, 0};
            // The time left is tested first, as a negative timeout would make poll wait without
            // limit.
            if (reste.count() <= 0 || ::poll(&p, 1, static_cast<int>(reste.count())) <= 0) {
                return false;
            }
            char bloc[4096];
            const ssize_t n = ::read(maitre_, bloc, sizeof bloc);
            if (n <= 0) {
                return false; // EIO once the program is gone
            }
            // Blocks are gathered before searching, since a read may cut the awaited text, or even
            // a character, in two.
            vu_.append(bloc, static_cast<std::size_t>(n));
        }
        return true;
    }
    void taper(const std::string& touches) {
        // The bytes pass through the terminal as keys do, so a control character can raise a
        // signal. A failed assertion returns from this method only; the test that called it goes
        // on.
        ASSERT_EQ(::write(maitre_, touches.data(), touches.size()),
                  static_cast<ssize_t>(touches.size()));
    }
    // Its raw wait status, once all it showed is read.
    int finir() {
        // Waits for a NUL, which the game's text does not contain, so that attendre reads until
        // the program closes the terminal or its limit passes. Reading comes before waitpid
        // because a program blocked on a full terminal buffer could not end.
        attendre(std::string(1, '\0'));
        int statut = 0;
        ::waitpid(pid_, &statut, 0);
        // Tells the destructor that there is no process left to kill.
        fini_ = true;
        return statut;
    }
    const std::string& vu() const { return vu_; }
    bool comme_avant() const {
        termios apres{};
        ::tcgetattr(maitre_, &apres);
        // Compares the four flag words, where echo, line input and signal keys are set. It is
        // meant to be called after finir: the master side is still open then, and the program has
        // made its last change.
        return apres.c_lflag == avant_.c_lflag && apres.c_iflag == avant_.c_iflag &&
               apres.c_oflag == avant_.c_oflag && apres.c_cflag == avant_.c_cflag;
    }

  private:
    int maitre_ = -1;
    pid_t pid_ = -1;
    bool fini_ = false;
    // The terminal's settings before the fork, against which comme_avant compares.
    termios avant_{};
    // Everything read since the start, controls included; ecran turns it into rows.
    std::string vu_;
    // The position in vu_ just past the last text found; only attendre moves it.
    std::size_t suite_ = 0;
};

TEST(JouerAuTerminal, TheTimeLineCountsToZeroAboveTheTypedTextAndKeysAfterTheDeadlineAreDropped) {
    Terminal t({"--jouer", "--manches", "2", "--secondes", "2", "--graine", "5"});
    // The newline sent by the program reaches the reader as CR LF, so the texts awaited here end
    // that way.
    ASSERT_TRUE(t.attendre("  temps restant : 2 s\r\n"));
    // Wider than the terminal: it wraps, and the time line stays above it.
    const std::string tape = "100 + 8 + 1 + 2 + 3 + 75 - 75 + 75 - 75 + 3";
    t.taper(tape);
    ASSERT_TRUE(t.attendre("  temps restant : 1 s\r\n"));
    // The typed text has 43 characters, so 40 fill a row and "+ 3" is left for the next. Awaiting
    // it after the new time line makes sure that the text has been drawn again before the screen
    // is examined.
    ASSERT_TRUE(t.attendre(tape.substr(40)));
    EXPECT_EQ(ecran(t.vu()).back(), tape.substr(40));
    EXPECT_EQ(ecran(t.vu()).end()[-2], tape.substr(0, 40));
    // The last three rows, from the bottom: the rest of the text, its first 40 characters, and the
    // time line above them.
    EXPECT_EQ(ecran(t.vu()).end()[-3], "  temps restant : 1 s");
    ASSERT_TRUE(t.attendre("  temps restant : 0 s\r\n"));
    ASSERT_TRUE(t.attendre("  temps écoulé\r\n"));
    // Within the pause: dropped, Enter and all, though the next round would read it.
    t.taper("6 x 50\n");
    // The next round's draw, without its bare newline, shows that the pause is over; what is typed
    // from here on counts.
    ASSERT_TRUE(t.attendre(tirage_417.substr(0, tirage_417.size() - 1)));
    ASSERT_TRUE(t.attendre("  temps restant : 2 s\r\n"));
    t.taper("(10 + 50) x 7\n");
    ASSERT_TRUE(t.attendre("  valeur : 420, à 3 près\r\n  points : 7\r\n"));
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    // The dropped keys were not even echoed.
    EXPECT_EQ(t.vu().find("6 x 50"), std::string::npos);
    EXPECT_NE(t.vu().find("total : 7 points sur 2 manches (graine 5)\r\n"), std::string::npos);
    // No time line is left on the screen, nor what was typed by the deadline.
    for (const std::string& ligne : ecran(t.vu())) {
        EXPECT_EQ(ligne.find("temps restant"), std::string::npos) << ligne;
        EXPECT_EQ(ligne.find("75 - 75"), std::string::npos) << ligne;
    }
    // Checked after the program has ended, when its settings must have been undone.
    EXPECT_TRUE(t.comme_avant());
}

TEST(JouerAuTerminal, TheDeadlineTakesTheMadeValueNearestTheTarget) {
    Terminal t({"--jouer", "--manches", "1", "--secondes", "2", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 2 s\r\n"));
    t.taper("75 + 8 = 83\n100 + 3 = 103\n");
    // Awaiting the hand shows that both steps were made before the deadline, with nothing sent to
    // end the round.
    ASSERT_TRUE(t.attendre("  en main : 1 2 83 103\r\n"));
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    // Of 83 and 103, the second is nearer to 109: 6 off against 26, worth 5 points.
    EXPECT_NE(t.vu().find("  temps écoulé\r\n  valeur : 103, à 6 près\r\n  points : 5\r\n"),
              std::string::npos)
        << t.vu();
    EXPECT_NE(t.vu().find("  manche 1 : 109 avec 1 2 3 8 75 100 : 103 (temps écoulé), 5 points"),
              std::string::npos);
}

TEST(JouerAuTerminal, StepsAreMadeAtOnceAndPlayGoesOnAfterARefusal) {
    // 30 seconds a round leaves the deadline out of this test; only what is typed ends a round.
    Terminal t({"--jouer", "--manches", "3", "--secondes", "30", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("\n"); // nothing yet: ignored
    t.taper("1 + 8 = 10\n");
    ASSERT_TRUE(t.attendre("  refusé : 1 + 8 ne fait pas 10\r\n"));
    t.taper("1 + 8 = 9\n");
    // The two plates used leave the hand and the result joins it at the end, so 9 comes after 100.
    ASSERT_TRUE(t.attendre("  en main : 2 3 75 100 9\r\n"));
    t.taper("annuler\n");
    // Undoing gives both plates back in their first order.
    ASSERT_TRUE(t.attendre("  en main : 1 2 3 8 75 100\r\n"));
    t.taper("?\n");
    ASSERT_TRUE(t.attendre("  indice : "));
    t.taper("1 + 8 = 9\n100 + 9 = 109\n\n");
    ASSERT_TRUE(t.attendre("  exact : 109 en 2 étapes\r\n  points : 8 (1 indice)\r\n"));
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    // 10 is used twice. Unlike in a game read from a pipe, the refusal does not end the round,
    // which goes on until "passer".
    t.taper("10 x 50 - 7 x 10 - 3\n");
    ASSERT_TRUE(t.attendre("  refusé : 10 n'est pas libre\r\n"));
    t.taper("passer\n");
    ASSERT_TRUE(t.attendre("  manche passée\r\n  points : 0\r\n"));
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    // Two steps on one line, separated by a comma. The 300 made by the first is used up by the
    // second, so 309 is left beside 5, 10 and 100.
    t.taper("6 x 50 = 300, 9 + 300 = 309\n");
    ASSERT_TRUE(t.attendre("  en main : 5 10 100 309\r\n"));
    t.taper("\n");
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    // 8 points after the hint, 0 for the round passed and 10 for the exact one make 18.
    EXPECT_NE(t.vu().find("total : 18 points sur 3 manches (graine 5)\r\n"
                          "  manche 1 : 109 avec 1 2 3 8 75 100 : 109, 8 points (1 indice)\r\n"
                          "  manche 2 : 417 avec 1 2 3 7 10 50 : passée, 0 point\r\n"
                          "  manche 3 : 309 avec 5 6 9 10 50 100 : 309, 10 points\r\n"),
              std::string::npos)
        << t.vu();
    EXPECT_TRUE(t.comme_avant());
}

TEST(JouerAuTerminal, WithTheOutputElsewhereTheDeadlineStillDropsWhatWasTyped) {
    const fs::path dossier = dossier_du_test();
    const fs::path fichier = dossier / "sortie";
    Terminal t({"--jouer", "--manches", "2", "--secondes", "1", "--graine", "5"}, fichier);
    // Typed without Enter, so it is still unfinished when the first round's second runs out.
    t.taper("100 + 8");
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // attendre sees only the terminal, so the file is read again and again until the second draw
    // appears, or for 10 seconds at most.
    while (lire(fichier).find(tirage_417) == std::string::npos &&
           std::chrono::steady_clock::now() < limite) {
        ::usleep(20000);
    }
    t.taper("(10 + 50) x 7\n");
    EXPECT_EQ(WEXITSTATUS(t.finir()), 0);
    const std::string sortie = lire(fichier);
    fs::remove_all(dossier);
    EXPECT_EQ(sortie.find("temps restant"), std::string::npos);
    // The value follows the draw directly. Had "100 + 8" been kept, it would stand in front of
    // this answer and the round would not give 420.
    EXPECT_NE(sortie.find(tirage_417 + "  valeur : 420, à 3 près\n  points : 7\n"),
              std::string::npos)
        << sortie;
}

TEST(JouerAuTerminal, ASignalThatKillsLeavesTheTerminalAsItWas) {
    Terminal t({"--jouer", "--manches", "3", "--secondes", "30", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("10 x");
    // Awaiting the echo makes sure that the game is reading keys when the signal comes.
    ASSERT_TRUE(t.attendre("10 x"));
    t.taper("\x1c"); // Ctrl+\, SIGQUIT
    const int statut = t.finir();
    // The program must die by the signal itself, not exit with a status, and still put the
    // terminal back first.
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(WTERMSIG(statut), SIGQUIT);
    EXPECT_TRUE(t.comme_avant());
}

TEST(JouerAuTerminal, CtrlCEndsTheGameWithTheTotalAndTheTerminalAsItWas) {
    Terminal t({"--jouer", "--manches", "3", "--secondes", "30", "--graine", "5"});
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    // 75 + 24 = 99, 10 off the target and still worth 5 points.
    t.taper("75 + 8 x 3\n");
    // The full time again means that the second round has begun, since the first round's line is
    // already behind suite_.
    ASSERT_TRUE(t.attendre("  temps restant : 30 s\r\n"));
    t.taper("10 x");
    // Byte 3 is Ctrl+C, sent while the second round has an unfinished line.
    t.taper("\x03");
    const int statut = t.finir();
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(WTERMSIG(statut), SIGINT);
    // The round cut short is left out: the total counts one round, and no line for a second one is
    // required here.
    EXPECT_NE(t.vu().find("total : 5 points sur 1 manche (graine 5)\r\n"
                          "  manche 1 : 109 avec 1 2 3 8 75 100 : 99, 5 points\r\n"),
              std::string::npos)
        << t.vu();
    EXPECT_TRUE(t.comme_avant());
}

} // namespace
