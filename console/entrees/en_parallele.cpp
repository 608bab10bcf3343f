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
#include <sys/mman.h>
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

// A lot's blocks are few, and too large for the cache of freed blocks each thread keeps: this
// thread frees what the workers made for it, and a block in its cache would stay in use for the
// heap, wherever it lies, once the workers are gone, keeping what lies below from going back to
// the system where one thread alone would have that room.
constexpr std::size_t octets_hors_du_cache = 1040;

struct Lot {
    std::size_t premiere_ligne = 0;
    // The entries one after the other, and where each ends; a long line is the lot's only one.
    std::string entrees;
    std::array<std::size_t, entrees_par_lot> fins_entrees{};
    std::size_t nombre = 0;
    // The worker's part: the answers one after the other, their reasons for standard error,
    // where each ends, and what answering the entry after the last answered threw.
    std::string reponses;
    std::string raisons;
    struct Fin {
        std::size_t reponse = 0;
        std::size_t raison = 0;
    };
    std::array<Fin, entrees_par_lot> fins{};
    std::size_t repondues = 0;
    bool une_rejetee = false;
    std::exception_ptr echec;

    std::string_view entree(std::size_t k) const {
        const std::size_t debut = k == 0 ? 0 : fins_entrees[k - 1];
        return std::string_view(entrees).substr(debut, fins_entrees[k] - debut);
    }
    bool plein() const { return nombre == entrees_par_lot || entrees.size() >= octets_par_lot; }
    void ajouter(std::string& entree, std::size_t ligne);
};

// Whether an entry takes a lot of its own: it is handed over then, not copied, since two of it
// would be held while it is answered, and the reader's buffer would keep its size for the rest
// of the run.
bool longue(std::string_view entree) {
    return entree.size() >= octets_par_lot;
}

// Past the size of the blocks that glibc keeps, once freed, in the cache of the thread that
// frees them (1,032 bytes), or empty.
void hors_du_cache(std::string& texte) {
    if (!texte.empty()) {
        texte.reserve(std::max(texte.size(), octets_hors_du_cache));
    }
}

void Lot::ajouter(std::string& entree, std::size_t ligne) {
    assert(!plein() && (nombre == 0 || !longue(entree)));
    if (nombre == 0) {
        premiere_ligne = ligne;
    }
    if (nombre == 0 && longue(entree)) {
        entrees = std::move(entree);
    } else {
        if (nombre == 0) {
            entrees.reserve(octets_hors_du_cache);
        }
        entrees += entree;
    }
    fins_entrees[nombre++] = entrees.size();
}

void repondre_lot(Lot& lot, const Reglages& reglages) {
    // A lot handed back by a thread that ran out of memory is answered again from its start.
    lot.reponses = std::string();
    lot.raisons = std::string();
    lot.repondues = 0;
    lot.une_rejetee = false;
    lot.echec = nullptr;
    std::ostringstream flux;
    // Memory running out while an answer is written escapes instead of only failing the stream.
    flux.exceptions(std::ios::badbit);
    try {
        for (std::size_t k = 0; k < lot.nombre; ++k) {
            const Reponse r =
                resoudre_entree(lot.entree(k), reglages, flux, lot.premiere_ligne + k);
            lot.une_rejetee = lot.une_rejetee || r.refusee;
            lot.raisons += r.raison;
            lot.fins[k] = {static_cast<std::size_t>(flux.tellp()), lot.raisons.size()};
            lot.repondues = k + 1;
        }
    } catch (...) {
        lot.echec = std::current_exception();
    }
    // An answer cut short by the failure is left out, as if it had never been begun.
    lot.reponses = std::move(flux).str();
    lot.reponses.resize(lot.repondues == 0 ? 0 : lot.fins[lot.repondues - 1].reponse);
    hors_du_cache(lot.reponses);
    hors_du_cache(lot.raisons);
}

