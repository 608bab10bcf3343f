// SPDX-License-Identifier: MIT
// tavelor-solve --generer: its command line, the draws a seed gives, the same for any number of
// threads, played back with the facts they claim, and the stop when a level runs out.
#include "console/generer/generer_console.h"
#include "lancement.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tavelor_solve_test;
using Json = nlohmann::json;

// Each line is parsed as a JSON text of its own, so the result keeps the lines' order and tests
// can pair objects by index. Json::parse throws on a line that is not valid JSON, which fails the
// test instead of skipping the line.
std::vector<Json> objets(const std::string& texte) {
    std::vector<Json> o;
    for (const std::string& ligne : lignes_de(texte)) {
        o.push_back(Json::parse(ligne));
    }
    return o;
}

TEST(Generer, UsageErrors) {
    // Each case pairs a command line with the message it must give. 18446744073709551616 is 2^64,
    // one past the largest seed accepted. When --generer and --bilan meet, the message names the
    // later one as the option that does not serve, so both orders are listed.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"--generer"}, "--generer attend un nombre de tirages, 1 ou plus : valeur manquante"},
        {{"--generer", "0"}, "--generer attend un nombre de tirages, 1 ou plus : « 0 »"},
        {{"--generer", "2x"}, "--generer attend un nombre de tirages, 1 ou plus : « 2x »"},
        {{"--generer", "3", "--grandes", "5"}, "--grandes attend un nombre de 0 à 4 : « 5 »"},
        {{"--generer", "3", "--difficulte", "dur"},
         "--difficulte attend facile, moyen, difficile ou impossible : « dur »"},
        {{"--generer", "3", "--graine", "-1"},
         "--graine attend un nombre de 0 à 18446744073709551615 : « -1 »"},
        {{"--generer", "3", "--graine", "18446744073709551616"},
         "--graine attend un nombre de 0 à 18446744073709551615 : « 18446744073709551616 »"},
        {{"--generer", "3", "--gr", "2"},
         "option ambiguë « --gr » : --graine, --grandes, --grandes-plaques"},
        {{"--generer", "3", "--toutes"}, "--toutes ne sert pas avec --generer"},
        {{"--generer", "3", "--bilan"}, "--bilan ne sert pas avec --generer"},
        {{"--bilan", "--generer", "3"}, "--generer ne sert pas avec --bilan"},
        {{"--generer", "3", "5 6 6 8 25 100 987"},
         "--generer ne lit pas d'entrée : « 5 6 6 8 25 100 987 »"},
        {{"--grandes", "2"}, "--grandes ne sert qu'avec --generer"},
        {{"--generer=3", "--grandes=9"}, "--grandes attend un nombre de 0 à 4 : « 9 »"},
    };
    refusees(cas);
}

TEST(Generer, ItsHelpAloneAndInTheWholeHelp) {
    // The help is asked for without the count that --generer otherwise requires, and must still
    // come with status 0.
    const Execution seule = lancer({"--generer", "--help"});
    EXPECT_EQ(seule.statut, 0);
    EXPECT_TRUE(seule.sortie.starts_with("Usage : tavelor-solve --generer N")) << seule.sortie;
    // The limit on tries, as the program stops at it.
    EXPECT_NE(seule.sortie.find("100000"), std::string::npos);
    // The JSON keys are searched with their quotes, so that the word difficulte inside
    // --difficulte cannot stand in for the key.
    for (const char* mot : {"--grandes", "--difficulte", "--graine", "facile", "moyen", "difficile",
                            "impossible", "\"etapes_plus_court\"", "\"difficulte\""}) {
        EXPECT_NE(seule.sortie.find(mot), std::string::npos) << mot;
    }
    // A count before -h makes no difference: the help is the same text and no draw is written.
    EXPECT_EQ(lancer({"--generer", "4", "-h"}).sortie, seule.sortie);
    EXPECT_NE(lancer({"--help"}).sortie.find(seule.sortie), std::string::npos);
}

