// SPDX-License-Identifier: MIT
// The table of questions: its rows agree with each other, the command line refuses what they
// exclude, each answer writes only its own JSON fields and stands where its row says, and the
// help and the man page name every question and field.
#include "console/entrees/reponse.h"
#include "console/options/options.h"
#include "console/options/texte_aide.h"
#include "console/questions/questions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tavelor::console {
namespace {

// A solution, a solution with no way (10 / 10 for a 1), a plate that is the target, no solution
// with a nearest value, and a refused entry.
const std::vector<std::string> entrees = {"5 6 6 8 25 100 987", "1 4 6 10 10 100 711",
                                          "10 10 25 50 75 100 100", "1 2 3 4 5 6 999", "foo"};

// Skipped by the own-fields test whichever question is set, so no row has to list them among its
// fields.
const std::set<std::string> champs_de_toute_entree = {"entree", "ligne", "etat", "raison"};

// Builds settings by hand from row indexes in questions(), without going through the command line.
// Nothing here consults exclusion(), so a pair the rows forbid can be built on purpose, which
// exclues() relies on.
Reglages avec(std::initializer_list<std::size_t> rangs, bool json = false) {
    Reglages r;
    r.json = json;
    for (const std::size_t k : rangs) {
        poser(r, k);
    }
    return r;
}

// Asks exclusion() about the finished settings instead of reading the rows' lists, so the caller
// need not know which of the two rows names the other.
bool exclues(std::size_t a, std::size_t b) {
    return exclusion(avec({a, b})).has_value();
}

// The words are the arguments alone, with no program name in front. The pointers borrow the
// strings of mots, which must stay alive and unchanged during the call.
Options lire(const std::vector<std::string>& mots) {
    std::vector<const char*> arguments;
    for (const std::string& m : mots) {
        arguments.push_back(m.c_str());
    }
    return lire_options(arguments);
}

TEST(Questions, TheWindowsWayFirstThenOneOptionARow) {
    const auto q = questions();
    // Fatal, because row 0 is read just below.
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0].option, "");
    EXPECT_EQ(q[0].place, Place::rapport);
    std::set<std::string_view> noms;
    for (std::size_t k = 1; k < q.size(); ++k) {
        SCOPED_TRACE(q[k].option);
        EXPECT_TRUE(q[k].option.starts_with("--"));
        // insert() gives false for an option already seen, so two rows with the same name fail
        // here.
        EXPECT_TRUE(noms.insert(q[k].option).second);
        // The whole game's questions have their own writer.
        EXPECT_EQ(q[k].repondre != nullptr, (q[k].modes & en_entrees) != 0);
        // The lookup must give back this very row in each mode the row belongs to, and nothing in
        // the others.
        for (const Mode mode : {Mode::entrees, Mode::bilan, Mode::generer}) {
            const bool connue = (q[k].modes & en_mode(mode)) != 0;
            EXPECT_EQ(question(q[k].option, mode), connue ? std::optional(k) : std::nullopt);
        }
    }
}

// Two questions in the report's place would write it twice.
TEST(Questions, ExclusionsNameQuestionsAndCoverTheReportsPlace) {
    const auto q = questions();
    for (std::size_t k = 0; k < q.size(); ++k) {
        // The names a row excludes are looked up in a mode of its own: entries if it has it, the
        // bilan otherwise.
        const Mode mode = (q[k].modes & en_entrees) != 0 ? Mode::entrees : Mode::bilan;
        for (const std::string_view autre : q[k].exclut) {
            const auto j = question(autre, mode);
            ASSERT_TRUE(j.has_value()) << autre;
            EXPECT_NE(*j, k);
            // Named once: the message names the row's option first.
            for (const std::string_view retour : q[*j].exclut) {
                EXPECT_NE(retour, q[k].option);
            }
        }
        // Starting after k visits each pair once. Row 0 is left out of the check below, and rows
        // that share no mode cannot meet, so they need no exclusion.
        for (std::size_t j = k + 1; j < q.size(); ++j) {
            if (k != 0 && q[k].place == Place::rapport && q[j].place == Place::rapport &&
                (q[k].modes & q[j].modes) != 0) {
                EXPECT_TRUE(exclues(k, j)) << q[k].option << " " << q[j].option;
            }
        }
    }
}

// Each ordered pair falls in one of three cases. If row a names b, the exact message is expected,
// a first. If the two are excluded but a does not name b, nothing is checked in this pass.
// Otherwise both must be accepted and set. With row 2 naming row 5, (2, 5) checks the message and
// (5, 2) is passed over.
TEST(Questions, TheCommandLineRefusesExactlyThePairsTheRowsExclude) {
    const auto q = questions();
    for (std::size_t a = 1; a < q.size(); ++a) {
        // Starts from 1 and not a + 1: an exclusion is named by one row only, so both orders have
        // to be tried.
        for (std::size_t b = 1; b < q.size(); ++b) {
            if (a == b || (q[a].modes & q[b].modes & en_entrees) == 0) {
                continue;
            }
            const std::string un(q[a].option);
            const std::string autre(q[b].option);
            SCOPED_TRACE(un + " " + autre);
            // The entry stands between the two options, so one is read before it and the other
            // after it.
            const Options o = lire({un, "5 6 6 8 25 100 987", autre});
            bool nommee = false;
            for (const std::string_view x : q[a].exclut) {
                nommee = nommee || x == autre;
            }
            if (nommee) {
                EXPECT_EQ(o.erreur, "tavelor-solve : " + un + " et " + autre +
                                        " ne vont pas ensemble (voir tavelor-solve --help)");
            } else if (!exclues(a, b)) {
                EXPECT_EQ(o.erreur, std::nullopt);
                EXPECT_TRUE(posee(o.reglages, a));
                EXPECT_TRUE(posee(o.reglages, b));
            }
        }
    }
}

