// SPDX-License-Identifier: MIT
// A wait on the player's input that SIGINT, SIGTERM or SIGHUP always ends: the three are blocked
// but while waiting, so one that comes between the look at the flag and the wait still ends the
// wait, which ppoll makes one step.
#pragma once

#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>
#include <poll.h>
#include <pthread.h>

namespace tavelor::console {

using Horloge = std::chrono::steady_clock;

class SignauxEnAttente {
  public:
    SignauxEnAttente() {
        sigset_t s;
        sigemptyset(&s);
        for (const int n : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&s, n);
        }
        ::pthread_sigmask(SIG_BLOCK, &s, &avant_);
    }
    ~SignauxEnAttente() { ::pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }
    SignauxEnAttente(const SignauxEnAttente&) = delete;
    SignauxEnAttente& operator=(const SignauxEnAttente&) = delete;

    // -1 and EINTR on a signal; otherwise as poll. A negative `fd` only waits.
    int attendre(int fd, std::optional<std::chrono::milliseconds> delai) {
        pollfd p{fd, POLLIN, 0};
        timespec ts{};
        if (delai) {
            ts.tv_sec = static_cast<std::time_t>(delai->count() / 1000);
            ts.tv_nsec = static_cast<long>(delai->count() % 1000) * 1000000L;
        }
        return ::ppoll(&p, 1, delai ? &ts : nullptr, &avant_);
    }

  private:
    sigset_t avant_;
};

} // namespace tavelor::console
