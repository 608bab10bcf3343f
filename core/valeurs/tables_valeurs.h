// SPDX-License-Identifier: MIT
// The store of the values of subsets of up to four numbers: one open-addressing table per set
// of three or four, and lists of the pairs' and triples' values, kept from one call to the next
// and remembering which numbers they were built for.
#pragma once

#include "base/au_fil.h"
#include "base/melange.h"
#include "base/nombres.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavelor {

// Every value below this bound can be told apart in the tables; numbers in play whose product
// (each counted as at least 2) stays below it never make a larger value. Six plates of at most
// 100 make at most 10^12.
inline constexpr std::int64_t borne_valeurs = std::int64_t{1} << 40;

// Lookup tables for `cible_atteignable`, kept from one call to the next so that a call neither
// allocates nor clears: each entry carries the number of the call that wrote it.
class TablesValeurs {
  public:
    TablesValeurs();
    ~TablesValeurs();
    TablesValeurs(const TablesValeurs&) = delete;
    TablesValeurs& operator=(const TablesValeurs&) = delete;

    // Empties every table at once, for a call on other numbers: each entry written before is now
    // stale.
    void vider();

    // How far the tables hold the values of a[0..n-1]'s subsets, built to the end: they depend
    // on the numbers only, so a later call on the same numbers, whatever its target, takes them
    // as they are. Anything else written since, a call on other numbers, leaves `rien`.
    enum class Tenue { rien, jusqu_a_trois, jusqu_a_quatre };
    Tenue tenue(const Nombres& a, int n) const {
        return n == tenus_n_ && std::equal(a.begin(), a.begin() + n, tenus_.begin()) ? tenue_
                                                                                     : Tenue::rien;
    }
    void tenir(const Nombres& a, int n, Tenue t) {
        tenus_ = a;
        tenus_n_ = n;
        tenue_ = t;
    }

    // A target that no five of the six numbers held or fewer make, as the test on six numbers
    // found before it went on to all six; 0 when none is known. It stays true until the tables
    // are emptied for other numbers, and saves asking the sets of five again.
    std::int64_t sans_cinq() const { return sans_cinq_; }
    void noter_sans_cinq(std::int64_t cible) { sans_cinq_ = cible; }

    // The values of each pair and of each set of three as lists, beside their tables. Left
    // uninitialised: a call fills what it reads.
    struct Listes {
        struct Deux {
            std::array<std::int64_t, 4> v; // unused slots hold 0, never a value
        };
        struct Trois {
            std::array<std::int64_t, 48> v;
            int taille;
        };
        std::array<Deux, 64> deux;
        std::array<Trois, 20> trois;
    };
    Listes& listes() { return *listes_; }

    // Inline: the tests make thousands of look-ups a call, nearly all of values that are not
    // there. For three numbers the filter answers most of those without reading the slots.
    bool contient(int table, std::int64_t v) const {
        const std::uint64_t h = melange(v);
        if (table < tables_trois && !marque(table, h)) {
            return false;
        }
        const std::uint64_t k = cle(v);
        for (std::size_t i = place(table, h);; i = (i + 1) & masque(table)) {
            const std::uint64_t c = cases_[debut(table) + i];
            if (c == k) {
                return true;
            }
            if (c >> bits_valeur != appel_) {
                return false;
            }
        }
    }
    // True when v was not there yet.
    bool ajouter(int table, std::int64_t v) {
        const std::uint64_t h = melange(v);
        if (table < tables_trois) {
            marquer(table, h);
        }
        const std::uint64_t k = cle(v);
        for (std::size_t i = place(table, h);; i = (i + 1) & masque(table)) {
            std::uint64_t& c = cases_[debut(table) + i];
            if (c == k) {
                return false;
            }
            if (c >> bits_valeur != appel_) {
                c = k;
                return true;
            }
        }
    }

