// SPDX-License-Identifier: MIT
// tavelor-solve's bash completion, sourced in a fresh bash and asked for the words that follow
// a command line, as bash asks it on Tab.
#include "lancement.h"

namespace {

using namespace tavelor_solve_test;

// Both strings are raw. `mots` is pasted unquoted into the bash script, so it follows bash's own
// quoting, and a last word not yet begun must be written '' to count as a word.
struct CasCompletion {
    // Also ends the GoogleTest test name, so it must be unique here and hold only letters, digits
    // and underscores.
    const char* nom;
    std::string mots;         // the command line, as bash words; the last one is being typed
    // A lone line end stands for no proposal: printf given an empty array still prints its format
    // once.
    std::string propositions; // sorted, one a line
};

void PrintTo(const CasCompletion& cas, std::ostream* os) {
    *os << cas.nom;
}

class Completion : public ::testing::TestWithParam<CasCompletion> {};

TEST_P(Completion, OffersTheOptionsOfTheMode) {
    // Plays bash's part by hand: for `tavelor-solve --p` there are two words, so COMP_CWORD is 1.
    // The function gets only the command name as argument, so the word being typed reaches it
    // through these variables alone. Sorting frees the expected lists from the order of the
    // proposals.
    const Coquille c = coquille("source '" TAVELOR_COMPLETION "'\n"
                                "COMP_WORDS=(" +
                                    GetParam().mots +
                                    ")\n"
                                    "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                    "complete -p tavelor-solve > enregistree\n"
                                    "_tavelor_solve tavelor-solve\n"
                                    "printf '%s\\n' \"${COMPREPLY[@]}\" | sort > propositions",
                                {"enregistree", "propositions"});
    EXPECT_EQ(c.erreurs, "");
    // The function is called directly above, so the proposals alone would not show that it is
    // registered for the command, without which Tab would not reach it.
    EXPECT_EQ(c.fichiers[0], "complete -F _tavelor_solve tavelor-solve\n");
    EXPECT_EQ(c.fichiers[1], GetParam().propositions);
}

// What is offered while no mode is chosen. `--json --plus-court` takes out those two, `--toutes`,
// `--bilan` and `--generer`, which leaves four of the nine.
const std::string entrees =
    "--bilan\n--generer\n--help\n--json\n--plus-court\n--plus-proche\n--taches\n--toutes\n"
    "--version\n";

// Values are filtered by what is typed, as options are: `--cibles 1` gets 100-999, which begins
// with 1, and `--cibles 5` gets nothing.
INSTANTIATE_TEST_SUITE_P(
    Console, Completion,
    ::testing::Values(
        CasCompletion{"every_option", "tavelor-solve --", entrees},
        CasCompletion{"a_prefix", "tavelor-solve --p", "--plus-court\n--plus-proche\n"},
        CasCompletion{"csv_only_in_the_whole_game", "tavelor-solve --c", "\n"},
        CasCompletion{"given_once_and_no_clash", "tavelor-solve --json --plus-court --",
                      "--help\n--plus-proche\n--taches\n--version\n"},
        CasCompletion{"every_way_or_the_shortest", "tavelor-solve --toutes --",
                      "--help\n--json\n--plus-proche\n--taches\n--version\n"},
        CasCompletion{
            "no_whole_game_after_an_entry", "tavelor-solve 5 6 --",
            "--help\n--json\n--plus-court\n--plus-proche\n--taches\n--toutes\n--version\n"},
        CasCompletion{"nothing_after_dash_dash", "tavelor-solve -- --", "\n"},
        CasCompletion{"no_option_for_a_number", "tavelor-solve 5 6 6 8 25 100 ''", "\n"},
        CasCompletion{"whole_game", "tavelor-solve --bilan --",
                      "--cibles\n--csv\n--help\n--json\n--par-cible\n--par-jeu\n--taches\n"},
        CasCompletion{"whole_game_after_its_options", "tavelor-solve --taches 4 --bilan --",
                      "--cibles\n--csv\n--help\n--json\n--par-cible\n--par-jeu\n"},
        CasCompletion{"threads_before_the_whole_game", "tavelor-solve --taches 4 --b", "--bilan\n"},
        CasCompletion{"csv_or_json", "tavelor-solve --bilan --csv --cibles 100-200 --",
                      "--help\n--taches\n"},
        CasCompletion{"one_table_and_no_csv", "tavelor-solve --bilan --par-jeu --",
                      "--cibles\n--help\n--json\n--taches\n"},
        CasCompletion{"draws_to_order", "tavelor-solve --generer 10 --",
                      "--difficulte\n--graine\n--grandes\n--help\n--json\n--taches\n"},
        CasCompletion{"draws_to_order_after_their_options",
                      "tavelor-solve --generer 10 --grandes 2 --graine 5 --json --",
                      "--difficulte\n--help\n--taches\n"},
        CasCompletion{"no_count_offered", "tavelor-solve --generer ''", "\n"},
        CasCompletion{"large_plates", "tavelor-solve --generer 5 --grandes ''", "0\n1\n2\n3\n4\n"},
        CasCompletion{"levels", "tavelor-solve --generer 5 --difficulte ''",
                      "difficile\nfacile\nimpossible\nmoyen\n"},
        CasCompletion{"json_or_csv", "tavelor-solve --bilan --json --c", "--cibles\n"},
        CasCompletion{"targets", "tavelor-solve --bilan --cibles ''", "100-999\n"},
        CasCompletion{"targets_begun", "tavelor-solve --bilan --cibles 1", "100-999\n"},
        CasCompletion{"targets_otherwise", "tavelor-solve --bilan --cibles 5", "\n"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Completion, ThreadsOfferTheCores) {
    // nproc runs in the same shell as the completion, so the expected count is that of the machine
    // running the test. COMP_CWORD is 3, the empty word after `--taches`, since words count from
    // 0.
    const Coquille c = coquille("source '" TAVELOR_COMPLETION "'\n"
                                "COMP_WORDS=(tavelor-solve --bilan --taches '')\n"
                                "COMP_CWORD=3\n"
                                "_tavelor_solve tavelor-solve\n"
                                "printf '%s\\n' \"${COMPREPLY[@]}\" > propositions\n"
                                "nproc > coeurs",
                                {"propositions", "coeurs"});
    // Holds only for a single proposal: a second one would add a line that nproc does not print.
    EXPECT_EQ(c.fichiers[0], c.fichiers[1]);
}

} // namespace
