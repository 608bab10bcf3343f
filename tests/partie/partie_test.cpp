// SPDX-License-Identifier: MIT
// The game of rounds driven whole with a clock of its own: the draws a seed gives, steps refused
// and play going on, undo, giving up, the deadline with and without a made tile, hints and their
// cost, ways sent whole, the lines and the total, and the day's seed.
#include "analyse/plus_simple.h"
#include "base/alea.h"
#include "jeu/hasard_graine.h"
#include "partie/du_jour.h"
#include "partie/partie.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavelor {
namespace {

using namespace std::chrono_literals;

ReglagesPartie reglages(std::uint64_t graine, int manches = 3, int secondes = 45) {
    ReglagesPartie r;
    r.graine = graine;
    r.manches = manches;
    r.secondes = secondes;
    return r;
}

std::vector<std::string> lignes_fin(const Manche& m) {
    VoletMemoire v;
    ecrire_fin(m, v);
    return v.lignes;
}

std::vector<std::int64_t> valeurs(const Partie& p) {
    std::vector<std::int64_t> v;
    for (const Tuile& t : p.tuiles()) {
        v.push_back(t.valeur);
    }
    return v;
}

Coup coup(std::int64_t g, char s, std::int64_t d, std::int64_t r) {
    return {g, s, d, r};
}

// Seed 1's first round: 145 with 1 1 2 7 8 9, which 2 x 8 = 16, 9 x 16 = 144, 1 + 144 makes.
class Manche145 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(partie.commencer(t));
        ASSERT_EQ(partie.tirage().cible, 145);
        ASSERT_EQ(partie.tirage().plaques, (Plaques{1, 1, 2, 7, 8, 9}));
    }
    Partie partie{reglages(1)};
    Instant t{1000};
};

TEST(Tirages, ASeedGivesTheDrawsOfTheConsoleGame) {
    // As tavelor-solve --jouer --graine 42 has always drawn them.
    Partie p(reglages(42));
    const std::vector<std::pair<int, Plaques>> attendus = {
        {425, {2, 2, 5, 6, 7, 75}}, {695, {3, 4, 6, 6, 9, 25}}, {772, {1, 2, 4, 8, 10, 25}}};
    for (const auto& [cible, plaques] : attendus) {
        ASSERT_TRUE(p.commencer(0ms));
        EXPECT_EQ(p.tirage().cible, cible);
        EXPECT_EQ(p.tirage().plaques, plaques);
    }
    EXPECT_FALSE(p.commencer(0ms));
    EXPECT_EQ(p.numero(), 3);
}

TEST(Tirages, FollowTheGeneratorRoundAfterRound) {
    for (const int grandes : {-1, 0, 2, 4}) {
        ReglagesPartie r = reglages(7, 20);
        r.grandes = grandes;
        Partie p(r);
        Alea alea(7);
        for (int n = 0; n < 20; ++n) {
            ASSERT_TRUE(p.commencer(0ms));
            const Tirage attendu =
                grandes < 0 ? tirer_comme_hasard(alea) : tirer_comme_hasard(alea, grandes);
            ASSERT_EQ(p.tirage().plaques, attendu.plaques) << grandes << " " << n;
            ASSERT_EQ(p.tirage().cible, attendu.cible);
        }
    }
}

TEST(Tirages, TakeTheLargePlatesOfThePoolGiven) {
    ReglagesPartie r = reglages(3, 30);
    r.grandes_plaques = {12, 37, 62, 87};
    r.grandes = 2;
    Partie p(r);
    for (int n = 0; n < 30; ++n) {
        ASSERT_TRUE(p.commencer(0ms));
        const Plaques& q = p.tirage().plaques;
        const auto grandes = std::count_if(q.begin(), q.end(), [](std::int32_t v) {
            return v == 12 || v == 37 || v == 62 || v == 87;
        });
        ASSERT_EQ(grandes, 2);
        ASSERT_TRUE(std::all_of(q.begin(), q.end(), [](std::int32_t v) {
            return v <= 10 || v == 12 || v == 37 || v == 62 || v == 87;
        }));
    }
}