// The generator and the draw are the program's own: these lines stay on every machine.
TEST(Generer, ASeedGivesTheseDraws) {
    const Execution e = lancer({"--generer", "5", "--graine", "1"});
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.erreurs, "");
    EXPECT_EQ(e.sortie, "1 1 2 7 8 9 145\n"
                        "2 2 6 7 8 50 722\n"
                        "1 3 4 5 8 9 146\n"
                        "1 3 7 9 10 100 111\n"
                        "1 2 4 7 7 75 475\n");
    // With a level asked for, the same seed gives other lines, since only draws of that level are
    // written. An impossible draw has null steps and 0 ways, and its ecart is the distance to the
    // nearest value that can be made: 2 for 754.
    const Execution dur =
        lancer({"--generer", "2", "--graine", "1", "--difficulte", "impossible", "--json"});
    EXPECT_EQ(dur.sortie,
              "{\"entree\":\"2 2 4 4 5 6 754\",\"plaques\":[2,2,4,4,5,6],\"cible\":754,"
              "\"solution\":false,\"etapes_plus_court\":null,\"nombre_de_facons\":0,\"ecart\":2,"
              "\"difficulte\":\"impossible\"}\n"
              "{\"entree\":\"2 3 3 5 7 7 821\",\"plaques\":[2,3,3,5,7,7],\"cible\":821,"
              "\"solution\":false,\"etapes_plus_court\":null,\"nombre_de_facons\":0,\"ecart\":1,"
              "\"difficulte\":\"impossible\"}\n");
    // With no large plate asked for, all six plates are small ones, here 4 to 8.
    const Execution petites =
        lancer({"--generer", "1", "--graine", "1", "--grandes", "0", "--difficulte", "difficile"});
    EXPECT_EQ(petites.sortie, "4 5 6 7 8 8 722\n");
}

TEST(Generer, TheSameBytesForEveryNumberOfThreads) {
    const std::vector<std::string> demande = {"--generer", "300",          "--graine", "4",
                                              "--json",    "--difficulte", "moyen"};
    // The run with one thread is the reference. The lambda works on a copy, so demande stays free
    // of --taches for the runs below.
    const Execution un = lancer([&] {
        auto a = demande;
        a.insert(a.end(), {"--taches", "1"});
        return a;
    }());
    EXPECT_EQ(un.statut, 0);
    // The size is checked on the reference alone; the other runs must equal it byte for byte,
    // order of lines included.
    EXPECT_EQ(lignes_de(un.sortie).size(), 300u);
    for (const char* taches : {"2", "7"}) {
        auto a = demande;
        a.insert(a.end(), {"--taches", taches});
        const Execution e = lancer(a);
        EXPECT_EQ(e.sortie, un.sortie) << taches;
        EXPECT_EQ(e.statut, 0);
    }
    // And no draw twice.
    std::set<std::string> entrees;
    // insert gives false in second when the entry is already in the set, so a repeated draw fails
    // here, as does a draw of another level.
    for (const Json& o : objets(un.sortie)) {
        EXPECT_TRUE(entrees.insert(o["entree"].get<std::string>()).second) << o["entree"];
        EXPECT_EQ(o["difficulte"], "moyen");
    }
}

TEST(Generer, WithoutASeedTheClocksIsToldAndGivesTheRunAgain) {
    // No seed is given, so the run picks one and must name it on its error output.
    const Execution e = lancer({"--generer", "3"});
    EXPECT_EQ(e.statut, 0);
    std::smatch m;
    // regex_match needs the whole error output to fit, so any other text there fails. The
    // assertion stops the test before m[1] is read from a failed match; m refers into e.erreurs,
    // which must therefore outlive it.
    ASSERT_TRUE(std::regex_match(e.erreurs, m, std::regex("tavelor-solve : graine ([0-9]+)\n")))
        << e.erreurs;
    // Given back as --graine, the seed read must produce the same draws, this time with nothing on
    // the error output.
    const Execution encore = lancer({"--generer", "3", "--graine", m[1].str()});
    EXPECT_EQ(encore.sortie, e.sortie);
    EXPECT_EQ(encore.erreurs, "");
}

