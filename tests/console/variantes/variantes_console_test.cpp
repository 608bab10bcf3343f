// SPDX-License-Identifier: MIT
// tavelor-solve --variantes on small ranges: rows against the whole game's own count with those
// large plates, the summary and the JSON against the rows, and every refused option.
#include "lancement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>

namespace {

using namespace tavelor_solve_test;

// Runs the sweep over sets of four large plates and checks its rows three ways: against `--bilan`
// for the same plates, against its own summary and JSON forms, and against the merge of shards.
// Shards are first written as files in the test's folder, then handed to `--fusionner`, whose
// output must equal one run's bytes. The last tests stop the sweep by a signal or a memory limit
// and check that what was written is still whole rows. Expected values come from the program's own
// CSV, split here on commas.
std::vector<std::vector<std::string>> csv(const std::string& texte) {
    std::vector<std::vector<std::string>> lignes;
    std::istringstream in(texte);
    std::string ligne;
    while (std::getline(in, ligne)) {
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        std::string c;
        while (std::getline(l, c, ',')) {
            champs.push_back(c);
        }
        lignes.push_back(champs);
    }
    return lignes;
}

// Five values give C(5, 4) = 5 sets, few enough to run the sweep many times in one test.
const std::vector<std::string> petit = {"--variantes", "--grandes-de", "20-24", "--cibles",
                                        "990-999"};

// Extra options go after the base ones, so each call differs from the plain sweep only by `plus`.
Execution variantes(std::vector<std::string> plus = {}) {
    std::vector<std::string> a = petit;
    a.insert(a.end(), plus.begin(), plus.end());
    return lancer(a);
}

// Each row's counts by large plates are those --bilan --grandes-plaques finds by its search.
TEST(VariantesConsole, RowsAreTheWholeGamesCountsByLargePlates) {
    const Execution e = variantes();
    // Fatal, as are the row count's checks, because the lines below index into the rows.
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    const auto lignes = csv(e.sortie);
    ASSERT_EQ(lignes.size(), 1u + 5u); // C(5, 4) sets
    EXPECT_EQ(e.sortie.substr(0, e.sortie.find('\n')),
              "g1,g2,g3,g4,problemes_1,avec_solution_1,problemes_2,avec_solution_2,problemes_3,"
              "avec_solution_3,problemes_4,avec_solution_4,problemes,avec_solution");
    // The sets come in ascending order: 20 21 22 23 is the first and 21 22 23 24 the fifth. Row 0
    // is the header, so a row's index is also its rank.
    EXPECT_EQ(lignes[1][0] + lignes[1][1] + lignes[1][2] + lignes[1][3], "20212223");
    EXPECT_EQ(lignes[5][0] + lignes[5][1] + lignes[5][2] + lignes[5][3], "21222324");
    // Two rows are enough to compare with the other mode, which is run again for each one.
    for (const std::size_t r : {std::size_t{2}, std::size_t{5}}) {
        const auto& l = lignes[r];
        const Execution b = lancer({"--bilan", "--json", "--cibles", "990-999", "--grandes-plaques",
                                    l[0] + ',' + l[1] + ',' + l[2] + ',' + l[3]});
        const auto j = nlohmann::json::parse(b.sortie);
        std::int64_t problemes = 0, avec = 0;
        // For k large plates, the columns are 2 + 2k and 3 + 2k: 4 and 5 for k = 1, 10 and 11 for
        // k = 4. Entry 0 of the JSON array, without large plates, has no column in the rows and is
        // left out of the totals in columns 12 and 13.
        for (int k = 1; k <= 4; ++k) {
            const auto& g = j["grandes_plaques"][k];
            EXPECT_EQ(std::to_string(g["problemes"].get<std::int64_t>()), l[2 + 2 * k]) << r;
            EXPECT_EQ(std::to_string(g["avec_solution"].get<std::int64_t>()), l[3 + 2 * k]) << r;
            problemes += g["problemes"].get<std::int64_t>();
            avec += g["avec_solution"].get<std::int64_t>();
        }
        EXPECT_EQ(std::to_string(problemes), l[12]);
        EXPECT_EQ(std::to_string(avec), l[13]);
    }
}

// The summary and the JSON say what the rows say; the output is the same for any number of
// threads.
TEST(VariantesConsole, SummaryAndJsonFollowTheRows) {
    const Execution tout = variantes();
    const auto lignes = csv(tout.sortie);
    // One thread must give the same bytes as the default, so rows may not come out in the order
    // threads finish them.
    EXPECT_EQ(variantes({"--taches", "1"}).sortie, tout.sortie);
    const std::vector<std::string> noms = {"avec_solution_1", "avec_solution_2", "avec_solution_3",
                                           "avec_solution_4", "avec_solution"};
    std::string attendu = "colonne,rang,g1,g2,g3,g4,avec_solution,problemes\n";
    nlohmann::json attendus = nlohmann::json::array();
    for (std::size_t c = 0; c < 5; ++c) {
        // The solved counts are in columns 5, 7, 9, 11 and 13, each just after its count of
        // problems, hence `col - 1` below.
        const std::size_t col = 5 + 2 * c;
        std::size_t plus = 1, moins = 1;
        for (std::size_t r = 2; r < lignes.size(); ++r) {
            // The comparisons are strict, so the first row wins a tie: with counts 7, 9, 9 the
            // highest is row 2, not row 3. The program must break ties the same way.
            plus = std::stoll(lignes[r][col]) > std::stoll(lignes[plus][col]) ? r : plus;
            moins = std::stoll(lignes[r][col]) < std::stoll(lignes[moins][col]) ? r : moins;
        }
        // Each column gives its highest row and then its lowest, so the summary has ten lines
        // after its header.
        for (const auto& [rang, r] : {std::pair{"plus", plus}, std::pair{"moins", moins}}) {
            const auto& l = lignes[r];
            attendu += noms[c] + ',' + rang + ',' + l[0] + ',' + l[1] + ',' + l[2] + ',' + l[3] +
                       ',' + l[col] + ',' + l[col - 1] + '\n';
            // The eight pairs become one JSON object. Counts go in as numbers, so a program that
            // wrote them as strings would fail the comparison.
            attendus.push_back({{"colonne", noms[c]},
                                {"rang", rang},
                                {"g1", std::stoi(l[0])},
                                {"g2", std::stoi(l[1])},
                                {"g3", std::stoi(l[2])},
                                {"g4", std::stoi(l[3])},
                                {"avec_solution", std::stoll(l[col])},
                                {"problemes", std::stoll(l[col - 1])}});
        }
    }
    EXPECT_EQ(variantes({"--sommaire"}).sortie, attendu);

    // The JSON form is one object per line with no enclosing array, so it is read and parsed line
    // by line.
    std::istringstream json(variantes({"--json", "--sommaire"}).sortie);
    std::string ligne;
    for (const auto& a : attendus) {
        ASSERT_TRUE(std::getline(json, ligne));
        EXPECT_EQ(nlohmann::json::parse(ligne), a);
    }
    // The summary must end with the last expected object.
    EXPECT_FALSE(std::getline(json, ligne));

    std::istringstream objets(variantes({"--json"}).sortie);
    for (std::size_t r = 1; r < lignes.size(); ++r) {
        ASSERT_TRUE(std::getline(objets, ligne));
        const auto o = nlohmann::json::parse(ligne);
        const auto& entete = lignes[0];
        // Equal sizes, together with the lookup of each header name below, mean the object has the
        // header's keys and no others.
        ASSERT_EQ(o.size(), entete.size());
        for (std::size_t c = 0; c < entete.size(); ++c) {
            EXPECT_EQ(std::to_string(o[entete[c]].get<std::int64_t>()), lignes[r][c]) << entete[c];
        }
    }
}

TEST(VariantesConsole, RefusedOptions) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // 20-22 holds three values, too few for a set of four. 10-40 is refused, whereas the
    // interruption test below sweeps 11-40. Messages are matched as a part of standard error, so
    // the text around them is free to change.
    for (const Cas& c :
         std::vector<Cas>{{{"--variantes", "--grandes-de", "20-22"}, "--grandes-de attend A-B"},
                          {{"--variantes", "--grandes-de", "10-40"}, "--grandes-de attend A-B"},
                          {{"--variantes", "--grandes-de", "40-101"}, "--grandes-de attend A-B"},
                          {{"--variantes", "--grandes-de", "40"}, "--grandes-de attend A-B"},
                          {{"--variantes", "--cibles", "90-200"}, "--cibles attend MIN-MAX"},
                          {{"--variantes", "--csv"}, "--csv ne sert pas avec --variantes"},
                          {{"--variantes", "--sommaire=oui"}, "--sommaire ne prend pas de valeur"},
                          {{"--variantes", "12"}, "--variantes ne lit pas d'entrée"},
                          {{"--bilan", "--sommaire"}, "--sommaire ne sert pas avec --bilan"},
                          {{"--sommaire"}, "--sommaire ne sert qu'avec --variantes"}}) {
        const Execution e = lancer(c.arguments);
        EXPECT_EQ(e.statut, 2) << c.message;
        EXPECT_EQ(e.sortie, "");
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
    }
}

} // namespace

