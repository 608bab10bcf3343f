// SPDX-License-Identifier: MIT
#include "console/equipe/equipe.h"

#include "analyse/memoire_du_fil.h"
#include "console/signaux/interruption.h"
#include "console/sortie/secours.h"

#include <algorithm>
#include <cassert>
#include <malloc.h>
#include <new>
#include <sys/mman.h>
#include <sys/resource.h>
#include <thread>
#include <utility>

namespace tavelor::console {
namespace {

// The work recurses a few levels with small frames; its tables live on the heap. The system's
// default (8 MiB) would reserve that much address space a thread, which a limit on it soon
// refuses. The sanitizers' frames are larger.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t taille_pile = 2 * 1024 * 1024;
#else
constexpr std::size_t taille_pile = 256 * 1024;
#endif

// Address space held back while threads start, and given back once they run: threads start only
// while they leave the work this much room. Started until nothing is left, they would leave the
// work to fail at its first allocation that grows the heap, which glibc then maps 1 MiB at a
// time, or not, as the threads' allocations happen to fall.
constexpr std::size_t marge_travail = 2 * 1024 * 1024;

// A thread's stack, mapped here rather than by the C library, which keeps the stacks of joined
// threads mapped for threads to come: once the pool is gone, their address space is back for
// the work. Its lowest page is left unmapped, so that an overflow faults.
class Pile {
  public:
    Pile()
        : adresse_(::mmap(nullptr, taille_pile + garde, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0)) {
        if (tenue() && ::mprotect(adresse_, garde, PROT_NONE) != 0) {
            liberer(std::exchange(adresse_, MAP_FAILED));
        }
    }
    ~Pile() {
        if (tenue()) {
            liberer(adresse_);
        }
    }
    Pile(const Pile&) = delete;
    Pile& operator=(const Pile&) = delete;

    static void liberer(void* adresse) { ::munmap(adresse, taille_pile + garde); }

    bool tenue() const { return adresse_ != MAP_FAILED; }
    void* base() const { return static_cast<char*>(adresse_) + garde; }
    // The stack is the thread's now: the pool unmaps it once the thread is joined.
    void* lacher() { return std::exchange(adresse_, MAP_FAILED); }

  private:
    static constexpr std::size_t garde = 4096;

