// SPDX-License-Identifier: MIT
// The simplest way: the shortest ways' limited search, first bounded by the target, then going
// through every way of the fewest steps with a bound that falls at each better one.
#include "analyse/plus_simple.h"

#include "analyse/course_limitee.h"
#include "base/operations.h"
#include "valeurs/sous_ensembles_minimaux.h"
#include "valeurs/valeur_proche.h"

#include <algorithm>

namespace tavelor {
namespace {

using course::CourseLimitee;
using course::Fin;

std::int64_t plus_grand_resultat(const Chemin& chemin) {
    std::int64_t haut = 0;
    for (const Coup& coup : chemin) {
        haut = std::max(haut, coup.resultat);
    }
    return haut;
}

std::optional<Chemin> plus_simple_de(const Nombres& a, int n, std::int64_t cible,
                                     const Chemin* connue) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return std::nullopt;
    }
    const SousEnsemblesMinimaux s = sous_ensembles_minimaux(a, n, cible, n - 1);
    if (s.etapes < 0) {
        return std::nullopt;
    }
    if (s.etapes == 0) {
        return Chemin{};
    }
    // The last step makes the target, so no way has a smaller largest result: the first way
    // within it, when there is one, is the answer. Most draws have one.
    if (std::optional<Chemin> dessous =
            CourseLimitee(cible, s.etapes, s.masques, cible).chercher(a, n)) {
        return dessous;
    }
    if (s.etapes == 1) {
        return std::nullopt; // a one-step way's only result is the target
    }
    // A known way of the fewest steps bounds the answer's largest result.
    const std::int64_t borne =
        connue != nullptr && connue->size() == static_cast<std::size_t>(s.etapes)
            ? plus_grand_resultat(*connue)
            : infini;
    return CourseLimitee(cible, s.etapes, s.masques, borne, Fin::plus_petit_maximum).chercher(a, n);
}

} // namespace

std::optional<Chemin> plus_simple(const Nombres& a, int n, std::int64_t cible) {
    return plus_simple_de(a, n, cible, nullptr);
}

std::optional<Chemin> plus_simple(const Nombres& a, int n, std::int64_t cible,
                                  const Chemin& connue) {
    return plus_simple_de(a, n, cible, &connue);
}

std::optional<PlusProche> plus_proche_simple(const Nombres& a, int n, std::int64_t cible) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return std::nullopt;
    }
    PlusProche p;
    p.valeur = valeur_la_plus_proche(a, n, cible, 0);
    p.ecart = p.valeur > cible ? p.valeur - cible : cible - p.valeur;
    p.chemin = plus_simple(a, n, p.valeur).value_or(Chemin{});
    return p;
}

} // namespace tavelor