namespace {

using namespace tavelor_solve_test;

// The range must stay at index 2, since `parts` puts it into the names of its files.
const std::vector<std::string> regles = {"--variantes", "--grandes-de", "30-34", "--cibles",
                                         "998-999"};

// The shards of the small sweep in files of the test's folder, by part.
std::vector<std::string> parts(int n, const std::vector<std::string>& r = regles) {
    std::vector<std::string> fichiers;
    // Parts are numbered from 1, so shard k/n ends up at index k - 1 of the result.
    for (int k = 1; k <= n; ++k) {
        std::vector<std::string> a = r;
        a.insert(a.end(), {"--part", std::to_string(k) + "/" + std::to_string(n)});
        const Execution e = lancer(a);
        EXPECT_EQ(e.statut, 0) << e.erreurs;
        // A name such as part2_3_30-34.csv carries the part, the number of parts and the range.
        // Without the last two, shards of another split or sweep in the same test would overwrite
        // these.
        const fs::path f = dossier_du_test() / ("part" + std::to_string(k) + "_" +
                                                std::to_string(n) + "_" + r[2] + ".csv");
        // The temporary stream is closed at the end of this statement, so the shard is complete on
        // disk before a merge reads it.
        std::ofstream(f, std::ios::binary) << e.sortie;
        fichiers.push_back(f.string());
    }
    return fichiers;
}

// Files come right after `--fusionner` and options after them.
Execution fusionner(const std::vector<std::string>& fichiers, std::vector<std::string> plus = {}) {
    std::vector<std::string> a = {"--fusionner"};
    a.insert(a.end(), fichiers.begin(), fichiers.end());
    a.insert(a.end(), plus.begin(), plus.end());
    return lancer(a);
}

// In any order and any number of shares, the merge gives one run's bytes, in each form.
TEST(VariantesParts, MergedAreOneRun) {
    const Execution un = lancer(regles);
    for (const int n : {1, 4}) {
        std::vector<std::string> f = parts(n);
        // The shards are given last part first, so the merge has to order them by the part each
        // one declares.
        std::reverse(f.begin(), f.end());
        EXPECT_EQ(fusionner(f).sortie, un.sortie) << n;
    }
    const std::vector<std::string> f = parts(3);
    std::vector<std::string> sommaire = regles;
    sommaire.push_back("--sommaire");
    EXPECT_EQ(fusionner(f, {"--sommaire"}).sortie, lancer(sommaire).sortie);
    // The options add up: from here on `sommaire` asks for the summary in JSON, and no longer in
    // CSV.
    sommaire.push_back("--json");
    EXPECT_EQ(fusionner(f, {"--sommaire", "--json"}).sortie, lancer(sommaire).sortie);
    std::vector<std::string> json = regles;
    json.push_back("--json");
    EXPECT_EQ(fusionner(f, {"--json"}).sortie, lancer(json).sortie);
    // A shard: its rules, its groups, its closing line counting them.
    const auto lignes = lignes_de(lire(f[0]));
    // The version's value is not checked, only that it comes after the rules and before the part.
    EXPECT_TRUE(lignes.front().starts_with(
        "tavelor-solve variantes,grandes_de=30-34,cibles=998-999,version="))
        << lignes.front();
    EXPECT_TRUE(lignes.front().ends_with(",part=1/3"));
    // The count leaves out the rules line and the closing line itself: a shard of 12 lines ends
    // with `fin,10`.
    EXPECT_EQ(lignes.back(), "fin," + std::to_string(lignes.size() - 2));
}

TEST(VariantesParts, RefusedShardsNameTheFile) {
    const std::vector<std::string> f = parts(3);
    const fs::path d = dossier_du_test();
    const auto ecrire = [&](const std::string& nom, const std::string& texte) {
        std::ofstream(d / nom, std::ios::binary) << texte;
        return (d / nom).string();
    };
    // The second of three shards is the one damaged or replaced, so that valid neighbours surround
    // it.
    const std::string texte = lire(f[1]);
    // Cuts from the last `fin,` on, which leaves whole lines but no closing one, like a shard
    // whose run was stopped.
    const std::string coupee = ecrire("coupee.csv", texte.substr(0, texte.rfind("fin,")));
    std::string changee_texte = texte;
    changee_texte[changee_texte.find('\n') + 1] = '9';
    const std::string changee = ecrire("changee.csv", changee_texte);
    const std::string pas_une = ecrire("pas_une.csv", "g1,g2,g3,g4\n");
    // Has the same place, 2/3, but comes from a sweep of another range.
    const std::string autres =
        parts(3, {"--variantes", "--grandes-de", "30-35", "--cibles", "998-999"})[1];
    // Part 2/4 of the same sweep: the number of parts has to agree as well.
    const std::string autre_n = parts(4)[1];
    // The pattern stops at the comma, so the part after the version is kept and only the version
    // differs.
    const std::string autre_version =
        ecrire("version.csv", std::regex_replace(texte, std::regex("version=[^,]*"), "version=0"));
    struct Cas {
        std::vector<std::string> fichiers;
        std::string message;
    };
    // Each set is spoiled in one way, and differing rules are reported against the first file
    // given. The duplicate case holds all three parts as well, so it cannot be refused for a
    // missing one. A missing part has no file to name, so its number is given instead.
    for (const Cas& c :
         std::vector<Cas>{{{f[0], coupee, f[2]}, coupee + " : part incomplète"},
                          {{f[0], changee, f[2]}, changee + " : ligne 2 inattendue"},
                          {{f[0], pas_une, f[2]}, pas_une + " : n'est pas une part"},
                          {{f[0], autres, f[2]}, autres + " : part d'autres règles que " + f[0]},
                          {{f[0], autre_n, f[2]}, autre_n + " : part d'autres règles que " + f[0]},
                          {{f[0], autre_version, f[2]}, autre_version + " : part d'autres règles"},
                          {{f[0], f[1], f[1], f[2]}, f[1] + " : part 2/3 donnée deux fois"},
                          {{f[0], f[2]}, "part 2/3 manquante"},
                          {{f[0], (d / "absent.csv").string()}, "absent.csv : illisible"}}) {
        const Execution e = fusionner(c.fichiers);
        EXPECT_EQ(e.statut, 2) << c.message;
        // A refused merge writes nothing, even when the files before the bad one are valid.
        EXPECT_EQ(e.sortie, "") << c.message;
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
    }
}

TEST(VariantesParts, RefusedOptions) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // K runs from 1 to N, so 0/3 and 4/3 are both out of range. The `slurm` case needs the array
    // variables to be unset, so this loop has to run before they are set below.
    for (const Cas& c : std::vector<Cas>{
             {{"--variantes", "--part", "0/3"}, "--part attend K/N"},
             {{"--variantes", "--part", "4/3"}, "--part attend K/N"},
             {{"--variantes", "--part", "2"}, "--part attend K/N"},
             {{"--variantes", "--part", "1/3", "--json"}, "--part et --json ne vont pas ensemble"},
             {{"--variantes", "--part", "1/3", "--sommaire"},
              "--part et --sommaire ne vont pas ensemble"},
             {{"--variantes", "--part", "slurm"}, "pas dans un tableau de tâches Slurm"},
             {{"--fusionner"}, "--fusionner attend les fichiers des parts"},
             {{"--fusionner", "a.csv", "--part", "1/2"}, "--part ne sert pas avec --fusionner"},
             {{"--part", "1/2"}, "--part ne sert qu'avec --variantes"}}) {
        const Execution e = lancer(c.arguments);
        EXPECT_EQ(e.statut, 2) << c.message;
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
    }
    // A Slurm job array: K from the task's place in the array, N its size; a step is refused.
    ::setenv("SLURM_ARRAY_TASK_ID", "12", 1);
    ::setenv("SLURM_ARRAY_TASK_MIN", "10", 1);
    ::setenv("SLURM_ARRAY_TASK_COUNT", "3", 1);
    std::vector<std::string> slurm = regles;
    slurm.insert(slurm.end(), {"--part", "slurm"});
    // Task 12 in an array starting at 10 is in place 12 - 10 + 1 = 3, and the array has 3 tasks,
    // so the output must be that of `--part 3/3`, at index 2.
    EXPECT_EQ(lancer(slurm).sortie, lire(parts(3)[2]));
    ::setenv("SLURM_ARRAY_TASK_MAX", "14", 1);
    ::setenv("SLURM_ARRAY_TASK_STEP", "2", 1);
    // With a step of 2 the tasks are 10, 12 and 14, so 12 is the second, but the subtraction above
    // would still make it the third.
    const Execution pas = lancer(slurm);
    EXPECT_EQ(pas.statut, 2);
    EXPECT_NE(pas.erreurs.find("avec un pas"), std::string::npos) << pas.erreurs;
    // The variables belong to the test's own process and would be inherited by every program
    // started later.
    for (const char* v : {"SLURM_ARRAY_TASK_ID", "SLURM_ARRAY_TASK_MIN", "SLURM_ARRAY_TASK_COUNT",
                          "SLURM_ARRAY_TASK_MAX", "SLURM_ARRAY_TASK_STEP"}) {
        ::unsetenv(v);
    }
}

} // namespace