// The ring's own pages, given back whole with the pool: a block of the heap would leave its room
// there, under what was made above it meanwhile, for the work this thread goes on with alone.
template <class T> struct Pages {
    using value_type = T;
    Pages() = default;
    template <class U> explicit Pages(const Pages<U>&) {}
    T* allocate(std::size_t n) {
        void* p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) { ::munmap(p, n * sizeof(T)); }
    bool operator==(const Pages&) const = default;
};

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
    Atelier(const Reglages& reglages, std::size_t taches, bool chaque_reponse)
        : reglages_(reglages), chaque_reponse_(chaque_reponse), lots_(taches * lots_par_tache),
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

    // The lot being filled; nombre == 0 until its first entry.
    Lot& en_cours() { return lots_[equipe_.en_cours()]; }
    bool vide() const { return equipe_.vide(); }
    // Nothing is read past a long line until it is written: its answer may need all the room one
    // thread would have, and this thread may have to give it, its lot handed back, with no
    // entries read ahead nor answers given ahead taking part of that room.
    bool plein() const {
        return equipe_.plein() || octets_en_vol_ >= octets_en_vol || longues_en_vol_ > 0;
    }

    void soumettre() {
        octets_en_vol_ += en_cours().entrees.size();
        longues_en_vol_ += longue(en_cours().entrees) ? 1 : 0;
        equipe_.soumettre([this](std::size_t place) { repondre(place); });
    }

    // Starts the first thread if none was yet; false when none can.
    bool un_fil() { return equipe_.lancees() > 0 || equipe_.lancer(1) > 0; }

    bool premier_fait() {
        return equipe_.attendre_premier(std::chrono::milliseconds(0)).has_value();
    }

    // Waits for the oldest lot in flight and writes its answers; false when the output fails or
    // an answer threw, which echec() then gives.
    bool ecrire_premier(std::ostream& sortie, CompteRendu& compte_rendu) {
        // Once no thread is left, this one answers straight into the output, as one thread
        // would, rather than holding a long answer twice, in the lot and in the output's buffer.
        Lot& lot = lots_[*equipe_.attendre_premier(
            std::nullopt, [this, &sortie](std::size_t place) { repondre_ici(place, sortie); })];
        Lot::Fin debut;
        for (std::size_t e = 0; e < lot.repondues; ++e) {
            const Lot::Fin fin = lot.fins[e];
            sortie.write(lot.reponses.data() + debut.reponse,
                         static_cast<std::streamsize>(fin.reponse - debut.reponse));
            if (chaque_reponse_) {
                sortie.flush();
            }
            signaler(std::string_view(lot.raisons).substr(debut.raison, fin.raison - debut.raison));
            debut = fin;
        }
        compte_rendu.une_rejetee = compte_rendu.une_rejetee || lot.une_rejetee;
        echec_ = lot.echec;
        octets_en_vol_ -= lot.entrees.size();
        longues_en_vol_ -= longue(lot.entrees) ? 1 : 0;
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
    void repondre_ici(std::size_t place, std::ostream& sortie) {
        Lot& lot = lots_[place];
        {
            // What a thread answered before it handed the lot back goes first, buffers included.
            Lot rendu = std::move(lot);
            lot = Lot{};
            lot.premiere_ligne = rendu.premiere_ligne;
            lot.entrees = std::move(rendu.entrees);
            lot.fins_entrees = rendu.fins_entrees;
            lot.nombre = rendu.nombre;
        }
        try {
            for (std::size_t k = 0; k < lot.nombre && sortie; ++k) {
                const Reponse r =
                    resoudre_entree(lot.entree(k), reglages_, sortie, lot.premiere_ligne + k);
                lot.une_rejetee = lot.une_rejetee || r.refusee;
                if (chaque_reponse_) {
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
    bool chaque_reponse_;
    std::vector<Lot, Pages<Lot>> lots_;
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
    std::optional<Atelier> atelier(std::in_place, reglages, n, cadence.chaque_reponse);
    const auto ecrire_premier = [&] { return atelier->ecrire_premier(sortie, compte_rendu); };
    const auto tout_ecrire = [&] {
        while (!atelier->vide()) {
            if (!ecrire_premier()) {
                return false;
            }
        }
        return true;
    };
    // Writes the oldest lots until a new one may be handed over.
    const auto faire_place = [&] {
        while (atelier->plein()) {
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
        if (atelier->en_cours().nombre > 0) {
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
                if (atelier && !atelier->un_fil()) {
                    // No thread can start: this one answers alone, as one thread does. Answered
                    // into lots, a long answer would be built in a buffer of its lot, then held
                    // there while the output's buffer grows to take it.
                    atelier.reset();
                }
                if (!atelier) {
                    return resoudre_ligne(entree, ligne, reglages, sortie, vider_seul,
                                          compte_rendu);
                }
                if (longue(entree) && atelier->en_cours().nombre > 0) {
                    atelier->soumettre();
                    if (!faire_place()) {
                        return false;
                    }
                }
                Lot& lot = atelier->en_cours();
                lot.ajouter(entree, ligne);
                const bool en_attente = cadence.en_attente();
                if (!en_attente || lot.plein()) {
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
                return faire_place();
            },
            arreter_l_equipe);
    } catch (...) {
        // What was read before the failure is answered first, as one thread would have.
        echec_lecture = std::current_exception();
    }
    if (atelier && sortie && !atelier->echec()) {
        if (atelier->en_cours().nombre > 0) {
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
