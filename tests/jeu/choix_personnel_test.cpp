// SPDX-License-Identifier: MIT
// CHOIX  PERSONNEL: the instructions, the entry's shape and values, and what a rejection keeps.
#include "aide.h"
#include "jeu/choix_personnel.h"
#include "jeu/solution.h"
#include "jeu/tirage.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

using Lignes = std::vector<std::string>;

// The line an accepted 987 draw writes. The plates stand in ascending order, so entries typed in
// another order share it.
const std::string ligne_987 = " il faut obtenir   987    avec  :       5   6   6   8   25   100";

// One window's worth of state for the command: the draw and the three panes it writes to. These
// last from one entry to the next, so a test about what a rejection keeps uses one Clic, and a
// test that counts lines from a clean start makes a new one.
struct Clic {
    EtatTirage etat;
    VoletMemoire tirage, solution, memo1;
    Entree resultat = Entree::vide;

    void entrer(std::string_view entree) {
        // The outcome is replaced at each entry, while the lines in the panes pile up.
        resultat = commande_choix_personnel(etat, entree, tirage, solution, memo1);
    }
};

// Rejected cases leave out the draw, so plaques and cible have defaults.
struct CasEntree {
    std::string entree;
    std::string ligne; // appended to `tirage`
    Plaques plaques{}; // the draw when accepted
    std::uint16_t cible = 0;
};

// GoogleTest prints a parameter through this operator. Entries longer than 60 characters are cut
// and end in dots, since some in the table run past 5000.
std::ostream& operator<<(std::ostream& os, const CasEntree& cas) {
    return os << '"' << cas.entree.substr(0, 60) << (cas.entree.size() > 60 ? "...\"" : "\"");
}

// Both tests below run over the same table, so a new row checks the window's line and the reason
// for refusal together.
class EntreeTable : public ::testing::TestWithParam<CasEntree> {};

TEST_P(EntreeTable, GivesItsLineAndDraw) {
    const CasEntree& cas = GetParam();
    Clic clic;
    clic.entrer(cas.entree);
    EXPECT_EQ(clic.tirage.lignes, Lignes{cas.ligne});
    // The expected outcome is read from the line itself: a draw line begins with " il faut", the
    // two error lines do not. A row therefore needs no separate flag.
    const bool acceptee = cas.ligne.starts_with(" il faut");
    EXPECT_EQ(clic.resultat == Entree::acceptee, acceptee);
    EXPECT_EQ(clic.etat.tirage_pret, acceptee);
    if (acceptee) {
        EXPECT_EQ(clic.etat.plaques, cas.plaques);
        EXPECT_EQ(clic.etat.nombre_a_trouver, cas.cible);
        // Accepting a draw puts six lines of a single blank in the solution pane; a rejection must
        // leave that pane untouched.
        EXPECT_EQ(clic.solution.lignes, Lignes(6, " "));
    } else {
        // The Clic is new, so the draw must still have its initial zeros, with no plate copied in
        // before the fault was found.
        EXPECT_EQ(clic.etat.plaques, Plaques{}) << "a rejected entry installs nothing";
        EXPECT_EQ(clic.etat.nombre_a_trouver, 0);
        EXPECT_TRUE(clic.solution.lignes.empty());
    }
}

// The reason given for an entry tells the same story as the window's line.
TEST_P(EntreeTable, ReasonAgreesWithTheWindowsLine) {
    const CasEntree& cas = GetParam();
    const std::string raison = raison_refus(cas.entree);
    // A wrong count is reported before any value is looked at, so this line goes with a reason
    // about the count.
    if (cas.ligne == ligne_format_incorrect) {
        EXPECT_TRUE(raison.starts_with("7 nombres attendus, ")) << raison;
    } else if (cas.ligne == ligne_valeurs_incorrectes) {
        // The reason names one number, plate or target, and ends with the range that belongs to
        // it.
        EXPECT_TRUE(raison.starts_with("la plaque ") || raison.starts_with("la cible ")) << raison;
        EXPECT_TRUE(raison.ends_with(" n'est pas entre 1 et 100") ||
                    raison.ends_with(" n'est pas entre 100 et 999"))
            << raison;
    } else {
        // An accepted entry has no reason, given as an empty string.
        EXPECT_EQ(raison, "");
    }
}

