// SPDX-License-Identifier: MIT
// Memory for a command. Qt's text classes do not report a failed allocation, they crash, so a
// command runs only while a margin of address space can still be had, and a reserve is held back
// so that the box saying there is none can show.
#pragma once

#include <cstddef>

// Whether `octets` of address space can be had at this moment; nothing is kept.
bool memoire_disponible(std::size_t octets);

// Address space held back for the error box: given up just before the box shows, taken back
// after it.
class ReserveMemoire {
  public:
    explicit ReserveMemoire(std::size_t taille);
    ~ReserveMemoire();
    ReserveMemoire(const ReserveMemoire&) = delete;
    ReserveMemoire& operator=(const ReserveMemoire&) = delete;

    void liberer();
    // Takes the reserve back unless it is held already; false when it cannot be had.
    bool reprendre();
    bool tenue() const { return bloc_ != nullptr; }

  private:
    std::size_t taille_;
    void* bloc_ = nullptr;
};
