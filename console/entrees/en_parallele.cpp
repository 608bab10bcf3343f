// SPDX-License-Identifier: MIT
#include "console/entrees/en_parallele.h"

#include "console/entrees/reponse.h"
#include "console/equipe/equipe.h"
#include "console/sortie/statut.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tavelor::console {
namespace {

// Entries read in a row go to one worker in one go: the lock is taken once a lot, not once an
// entry, and an entry takes tens of microseconds.
constexpr std::size_t entrees_par_lot = 16;
// A lot also closes past this many bytes, so that long lines spread over the threads too.
constexpr std::size_t octets_par_lot = 64 * 1024;
// Lots in flight a thread: a worker done with one finds the next waiting while this thread waits
// for the oldest, which may hold a slow draw.
constexpr std::size_t lots_par_tache = 4;
// Bytes of entries in flight past which the oldest answers go out before reading on, whatever the
// number of threads and the length of the lines.
constexpr std::size_t octets_en_vol = 4 * 1024 * 1024;

struct Lot {
    std::size_t premiere_ligne = 0;
    std::vector<std::string> entrees;
    std::size_t octets = 0;
    // The worker's part: the answers one after the other, where each ends, and what answering the
    // entry after the last answered threw.
    std::string reponses;
    std::vector<std::size_t> fins;
    std::vector<std::string> raisons; // an entry each, for standard error
    bool une_rejetee = false;
    std::exception_ptr echec;
};

// Whether an entry takes a lot of its own: it is handed over then, not copied, since two of it
// would be held while it is answered, and the reader's buffer would keep its size for the rest
// of the run.
bool longue(std::string_view entree) {
    return entree.size() >= octets_par_lot;
}

bool longue(const Lot& lot) {
    return lot.entrees.size() == 1 && longue(lot.entrees[0]);
}

void repondre_lot(Lot& lot, const Reglages& reglages) {
    // A lot handed back by a thread that ran out of memory is answered again from its start.
    lot.reponses = std::string();
    lot.fins.clear();
    lot.raisons.clear();
    lot.une_rejetee = false;
    lot.echec = nullptr;
    std::ostringstream flux;
    // Memory running out while an answer is written escapes instead of only failing the stream.
    flux.exceptions(std::ios::badbit);
    try {
        lot.fins.reserve(lot.entrees.size());
        lot.raisons.reserve(lot.entrees.size());
        for (std::size_t k = 0; k < lot.entrees.size(); ++k) {
            Reponse r = resoudre_entree(lot.entrees[k], reglages, flux, lot.premiere_ligne + k);
            lot.une_rejetee = lot.une_rejetee || r.refusee;
            lot.raisons.push_back(std::move(r.raison));
            lot.fins.push_back(static_cast<std::size_t>(flux.tellp()));
        }
    } catch (...) {
        lot.echec = std::current_exception();
    }
    // An answer cut short by the failure is left out, as if it had never been begun.
    lot.reponses = std::move(flux).str();
    lot.reponses.resize(lot.fins.empty() ? 0 : lot.fins.back());
}

// A worker answers these before it says it is ready, so that the tables it keeps for its answers
// exist by then: draws whose shortest ways, of three and four steps, are shorter than the
// window's; one without a solution whose nearest value takes the window around the target, and
// one whose target is above every value. A thread that cannot have them does not start, and those
// that did do the work, rather than starting and then failing on its first entry.
constexpr std::array<std::string_view, 4> entrees_de_preparation = {
    "1 2 4 6 10 100 122", "5 5 25 50 75 100 293", "5 10 25 50 75 100 683", "1 1 2 2 3 3 999"};

bool preparer(const Reglages& reglages) {
    try {
        for (const std::string_view entree : entrees_de_preparation) {
            repondre(entree, reglages);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The lots in flight, one in each place of the pool's ring: filled by this thread, answered by
// a worker, written by this thread.
class Atelier {
  public:
    Atelier(const Reglages& reglages, std::size_t taches)
        : reglages_(reglages), lots_(taches * lots_par_tache),
          equipe_(
              taches, lots_.size(),
              [this] {
                  return preparer(reglages_) ? Ouvrier([this](std::size_t place) {
                      repondre(place);
                      rendre_si_manque(lots_[place]);
                  })
                                             : Ouvrier();
              },
              true) {}

    // The lot being filled; empty() until its first entry.
    Lot& en_cours() { return lots_[equipe_.en_cours()]; }
    bool vide() const { return equipe_.vide(); }
    // Nothing is read past a long line until it is written: its answer may need all the room one
    // thread would have, and this thread may have to give it, its lot handed back, with no
    // entries read ahead nor answers given ahead taking part of that room.
    bool plein() const {
        return equipe_.plein() || octets_en_vol_ >= octets_en_vol || longues_en_vol_ > 0;
    }

    void soumettre() {
        octets_en_vol_ += en_cours().octets;
        longues_en_vol_ += longue(en_cours()) ? 1 : 0;
        equipe_.soumettre([this](std::size_t place) { repondre(place); });
    }

    bool premier_fait() {
        return equipe_.attendre_premier(std::chrono::milliseconds(0)).has_value();
    }

    // Waits for the oldest lot in flight and writes its answers; false when the output fails or
    // an answer threw, which echec() then gives.
    bool ecrire_premier(std::ostream& sortie, bool chaque_reponse, CompteRendu& compte_rendu) {
        // Once no thread is left, this one answers straight into the output, as one thread
        // would, rather than holding a long answer twice, in the lot and in the output's buffer.
        Lot& lot = lots_[*equipe_.attendre_premier(std::nullopt, [&](std::size_t place) {
            repondre_ici(lots_[place], sortie, chaque_reponse);
        })];
        std::size_t debut = 0;
        for (std::size_t e = 0; e < lot.fins.size(); ++e) {
            sortie.write(lot.reponses.data() + debut,
                         static_cast<std::streamsize>(lot.fins[e] - debut));
            debut = lot.fins[e];
            if (chaque_reponse) {
                sortie.flush();
            }
            signaler(lot.raisons[e]);
        }
        compte_rendu.une_rejetee = compte_rendu.une_rejetee || lot.une_rejetee;
        echec_ = lot.echec;
        octets_en_vol_ -= lot.octets;
        longues_en_vol_ -= longue(lot) ? 1 : 0;
        {
            // Its buffers go with it: assigning an empty string would keep their capacity, and
            // every place of the ring would hold on to the longest answer it ever held.
            const Lot ecrit = std::move(lot);
            lot = Lot{};
        }
        equipe_.rendre_premier();
        return sortie && !echec_;
    }

    std::exception_ptr echec() const { return echec_; }

  private:
    void repondre(std::size_t place) { repondre_lot(lots_[place], reglages_); }

    // Writes the answers as it goes: what ecrire_premier then finds in the lot is its account.
    void repondre_ici(Lot& lot, std::ostream& sortie, bool chaque_reponse) {
        Lot propre;
        propre.premiere_ligne = lot.premiere_ligne;
        propre.entrees = std::move(lot.entrees);
        propre.octets = lot.octets;
        lot = std::move(propre);
        try {
            for (std::size_t k = 0; k < lot.entrees.size() && sortie; ++k) {
                const Reponse r =
                    resoudre_entree(lot.entrees[k], reglages_, sortie, lot.premiere_ligne + k);
                lot.une_rejetee = lot.une_rejetee || r.refusee;
                if (chaque_reponse) {
                    sortie.flush();
                }
                signaler(r.raison);
            }
        } catch (...) {
            lot.echec = std::current_exception();
        }
    }

    // On a worker, memory run out is thrown to the pool, which hands the lot to the threads
    // left, or to this one when none is; this one writes what it answered before its own.
    static void rendre_si_manque(const Lot& lot) {
        if (!lot.echec) {
            return;
        }
        try {
            std::rethrow_exception(lot.echec);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
        }
    }

    const Reglages& reglages_;
    std::vector<Lot> lots_;
    std::size_t octets_en_vol_ = 0;
    std::size_t longues_en_vol_ = 0;
    std::exception_ptr echec_;
    // Last, so that its threads start once everything they use is there, and are joined before
    // it goes.
    Equipe equipe_;
};

} // namespace

CompteRendu resoudre_lignes_en_parallele(std::istream& entrees, std::ostream& sortie,
                                         const Reglages& reglages, int taches,
                                         const Cadence& cadence) {
    assert(taches >= 0 && cadence.en_attente);
    const std::size_t n = taches > 0 ? static_cast<std::size_t>(taches)
                                     : std::max(1u, std::thread::hardware_concurrency());
    const std::function<bool()> vider_seul = [&] {
        return cadence.chaque_reponse || !cadence.en_attente();
    };
    if (n == 1) {
        return resoudre_lignes(entrees, sortie, reglages, vider_seul);
    }
    CompteRendu compte_rendu;
    if (!sortie) {
        return compte_rendu;
    }
    // What the pool makes beside what one thread would grows the heap by no more than it asks.
    tas_au_plus_juste();
    // Gone once memory runs out in the middle of a read: this thread alone answers the rest.
    std::optional<Atelier> atelier(std::in_place, reglages, n);
    const auto ecrire_premier = [&] {
        return atelier->ecrire_premier(sortie, cadence.chaque_reponse, compte_rendu);
    };
    const auto tout_ecrire = [&] {
        while (!atelier->vide()) {
            if (!ecrire_premier()) {
                return false;
            }
        }
        return true;
    };
    // A read cannot be answered again as a lot can: what was read before it goes out, then the
    // threads stop and their memory goes with them, and the read goes on from where it stopped,
    // as one thread's would.
    const auto arreter_l_equipe = [&] {
        if (!atelier) {
            return false;
        }
        if (!atelier->en_cours().entrees.empty()) {
            atelier->soumettre();
        }
        tout_ecrire();
        if (atelier->echec()) {
            return false;
        }
        atelier.reset();
        return true;
    };
    std::exception_ptr echec_lecture;
    try {
        compte_rendu.erreur_lecture = lire_lignes(
            entrees,
            [&](std::string& entree, std::size_t ligne) {
                if (!atelier) {
                    return resoudre_ligne(entree, ligne, reglages, sortie, vider_seul,
                                          compte_rendu);
                }
                if (longue(entree) && !atelier->en_cours().entrees.empty()) {
                    atelier->soumettre();
                    while (atelier->plein()) {
                        if (!ecrire_premier()) {
                            return false;
                        }
                    }
                }
                Lot& lot = atelier->en_cours();
                if (lot.entrees.empty()) {
                    lot.premiere_ligne = ligne;
                }
                lot.octets += entree.size();
                if (longue(entree)) {
                    lot.entrees.push_back(std::move(entree));
                } else {
                    lot.entrees.emplace_back(entree);
                }
                const bool en_attente = cadence.en_attente();
                if (!en_attente || lot.entrees.size() == entrees_par_lot ||
                    lot.octets >= octets_par_lot) {
                    atelier->soumettre();
                }
                while (!atelier->vide() && atelier->premier_fait()) {
                    if (!ecrire_premier()) {
                        return false;
                    }
                }
                if (!en_attente) {
                    // The next read may wait: what was read goes out first.
                    if (!tout_ecrire()) {
                        return false;
                    }
                    sortie.flush();
                    return static_cast<bool>(sortie);
                }
                while (atelier->plein()) {
                    if (!ecrire_premier()) {
                        return false;
                    }
                }
                return true;
            },
            arreter_l_equipe);
    } catch (...) {
        // What was read before the failure is answered first, as one thread would have.
        echec_lecture = std::current_exception();
    }
    if (atelier && sortie && !atelier->echec()) {
        if (!atelier->en_cours().entrees.empty()) {
            atelier->soumettre();
        }
        tout_ecrire();
    }
    if (atelier && atelier->echec()) {
        std::rethrow_exception(atelier->echec());
    }
    if (echec_lecture) {
        std::rethrow_exception(echec_lecture);
    }
    return compte_rendu;
}

} // namespace tavelor::console