namespace {

using namespace tavelor_solve_test;

// Stopped by a signal, the sweep keeps its rows whole and ends by the signal; a shard cut short has
// no closing line, so that the merge refuses it.
TEST(VariantesInterruption, KeepsWholeRowsAndNoClosingLine) {
    for (const std::string part : {"", " --part 1/2"}) {
        // 11-40 gives C(30, 4) = 27405 sets, meant to outlast the one-second wait. `wait` then
        // yields the status that is saved to a file.
        const Coquille c = coquille("$TS --variantes --grandes-de 11-40 --taches 2" + part +
                                        " > sortie & p=$!; sleep 1; kill -TERM $p; wait $p; "
                                        "echo $? > statut",
                                    {"statut", "sortie"});
        // 143 is 128 + 15, the shell's status for a process ended by SIGTERM. A program that
        // caught the signal and exited normally would give another.
        EXPECT_EQ(c.fichiers[0], "143\n") << part;
        const std::string& sortie = c.fichiers[1];
        // Being stopped before the first write is allowed, but a cut line is not.
        EXPECT_TRUE(sortie.empty() || sortie.back() == '\n') << part;
        for (const std::string& ligne : lignes_de(sortie)) {
            if (part.empty()) {
                // The fourteen columns make thirteen commas, in the header as in the rows.
                EXPECT_EQ(std::count(ligne.begin(), ligne.end(), ','), 13) << ligne;
            } else {
                EXPECT_FALSE(ligne.starts_with("fin,")) << ligne;
            }
        }
    }
}

// Under a limit on the address space, a sweep either writes one run's rows or a prefix of them
// and then says it ran out; and more threads never stop one that one thread completes: a thread
// that runs out hands its units back, and the last one's go to this thread.
TEST(VariantesMemoire, MoreThreadsFinishWhatOneThreadFinishes) {
    if (!espace_limitable) {
        GTEST_SKIP() << "address space limits do not mix with AddressSanitizer";
    }
    const std::string petite = "--variantes --grandes-de 20-23 --cibles 990-999";
    const Execution attendu =
        lancer({"--variantes", "--grandes-de", "20-23", "--cibles", "990-999"});
    ASSERT_EQ(attendu.statut, 0);
    int completes = 0;
    // Eight limits, from 18000 to 60000 KB, to cover both runs that fail and runs that complete.
    for (int ko = 18000; ko <= 60000; ko += 6000) {
        bool un_complete = false;
        // One thread has to come first: its result at this limit is what the runs with 3 and 15
        // threads are held to.
        for (const std::string taches : {"1", "3", "15"}) {
            SCOPED_TRACE(std::to_string(ko) + " KB, " + taches + " threads");
            // The limit is set inside the subshell that `exec` replaces, so it does not carry over
            // to the next run.
            const Coquille c = coquille("(ulimit -v " + std::to_string(ko) + "; exec $TS " +
                                            petite + " --taches " + taches + " > sortie)",
                                        {"sortie"});
            ASSERT_TRUE(c.statut == 0 || c.statut == 2 || c.statut == 127) << c.statut;
            const std::string& sortie = c.fichiers[0];
            if (c.statut == 0) {
                EXPECT_TRUE(sortie == attendu.sortie);
                un_complete = un_complete || taches == "1";
                completes += taches == "1" ? 1 : 0;
            } else {
                // What was written before the failure must be the start of the full output, cut at
                // a line end.
                EXPECT_TRUE(attendu.sortie.starts_with(sortie));
                EXPECT_TRUE(sortie.empty() || sortie.back() == '\n');
                EXPECT_TRUE(c.erreurs.ends_with("mémoire insuffisante\n")) << c.erreurs;
                EXPECT_FALSE(un_complete) << "one thread completes here";
            }
        }
    }
    // Without one completed single-thread run, the comparison between thread counts would have
    // checked nothing.
    EXPECT_GT(completes, 0);
}

} // namespace
