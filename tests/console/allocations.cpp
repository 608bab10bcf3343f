// SPDX-License-Identifier: MIT
// The replacement operator new behind allocations.h; the array and nothrow forms go through it.
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace allocations {
namespace {

struct Etat {
    std::atomic<bool> arme{false};
    std::atomic<long long> restantes{0};
    std::atomic<bool> sauf_un{false};
    std::atomic<std::thread::id> epargne;
    std::atomic<std::size_t> faites{0};
    std::atomic<std::size_t> echecs{0};
};

Etat& etat() {
    static Etat e;
    return e;
}

bool echoue() {
    Etat& e = etat();
    e.faites.fetch_add(1, std::memory_order_relaxed);
    if (!e.arme.load(std::memory_order_acquire)) {
        return false;
    }
    if (e.sauf_un.load(std::memory_order_relaxed) &&
        std::this_thread::get_id() == e.epargne.load(std::memory_order_relaxed)) {
        return false;
    }
    if (e.restantes.fetch_sub(1, std::memory_order_relaxed) > 0) {
        return false;
    }
    // Past the last failure allowed, memory is back.
    std::size_t reste = e.echecs.load(std::memory_order_relaxed);
    while (reste > 0 &&
           !e.echecs.compare_exchange_weak(reste, reste - 1, std::memory_order_relaxed)) {
    }
    return reste > 0;
}

} // namespace

void epuiser_apres(std::size_t n, Fils fils, std::size_t echecs) {
    Etat& e = etat();
    e.echecs = echecs;
    e.restantes = static_cast<long long>(n);
    e.epargne = std::this_thread::get_id();
    e.sauf_un = fils == Fils::sauf_celui_ci;
    e.arme.store(true, std::memory_order_release);
}

void retablir() {
    etat().arme.store(false, std::memory_order_release);
}

std::size_t compter() {
    return etat().faites.exchange(0);
}

} // namespace allocations

// As the library's own: while memory is out, the handler is called, and it may make room, throw,
// or, absent, leave std::bad_alloc to be thrown.
void* operator new(std::size_t taille) {
    for (;;) {
        if (!allocations::echoue()) {
            if (void* p = std::malloc(taille == 0 ? 1 : taille)) {
                return p;
            }
        }
        const std::new_handler gestionnaire = std::get_new_handler();
        if (gestionnaire == nullptr) {
            throw std::bad_alloc();
        }
        gestionnaire();
    }
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
