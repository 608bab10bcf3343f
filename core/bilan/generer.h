// SPDX-License-Identifier: MIT
// Draws made to order: candidates drawn as HASARD draws from one seed, numbered, each kept when
// it has the level asked for and was not met before, until enough are kept or the tries run out.
#pragma once

#include "analyse/difficulte.h"
#include "base/reserve.h"
#include "jeu/hasard.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace tavelor {

// The search gives up after this many candidates in a row that are not kept, a draw met before
// counting as one: a level found once in that many tries is too rare for this number of large
// plates, or is not there at all, or nearly all of its draws were given.
inline constexpr std::int64_t essais_sans_succes_max = 100000;

// Candidates are measured by lots of this many, which the caller may share among threads.
inline constexpr std::size_t taille_lot = 256;

struct Demande {
    std::int64_t nombre = 0;        // draws wanted
    std::optional<Niveau> niveau;   // none: every draw is kept
    std::optional<int> grandes;     // none: as HASARD; else 0 to grandes_max large plates
    GrandesPlaques valeurs_grandes; // the pool's large plates
    std::uint64_t graine = 0;
};

struct Generation {
    std::int64_t gardes = 0;    // draws handed to `garder`
    std::int64_t candidats = 0; // candidates looked at, up to the last one that counted
    // false when the tries ran out, or `garder` stopped, before `nombre` were kept
    bool complete = false;
};

// Measures lot[k] into faits[k] for every k, in any order and on any thread.
using Mesurer = std::function<void(std::span<const Tirage> lot, std::span<Faits> faits)>;

// One lot after another on the calling thread.
void mesurer_en_serie(std::span<const Tirage> lot, std::span<Faits> faits);

// Hands each draw kept to `garder`, in candidate order, and stops early when it returns false.
// The draws, their order and the result depend on the request alone, never on `mesurer` or the
// size of the lots; memory does not grow with `nombre`.
Generation generer(const Demande& demande,
                   const std::function<bool(const Tirage&, const Faits&)>& garder,
                   const Mesurer& mesurer = mesurer_en_serie, std::size_t lot = taille_lot);

} // namespace tavelor
