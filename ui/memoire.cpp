// SPDX-License-Identifier: MIT
#include "ui/memoire.h"

#include <sys/mman.h>

namespace {

// Mapped and never touched: it costs address space, and commit charge where the kernel counts it,
// but no pages. Mapping directly, rather than through malloc, asks for fresh address space, the
// kind a large reallocation needs, and cannot be optimised away.
void* prendre(std::size_t octets) {
    void* bloc = mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return bloc == MAP_FAILED ? nullptr : bloc;
}

} // namespace

bool memoire_disponible(std::size_t octets) {
    if (octets == 0) {
        return true;
    }
    void* bloc = prendre(octets);
    if (bloc == nullptr) {
        return false;
    }
    munmap(bloc, octets);
    return true;
}

ReserveMemoire::ReserveMemoire(std::size_t taille) : taille_(taille) {
    reprendre();
}

ReserveMemoire::~ReserveMemoire() {
    liberer();
}

void ReserveMemoire::liberer() {
    if (bloc_ != nullptr) {
        munmap(bloc_, taille_);
        bloc_ = nullptr;
    }
}

bool ReserveMemoire::reprendre() {
    if (bloc_ == nullptr) {
        bloc_ = prendre(taille_);
    }
    return bloc_ != nullptr;
}