    void* adresse_;
};

class Marge {
  public:
    Marge()
        : adresse_(::mmap(nullptr, marge_travail, PROT_NONE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
    ~Marge() {
        if (tenue()) {
            ::munmap(adresse_, marge_travail);
        }
    }
    Marge(const Marge&) = delete;
    Marge& operator=(const Marge&) = delete;

    bool tenue() const { return adresse_ != MAP_FAILED; }

  private:
    void* adresse_;
};

// As many arenas as a limit of `octets` on the address space holds past 256 MiB kept for the
// work, one at least.
std::uint64_t arenes_pour(std::uint64_t octets) {
    // What glibc reserves for each arena past the first, on 64-bit systems, and what is left to
    // the work whatever the arenas.
    constexpr std::uint64_t par_arene = 64ull * 1024 * 1024;
    constexpr std::uint64_t pour_le_travail = 256ull * 1024 * 1024;
    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    const std::uint64_t libres = octets > pour_le_travail ? octets - pour_le_travail : 0;
    // glibc's own bound without a limit: eight a core.
    return std::min<std::uint64_t>(1 + libres / par_arene, 8ull * coeurs);
}

} // namespace

void une_seule_arene() {
#ifdef M_ARENA_MAX
    ::mallopt(M_ARENA_MAX, 1);
#endif
}

void arenes_pour_la_limite(std::uint64_t octets) {
#ifdef M_ARENA_MAX
    const std::uint64_t arenes = arenes_pour(octets);
    ::mallopt(M_ARENA_MAX, static_cast<int>(arenes));
#ifdef M_MMAP_THRESHOLD
    if (arenes == 1) {
        // One heap for every thread: a block past this size has pages of its own, given back
        // whole once freed. glibc would otherwise raise that bound to the largest block freed,
        // and what the threads freed would then stay in the heap, in holes a long line or a
        // long answer cannot use, where one thread alone would have had that room.
        constexpr int pages_a_part = 64 * 1024;
        ::mallopt(M_MMAP_THRESHOLD, pages_a_part);
    }
#endif
#endif
}

void tas_au_plus_juste() {
#ifdef M_TOP_PAD
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY &&
        arenes_pour(limite.rlim_cur) == 1) {
        ::mallopt(M_TOP_PAD, 0);
    }
#endif
}

Equipe::Equipe(std::size_t taches, std::size_t places, std::function<Ouvrier()> embaucher,
               bool relais)
    : embaucher_(std::move(embaucher)), taches_(taches), relais_(relais), faits_(places, false),
      echecs_(places) {
    assert(taches > 0 && places > 0);
    // Handing a place back must not need memory: it is done when there is none.
    rendues_.reserve(places);
}

Equipe::~Equipe() {
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        arret_ = true;
    }
    travail_.notify_all();
    joindre();
}

void Equipe::joindre() {
    for (const pthread_t fil : fils_) {
        ::pthread_join(fil, nullptr);
    }
    for (void* const pile : piles_) {
        Pile::liberer(pile);
    }
    if (!fils_.empty()) {
        // What the threads freed at the top of the heap goes back to the system, then the
        // reserve is whole again, in what is left.
        ::malloc_trim(0);
        refaire_secours();
    }
    fils_.clear();
    piles_.clear();
}

void Equipe::oublier_le_dernier() {
    ::pthread_join(fils_.back(), nullptr);
    fils_.pop_back();
    Pile::liberer(piles_.back());
    piles_.pop_back();
    ::malloc_trim(0);
}

void* Equipe::executer(void* equipe) {
    static_cast<Equipe*>(equipe)->travailler();
    return nullptr;
}

void Equipe::travailler() {
    // The thread's memory for the core is made first, and is its own: it goes when the thread
    // ends, and no use of it later can fail for want of it.
    Pret memoire;
    Ouvrier ouvrier;
    try {
        memoire = preter_memoire_du_fil();
        ouvrier = embaucher_();
    } catch (const std::bad_alloc&) {
        memoire.reset();
    }
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        pret_ = static_cast<bool>(ouvrier);
        vivants_ += ouvrier ? 1 : 0;
    }
    parti_.notify_one();
    if (!ouvrier) {
        return;
    }
    while (const std::optional<std::size_t> place = prendre()) {
        if (!faire(ouvrier, *place, true)) {
            break;
        }
    }
    bool d_autres_restent = false;
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        d_autres_restent = vivants_ > 0;
    }
    // What it held goes with it, for the others; and the reserve, given back in part for its
    // failure, is taken again for the next. The last one leaves that to the caller's thread once
    // it is joined: taken here, after all it freed, the reserve would sit at the top of the heap
    // and keep what lies below it from going back to the system.
    ouvrier = nullptr;
    memoire.reset();
    if (d_autres_restent) {
        refaire_secours();
    }
}

bool Equipe::faire(const Ouvrier& ouvrier, std::size_t place, bool peut_rendre) {
    std::exception_ptr echec;
    try {
        ouvrier(place);
    } catch (const std::bad_alloc&) {
        echec = std::current_exception();
    } catch (...) {
        echec = std::current_exception();
        peut_rendre = false;
    }
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        if (echec && peut_rendre && (vivants_ > 1 || relais_)) {
            // Out of memory while others run, or the caller takes over: the place goes back to
            // them, and this thread ends, its memory with it.
            --vivants_;
            manque_ = true;
            rendues_.push_back(place);
        } else {
            echecs_[place] = echec;
            faits_[place] = true;
            peut_rendre = false;
        }
    }
    if (peut_rendre) {
        travail_.notify_one();
        fini_.notify_one();
        return false;
    }
    fini_.notify_one();
    return true;
}

std::optional<std::size_t> Equipe::prendre() {
    std::unique_lock<std::mutex> verrou(mutex_);
    travail_.wait(verrou, [&] { return arret_ || !rendues_.empty() || pris_ < soumis_; });
    if (arret_) {
        return std::nullopt;
    }
    if (!rendues_.empty()) {
        const std::size_t place = rendues_.back();
        rendues_.pop_back();
        return place;
    }
    return pris_++ % places();
}

std::size_t Equipe::lancer(std::size_t n) {
    const std::size_t avant = lancees_;
    while (lancees_ < taches_ && lancees_ - avant < n && demarrer()) {
    }
    return lancees_;
}

