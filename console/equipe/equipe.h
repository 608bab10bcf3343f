// SPDX-License-Identifier: MIT
// The console's one pool of threads: work handed over in the places of a ring, answered side by
// side on worker threads and given back in the order it was handed over, so that the output is
// the same whatever the number of threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <vector>

namespace tavelor::console {

// glibc gives each thread an arena of its own, reserving 64 MiB of address space each. Work that
// allocates once a thread loses no time on one arena for all; work that allocates at every
// step would wait on its lock.
void une_seule_arene();

// Under a limit on the address space, as many arenas as it holds past 256 MiB kept for the work
// (one at least, the first reserving nothing), so that threads do not all wait on one. With one,
// the blocks past 64 KiB each have pages of their own, whatever was freed before.
void arenes_pour_la_limite(std::uint64_t octets);

// Under a limit on the address space that leaves one heap, the heap grows from now on by what is
// asked, not by 128 KiB more each time: what a pool makes besides what one thread would make
// grows it then by no more than that, rather than leaving room at its top that the caller's
// blocks spread over and keep once the threads are gone. Without a limit, nothing changes.
void tas_au_plus_juste();

// Answers the work in one place of the ring, on the thread that took it.
using Ouvrier = std::function<void(std::size_t place)>;

// The caller fills a place with work (its own data, indexed by place), hands it over, and takes
// the places back oldest first once they are answered. Every call but `embaucher` and the
// Ouvrier is made from the caller's one thread. A thread that runs blocks the interruption
// signals, which then reach the caller's thread.
class Equipe {
  public:
    // At most `taches` threads, and `places` places in flight. Each thread is first lent the
    // core's memory (preter_memoire_du_fil); `embaucher` then runs on it and sets it up: it gives
    // what answers a place there, or nothing when the thread cannot have what it needs (it then
    // stops). Expects taches > 0 and places > 0.
    // `relais`: the caller answers, in attendre_premier(), what the last thread running hands back
    // when it runs out of memory; without it, that thread fails the place instead.
    Equipe(std::size_t taches, std::size_t places, std::function<Ouvrier()> embaucher,
           bool relais = false);
    // Stops the threads once each has answered the place it holds, and joins them.
    ~Equipe();
    Equipe(const Equipe&) = delete;
    Equipe& operator=(const Equipe&) = delete;

    std::size_t places() const { return faits_.size(); }
    // How many threads were started, by lancer() or soumettre().
    std::size_t lancees() const { return lancees_; }

    // Starts threads one after another until n more run, within `taches`, or until one cannot:
    // no memory for its stack, or it could not set itself up. From the first that cannot, none
    // starts any more and those running do the work. Returns how many run. A thread that runs
    // out of memory on a place later, while others run, hands it back to them and ends.
    std::size_t lancer(std::size_t n);

    // The place to fill next. Expects !plein().
    std::size_t en_cours() const;
    // Hands the place being filled over. One thread more starts while more places wait than
    // threads run; with none running, `ici` answers it on this thread. Expects !plein().
    void soumettre(const Ouvrier& ici = {});

    // Nothing in flight.
    bool vide() const { return soumis_ == rendus_; }
    // Every place in flight.
    bool plein() const { return soumis_ - rendus_ == places(); }

    // The oldest place in flight once it is answered, waiting at most `delai` when given:
    // nothing when it is not answered by then. Rethrows what answering it threw. Expects
    // !vide().
    // With `relais` and `ici`, once no thread runs any more, `ici` answers it on this thread.
    std::optional<std::size_t>
    attendre_premier(std::optional<std::chrono::milliseconds> delai = std::nullopt,
                     const Ouvrier& ici = {});
    // Gives the oldest place back, once what it held is used. Expects it answered.
    void rendre_premier();

  private:
    static void* executer(void* equipe);
    void travailler();
    // Answers a place and says it is answered, keeping what answering it threw; false when,
    // `peut_rendre`, memory ran out while another thread runs: the place is handed back to them
    // and the calling thread is to end.
    bool faire(const Ouvrier& ouvrier, std::size_t place, bool peut_rendre);
    // Whether a thread ended for want of memory: no more start then.
    bool manque();
    bool demarrer();
    // Joins the threads started, which must all be ending, and unmaps their stacks.
    void joindre();
    // Joins the thread started last, which could not set itself up and is ending: its stack and
    // what it made and freed at the top of the heap go back to the system at once, not once the
    // work is done, so that those who do it, this thread included, have that room. The reserve
    // is left as it is: taken again here, it would sit above the room the thread left.
    void oublier_le_dernier();
    std::optional<std::size_t> prendre();

    std::function<Ouvrier()> embaucher_;
    std::size_t taches_;
    bool relais_;
    // Written by the caller's thread only; soumis_ under the mutex too, for the workers.
    std::size_t lancees_ = 0;
    std::vector<pthread_t> fils_;
    // Each thread's stack, mapped by the pool and unmapped once the thread is joined.
    std::vector<void*> piles_;
    std::size_t soumis_ = 0;
    std::size_t rendus_ = 0;
    // Under the mutex.
    std::mutex mutex_;
    std::condition_variable travail_;
    std::condition_variable fini_;
    std::condition_variable parti_;
    std::size_t pris_ = 0;
    std::vector<bool> faits_;
    std::vector<std::exception_ptr> echecs_;
    std::optional<bool> pret_;
    bool arret_ = false;
    // Threads set up and not ended; places handed back by those that ran out of memory, taken
    // before the others; whether one did.
    std::size_t vivants_ = 0;
    std::vector<std::size_t> rendues_;
    bool manque_ = false;
};

} // namespace tavelor::console