    // One table per set of three or four numbers out of six (20 + 15, the sets of three
    // first), each with more slots than the values it can hold: 2^7 for at most 48 values of
    // three numbers, 2^11 for at most 960 of four, most often under 250.
    static constexpr int tables_trois = 20;
    static constexpr int nombre_tables = 35;
    static constexpr int bits_trois = 7;
    static constexpr int bits_quatre = 11;
    // Every value of one table, in no order, written to `sortie`, which has room for one per
    // slot; returns how many. No branch per slot: a table of four is mostly empty slots, the
    // full ones scattered at random.
    std::size_t copier(int table, std::int64_t* sortie) const {
        const std::uint64_t* const c = cases_.get() + debut(table);
        // A slot of this call holds the call's key plus its value; any other slot, a key of an
        // earlier call, or 0, lies below the call's key.
        const std::uint64_t cle_appel = appel_ << bits_valeur;
        std::size_t n = 0;
        for (std::size_t i = 0; i <= masque(table); ++i) {
            const std::uint64_t v = c[i] - cle_appel;
            sortie[n] = static_cast<std::int64_t>(v);
            n += v < std::uint64_t{1} << bits_valeur ? 1 : 0;
        }
        return n;
    }

    static constexpr std::size_t total_cases =
        (std::size_t{tables_trois} << bits_trois) +
        (std::size_t{nombre_tables - tables_trois} << bits_quatre);

  private:
    // A value in the low bits, the number of the call above them.
    static constexpr int bits_valeur = 40;
    static_assert(borne_valeurs == std::int64_t{1} << bits_valeur);

    // In front of each table of three numbers, 2^(bits_trois + bits_filtre) bits, one set for
    // every value added since the call first wrote to the table: a clear bit means the value is
    // not there. The tables of three are looked up most, and their filters, one cache line
    // each, take 1.25 KiB where their slots take 20 KiB, which crowded the nearest cache with
    // the tables of four. Each filter is cleared when the call first writes to its table, so
    // that the many short calls pay only for the tables they build; a larger filter, whose
    // clearing costs more, made the short calls slower. The tables of four have none: the
    // window's search writes them far more often than it reads them, and a filter cost it more
    // than it saved.
    static constexpr int bits_filtre = 2;
    static constexpr std::size_t mots_filtre = std::size_t{1} << (bits_trois + bits_filtre - 6);

    // One product serves the slot (its top bits) and the filter's bit (the next few).
    static std::uint64_t melange(std::int64_t v) { return melanger(static_cast<std::uint64_t>(v)); }
    std::uint64_t cle(std::int64_t v) const {
        return appel_ << bits_valeur | static_cast<std::uint64_t>(v);
    }
    static int bits(int table) { return table < tables_trois ? bits_trois : bits_quatre; }
    static std::size_t masque(int table) { return (std::size_t{1} << bits(table)) - 1; }
    static std::size_t debut(int table) {
        return table < tables_trois ? std::size_t(table) << bits_trois
                                    : (std::size_t{tables_trois} << bits_trois) +
                                          (std::size_t(table - tables_trois) << bits_quatre);
    }
    static std::size_t place(int table, std::uint64_t h) {
        return static_cast<std::size_t>(h >> (64 - bits(table)));
    }
    static std::size_t bit_filtre(std::uint64_t h) {
        return static_cast<std::size_t>(h >> (64 - bits_trois - bits_filtre));
    }
    bool marque(int table, std::uint64_t h) const {
        const std::size_t b = bit_filtre(h);
        return (filtre_[static_cast<std::size_t>(table)][b / 64] >> (b % 64) & 1) != 0;
    }
    void marquer(int table, std::uint64_t h) {
        const auto t = static_cast<std::size_t>(table);
        if (filtre_appel_[t] != appel_) {
            filtre_appel_[t] = appel_;
            filtre_[t].fill(0);
        }
        const std::size_t b = bit_filtre(h);
        filtre_[t][b / 64] |= std::uint64_t{1} << (b % 64);
    }

    std::unique_ptr<std::uint64_t[]> cases_;
    std::unique_ptr<Listes> listes_;
    std::array<std::array<std::uint64_t, mots_filtre>, tables_trois> filtre_{};
    // For each table of three, the call that last cleared its filter.
    std::array<std::uint64_t, tables_trois> filtre_appel_{};
    std::uint64_t appel_ = 0;
    Nombres tenus_{};
    int tenus_n_ = 0;
    Tenue tenue_ = Tenue::rien;
    std::int64_t sans_cinq_ = 0;
};

// One per thread, kept from one question to the next, so that a question neither allocates nor
// clears them: the window's search and the console's questions on the same numbers share what
// they build.
TablesValeurs& tables_du_fil();
// Makes them, for this thread, while the Pret lives.
Pret preter_tables_du_fil();

// Whether the tables are exact for a[0..n-1]: positive numbers whose product (each counted as at
// least 2) stays below `borne_valeurs`.
bool valeurs_exactes(const Nombres& a, int n);

} // namespace tavelor
