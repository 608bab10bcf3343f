// SPDX-License-Identifier: MIT
// The scores journal under faults: damaged and cut lines skipped and kept, a folder that cannot
// be made, a full disk (a file size limit, SIGXFSZ ignored), a writer killed on the way, two
// writers at once; and the settings kept.
#include "fenetre_partie/journal.h"
#include "fenetre_partie/reglages_partie.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavelor::partie {
namespace {

namespace fs = std::filesystem;

// Every point goes to the first round and the rest stay at 0, so the total agrees with the points
// whatever the number of rounds. The rounds must be at least 1, as points[0] is written. The
// fields left unset here keep their defaults, and tests that care about them set them afterwards.
PartieFinie partie(long total, int manches = 2) {
    PartieFinie p;
    p.date = "2026-12-25T18:04:11+01:00";
    // 2^64 - 1, the largest unsigned 64-bit value. A JSON number held as a double would round it,
    // hence a seed written as a string.
    p.graine = "18446744073709551615";
    p.manches = manches;
    p.secondes = 45;
    // One entry per round: a line whose lists are shorter than its round count does not read back.
    p.points.assign(static_cast<std::size_t>(manches), 0);
    p.indices.assign(static_cast<std::size_t>(manches), 0);
    p.points[0] = static_cast<int>(total);
    p.total = total;
    return p;
}

// Binary, so the comparisons are byte for byte. A file that cannot be opened gives an empty
// string.
std::string contenu(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces what the file held. The temporary stream closes at the end of its statement, so the
// text is written out before the caller goes on.
void ecrire(const fs::path& chemin, const std::string& texte) {
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << texte;
}

// Gives each test a folder of its own. The "tavelor" subfolder in chemin_ is not made here: a test
// either writes there through ecrire or leaves the journal to make it.
class JournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char modele[] = "/tmp/journal_test.XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier_ = modele;
        chemin_ = dossier_ / "tavelor" / "parties.jsonl";
    }
    void TearDown() override { fs::remove_all(dossier_); }
    fs::path dossier_;
    fs::path chemin_;
};

TEST(Journal, ALineReadsBackAsWritten) {
    PartieFinie p = partie(17, 3);
    p.du_jour = "2026-12-25";
    p.grandes = 2;
    p.indices = {0, 1, 2};
    p.classee = false;
    const std::string ligne = ligne_journal(p);
    // The journal holds one game per line; the line break is added by the append, not by
    // ligne_journal.
    EXPECT_EQ(ligne.find('\n'), std::string::npos);
    EXPECT_NE(ligne.find(R"("graine":"18446744073709551615")"), std::string::npos) << ligne;
    EXPECT_EQ(lire_partie(ligne), p);
    const PartieFinie q = partie(3);
    EXPECT_NE(ligne_journal(q).find(R"("du_jour":null)"), std::string::npos);
    EXPECT_NE(ligne_journal(q).find(R"("grandes":null)"), std::string::npos);
    EXPECT_EQ(lire_partie(ligne_journal(q)), q);
}

TEST(Journal, DamagedLinesDoNotRead) {
    const std::string bonne = ligne_journal(partie(5));
    // First text that is no whole JSON object, including a good line short of its last character,
    // as a cut write would leave it. Then whole objects with a wrong field: a seed given as a
    // number, two rounds with one score, grandes given as a string.
    for (const std::string& ligne : {
             std::string(""),
             std::string("{"),
             std::string("[1, 2]"),
             bonne.substr(0, bonne.size() - 1),
             std::string(R"({"date":"x","graine":"1","du_jour":null,"manches":1,"secondes":45,)"
                         R"("grandes":null,"points":[1],"indices":[0]})"), // no total
             std::string(R"({"date":"x","graine":1,"du_jour":null,"manches":1,"secondes":45,)"
                         R"("grandes":null,"points":[1],"indices":[0],"total":1})"),
             std::string(R"({"date":"x","graine":"1","du_jour":null,"manches":2,"secondes":45,)"
                         R"("grandes":null,"points":[1],"indices":[0],"total":1})"),
             std::string(R"({"date":"x","graine":"1","du_jour":null,"manches":1,"secondes":45,)"
                         R"("grandes":"2","points":[1],"indices":[0],"total":1})"),
         }) {
        EXPECT_FALSE(lire_partie(ligne).has_value()) << ligne;
    }
}

TEST_F(JournalTest, NoFileIsAnEmptyJournalAndTheFolderIsMade) {
    const Journal vide = lire_journal(chemin_);
    EXPECT_TRUE(vide.parties.empty());
    EXPECT_EQ(vide.note, "");
    EXPECT_EQ(ajouter_au_journal(chemin_, partie(7)), "");
    EXPECT_EQ(contenu(chemin_), ligne_journal(partie(7)) + "\n");
}

