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

// The first signal is noted, and the work winds down; a second, of any of the three kinds, ends
// the program at once by the first, for a user whose program stays blocked on a full pipe.
void noter(int signal) {
    int premier = 0;
    if (!signal_recu().compare_exchange_strong(premier, signal, std::memory_order_relaxed)) {
        finir_par(premier);
    }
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
    for (const int n : signaux) {
        struct sigaction avant {};
        if (::sigaction(n, nullptr, &avant) != 0 || avant.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = noter;
        sigemptyset(&action.sa_mask);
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

SansInterruption::SansInterruption() {
    const sigset_t s = ensemble();
    ::pthread_sigmask(SIG_BLOCK, &s, &avant_);
}

SansInterruption::~SansInterruption() {
    ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr);
}

} // namespace tavelor::console
