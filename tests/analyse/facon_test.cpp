// SPDX-License-Identifier: MIT
// Reading a way: what it reads as, written back plainly, and that the plain writing reads back to
// the same way.
#include "analyse/facon.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

struct CasEcrit {
    const char* facon;
    // One spelling for each sign: the multiplication signs become x, ÷ and : become /, the long
    // dashes become -, and line ends or semicolons between steps become commas.
    const char* ecrit; // written back
};

// Parentheses stay only where dropping them would change the tree: "5 + (6 x 8)" loses them, "5 x
// (6 x 8)" keeps them although the value is the same. Wrong results such as "1 x 5 = 6" are kept
// as written, since reading does not judge them.
TEST(Facon, WritesBackWhatItRead) {
    const CasEcrit cas[] = {
        {"(100 − 8) × (6 + 5) − 25", "(100 - 8) x (6 + 5) - 25"},
        {"((5))", "5"},
        {"(100 - 25) - 8", "100 - 25 - 8"},
        {"100 - (25 - 8)", "100 - (25 - 8)"},
        {"100 - (25 + 8)", "100 - (25 + 8)"},
        {"100 / (5 x 2)", "100 / (5 x 2)"},
        {"100/5*2", "100 / 5 x 2"},
        {"5 + 6 x 8", "5 + 6 x 8"},
        {"(5 + 6) x 8", "(5 + 6) x 8"},
        {"5 x (6 x 8)", "5 x (6 x 8)"},
        {"5 + (6 x 8)", "5 + 6 x 8"},
        {"(5 x 6) - (8 / 2)", "5 x 6 - 8 / 2"},
        {"8 / (2 + 2) : 1", "8 / (2 + 2) / 1"},
        {"  5   +   6   =   11\n  100   -   8   =   92\n", "5 + 6 = 11, 100 - 8 = 92"},
        {"5−8=−3", "5 - 8 = -3"},
        {"6 ÷ 6 = 1, 1 × 5 = 6", "6 / 6 = 1, 1 x 5 = 6"},
        {"(100-8)*(6+5)-25 = 987", "(100 - 8) x (6 + 5) - 25 = 987"},
        {"(100-8)*(6+5)-25 =", "(100 - 8) x (6 + 5) - 25"},
        {"5 + 6 x 8 = -53", "5 + 6 x 8 = -53"},
        {"(5 + 6) = 11", "(5 + 6) = 11"},
        {"((7 x 1)) = 8", "(7 x 1) = 8"},
        {"100 - 8 = 92; 6 + 5 = 11", "100 - 8 = 92, 6 + 5 = 11"},
        {"100 – 8 · 6 ⋅ 5", "100 - 8 x 6 x 5"},
    };
    for (const CasEcrit& c : cas) {
        const Facon f = lire_facon(c.facon);
        ASSERT_EQ(f.erreur, Erreur::aucune) << c.facon << ": " << f.raison;
        EXPECT_EQ(texte_facon(f), c.ecrit) << c.facon;
        // The plain writing reads as the same nodes and steps.
        const Facon relue = lire_facon(texte_facon(f));
        EXPECT_EQ(texte_facon(relue), c.ecrit) << c.facon;
        // Fatal on a mismatch, because the loop below indexes both lists with the size of the
        // first.
        ASSERT_EQ(relue.noeuds.size(), f.noeuds.size()) << c.facon;
        for (std::size_t k = 0; k < f.noeuds.size(); ++k) {
            EXPECT_EQ(relue.noeuds[k].signe, f.noeuds[k].signe) << c.facon;
            EXPECT_EQ(relue.noeuds[k].nombre, f.noeuds[k].nombre) << c.facon;
            // Comparing both sides of each node checks that the tree has the same shape and its
            // nodes the same order, beyond the equal text.
            EXPECT_EQ(relue.noeuds[k].gauche, f.noeuds[k].gauche) << c.facon;
            EXPECT_EQ(relue.noeuds[k].droite, f.noeuds[k].droite) << c.facon;
        }
        EXPECT_EQ(relue.etapes.size(), f.etapes.size()) << c.facon;
    }
}

TEST(Facon, ReadsStepsWhenTheTextHoldsAnEqualsSign) {
    const Facon etapes = lire_facon("100 - 8 = 92");
    ASSERT_TRUE(etapes.en_etapes);
    ASSERT_EQ(etapes.etapes.size(), 1u);
    EXPECT_EQ(etapes.etapes[0].gauche, 100);
    EXPECT_EQ(etapes.etapes[0].signe, '-');
    EXPECT_EQ(etapes.etapes[0].droite, 8);
    EXPECT_EQ(etapes.etapes[0].resultat, 92);
    // Counted from 0: "100 - 8 = " is ten characters, so the 9 of 92 stands at 10.
    EXPECT_EQ(etapes.etapes[0].position_resultat, 10u);
    const Facon expression = lire_facon("100 - 8");
    EXPECT_FALSE(expression.en_etapes);
    // Two numbers and the subtraction that joins them.
    EXPECT_EQ(expression.noeuds.size(), 3u);
}

TEST(Facon, CountsCharactersNotBytes) {
    // The second argument is a byte offset. In UTF-8 × takes two bytes, so the five bytes before
    // the x hold four characters; the minus sign below takes three, so six bytes hold four.
    EXPECT_EQ(caracteres_avant("5 × x", 5), 4u);
    EXPECT_EQ(caracteres_avant("5 − 8", 6), 4u);
    // An offset past the end counts the whole text.
    EXPECT_EQ(caracteres_avant("abc", 10), 3u);
}

TEST(Facon, AnUnreadableWayWritesNothing) {
    const Facon f = lire_facon("5 + ");
    EXPECT_EQ(f.erreur, Erreur::illisible);
    // The place just after the last of the four characters, where the second number is awaited.
    EXPECT_EQ(f.position, 4u);
    EXPECT_EQ(texte_facon(f), "");
}

} // namespace
} // namespace tavelor