TEST_F(JournalTest, ACutLastLineIsClosedAndKept) {
    // The second line stops after 30 characters with no line break, so an append that did not
    // start a new line would be glued to it and lost as well.
    const std::string avant =
        ligne_journal(partie(1)) + "\n" + ligne_journal(partie(2)).substr(0, 30);
    ecrire(chemin_, avant);
    EXPECT_EQ(ajouter_au_journal(chemin_, partie(3)), "");
    EXPECT_EQ(contenu(chemin_), avant + "\n" + ligne_journal(partie(3)) + "\n");
    const Journal j = lire_journal(chemin_);
    ASSERT_EQ(j.parties.size(), 2u);
    EXPECT_EQ(j.parties[0].total, 1);
    EXPECT_EQ(j.parties[1].total, 3);
    EXPECT_EQ(j.abimees, 1);
}

TEST_F(JournalTest, DamagedLinesAreSkippedWhereTheyStand) {
    // Four lines: text that is not JSON, a good game, bytes that are not UTF-8, and an empty line.
    // Only the first and third count as damaged, hence the 2 below.
    const std::string avant = "n'importe quoi\n" + ligne_journal(partie(4)) + "\n\xff\xfe{\n\n";
    ecrire(chemin_, avant);
    EXPECT_EQ(ajouter_au_journal(chemin_, partie(6)), "");
    EXPECT_EQ(contenu(chemin_).substr(0, avant.size()), avant);
    const Journal j = lire_journal(chemin_);
    ASSERT_EQ(j.parties.size(), 2u);
    EXPECT_EQ(j.parties[1].total, 6);
    EXPECT_EQ(j.abimees, 2);
}

TEST_F(JournalTest, AFolderThatCannotBeMadeIsANote) {
    // A plain file in the folder's place makes the creation fail for root too, which removing
    // permissions would not.
    ecrire(dossier_ / "fichier", "x");
    const fs::path chemin = dossier_ / "fichier" / "tavelor" / "parties.jsonl";
    const std::string note = ajouter_au_journal(chemin, partie(1));
    EXPECT_EQ(note.rfind("Score non gardé : ", 0), 0u) << note;
    EXPECT_EQ(note.find('\n'), std::string::npos);
    EXPECT_TRUE(lire_journal(chemin).parties.empty());
}

TEST_F(JournalTest, AFileThatCannotBeReadIsANote) {
    fs::create_directories(chemin_); // a folder where the file should be
    const Journal j = lire_journal(chemin_);
    EXPECT_TRUE(j.parties.empty());
    EXPECT_FALSE(j.note.empty());
    EXPECT_EQ(j.note.find('\n'), std::string::npos);
    EXPECT_FALSE(ajouter_au_journal(chemin_, partie(1)).empty());
}

// A full disk: the size limit cuts the write short, or refuses it, and says so; what was there
// stays, and the next game's line reads.
TEST_F(JournalTest, AFullDiskLosesNothingKept) {
    const std::string avant = ligne_journal(partie(1)) + "\n";
    ecrire(chemin_, avant);
    // With 0 the first byte is already refused; with 20 part of the line can get in, since the
    // date alone is longer than that.
    for (const rlim_t en_plus : {rlim_t{0}, rlim_t{20}}) {
        // The limit is set in a child because it holds for the whole process, and a lowered hard
        // limit cannot be raised again without privilege.
        const pid_t fils = ::fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            // By default this signal ends the process; ignored, the write fails with an error that
            // can be reported.
            std::signal(SIGXFSZ, SIG_IGN);
            // Measured again on each pass, as the pass before may have left a piece of a line.
            const rlim_t limite = static_cast<rlim_t>(fs::file_size(chemin_)) + en_plus;
            const rlimit r{limite, limite};
            ::setrlimit(RLIMIT_FSIZE, &r);
            // The child answers by its exit status, since a failed expectation there would not
            // reach the parent. _exit skips the parent's copied buffers and the fixture's
            // clean-up.
            const std::string note = ajouter_au_journal(chemin_, partie(2));
            ::_exit(note.rfind("Score non gardé : ", 0) == 0 && note.find('\n') == note.npos ? 0
                                                                                             : 1);
        }
        int etat = 0;
        ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
        ASSERT_TRUE(WIFEXITED(etat)) << "signal " << WTERMSIG(etat);
        EXPECT_EQ(WEXITSTATUS(etat), 0) << en_plus;
    }
    // Only the start is compared: a cut piece may follow it.
    EXPECT_EQ(contenu(chemin_).substr(0, avant.size()), avant);
    EXPECT_EQ(ajouter_au_journal(chemin_, partie(3)), "");
    const Journal j = lire_journal(chemin_);
    ASSERT_EQ(j.parties.size(), 2u);
    EXPECT_EQ(j.parties[0].total, 1);
    EXPECT_EQ(j.parties[1].total, 3);
}

