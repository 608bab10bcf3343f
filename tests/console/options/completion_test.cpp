// SPDX-License-Identifier: MIT
// tavelor-solve's bash completion, sourced in a fresh bash and asked for the words that follow
// a command line, as bash asks it on Tab.
#include "lancement.h"

namespace {

using namespace tavelor_solve_test;

struct CasCompletion {
    const char* nom;
    std::string mots;         // the command line, as bash words; the last one is being typed
    std::string propositions; // sorted, one a line
};

void PrintTo(const CasCompletion& cas, std::ostream* os) {
    *os << cas.nom;
}

class Completion : public ::testing::TestWithParam<CasCompletion> {};

// A script that sources the completion and asks it for the words that may follow `mots`, as bash
// would on Tab; they are left in the file "propositions", one a line.
std::string demander(const std::string& mots) {
    return "source '" TAVELOR_COMPLETION "'\n"
           "COMP_WORDS=(" +
           mots +
           ")\n"
           "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
           "_tavelor_solve tavelor-solve\n"
           "printf '%s\\n' \"${COMPREPLY[@]}\" > propositions\n";
}

TEST_P(Completion, OffersTheOptionsOfTheMode) {
    const Coquille c =
        coquille(demander(GetParam().mots) + "sort -o propositions propositions\n"
                                             "complete -p tavelor-solve > enregistree",
                 {"enregistree", "propositions"});
    EXPECT_EQ(c.erreurs, "");
    EXPECT_EQ(c.fichiers[0], "complete -F _tavelor_solve tavelor-solve\n");
    EXPECT_EQ(c.fichiers[1], GetParam().propositions);
}

const std::string entrees = "--bilan\n--du-jour\n--du-jour=\n--fusionner\n--generer\n--generer=\n"
                            "--help\n--jouer\n--json\n--plus-court\n--plus-proche\n--plus-simple\n"
                            "--taches\n--taches=\n--toutes\n--variantes\n--verifier\n--version\n";

INSTANTIATE_TEST_SUITE_P(
    Console, Completion,
    ::testing::Values(
        CasCompletion{"every_option", "tavelor-solve --", entrees},
        CasCompletion{"a_prefix", "tavelor-solve --p",
                      "--plus-court\n--plus-proche\n--plus-simple\n"},
        CasCompletion{"csv_only_in_the_whole_game", "tavelor-solve --c", "\n"},
        CasCompletion{"given_once_and_no_clash", "tavelor-solve --json --plus-court --",
                      "--help\n--plus-proche\n--taches\n--taches=\n--version\n"},
        CasCompletion{"every_way_or_the_shortest", "tavelor-solve --toutes --",
                      "--help\n--json\n--plus-proche\n--taches\n--taches=\n--version\n"},
        CasCompletion{"no_whole_game_after_an_entry", "tavelor-solve 5 6 --",
                      "--help\n--json\n--plus-court\n--plus-proche\n--plus-simple\n--taches\n"
                      "--taches=\n--toutes\n--verifier\n--version\n"},
        CasCompletion{"nothing_after_dash_dash", "tavelor-solve -- --", "\n"},
        CasCompletion{"no_option_for_a_number", "tavelor-solve 5 6 6 8 25 100 ''", "\n"},
        CasCompletion{"whole_game", "tavelor-solve --bilan --",
                      "--cibles\n--cibles=\n--csv\n--grandes-plaques\n--grandes-plaques=\n--help\n-"
                      "-json\n--par-cible\n--par-jeu\n"
                      "--taches\n--taches=\n"},
        CasCompletion{"whole_game_after_its_options", "tavelor-solve --taches 4 --bilan --",
                      "--cibles\n--cibles=\n--csv\n--grandes-plaques\n--grandes-plaques=\n--help\n-"
                      "-json\n--par-cible\n"
                      "--par-jeu\n"},
        CasCompletion{"threads_before_the_whole_game", "tavelor-solve --taches 4 --b", "--bilan\n"},
        CasCompletion{"csv_or_json", "tavelor-solve --bilan --csv --cibles 100-200 --",
                      "--grandes-plaques\n--grandes-plaques=\n--help\n--taches\n--taches=\n"},
        CasCompletion{"one_table_and_no_csv", "tavelor-solve --bilan --par-jeu --",
                      "--cibles\n--cibles=\n--grandes-plaques\n--grandes-plaques=\n--help\n--"
                      "json\n--taches\n--taches=\n"},
        CasCompletion{
            "draws_to_order", "tavelor-solve --generer 10 --",
            "--difficulte\n--difficulte=\n--du-jour\n--du-jour=\n--graine\n--graine=\n"
            "--grandes\n--grandes-plaques\n--grandes-plaques=\n--grandes=\n--help\n--json\n"
            "--taches\n--taches=\n"},
        CasCompletion{"draws_to_order_after_their_options",
                      "tavelor-solve --generer 10 --grandes 2 --graine 5 --json --",
                      "--difficulte\n--difficulte=\n--grandes-plaques\n--grandes-plaques=\n--"
                      "help\n--taches\n--taches=\n"},
        CasCompletion{"draws_to_order_joined", "tavelor-solve --generer=10 --grandes=2 --g",
                      "--graine\n--graine=\n--grandes-plaques\n--grandes-plaques=\n"},
        CasCompletion{"no_count_offered", "tavelor-solve --generer ''", "\n"},
        CasCompletion{"large_plates", "tavelor-solve --generer 5 --grandes ''", "0\n1\n2\n3\n4\n"},
        CasCompletion{"levels", "tavelor-solve --generer 5 --difficulte ''",
                      "difficile\nfacile\nimpossible\nmoyen\n"},
        CasCompletion{"levels_joined", "tavelor-solve --generer 5 --difficulte=f",
                      "--difficulte=facile\n"},
        CasCompletion{"json_or_csv", "tavelor-solve --bilan --json --c", "--cibles\n--cibles=\n"},
        CasCompletion{"rounds", "tavelor-solve --jouer --",
                      "--du-jour\n--du-jour=\n--graine\n--graine=\n--grandes\n--grandes-plaques\n"
                      "--grandes-plaques=\n--grandes=\n--help\n--manches\n--manches=\n--secondes\n"
                      "--secondes=\n"},
        // The day's rounds fix the seed, their number and the large plates.
        CasCompletion{"the_days_rounds", "tavelor-solve --du-jour --",
                      "--help\n--secondes\n--secondes=\n"},
        CasCompletion{"the_days_rounds_joined", "tavelor-solve --du-jour=2026-12-25 --jouer --",
                      "--help\n--secondes\n--secondes=\n"},
        CasCompletion{"the_days_draws", "tavelor-solve --generer 5 --du-jour --",
                      "--difficulte\n--difficulte=\n--help\n--json\n--taches\n--taches=\n"},
        CasCompletion{"no_day_after_a_seed", "tavelor-solve --jouer --graine 4 --d", "\n"},
        CasCompletion{"a_word_after_the_day_is_an_option", "tavelor-solve --du-jour --s",
                      "--secondes\n--secondes=\n"},
        CasCompletion{"rounds_given_once", "tavelor-solve --jouer --manches 3 --graine 7 --",
                      "--grandes\n--grandes-plaques\n--grandes-plaques=\n--grandes=\n--help\n--"
                      "secondes\n--secondes=\n"},
        CasCompletion{"rounds_joined", "tavelor-solve --jouer --manches=3 --graine=7 --s",
                      "--secondes\n--secondes=\n"},
        CasCompletion{"large_plates_in_rounds", "tavelor-solve --jouer --grandes ''",
                      "0\n1\n2\n3\n4\n"},
        CasCompletion{"large_plates_in_rounds_joined", "tavelor-solve --jouer --grandes=3",
                      "--grandes=3\n"},
        CasCompletion{"no_rounds_after_an_option", "tavelor-solve --json --j", "\n"},
        CasCompletion{"targets", "tavelor-solve --bilan --cibles ''", "100-999\n"},
        CasCompletion{"targets_begun", "tavelor-solve --bilan --cibles 1", "100-999\n"},
        CasCompletion{"targets_otherwise", "tavelor-solve --bilan --cibles 5", "\n"},
        // A value joined by "=", as one word, or as the three that bash cuts it into by default.
        CasCompletion{"targets_joined", "tavelor-solve --bilan --cibles=", "--cibles=100-999\n"},
        CasCompletion{"targets_joined_begun", "tavelor-solve --bilan --cibles=1",
                      "--cibles=100-999\n"},
        CasCompletion{"targets_joined_otherwise", "tavelor-solve --bilan --cibles=5", "\n"},
        CasCompletion{"targets_after_cut_equals", "tavelor-solve --bilan --cibles =", "100-999\n"},
        CasCompletion{"targets_after_cut_value", "tavelor-solve --bilan --cibles = 1", "100-999\n"},
        CasCompletion{"given_joined", "tavelor-solve --bilan --cibles=100-200 --",
                      "--csv\n--grandes-plaques\n--grandes-plaques=\n--help\n--json\n--par-cible\n"
                      "--par-jeu\n--taches\n--taches=\n"},
        CasCompletion{"given_cut", "tavelor-solve --bilan --cibles = 100-200 --t",
                      "--taches\n--taches=\n"},
        // A value is no entry: the whole game is still offered.
        CasCompletion{"threads_cut_then_whole_game", "tavelor-solve --taches = 4 --b", "--bilan\n"},
        CasCompletion{"threads_joined_then_whole_game", "tavelor-solve --taches=4 --",
                      "--bilan\n--generer\n--generer=\n--help\n--json\n--plus-court\n"
                      "--plus-proche\n--plus-simple\n--toutes\n--verifier\n--version\n"},
        CasCompletion{"sweep", "tavelor-solve --variantes --",
                      "--cibles\n--cibles=\n--grandes-de\n--grandes-de=\n--help\n--json\n--part\n"
                      "--part=\n--sommaire\n--taches\n--taches=\n"},
        CasCompletion{"merge", "tavelor-solve --fusionner a.csv --",
                      "--help\n--json\n--sommaire\n--taches\n--taches=\n"},
        CasCompletion{"no_value_for_a_flag", "tavelor-solve --json=", "\n"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Completion, ThreadsOfferTheCores) {
    for (const auto& [mots, prefixe] :
         std::vector<std::pair<std::string, std::string>>{{"tavelor-solve --bilan --taches ''", ""},
                                                          {"tavelor-solve --taches=", "--taches="},
                                                          {"tavelor-solve --taches = ''", ""}}) {
        SCOPED_TRACE(mots);
        const Coquille c = coquille(demander(mots) + "echo \"" + prefixe + "$(nproc)\" > coeurs",
                                    {"propositions", "coeurs"});
        EXPECT_EQ(c.erreurs, "");
        EXPECT_EQ(c.fichiers[0], c.fichiers[1]);
    }
}

} // namespace