TEST(Generer, TheDrawsPlayBackAsEntries) {
    const Execution tires = lancer({"--generer", "10", "--graine", "5"});
    ASSERT_EQ(tires.statut, 0);
    const std::vector<std::string> lignes = lignes_de(tires.sortie);
    ASSERT_EQ(lignes.size(), 10u);
    // The lines drawn go in unchanged as standard input, which shows that the plain output of
    // --generer is valid input for the solver.
    const Execution joues = lancer({"--json"}, tires.sortie);
    EXPECT_EQ(joues.statut, 0);
    const std::vector<Json> o = objets(joues.sortie);
    // Sizes are compared with an assertion because the loop indexes both vectors; the answers must
    // come in the order of the entries.
    ASSERT_EQ(o.size(), lignes.size());
    for (std::size_t k = 0; k < o.size(); ++k) {
        EXPECT_EQ(o[k]["entree"], lignes[k]);
        EXPECT_EQ(o[k]["etat"], "accepte");
    }
}

// Each level, and draws of every kind: the questions, asked of each draw, say what it claims.
TEST(Generer, EachDrawHasTheFactsItsJsonClaims) {
    // Four levels with 4 draws each make 16 lines, and 4 more with four large plates and no level
    // bring the total to 20.
    std::string tires;
    for (const char* niveau : {"facile", "moyen", "difficile", "impossible"}) {
        tires +=
            lancer({"--generer", "4", "--graine", "6", "--difficulte", niveau, "--json"}).sortie;
    }
    tires += lancer({"--generer", "4", "--graine", "6", "--grandes", "4", "--json"}).sortie;
    const std::vector<Json> faits = objets(tires);
    ASSERT_EQ(faits.size(), 20u);
    // One entry per line, in the order of faits. Both solver runs below read this same text, so
    // index k means the same draw in all three vectors.
    std::string entrees;
    for (const Json& f : faits) {
        entrees += f["entree"].get<std::string>() + '\n';
    }
    // The facts are checked against the solver's other modes: this run gives the shortest solution
    // or else the nearest value, and the next one the number of ways.
    const std::vector<Json> courts =
        objets(lancer({"--plus-court", "--plus-proche", "--json"}, entrees).sortie);
    const std::vector<Json> toutes = objets(lancer({"--toutes", "--json"}, entrees).sortie);
    ASSERT_EQ(courts.size(), faits.size());
    ASSERT_EQ(toutes.size(), faits.size());
    for (std::size_t k = 0; k < faits.size(); ++k) {
        const Json& f = faits[k];
        SCOPED_TRACE(f.dump());
        EXPECT_EQ(courts[k]["plaques"], f["plaques"]);
        EXPECT_EQ(courts[k]["cible"], f["cible"]);
        EXPECT_EQ(courts[k]["trouve"], f["solution"]);
        const bool solution = f["solution"].get<bool>();
        // The step count is the length of the shortest solution's list of steps. Without a
        // solution the field must be null, not 0.
        EXPECT_EQ(f["etapes_plus_court"],
                  solution ? Json(courts[k]["etapes"].size()) : Json(nullptr));
        EXPECT_EQ(f["nombre_de_facons"], toutes[k]["nombre_de_facons"]);
        // A solved draw has a distance of 0; otherwise the distance must agree with the nearest
        // value found by the solver.
        EXPECT_EQ(f["ecart"], solution ? Json(0) : courts[k]["plus_proche"]["ecart"]);
        const std::int64_t facons = f["nombre_de_facons"].get<std::int64_t>();
        // The steps are read only when there is a solution, because get<int>() throws on null. The
        // -1 is not used, since the test below looks at solution first.
        const int etapes = solution ? f["etapes_plus_court"].get<int>() : -1;
        // The level's rule, written out again: 3 steps with 20 ways is facile, 3 steps with 19
        // ways is moyen, 3 steps with 3 ways is difficile, and so is 5 steps with any number of
        // ways.
        EXPECT_EQ(f["difficulte"], !solution                     ? "impossible"
                                   : etapes <= 3 && facons >= 20 ? "facile"
                                   : etapes >= 5 || facons <= 3  ? "difficile"
                                                                 : "moyen");
    }
}

