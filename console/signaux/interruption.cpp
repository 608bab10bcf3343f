// SPDX-License-Identifier: MIT
#include "console/signaux/interruption.h"

#include <array>
#include <atomic>
#include <cassert>
#include <pthread.h>
#include <unistd.h>

namespace tavelor::console {
namespace {

constexpr std::array<int, 3> signaux = {SIGINT, SIGTERM, SIGHUP};

// A handler takes no argument but the signal: the one place it can leave it is a variable of
// static lifetime, lock-free so that the handler may store to it.
std::atomic<int>& signal_recu() {
    static std::atomic<int> recu{0};
    static_assert(std::atomic<int>::is_always_lock_free);
    return recu;
}

std::atomic<void (*)()>& a_remettre() {
    static std::atomic<void (*)()> remettre{nullptr};
    return remettre;
}

// Whether a write that must end whole is under way, and whether a second signal came meanwhile.
std::atomic<bool>& ecriture_en_cours() {
    static std::atomic<bool> en_cours{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
    return en_cours;
}

std::atomic<bool>& fin_pressee() {
    static std::atomic<bool> pressee{false};
    return pressee;
}

// The first signal is noted, and the work winds down; a second, of any of the three kinds, ends
// the program at once by the first, for a user whose program stays blocked on a full pipe, or
// once the write under way to a file or a terminal is whole.
void noter(int signal) {
    int premier = 0;
    if (signal_recu().compare_exchange_strong(premier, signal, std::memory_order_relaxed)) {
        return;
    }
    if (ecriture_en_cours().load()) {
        fin_pressee().store(true);
        // The write may have ended meanwhile, on another thread, without seeing it.
        if (ecriture_en_cours().load()) {
            return;
        }
    }
    finir_par(premier);
}

sigset_t ensemble() {
    sigset_t s;
    sigemptyset(&s);
    for (const int n : signaux) {
        sigaddset(&s, n);
    }
    return s;
}

} // namespace

void guetter_interruptions() {
    signal_recu();
    ecriture_en_cours();
    fin_pressee();
    for (const int n : signaux) {
        struct sigaction avant {};
        if (::sigaction(n, nullptr, &avant) != 0 || avant.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = noter;
        // Every signal waits while the handler runs: a second one does not nest inside the first
        // before it is noted, and so cannot take its place.
        sigfillset(&action.sa_mask);
        // No SA_RESTART: a blocking read or wait returns, and the loop around it sees the signal.
        action.sa_flags = SA_RESETHAND;
        ::sigaction(n, &action, nullptr);
    }
}

int interruption() {
    return signal_recu().load(std::memory_order_relaxed);
}

// Called from the handler too: only calls a handler may make.
void finir_par(int signal) {
    assert(signal > 0);
    if (void (*remettre)() = a_remettre().load()) {
        remettre();
    }
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    ::sigaction(signal, &defaut, nullptr);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void avant_de_finir(void (*remettre)()) {
    a_remettre().store(remettre);
}

EcritureEntiere::EcritureEntiere() {
    ecriture_en_cours().store(true);
}

EcritureEntiere::~EcritureEntiere() {
    ecriture_en_cours().store(false);
    finir_si_presse();
}

void finir_si_presse() {
    if (fin_pressee().load()) {
        finir_par(interruption());
    }
}

SansInterruption::SansInterruption() {
    const sigset_t s = ensemble();
    ::pthread_sigmask(SIG_BLOCK, &s, &avant_);
}

SansInterruption::~SansInterruption() {
    ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr);
}

} // namespace tavelor::console