// A writer killed on the way leaves whole lines, and at worst one cut at the end.
TEST_F(JournalTest, AWriterKilledLeavesWholeLines) {
    // Written before the fork so that the file exists when the loop below asks for its size;
    // file_size throws otherwise.
    ASSERT_EQ(ajouter_au_journal(chemin_, partie(1)), "");
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        for (;;) {
            ajouter_au_journal(chemin_, partie(2, 50));
        }
    }
    while (fs::file_size(chemin_) < 20000) {
        ::usleep(1000);
    }
    ::kill(fils, SIGKILL);
    ::waitpid(fils, nullptr, 0);
    ASSERT_EQ(ajouter_au_journal(chemin_, partie(3)), "");
    const Journal j = lire_journal(chemin_);
    EXPECT_LE(j.abimees, 1);
    // The parent's two games and at least one whole line from the child.
    ASSERT_GE(j.parties.size(), 3u);
    EXPECT_EQ(j.parties.front().total, 1);
    EXPECT_EQ(j.parties.back().total, 3);
}

TEST_F(JournalTest, TwoWritersAtOnceKeepEveryLine) {
    constexpr int lignes = 200;
    std::vector<pid_t> fils;
    // Both children start before either is waited for, so their writes can overlap, the making of
    // the folder and file included.
    for (int k = 0; k < 2; ++k) {
        const pid_t f = ::fork();
        ASSERT_GE(f, 0);
        if (f == 0) {
            bool bien = true;
            for (int n = 0; n < lignes; ++n) {
                // The append stands before the && so that it is still made after an earlier
                // failure.
                bien = ajouter_au_journal(chemin_, partie(k + 1, 30)).empty() && bien;
            }
            ::_exit(bien ? 0 : 1);
        }
        fils.push_back(f);
    }
    for (const pid_t f : fils) {
        int etat = 0;
        ASSERT_EQ(::waitpid(f, &etat, 0), f);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    const Journal j = lire_journal(chemin_);
    // No damaged line and all 400 present: the two writers neither mixed nor overwrote their
    // lines.
    EXPECT_EQ(j.abimees, 0);
    EXPECT_EQ(j.parties.size(), 2u * lignes);
}

TEST(Journal, TheBestOfTheSameSettingsRankedGamesOnly) {
    Journal j;
    const auto avec = [](long total, int secondes, std::optional<int> grandes, bool classee,
                         std::optional<std::string> jour = std::nullopt) {
        PartieFinie p = partie(total);
        p.secondes = secondes;
        p.grandes = grandes;
        p.classee = classee;
        p.du_jour = std::move(jour);
        p.date = std::to_string(total);
        return p;
    };
    // Asked for 2 rounds, 45 seconds and no grandes, the 30 is out as unranked, the 25 for its 60
    // seconds, the 26 for its grandes, the 40 and the 12 as day's games. That leaves 20, 20 and
    // 10.
    j.parties = {avec(10, 45, {}, true),
                 avec(30, 45, {}, false),
                 avec(20, 45, {}, true),
                 avec(25, 60, {}, true),
                 avec(26, 45, 2, true),
                 avec(20, 45, {}, true),
                 avec(40, 45, {}, true, "2026-12-25"),
                 avec(12, 45, {}, true, "2026-12-24")};
    // Marks the later of the two games at 20, to show that equal totals keep the journal's order.
    j.parties[5].date = "second";
    const auto m = meilleures(j, 2, 45, std::nullopt, 5);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].total, 20);
    EXPECT_EQ(m[0].date, "20");
    EXPECT_EQ(m[1].date, "second");
    EXPECT_EQ(m[2].total, 10);
    EXPECT_EQ(meilleures(j, 2, 45, std::nullopt, 1).size(), 1u);
    EXPECT_EQ(meilleures(j, 2, 45, 2, 5).size(), 1u);
    const auto jour = parties_du_jour(j, "2026-12-25");
    ASSERT_EQ(jour.size(), 1u);
    EXPECT_EQ(jour[0].total, 40);
}

TEST_F(JournalTest, SettingsKeptAndOutOfRangeOnesAreTheDefault) {
    const std::string chemin = (dossier_ / "tavelor" / "tavelor-partie.conf").string();
    EXPECT_EQ(lire_reglages(chemin), ReglagesFenetre{});
    // 0 seconds is a valid setting and must come back as 0, whereas 0 rounds, below, is out of
    // range.
    const ReglagesFenetre r{7, 0, 3};
    EXPECT_EQ(ecrire_reglages(chemin, r), "");
    EXPECT_EQ(lire_reglages(chemin), r);
    ecrire(chemin, "[partie]\nmanches=0\nsecondes=abc\ngrandes=5\n");
    EXPECT_EQ(lire_reglages(chemin), ReglagesFenetre{});
    ecrire(dossier_ / "fichier", "x");
    EXPECT_FALSE(ecrire_reglages((dossier_ / "fichier" / "r.conf").string(), r).empty());
}

} // namespace
} // namespace tavelor::partie