// One thread more; when the system has no more to give, or the thread cannot set itself up,
// the ones running do the work.
bool Equipe::demarrer() {
    bool parti = false;
    try {
        fils_.reserve(fils_.size() + 1);
        piles_.reserve(piles_.size() + 1);
        Pile pile;
        const Marge marge;
        pthread_attr_t attributs;
        if (pile.tenue() && marge.tenue() && ::pthread_attr_init(&attributs) == 0) {
            ::pthread_attr_setstack(&attributs, pile.base(), taille_pile);
            // The thread inherits the blocked signals: a signal then reaches the caller's thread.
            const SansInterruption masque;
            {
                const std::lock_guard<std::mutex> verrou(mutex_);
                pret_.reset();
            }
            pthread_t fil;
            if (::pthread_create(&fil, &attributs, &Equipe::executer, this) == 0) {
                fils_.push_back(fil);
                piles_.push_back(pile.lacher());
                std::unique_lock<std::mutex> verrou(mutex_);
                parti_.wait(verrou, [&] { return pret_.has_value(); });
                parti = *pret_;
                verrou.unlock();
                if (!parti) {
                    oublier_le_dernier();
                }
            }
            ::pthread_attr_destroy(&attributs);
        }
    } catch (const std::bad_alloc&) {
    }
    if (parti) {
        ++lancees_;
    } else {
        taches_ = lancees_;
    }
    return parti;
}

std::size_t Equipe::en_cours() const {
    assert(!plein());
    return soumis_ % places();
}

void Equipe::soumettre(const Ouvrier& ici) {
    assert(!plein());
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        ++soumis_;
    }
    travail_.notify_one();
    if (lancees_ < taches_ && soumis_ - rendus_ > lancees_ && !manque()) {
        demarrer();
    }
    if (lancees_ == 0) {
        assert(ici);
        {
            const std::lock_guard<std::mutex> verrou(mutex_);
            ++pris_;
        }
        faire(ici, (soumis_ - 1) % places(), false);
    }
}

std::optional<std::size_t> Equipe::attendre_premier(std::optional<std::chrono::milliseconds> delai,
                                                    const Ouvrier& ici) {
    assert(!vide());
    const std::size_t place = rendus_ % places();
    std::unique_lock<std::mutex> verrou(mutex_);
    const auto fait = [&] { return static_cast<bool>(faits_[place]); };
    // Every thread ended for want of memory: nothing not done is under way any more.
    const auto a_reprendre = [&] { return relais_ && ici && lancees_ > 0 && vivants_ == 0; };
    const auto pret = [&] { return fait() || a_reprendre(); };
    while (!fait()) {
        if (a_reprendre()) {
            // The oldest place not done was handed back, or never taken: this thread takes it.
            const auto rendue = std::find(rendues_.begin(), rendues_.end(), place);
            if (rendue != rendues_.end()) {
                rendues_.erase(rendue);
            } else {
                assert(pris_ == rendus_);
                ++pris_;
            }
            verrou.unlock();
            // Those threads are ending: once they are gone, with what they held, stacks
            // included, this thread has the room they had.
            joindre();
            faire(ici, place, false);
            verrou.lock();
            if (!echecs_[place]) {
                // The failure handed back is dealt with: the next one finds the reserve whole.
                verrou.unlock();
                refaire_secours();
                verrou.lock();
            }
            continue;
        }
        if (!delai) {
            fini_.wait(verrou, pret);
        } else if (delai->count() == 0 || !fini_.wait_for(verrou, *delai, pret)) {
            // A mere look takes no timed wait: done at every entry, even a wait of nothing cost a
            // system call each and made this thread a waiter the workers had to wake, which ran
            // the entries on every core at a third of their speed.
            return std::nullopt;
        }
    }
    if (echecs_[place]) {
        std::rethrow_exception(echecs_[place]);
    }
    return place;
}

bool Equipe::manque() {
    const std::lock_guard<std::mutex> verrou(mutex_);
    return manque_;
}

void Equipe::rendre_premier() {
    const std::size_t place = rendus_ % places();
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        assert(!vide() && faits_[place]);
        faits_[place] = false;
        echecs_[place] = nullptr;
    }
    ++rendus_;
}

} // namespace tavelor::console