// In ascending order, as the state keeps an accepted draw: "100 25 8 6 6 5" must also compare
// equal to this.
const Plaques p987{5, 6, 6, 8, 25, 100};
const std::string format = ligne_format_incorrect;
const std::string valeurs = ligne_valeurs_incorrectes;

// A few rows worked through: $64 is 6 x 16 + 4 = 100 and $3db is 3 x 256 + 13 x 16 + 11 = 987, so
// the hexadecimal entry gives the usual draw. -5 is out of range, yet -5x reads as 5 and passes,
// because the sign is lost when reading stops before the end of the token. A tab joins its
// neighbours into one token, which makes the count wrong instead of a value.
INSTANTIATE_TEST_SUITE_P(
    Entrees, EntreeTable,
    ::testing::Values(
        CasEntree{"5 6 6 8 25 100 987", ligne_987, p987, 987},
        CasEntree{"   5  6 6    8 25 100   987   ", ligne_987, p987, 987},
        CasEntree{"100 25 8 6 6 5 987", ligne_987, p987, 987},
        CasEntree{std::string(300, ' ') + "5 6 6 8 25 100 987", ligne_987, p987, 987},
        CasEntree{"1 1 1 1 1 1 100",
                  " il faut obtenir   100    avec  :       1   1   1   1   1   1",
                  {1, 1, 1, 1, 1, 1},
                  100},
        CasEntree{"100 100 100 100 100 100 999",
                  " il faut obtenir   999    avec  :       100   100   100   100   100   100",
                  {100, 100, 100, 100, 100, 100},
                  999},
        // Shape.
        CasEntree{"5 6 6 8 25 987", format}, CasEntree{"5 6 6 8 25 100 987 4", format},
        CasEntree{"5,6,6,8,25,100,987", format}, CasEntree{"5\t6\t6\t8\t25\t100\t987", format},
        CasEntree{"   ", format}, CasEntree{std::string(256, ' '), format},
        CasEntree{"5 6 6 8 25 100\t987", format},
        // Each value out of range.
        CasEntree{"5 6 6 8 25 101 987", valeurs}, CasEntree{"0 6 6 8 25 100 987", valeurs},
        CasEntree{"5 6 6 8 25 100 99", valeurs}, CasEntree{"5 6 6 8 25 100 1000", valeurs},
        CasEntree{"5 6 6 8 25 100 66036", valeurs}, // 987 in its low 16 bits
        CasEntree{"5 6 6 8 25 100 -64549", valeurs},
        // Token conversion.
        CasEntree{"5a 6 6 8 25 100 987", ligne_987, p987, 987},
        CasEntree{"a5 6 6 8 25 100 987", valeurs},
        CasEntree{"-5x 6 6 8 25 100 987", ligne_987, p987, 987},
        CasEntree{"-5 6 6 8 25 100 987", valeurs},
        CasEntree{"+5 6 6 8 25 100 +987", ligne_987, p987, 987},
        CasEntree{"$64 6 6 8 25 5 $3db", ligne_987, p987, 987},
        CasEntree{"$5 6 6 8 25 $64 $3DBz", ligne_987, p987, 987},
        CasEntree{"+x 6 6 8 25 100 987", valeurs}, CasEntree{"$ 6 6 8 25 100 987", valeurs},
        CasEntree{"-$64 6 6 8 25 100 987", valeurs}, CasEntree{"- 6 6 8 25 100 987", valeurs},
        CasEntree{"0000000000000000000000000005 6 6 8 25 100 987", ligne_987, p987, 987},
        CasEntree{"5 6 6 8 25 100 " + std::string(5000, '9'), valeurs},
        CasEntree{std::string(5000, '9') + "x 6 6 8 25 100 987", valeurs},
        CasEntree{"5 6 6 8 25 100 4294968283", valeurs}, // 987 in its low 32 bits
        CasEntree{"5 6 6 8 25 100 $1000003DB", valeurs},
        CasEntree{"5\xC3\xA9 6 6 8 25 100 987", ligne_987, p987, 987},
        CasEntree{"5 6 6 8 25 100 98\xC3\xA9"
                  "7",
                  valeurs}));