TEST_F(Manche145, ARefusedStepIsNotMadeAndPlayGoesOn) {
    struct Cas {
        Coup ecrit;
        const char* raison;
    };
    const Cas refuses[] = {
        {coup(2, 'x', 8, 17), "2 x 8 ne fait pas 17"},
        {coup(7, '-', 8, -1), "7 - 8 n'est pas positive"},
        {coup(9, '/', 2, 4), "9 / 2 n'est pas exacte"},
        {coup(2, '+', 2, 4), "2 n'est pas libre"},
    };
    for (const Cas& cas : refuses) {
        const Essai e = partie.faire(cas.ecrit, t);
        EXPECT_FALSE(e.fait);
        EXPECT_EQ(e.raison, cas.raison);
        EXPECT_TRUE(partie.en_cours(t));
        EXPECT_TRUE(partie.etapes().empty());
    }
    EXPECT_TRUE(partie.faire(coup(2, 'x', 8, 16), t).fait);
    EXPECT_TRUE(partie.faire(coup(9, 'x', 16, 144), t).fait);
    // 16 is used now, and 8 with it.
    EXPECT_EQ(partie.faire(coup(16, '+', 1, 17), t).raison, "16 n'est pas libre");
    EXPECT_EQ(valeurs(partie), (std::vector<std::int64_t>{1, 1, 7, 144}));
    EXPECT_TRUE(partie.faire(coup(1, '+', 144, 145), t).fait);
    ASSERT_TRUE(partie.proposer_derniere(t));
    const Manche& m = partie.jouees().back();
    EXPECT_EQ(m.fin, FinManche::tuile);
    EXPECT_EQ(m.verdict.points, 10);
    EXPECT_EQ(lignes_fin(m)[0], "  exact : 145 en 3 étapes");
    EXPECT_EQ(lignes_fin(m)[1], "  points : 10");
}

TEST_F(Manche145, StepsOnTilesComputeTheirResult) {
    // Tiles 2 and 4 are the plates 2 and 8.
    ASSERT_TRUE(partie.faire(2, 'x', 4, t).fait);
    EXPECT_EQ(partie.etapes().back().coup, coup(2, 'x', 8, 16));
    EXPECT_EQ(partie.tuiles().back(), (Tuile{6, 16}));
    EXPECT_FALSE(partie.faire(2, '+', 6, t).fait); // 2 is used
    EXPECT_FALSE(partie.faire(6, '+', 6, t).fait); // one tile twice
    EXPECT_EQ(partie.faire(3, '/', 5, t).raison, "7 / 9 n'est pas exacte");
    // The other 1 is interchangeable: the step takes the tile chosen.
    ASSERT_TRUE(partie.faire(1, '+', 6, t).fait);
    EXPECT_EQ(partie.tuiles().front(), (Tuile{0, 1}));
}

TEST_F(Manche145, UndoAndRestartGiveTheTilesBack) {
    const std::vector<std::int64_t> plaques{1, 1, 2, 7, 8, 9};
    EXPECT_FALSE(partie.annuler(t));
    EXPECT_FALSE(partie.recommencer(t));
    ASSERT_TRUE(partie.faire(coup(2, 'x', 8, 16), t).fait);
    ASSERT_TRUE(partie.faire(coup(9, 'x', 16, 144), t).fait);
    ASSERT_TRUE(partie.annuler(t));
    EXPECT_EQ(valeurs(partie), (std::vector<std::int64_t>{1, 1, 7, 9, 16}));
    ASSERT_TRUE(partie.faire(coup(7, '+', 16, 23), t).fait);
    ASSERT_TRUE(partie.recommencer(t));
    EXPECT_EQ(valeurs(partie), plaques);
    EXPECT_TRUE(partie.etapes().empty());
    EXPECT_FALSE(partie.proposer_derniere(t));
    EXPECT_TRUE(partie.en_cours(t));
}