TEST(Questions, EachAnswerWritesOnlyItsOwnFields) {
    const auto q = questions();
    // Row 0's fields may appear beside any question's. For row 0 itself this leaves no exception:
    // a field that is neither its own nor common to all entries fails.
    const std::set<std::string> de_la_fenetre(q[0].champs.begin(), q[0].champs.end());
    for (std::size_t k = 0; k < q.size(); ++k) {
        SCOPED_TRACE(q[k].option);
        std::set<std::string> siens(q[k].champs.begin(), q[k].champs.end());
        std::set<std::string> vus;
        for (const std::string& entree : entrees) {
            const auto objet = nlohmann::json::parse(repondre(entree, avec({k}, true), 1).texte);
            for (const auto& [champ, valeur] : objet.items()) {
                if (champs_de_toute_entree.contains(champ) || de_la_fenetre.contains(champ)) {
                    continue;
                }
                EXPECT_TRUE(siens.contains(champ)) << champ << " for " << entree;
                // Gathered over all the entries, since a field may show for some of them only.
                vus.insert(champ);
            }
        }
        // Each field it names shows on one of the entries at least.
        if (k != 0) {
            for (const std::string& champ : siens) {
                // A field shared with row 0 was skipped above and never reaches vus, hence the
                // second condition.
                EXPECT_TRUE(vus.contains(champ) || de_la_fenetre.contains(champ)) << champ;
            }
        }
    }
}

TEST(Questions, AnAnswerAfterTheReportLeavesTheReportAsItIs) {
    const auto q = questions();
    for (std::size_t k = 1; k < q.size(); ++k) {
        SCOPED_TRACE(q[k].option);
        for (const std::string& entree : entrees) {
            // Default settings, no question set: the report alone, to compare with.
            const std::string seul = repondre(entree, {}).texte;
            const std::string avec_elle = repondre(entree, avec({k})).texte;
            if (q[k].place == Place::apres) {
                // Without its closing empty line.
                EXPECT_TRUE(avec_elle.starts_with(seul.substr(0, seul.size() - 1))) << entree;
            } else {
                // The draw line stands in both.
                EXPECT_EQ(avec_elle.substr(0, avec_elle.find('\n')),
                          seul.substr(0, seul.find('\n')))
                    << entree;
            }
        }
    }
}

TEST(Questions, TheHelpNamesEveryQuestionAndField) {
    // Both helps are searched as one text, so a question may be described in either.
    const std::string texte = aide() + aide_bilan();
    for (const Question& question : questions()) {
        EXPECT_NE(texte.find(question.aide), std::string::npos) << question.option;
        // Row 0's empty option is found in any text, so this only tells something from row 1 on.
        EXPECT_NE(texte.find(question.option), std::string::npos) << question.option;
        for (const std::string_view champ : question.champs) {
            // The quotes keep a field's name from being found inside a longer word or in plain
            // prose.
            EXPECT_NE(texte.find("\"" + std::string(champ) + "\""), std::string::npos) << champ;
        }
    }
}

// roff writes each - of an option as \-.
std::string en_roff(std::string_view option) {
    std::string texte;
    for (const char c : option) {
        // For example, --json becomes \-\-json.
        texte += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return texte;
}

TEST(Questions, TheManPageDescribesEveryQuestionAndField) {
    std::ifstream fichier(TAVELOR_PAGE_MAN);
    const std::string page((std::istreambuf_iterator<char>(fichier)),
                           std::istreambuf_iterator<char>());
    // A page that cannot be opened reads as empty and stops the test here.
    ASSERT_FALSE(page.empty());
    // Each part runs from its heading to the end of the page. A missing heading makes find() give
    // npos, and substr() then throws std::out_of_range, which fails the test.
    const std::string options = page.substr(page.find("\n.SH OPTIONS\n"));
    const std::string json = page.substr(page.find("\n.SH JSON\n"));
    for (const Question& question : questions()) {
        if (!question.option.empty()) {
            // An entry of its own in OPTIONS.
            EXPECT_NE(options.find("\n.TP\n.B " + en_roff(question.option) + "\n"),
                      std::string::npos)
                << question.option;
        }
        for (const std::string_view champ : question.champs) {
            const std::string nom(champ);
            // The name stands alone after .B, or is followed by a space and more text after .BR.
            // The line end or space after it keeps a field from matching a longer one that begins
            // the same way.
            const bool nomme = json.find("\n.B " + nom + "\n") != std::string::npos ||
                               json.find("\n.BR " + nom + " ") != std::string::npos;
            EXPECT_TRUE(nomme) << champ;
        }
    }
}

} // namespace
} // namespace tavelor::console