// Reading stops at the first character that does not fit, and a minus counts only if the whole
// token was read: -42 is -42, -42x is 42. A $ starts hexadecimal only as the first character, so
// -$64 and +$64 give 0. Eight hexadecimal digits fill 32 bits and are taken as signed, hence
// $FFFFFFFF is -1; in $100000000 the ninth digit is left out, giving 0x10000000 = 268435456. The
// string with a NUL is built with its length, or it would end at the NUL.
TEST(ValeurJeton, ReadsAsTheEntryDoes) {
    const std::vector<std::pair<std::string, std::int32_t>> cas = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"-42x", 42},
        {"42-", 42},
        {"4 2", 4},
        {"$ff", 255},
        {"$FF", 255},
        {"$fg", 15},
        {"$", 0},
        {"-$64", 0},
        {"+$64", 0},
        {"$-1", 0},
        {"x", 0},
        {"", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 214748364}, // the last digit would pass 32 bits: reading stops before it
        {"-2147483649", 214748364},
        {"$FFFFFFFF", -1},
        {"$100000000", 268435456},
        {std::string("7\0"
                     "1",
                     3),
         7},
        {"9\xC3\xA9", 9},
    };
    for (const auto& [jeton, valeur] : cas) {
        EXPECT_EQ(valeur_jeton(jeton), valeur) << '"' << jeton << '"';
    }
}

// One fault is reported per entry: the count first, then the plates from left to right, then the
// target. In "5 0 6 8 25 101 1000" three values are wrong and the 0 is named. A token is quoted
// when its text differs from the plain decimal form of its value: 101 is shown bare, but +101 and
// $65 are quoted with the 101 they read as. Long tokens are cut at 20 bytes: x and nine é take 19,
// and a tenth é would pass the limit.
TEST(RaisonRefus, TheFirstFaultInReadingOrder) {
    // Read as 999999999: a tenth 9 would pass 32 bits, so reading stops after nine digits.
    const std::string neufs(5000, '9');
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"", ""},
        {"5 6 6 8 25 100 987", ""},
        {"$64 6 6 8 25 5x $3db", ""},
        // The count, before any value.
        {"5 6 6 8 25 987", "7 nombres attendus, 6 lus"},
        {"5 6 6 8 25 100 987 4", "7 nombres attendus, 8 lus"},
        {"0 0 0 0 0 0 0 0", "7 nombres attendus, 8 lus"},
        {"bad", "7 nombres attendus, 1 lu"},
        {"   ", "7 nombres attendus, 0 lu"},
        {"5,6,6,8,25,100,987", "7 nombres attendus, 1 lu (seul l'espace sépare les nombres)"},
        {"5\t6\t6\t8\t25\t100\t987", "7 nombres attendus, 1 lu (seul l'espace sépare les nombres)"},
        {"5 6 6 8 25 100;987", "7 nombres attendus, 6 lus (seul l'espace sépare les nombres)"},
        {"5\xC2\xA0"
         "6 6 8 25 100 987",
         "7 nombres attendus, 6 lus (seul l'espace sépare les nombres)"},
        // The plates in their order, then the target.
        {"0 6 6 8 25 100 987", "la plaque 0 n'est pas entre 1 et 100"},
        {"5 6 6 8 25 101 987", "la plaque 101 n'est pas entre 1 et 100"},
        {"5 0 6 8 25 101 1000", "la plaque 0 n'est pas entre 1 et 100"},
        {"5 6 6 8 25 200 7", "la plaque 200 n'est pas entre 1 et 100"},
        {"5 6 6 8 25 100 1000", "la cible 1000 n'est pas entre 100 et 999"},
        {"5 6 6 8 25 100 99", "la cible 99 n'est pas entre 100 et 999"},
        {"5 6 6 8 25 100 66036", "la cible 66036 n'est pas entre 100 et 999"},
        {"-5 6 6 8 25 100 987", "la plaque -5 n'est pas entre 1 et 100"},
        // A token that does not read as written: quoted, with what it reads as.
        {"a5 6 6 8 25 100 987", "la plaque « a5 », lue 0, n'est pas entre 1 et 100"},
        {"- 6 6 8 25 100 987", "la plaque « - », lue 0, n'est pas entre 1 et 100"},
        {"-$64 6 6 8 25 100 987", "la plaque « -$64 », lue 0, n'est pas entre 1 et 100"},
        {"+101 6 6 8 25 100 987", "la plaque « +101 », lue 101, n'est pas entre 1 et 100"},
        {"$65 6 6 8 25 100 987", "la plaque « $65 », lue 101, n'est pas entre 1 et 100"},
        {"00 6 6 8 25 100 987", "la plaque « 00 », lue 0, n'est pas entre 1 et 100"},
        {"5 6 6 8 25 100 $3E8", "la cible « $3E8 », lue 1000, n'est pas entre 100 et 999"},
        {"5 6 6 8 25 100 98\xC3\xA9"
         "7",
         "la cible « 98é7 », lue 98, n'est pas entre 100 et 999"},
        {"5 6 6 8 25 100 4294968283",
         "la cible « 4294968283 », lue 429496828, n'est pas entre 100 et 999"},
        // A long token cut, never inside a character.
        {"5 6 6 8 25 100 " + neufs,
         "la cible « 99999999999999999999… », lue 999999999, n'est pas entre 100 et 999"},
        {"x\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         " 6 6 8 25 100 987",
         "la plaque « xééééééééé… », lue 0, n'est pas entre 1 et 100"},
    };
    for (const auto& [entree, raison] : cas) {
        // The failure message shows the first 40 bytes, enough to find the row without printing
        // thousands of digits.
        EXPECT_EQ(raison_refus(entree), raison) << '"' << entree.substr(0, 40) << '"';
    }
}