// Interrupted, the lines out are the run's first ones, each whole, and it ends by the signal.
TEST(Generer, AnInterruptionLeavesWholeLinesAndEndsByTheSignal) {
    // Job control: a background job of a script would otherwise ignore SIGINT. JSON lines fill
    // the output's buffer sooner.
    const Coquille c =
        coquille("set -m; $TS --generer 1000000 --graine 2 --taches 2 --json > sortie "
                 "2> erreurs_ts & "
                 "p=$!; until [ -s sortie ]; do sleep 0.01; done; kill -INT $p; wait $p; "
                 "echo $? > statut",
                 {"statut", "sortie", "erreurs_ts"});
    // The files come in the order they were asked for: status, output, errors. The shell reports a
    // death by signal as 128 plus its number, so 130 for SIGINT.
    EXPECT_EQ(c.fichiers[0], std::to_string(128 + SIGINT) + "\n");
    EXPECT_EQ(c.fichiers[2], "");
    const std::string& sortie = c.fichiers[1];
    // back() on an empty string is undefined, so this assertion must come first.
    ASSERT_FALSE(sortie.empty());
    EXPECT_EQ(sortie.back(), '\n');
    const std::vector<std::string> l = lignes_de(sortie);
    // Fewer lines than asked for proves that the signal came before the run was over; without this
    // the test could pass on a complete run.
    EXPECT_LT(l.size(), 1000000u);
    // Asking for exactly as many draws as were written, with the same seed but without --taches,
    // must give the same bytes: the interrupted run lost no line in the middle.
    const Execution debut =
        lancer({"--generer", std::to_string(l.size()), "--graine", "2", "--json"});
    // Comparing inside EXPECT_TRUE keeps a failure from printing both outputs, which can be long.
    EXPECT_TRUE(debut.sortie == sortie);
}

// Here the facts are made up, so that a level runs out in a fraction of a second: each draw is
// impossible when its target is below 102, about 110 of the 49,500 draws with 4 large plates.
TEST(Generer, ALevelThatRunsOutStopsWithItsMessageAfterWhatWasFound) {
    // 200 is more than the roughly 110 draws that can qualify, so the run has to stop by running
    // out.
    tavelor::Demande demande;
    demande.nombre = 200;
    demande.niveau = tavelor::Niveau::impossible;
    demande.grandes = 4;
    demande.graine = 3;
    // Stands in for the real solving: it fills faits[k] from lot[k] alone. It gives only two
    // levels, moyen and impossible, which the last part of the test relies on.
    const auto faux = [](std::span<const tavelor::Tirage> lot, std::span<tavelor::Faits> faits) {
        for (std::size_t k = 0; k < lot.size(); ++k) {
            faits[k].solution = lot[k].cible >= 102;
            faits[k].niveau =
                faits[k].solution ? tavelor::Niveau::moyen : tavelor::Niveau::impossible;
        }
    };
    std::ostringstream sortie;
    ::testing::internal::CaptureStderr();
    // Called directly instead of through lancer, so that faux can be passed in. The output goes to
    // a string stream and the error output is captured around the call.
    const int statut = tavelor::console::ecrire_generation(demande, false, sortie, false, faux);
    const std::string erreurs = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(statut, 1);
    const std::vector<std::string> lignes = lignes_de(sortie.str());
    // The count is a range because the run stops after 100000 tries in a row without a new draw,
    // and the last few of the 110 may still be undrawn by then.
    EXPECT_GE(lignes.size(), 100u);
    EXPECT_LE(lignes.size(), 110u);
    // The count in the message is built from the lines really written, so the two must agree.
    EXPECT_EQ(erreurs, "tavelor-solve : " + std::to_string(lignes.size()) +
                           " tirages sur 200 : aucun autre de niveau impossible avec 4 grandes "
                           "plaques en 100000 essais de suite\n");

    // A level never met: nothing, and the same message.
    demande.nombre = 3;
    // With the number of large plates unset, the message must also lose its part about them.
    demande.grandes.reset();
    // faux gives no draw this level, so the search stops at its limit of tries with nothing found;
    // the message then has "tirage" in the singular.
    demande.niveau = tavelor::Niveau::facile;
    std::ostringstream rien;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(tavelor::console::ecrire_generation(demande, true, rien, false, faux), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tavelor-solve : 0 tirage sur 3 : aucun autre de niveau facile en 100000 essais de "
              "suite\n");
    EXPECT_EQ(rien.str(), "");
}

} // namespace
