// SPDX-License-Identifier: MIT
// Sets of numbers in play a search has met, for the searches that skip a set they explored
// already or saw fail: the same numbers in any order give the same outcome again.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavelor {

// A lossy cache of keys (each a set's numbers, sorted), 2^bits slots, a key's slot the top bits
// of its hash: a key stored in an occupied slot replaces the one there, and forgetting a set
// only costs meeting it again. A slot holds the run's number, so a new run starts without
// clearing the slots.
template <typename T, std::size_t K, int bits> class EnsemblesVus {
  public:
    using Cle = std::array<T, K>;

    EnsemblesVus() : cases_(std::size_t{1} << bits) {}

    // Forgets every key: the next run has other numbers or another target.
    void vider() {
        if (++serie_ == 0) { // after 2^32 runs, slots of the first could pass for this one's
            std::fill(cases_.begin(), cases_.end(), Case{});
            serie_ = 1;
        }
    }

    bool contient(const Cle& cle, std::uint64_t hachage) const {
        const Case& slot = cases_[place(hachage)];
        return (slot.serie == serie_) & egales(slot.cle, cle);
    }

    void ajouter(const Cle& cle, std::uint64_t hachage) { cases_[place(hachage)] = {cle, serie_}; }

    // Whether the key was there; if not, it is now.
    bool vu(const Cle& cle, std::uint64_t hachage) {
        Case& slot = cases_[place(hachage)];
        if ((slot.serie == serie_) & egales(slot.cle, cle)) {
            return true;
        }
        slot = {cle, serie_};
        return false;
    }

  private:
    struct Case {
        Cle cle{};
        std::uint32_t serie = 0;
    };

    static std::size_t place(std::uint64_t hachage) {
        return static_cast<std::size_t>(hachage >> (64 - bits));
    }

    // Compared in place: std::array's == would call memcmp.
    static bool egales(const Cle& x, const Cle& y) {
        bool pareil = true;
        for (std::size_t k = 0; k < K; ++k) {
            pareil &= x[k] == y[k];
        }
        return pareil;
    }

    std::vector<Case> cases_;
    std::uint32_t serie_ = 0;
};

} // namespace tavelor
