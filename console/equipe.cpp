// SPDX-License-Identifier: MIT
#include "console/equipe.h"

#include "console/interruption.h"

#include <malloc.h>
#include <sys/mman.h>

namespace tavelor::console {
namespace {

// The work recurses a few levels with small frames; its tables live on the heap. The system's
// default (8 MiB) would reserve that much address space a thread, which a limit on it soon
// refuses. AddressSanitizer's frames are larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t taille_pile = 2 * 1024 * 1024;
#else
constexpr std::size_t taille_pile = 256 * 1024;
#endif

// Address space held back while threads start, and given back once they run: threads start only
// while they leave the work this much room. Started until nothing is left, they would leave the
// work to fail at its first allocation that grows the heap, which glibc then maps 1 MiB at a
// time, or not, as the threads' allocations happen to fall.
constexpr std::size_t marge_travail = 2 * 1024 * 1024;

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

} // namespace

Equipe::Equipe(std::function<void(Equipe&)> travail) : travail_(std::move(travail)) {}

Equipe::~Equipe() {
    rejoindre();
}

void* Equipe::executer(void* equipe) {
    auto* e = static_cast<Equipe*>(equipe);
    e->travail_(*e);
    return nullptr;
}

void une_seule_arene() {
#ifdef M_ARENA_MAX
    ::mallopt(M_ARENA_MAX, 1);
#endif
}

int Equipe::lancer(int n) {
    fils_.reserve(fils_.size() + static_cast<std::size_t>(n));
    const Marge marge;
    pthread_attr_t attributs;
    if (!marge.tenue() || ::pthread_attr_init(&attributs) != 0) {
        return 0;
    }
    ::pthread_attr_setstacksize(&attributs, taille_pile);
    // The threads inherit the blocked signals: a signal then reaches the main thread.
    const SansInterruption masque;
    int lances = 0;
    for (; lances < n; ++lances) {
        {
            const std::lock_guard<std::mutex> verrou(mutex_);
            pret_.reset();
        }
        pthread_t fil;
        if (::pthread_create(&fil, &attributs, &Equipe::executer, this) != 0) {
            break;
        }
        fils_.push_back(fil);
        std::unique_lock<std::mutex> verrou(mutex_);
        parti_.wait(verrou, [&] { return pret_.has_value(); });
        if (!*pret_) {
            break;
        }
    }
    ::pthread_attr_destroy(&attributs);
    return lances;
}

void Equipe::partir(bool pret) {
    {
        const std::lock_guard<std::mutex> verrou(mutex_);
        pret_ = pret;
    }
    parti_.notify_one();
}

void Equipe::rejoindre() {
    for (const pthread_t fil : fils_) {
        ::pthread_join(fil, nullptr);
    }
    fils_.clear();
}

} // namespace tavelor::console
