// SPDX-License-Identifier: MIT
// A game of timed rounds, whatever shows it: the draws from a seed, the player's tiles, steps
// judged on the spot, undo, hints and their cost, the round's end and its points, the total. It
// reads no clock: each call that can meet the deadline is told the time, so a test plays a whole
// game at once and a window and the console give the same draws and points for a seed.
#pragma once

#include "analyse/facon.h"
#include "analyse/verifier.h"
#include "base/alea.h"
#include "base/coup.h"
#include "base/reserve.h"
#include "base/volet.h"
#include "jeu/hasard.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelor {

// A moment on the caller's steady clock (time since any fixed origin).
using Instant = std::chrono::milliseconds;

struct ReglagesPartie {
    int manches = 5;
    int secondes = 45;              // a round's time; 0: no deadline
    int grandes = -1;               // large plates in each draw, 0 to 4; -1: HASARD's law
    GrandesPlaques grandes_plaques; // the pool's large slots, 25 50 75 100 unless told otherwise
    std::uint64_t graine = 0;
    std::string jour; // "2026-12-25" when these are the day's draws, for the total's line
};

// A number the player can still use: a plate of the draw or the result of a step not used by a
// later one. Plates are 0 to 5 in the draw's order, step k's result is 6 + k.
struct Tuile {
    int id = 0;
    std::int64_t valeur = 0;
    bool plaque() const { return id < nombre_plaques; }
    bool operator==(const Tuile&) const = default;
};

// A step made: its operation and the tiles it took.
struct EtapeFaite {
    Coup coup;
    int gauche = 0; // tile ids
    int droite = 0;
};

// What an attempt came to: done, or refused with the judge's reason (a step refused is not made
// and the round goes on). Neither when the round was not in play: then `fait` is false and
// `raison` empty.
struct Essai {
    bool fait = false;
    Erreur erreur = Erreur::aucune;
    std::string raison;
    std::size_t position = 0; // for a way: characters of its text before the fault
};

// How a round ended.
enum class FinManche {
    en_cours, // not ended yet
    facon,    // a way sent whole, its value the expression's or its last step's
    tuile,    // a tile proposed, a plate or a step's result
    abandon,  // given up: no answer
    delai,    // the deadline: the made tile nearest the target in hand, or no answer
};

// A hint: the next step of a simplest way from the tiles in hand toward the target (toward the
// nearest value when the plates cannot make it at all).
struct Indice {
    enum class Genre {
        etape,       // make `coup`
        recommencer, // the tiles in hand cannot get there any more: `coup` is the first step
                     // from the plates (none when the aim is a plate)
        en_main,     // the aim is a tile in hand: nothing to do but propose it
    };
    Genre genre = Genre::etape;
    std::optional<Coup> coup;
    std::int64_t vise = 0; // the target, or the nearest value when the target cannot be made
    bool paye = false;     // this step's cost is taken now; false when shown before or no step
};

// A round as it ended, for the verdict and the total.
struct Manche {
    Tirage tirage;
    FinManche fin = FinManche::en_cours;
    bool reponse = false; // a value was given: false for a refused way, giving up, no tile made
    Verdict verdict;      // valeur, ecart, etapes when `reponse`; refusal when a way was refused;
                          // meilleur always; points after the hints' cost
    int indices = 0;      // steps shown by hints, each paid once
};

// Points for a gap, less 2 for each hint's step, never below 0.
int points_manche(std::int64_t ecart, int indices);

// The round's lines once ended: how it ended ("  temps écoulé", "  manche passée", or the
// refusal), the value line ("  exact : 987 en 3 étapes", "  valeur : 980, à 7 près"),
// "  points : 8 (1 indice)" and the best there was.
void ecrire_fin(const Manche& manche, Volet& volet);

// "  indice : 2 x 8 = 16"; from a dead end "  indice : plus possible d'ici, recommencez" first;
// "  indice : 145 est en main" when there is nothing left to make.
void ecrire_indice(const Indice& indice, Volet& volet);

// "  manche 2 : 987 avec 5 6 6 8 25 100 : 980, 7 points", for the total's list.
std::string ligne_manche(int numero, const Manche& manche);

class Partie {
  public:
    // `reglages` checked by the caller: 1 round or more, secondes >= 0, grandes within the pool.
    explicit Partie(ReglagesPartie reglages);

    const ReglagesPartie& reglages() const { return reglages_; }

    // Draws the next round and starts its time at `maintenant`; false when every round was
    // drawn. A round still in play is dropped, counting for nothing.
    bool commencer(Instant maintenant);

    // Every round drawn and the last one ended.
    bool finie() const { return numero_ >= reglages_.manches && !en_cours(); }

    // The round drawn last, in play or ended; its number from 1 (0 before the first).
    int numero() const { return numero_; }
    const Tirage& tirage() const { return courante_.tirage; }
    // When the round in play ends by itself; none without a time limit or between rounds.
    std::optional<Instant> echeance() const;
    // Whole seconds left, rounded up, 0 at the deadline; none without a time limit.
    std::optional<int> secondes_restantes(Instant maintenant) const;

    // Ends the round at the deadline once `maintenant` has reached it; true when it is in play
    // after that. Every call below that takes the time does this first.
    bool en_cours(Instant maintenant);
    bool en_cours() const { return courante_.fin == FinManche::en_cours && numero_ > 0; }

    // The tiles in hand: the plates left in the draw's order, then the results left.
    std::vector<Tuile> tuiles() const;
    const std::vector<EtapeFaite>& etapes() const { return etapes_; }

    // A step on two tiles in hand, its result computed.
    Essai faire(int gauche, char signe, int droite, Instant maintenant);
    // A step as written, "a op b = c": tiles of those values, and its result must be c.
    Essai faire(const Coup& ecrit, Instant maintenant);
    // Takes back the last step, or all of them; false when there was none.
    bool annuler(Instant maintenant);
    bool recommencer(Instant maintenant);

    // A hint for the tiles in hand; none when the round is not in play.
    std::optional<Indice> indice(Instant maintenant);

    // A way in text, judged from the plates as --verifier judges it. `essayer` ends the round
    // only when the way keeps to the rules; `envoyer` ends it either way, a refused way with no
    // answer.
    Essai essayer(std::string_view facon, Instant maintenant);
    Essai envoyer(std::string_view facon, Instant maintenant);
    // Ends the round with a tile in hand; false when it is not one.
    bool proposer(int tuile, Instant maintenant);
    // The last step's result, as an empty line after steps; false without a step.
    bool proposer_derniere(Instant maintenant);
    // Gives up the round.
    bool passer(Instant maintenant);

    // The round drawn last as it stands (ended or not), and the rounds ended, in order.
    const Manche& manche() const { return courante_; }
    const std::vector<Manche>& jouees() const { return jouees_; }
    long total() const;
    // "total : 17 points sur 2 manches (graine 42)", or "(jour 2026-12-25, graine 20261225)".
    std::string ligne_total() const;

  private:
    void finir(FinManche fin, std::optional<std::int64_t> valeur, int etapes);
    Essai juger_sur_place(const Coup& coup, int gauche, int droite);
    int etapes_vers(int tuile) const;
    std::optional<std::int64_t> valeur_en_main(int tuile) const;

    ReglagesPartie reglages_;
    Alea alea_;
    int numero_ = 0;
    Manche courante_;
    std::optional<Instant> echeance_;
    std::vector<EtapeFaite> etapes_;
    std::vector<Coup> montres_; // the hints' steps paid in this round
    std::vector<Manche> jouees_;
};

} // namespace tavelor