TEST_F(Manche145, GivingUpIsNoAnswer) {
    ASSERT_TRUE(partie.faire(coup(2, 'x', 8, 16), t).fait);
    ASSERT_TRUE(partie.passer(t));
    EXPECT_FALSE(partie.en_cours(t));
    EXPECT_FALSE(partie.passer(t));
    const Manche& m = partie.jouees().back();
    EXPECT_FALSE(m.reponse);
    EXPECT_EQ(m.verdict.points, 0);
    VoletMemoire mieux;
    ecrire_meilleur(m.verdict.meilleur, mieux);
    std::vector<std::string> attendu{"  manche passée", "  points : 0"};
    attendu.insert(attendu.end(), mieux.lignes.begin(), mieux.lignes.end());
    EXPECT_EQ(lignes_fin(m), attendu);
    EXPECT_EQ(m.verdict.meilleur.valeur, 145);
    EXPECT_EQ(m.verdict.meilleur.etapes.size(), 3u);
    EXPECT_EQ(ligne_manche(1, m), "  manche 1 : 145 avec 1 1 2 7 8 9 : passée, 0 point");
}

TEST_F(Manche145, ProposingAPlateEndsTheRoundWithIt) {
    EXPECT_FALSE(partie.proposer(6, t)); // no such tile yet
    ASSERT_TRUE(partie.proposer(5, t));
    const Manche& m = partie.jouees().back();
    EXPECT_EQ(m.verdict.valeur, 9);
    EXPECT_EQ(m.verdict.ecart, 136);
    EXPECT_EQ(lignes_fin(m)[0], "  valeur : 9, à 136 près");
}