// The 13 lines one click adds to memo1, compared whole, so the blank lines and the spacing count
// too.
const Lignes instructions = {
    "",
    "",
    "",
    "",
    "",
    " Entrez votre jeu ci-dessous sous le format   a b c d e f   N",
    "  a b c d e f   sont les plaques séparées par des blancs.",
    " chaque plaque doit être comprise entre 1 et 100.",
    "  N   est le nombre à trouver (entre 100 et 999).",
    "",
    "puis cliquez sur le bouton  CHOIX  PERSONNEL.",
    "",
    "exemple d'entrée :          5  6  6  8  25  100      987",
};

// The four entries are an empty one, an accepted one, one with a wrong count and one with a target
// out of range. None may change or skip the instructions.
TEST(CommandeChoixPersonnel, InstructionsAtEveryClickWhateverTheEntry) {
    Clic clic;
    for (std::string_view entree : {"", "5 6 6 8 25 100 987", "bad", "5 6 6 8 25 100 9999"}) {
        clic.entrer(entree);
    }
    // Nothing clears the pane between clicks, so four copies are expected in a row, 4 x 13 = 52
    // lines.
    Lignes attendu;
    for (int k = 0; k < 4; ++k) {
        attendu.insert(attendu.end(), instructions.begin(), instructions.end());
    }
    EXPECT_EQ(clic.memo1.lignes, attendu);
}

// An empty entry is not an error: it writes no line in the draw pane. An entry made of blanks is
// different and gets the format line, as the table above shows.
TEST(CommandeChoixPersonnel, EmptyEntryGivesOnlyTheInstructions) {
    Clic clic;
    clic.entrer("");
    EXPECT_EQ(clic.resultat, Entree::vide);
    EXPECT_EQ(clic.memo1.lignes, instructions);
    EXPECT_TRUE(clic.tirage.lignes.empty());
    EXPECT_TRUE(clic.solution.lignes.empty());
    EXPECT_FALSE(clic.etat.tirage_pret);
}

