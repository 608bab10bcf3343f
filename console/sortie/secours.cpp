// SPDX-License-Identifier: MIT
#include "console/sortie/secours.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

namespace tavelor::console {
namespace {

// Throwing std::bad_alloc needs memory too: once the heap is spent, the run-time library would
// have nothing left to build the exception in, nor the handlers that catch it to write their
// message. 256 KiB in all, in parts, one given back each failure: given back whole the first
// time, as it once was, it left nothing for the failures of the other threads.
constexpr std::size_t nombre_parts = 16;
constexpr std::size_t taille_part = 16 * 1024;

// The handler takes no argument, hence the one variable of static lifetime; several threads may
// run out at once, hence atomic.
std::array<std::atomic<void*>, nombre_parts>& parts() {
    static std::array<std::atomic<void*>, nombre_parts> reserve{};
    return reserve;
}

// Returning would have the allocation tried again, which the part given back might then satisfy,
// leaving the next failure without it: the failure is reported at once.
void rendre_une_part() {
    for (std::atomic<void*>& part : parts()) {
        if (void* bloc = part.exchange(nullptr)) {
            std::free(bloc);
            break;
        }
    }
    throw std::bad_alloc();
}

} // namespace

bool prendre_secours() {
    refaire_secours();
    if (parts_de_secours() != nombre_parts) {
        return false;
    }
    std::set_new_handler(rendre_une_part);
    return true;
}

void refaire_secours() {
    for (std::atomic<void*>& part : parts()) {
        if (part.load() != nullptr) {
            continue;
        }
        void* bloc = std::malloc(taille_part);
        if (bloc == nullptr) {
            return;
        }
        void* attendu = nullptr;
        if (!part.compare_exchange_strong(attendu, bloc)) {
            std::free(bloc);
        }
    }
}

std::size_t parts_de_secours() {
    std::size_t n = 0;
    for (const std::atomic<void*>& part : parts()) {
        n += part.load() != nullptr ? 1 : 0;
    }
    return n;
}

} // namespace tavelor::console