TEST_F(Manche145, TheDeadlineTakesTheMadeTileNearestTheTarget) {
    ASSERT_TRUE(partie.faire(coup(9, 'x', 8, 72), t).fait);
    ASSERT_TRUE(partie.faire(coup(7, 'x', 2, 14), t).fait);
    ASSERT_TRUE(partie.faire(coup(1, '+', 1, 2), t).fait);
    EXPECT_EQ(partie.secondes_restantes(t + 44'001ms), 1);
    EXPECT_TRUE(partie.en_cours(t + 44'999ms));
    EXPECT_EQ(partie.secondes_restantes(t + 45s), 0);
    // Too late: the step is not made, and the round ends with 72, 73 from the target.
    EXPECT_FALSE(partie.faire(coup(72, 'x', 2, 144), t + 45s).fait);
    EXPECT_FALSE(partie.en_cours());
    ASSERT_EQ(partie.jouees().size(), 1u);
    const Manche& m = partie.jouees().back();
    EXPECT_EQ(m.fin, FinManche::delai);
    EXPECT_TRUE(m.reponse);
    EXPECT_EQ(m.verdict.valeur, 72);
    const auto lignes = lignes_fin(m);
    EXPECT_EQ(lignes[0], "  temps écoulé");
    EXPECT_EQ(lignes[1], "  valeur : 72, à 73 près");
    EXPECT_EQ(lignes[2], "  points : 0");
    EXPECT_EQ(ligne_manche(1, m), "  manche 1 : 145 avec 1 1 2 7 8 9 : 72 (temps écoulé), 0 point");
}

TEST_F(Manche145, TheDeadlineWithNoMadeTileIsNoAnswer) {
    EXPECT_FALSE(partie.en_cours(t + 50s));
    const Manche& m = partie.jouees().back();
    EXPECT_FALSE(m.reponse);
    EXPECT_EQ(lignes_fin(m)[0], "  temps écoulé");
    EXPECT_EQ(lignes_fin(m)[1], "  points : 0");
    EXPECT_EQ(ligne_manche(1, m), "  manche 1 : 145 avec 1 1 2 7 8 9 : temps écoulé, 0 point");
    EXPECT_FALSE(partie.indice(t + 50s));
    EXPECT_FALSE(partie.essayer("2 x 8", t + 50s).fait);
    EXPECT_EQ(partie.jouees().size(), 1u);
}

TEST_F(Manche145, HintsLeadThereAndCostTwoPointsOncePerStep) {
    for (int pas = 0; pas < 3; ++pas) {
        const auto i = partie.indice(t);
        ASSERT_TRUE(i && i->coup);
        EXPECT_EQ(i->genre, Indice::Genre::etape);
        EXPECT_TRUE(i->paye);
        // The same hint again costs nothing more.
        const auto encore = partie.indice(t);
        EXPECT_EQ(encore->coup, i->coup);
        EXPECT_FALSE(encore->paye);
        ASSERT_TRUE(partie.faire(*i->coup, t).fait) << texte_coup(*i->coup);
    }
    EXPECT_EQ(valeurs(partie).back(), 145);
    const auto fait = partie.indice(t);
    EXPECT_EQ(fait->genre, Indice::Genre::en_main);
    VoletMemoire v;
    ecrire_indice(*fait, v);
    EXPECT_EQ(v.lignes, std::vector<std::string>{"  indice : 145 est en main"});
    ASSERT_TRUE(partie.proposer_derniere(t));
    const Manche& m = partie.jouees().back();
    EXPECT_EQ(m.indices, 3);
    EXPECT_EQ(m.verdict.points, 4);
    EXPECT_EQ(lignes_fin(m)[1], "  points : 4 (3 indices)");
    EXPECT_EQ(ligne_manche(1, m), "  manche 1 : 145 avec 1 1 2 7 8 9 : 145, 4 points (3 indices)");
}

TEST_F(Manche145, AHintFromADeadEndSaysToStartAgain) {
    // 9 x 8 x 7 x 2 x 1 x 1 leaves 1008 alone, which cannot be 145.
    for (const Coup& c : {coup(9, 'x', 8, 72), coup(7, 'x', 2, 14), coup(72, 'x', 14, 1008),
                          coup(1008, 'x', 1, 1008), coup(1008, 'x', 1, 1008)}) {
        ASSERT_TRUE(partie.faire(c, t).fait) << texte_coup(c);
    }
    const auto i = partie.indice(t);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->genre, Indice::Genre::recommencer);
    const auto depuis_plaques = plus_simple(en_jeu(partie.tirage().plaques), 6, 145);
    EXPECT_EQ(i->coup, depuis_plaques->front());
    VoletMemoire v;
    ecrire_indice(*i, v);
    ASSERT_EQ(v.lignes.size(), 2u);
    EXPECT_EQ(v.lignes[0], "  indice : plus possible d'ici, recommencez");
    EXPECT_EQ(v.lignes[1], "  indice : " + texte_facon(lire_facon(texte_coup(*i->coup))));
    ASSERT_TRUE(partie.proposer_derniere(t));
    EXPECT_EQ(partie.jouees().back().verdict.points, 0);
}

TEST(Indices, NeverTakeThePointsBelowZero) {
    EXPECT_EQ(points_manche(0, 0), 10);
    EXPECT_EQ(points_manche(0, 1), 8);
    EXPECT_EQ(points_manche(3, 2), 3);
    EXPECT_EQ(points_manche(8, 3), 0);
    EXPECT_EQ(points_manche(0, 6), 0);
    EXPECT_EQ(points_manche(50, 1), 0);
}

TEST(Indices, GoTowardTheNearestValueWhenTheTargetCannotBeMade) {
    // Seed 10's first round: 709 with 1 2 3 6 9 9, whose nearest is 708.
    Partie p(reglages(10, 1));
    ASSERT_TRUE(p.commencer(0ms));
    const Meilleur& best = p.manche().verdict.meilleur;
    ASSERT_EQ(best.valeur, 708);
    for (int pas = 0; pas < nombre_plaques; ++pas) {
        const auto i = p.indice(0ms);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->vise, 708);
        if (i->genre == Indice::Genre::en_main) {
            break;
        }
        ASSERT_EQ(i->genre, Indice::Genre::etape);
        ASSERT_TRUE(p.faire(*i->coup, 0ms).fait);
    }
    ASSERT_TRUE(p.proposer_derniere(0ms));
    EXPECT_EQ(p.jouees().back().verdict.valeur, 708);
}

TEST(FaconEnvoyee, IsJudgedFromThePlatesAsTheJudgeDoes) {
    Partie p(reglages(1, 3));
    ASSERT_TRUE(p.commencer(0ms));
    // Steps made are no part of a way sent whole.
    ASSERT_TRUE(p.faire(coup(2, 'x', 8, 16), 0ms).fait);
    const Essai refuse = p.essayer("2 x 8 x 8", 0ms);
    EXPECT_FALSE(refuse.fait);
    EXPECT_EQ(refuse.raison, "8 n'est pas libre");
    EXPECT_EQ(refuse.position, 8u);
    EXPECT_TRUE(p.en_cours(0ms));
    ASSERT_TRUE(p.essayer("(2 x 8) x 9 + 1", 0ms).fait);
    EXPECT_EQ(p.jouees().back().verdict.points, 10);
    EXPECT_EQ(lignes_fin(p.jouees().back())[0], "  exact : 145 en 3 étapes");

    // Sent whole, a refused way ends the round.
    ASSERT_TRUE(p.commencer(0ms));
    EXPECT_FALSE(p.envoyer("", 0ms).fait);
    EXPECT_FALSE(p.en_cours(0ms));
    const Manche& m = p.jouees().back();
    EXPECT_EQ(lignes_fin(m)[0], "  refusé : la façon est vide");
    EXPECT_EQ(ligne_manche(2, m).substr(ligne_manche(2, m).find(" : ", 12)), " : refusé, 0 point");

    ASSERT_TRUE(p.commencer(0ms));
    EXPECT_FALSE(p.finie());
    ASSERT_TRUE(p.envoyer("1", 0ms).fait);
    EXPECT_TRUE(p.finie());
    EXPECT_FALSE(p.commencer(0ms));
    EXPECT_EQ(p.ligne_total(), "total : 10 points sur 3 manches (graine 1)");
}

TEST(Partie, ARoundLeftInPlayCountsForNothing) {
    Partie p(reglages(1, 2, 0));
    ASSERT_TRUE(p.commencer(0ms));
    EXPECT_FALSE(p.echeance());
    EXPECT_FALSE(p.secondes_restantes(0ms));
    EXPECT_TRUE(p.en_cours(100h));
    ASSERT_TRUE(p.commencer(100h));
    EXPECT_TRUE(p.jouees().empty());
    EXPECT_EQ(p.ligne_total(), "total : 0 point sur 0 manche (graine 1)");
}

TEST(DuJour, ReadsOnlyDaysThatExist) {
    struct Cas {
        const char* texte;
        bool existe;
    };
    const Cas cas[] = {
        {"2026-12-25", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"1900-02-29", false},
        {"2023-02-29", false}, {"2026-04-31", false}, {"2026-13-01", false}, {"2026-00-10", false},
        {"2026-01-00", false}, {"2026-1-01", false},  {"0999-01-01", false}, {"2026-12-25x", false},
        {"2026/12/25", false}, {"+026-12-25", false}, {"", false},
    };
    for (const Cas& c : cas) {
        const auto d = lire_date(c.texte);
        EXPECT_EQ(d.has_value(), c.existe) << c.texte;
        if (d) {
            EXPECT_EQ(texte_date(*d), c.texte);
        }
    }
}

TEST(DuJour, SeedsTheDayWithItsDigits) {
    const Date noel{2026, 12, 25};
    EXPECT_EQ(graine_du_jour(noel), 20261225u);
    const ReglagesPartie r = reglages_du_jour(noel);
    EXPECT_EQ(r.manches, 5);
    EXPECT_EQ(r.secondes, 45);
    EXPECT_EQ(r.grandes, -1);
    Partie p(r);
    while (p.commencer(0ms)) {
        p.passer(0ms);
    }
    EXPECT_EQ(p.ligne_total(), "total : 0 point sur 5 manches (jour 2026-12-25, graine 20261225)");
}

} // namespace
} // namespace tavelor