// The faults are a sixth plate of 101, a missing number and a target of 5. In the first, five
// plates and the target are good, so a command that stored values while checking them would leave
// a mixed draw behind.
TEST(CommandeChoixPersonnel, RejectedEntryKeepsThePreviousDraw) {
    Clic clic;
    clic.entrer("5 6 6 8 25 100 987");
    for (std::string_view mauvaise :
         {"100 100 100 100 100 101 999", "1 2 3 4 5 6", "1 1 1 1 1 1 5"}) {
        clic.entrer(mauvaise);
        EXPECT_EQ(clic.etat.plaques, p987) << mauvaise;
        EXPECT_EQ(clic.etat.nombre_a_trouver, 987) << mauvaise;
        EXPECT_TRUE(clic.etat.tirage_pret);
    }
    // SOLUTION then works on the draw the last draw line shows.
    commande_solution(clic.etat, clic.solution);
    // The search ran on the kept plates and target: its last step reaches 987. Only the last line
    // is compared, since the blanks from the accepted entry are also in this pane.
    EXPECT_EQ(clic.solution.lignes.back(), "  1012   -   25   =   987");
    // The accepted draw's line stays first, with the lines of the three rejections after it.
    EXPECT_EQ(clic.tirage.lignes.front(), ligne_987);
}

// The message must be the pane's sole line: with no draw accepted, the six blank lines were never
// added either.
TEST(CommandeChoixPersonnel, RejectedFirstEntryLeavesNoDraw) {
    Clic clic;
    clic.entrer("5 6 6 8 25 100 66036");
    commande_solution(clic.etat, clic.solution);
    EXPECT_EQ(clic.solution.lignes, Lignes{" il faut un tirage préalable !"});
}

TEST(CommandeChoixPersonnel, EntriesOfAnyLength) {
    // Lengths around the old 8-bit limits, and far past them.
    for (std::size_t longueur : {255u, 256u, 257u, 512u, 100000u}) {
        const std::string draw = "5 6 6 8 25 100 987";
        // The draw is 18 characters long, so 255 gives 237 blanks in front. A length under 18
        // would wrap round in this unsigned subtraction, so keep the lengths above it.
        const std::string devant(longueur - draw.size(), ' ');
        Clic accepte;
        accepte.entrer(devant + draw);
        EXPECT_EQ(accepte.tirage.lignes, Lignes{ligne_987}) << longueur;

        // Blanks alone hold no token, so the count is 0 and the format line follows, however long
        // the entry.
        Clic blancs;
        blancs.entrer(std::string(longueur, ' '));
        EXPECT_EQ(blancs.tirage.lignes, Lignes{format}) << longueur;

        // A run of sevens is a single token, so the count is wrong and its huge value never comes
        // into it.
        Clic chiffres;
        chiffres.entrer(std::string(longueur, '7'));
        EXPECT_EQ(chiffres.tirage.lignes, Lignes{format}) << longueur;
    }
}

// Such a byte after the digits ends the reading, so 987 with a NUL or \xFF behind it is still 987;
// in front of them it makes the token read 0, which is out of range. Between 100 and 987 it joins
// the two, leaving six tokens and the format line. The NUL strings give their length, 18
// characters plus the NUL making 19, and the literals are split after \xFF because a hexadecimal
// escape would take the 5 that follows as another digit.
TEST(CommandeChoixPersonnel, AnyBytesAreTokenCharacters) {
    // NUL, tabs, bytes above 0x7F and broken UTF-8 are neither blanks nor digits.
    const std::vector<std::pair<std::string, std::string>> cas = {
        {std::string("5 6 6 8 25 100 987\0", 19), ligne_987},
        {std::string("5 6 6 8 25 100\0987", 18), format},
        {"5 6 6 8 25 100 987\xFF", ligne_987},
        {"\xFF"
         "5 6 6 8 25 100 987",
         valeurs},
        {"5 6 6 8 25 100 \xC3", valeurs},
        {"\x80\x81 \x82 \x83 \x84 \x85 \x86 \x87", valeurs},
        {"\xE2\x80\x83"
         "5 6 6 8 25 100 987",
         valeurs}, // an em space is not a blank
    };
    for (const auto& [entree, ligne] : cas) {
        // A new Clic for each row, so that the draw pane holds the line of this entry alone.
        Clic clic;
        clic.entrer(entree);
        EXPECT_EQ(clic.tirage.lignes, Lignes{ligne});
    }
}

} // namespace
} // namespace tavelor
