// SPDX-License-Identifier: MIT
// The values of every subset as sorted lists, built from its splits in two, and the questions
// that walk them: reachability, fewest steps, the nearest value.
#include "valeurs/atteignables.h"

#include "base/melange.h"
#include "base/operations.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace tavelor {
namespace {

using Valeurs = std::vector<std::int64_t>;

// Calls voir(y) for each y of `v` from `bas` to `haut`, until it returns true.
template <typename Voir>
bool parcourir(const Valeurs& v, std::int64_t bas, std::int64_t haut, Voir&& voir) {
    if (bas > haut) {
        return false;
    }
    for (auto it = std::lower_bound(v.begin(), v.end(), bas); it != v.end() && *it <= haut; ++it) {
        if (voir(*it)) {
            return true;
        }
    }
    return false;
}

// Calls voir(r) for every value r from `bas` to `haut` made by a last step on two disjoint
// subsets that together are `masque`, until it returns true. Each value may come more than
// once. Rather than trying every pair, it walks the smaller set and looks up in the larger one
// only the range that can give a result in [bas, haut], so a narrow range costs little.
template <typename Voir>
bool visiter(const Atteignables& at, Masque masque, std::int64_t bas, std::int64_t haut,
             Voir&& voir) {
    bas = std::max<std::int64_t>(bas, 1);
    if (bas > haut) {
        return false;
    }
    return pour_chaque_coupe(masque, [&](Masque g, Masque d) {
        const Valeurs* petit = &at.valeurs[g];
        const Valeurs* grand = &at.valeurs[d];
        if (petit->size() > grand->size()) {
            std::swap(petit, grand);
        }
        for (const std::int64_t x : *petit) {
            const auto voir_si = [&](std::int64_t r) { return r >= bas && r <= haut && voir(r); };
            // x + y, y - x, x - y, x * y
            if (parcourir(*grand, bas - x, haut - x, [&](std::int64_t y) { return voir(x + y); }) ||
                parcourir(*grand, somme_bornee(x, bas), somme_bornee(x, haut),
                          [&](std::int64_t y) { return voir(y - x); }) ||
                parcourir(*grand, x - haut, x - bas, [&](std::int64_t y) { return voir(x - y); }) ||
                parcourir(*grand, (bas - 1) / x + 1, haut / x,
                          [&](std::int64_t y) { return voir(x * y); })) {
                return true;
            }
            // y / x and x / y, exact
            if (parcourir(*grand, produit_borne(x, bas), produit_borne(x, haut),
                          [&](std::int64_t y) { return y % x == 0 && voir_si(y / x); }) ||
                parcourir(*grand, (x - 1) / haut + 1, x / bas,
                          [&](std::int64_t y) { return x % y == 0 && voir_si(x / y); })) {
                return true;
            }
        }
        return false;
    });
}

// The values one subset makes, gathered without repeats: they come by the tens of thousands
// and are mostly repeats, so an open-addressing table keeps only the few thousand distinct
// ones for the sort. Values are positive, so 0 marks a free slot.
class Collecte {
  public:
    void ajouter(std::int64_t v) {
        if (2 * (distincts_.size() + 1) > slots_.size()) {
            grandir();
        }
        const std::size_t masque = slots_.size() - 1;
        std::size_t k =
            static_cast<std::size_t>(melanger(static_cast<std::uint64_t>(v)) >> 32) & masque;
        while (slots_[k] != 0) {
            if (slots_[k] == v) {
                return;
            }
            k = (k + 1) & masque;
        }
        slots_[k] = v;
        distincts_.push_back(v);
    }

    // The distinct values, sorted; the table is left empty for the next subset.
    Valeurs vider() {
        for (const std::int64_t v : distincts_) {
            effacer(v);
        }
        Valeurs v;
        v.swap(distincts_);
        std::sort(v.begin(), v.end());
        return v;
    }

  private:
    void effacer(std::int64_t v) {
        const std::size_t masque = slots_.size() - 1;
        std::size_t k =
            static_cast<std::size_t>(melanger(static_cast<std::uint64_t>(v)) >> 32) & masque;
        while (slots_[k] != v) {
            k = (k + 1) & masque;
        }
        slots_[k] = 0;
    }

    void grandir() {
        slots_.assign(std::max<std::size_t>(1024, 2 * slots_.size()), 0);
        Valeurs anciens;
        anciens.swap(distincts_);
        for (const std::int64_t v : anciens) {
            ajouter(v);
        }
    }

    std::vector<std::int64_t> slots_;
    Valeurs distincts_;
};

// Whether the subset's values are kept in full: all but the full set's, which are only walked
// through, unless it is a single number.
bool valeurs_gardees(const Atteignables& at, Masque masque) {
    return masque != at.complet() || taille(masque) == 1;
}

} // namespace

Atteignables calculer_atteignables(const Nombres& a, int n) {
    assert(n >= 1 && n <= nombre_plaques &&
           std::all_of(a.begin(), a.begin() + n, [](std::int64_t x) { return x > 0; }));
    Atteignables at;
    at.n = std::clamp(n, 0, nombre_plaques);
    // Subsets holding the same numbers have the same values: each is made once, then copied.
    std::array<Valeurs, nombre_masques> cles;
    Collecte collecte;
    for (Masque m = 1; m < at.complet() || (m == 1 && at.n == 1); ++m) {
        for (int k = 0; k < at.n; ++k) {
            if ((m >> k) & 1) {
                cles[m].push_back(a[k]);
            }
        }
        std::sort(cles[m].begin(), cles[m].end());
        Valeurs& valeurs = at.valeurs[m];
        if (taille(m) == 1) {
            valeurs = cles[m];
            continue;
        }
        const auto pareil = std::find(cles.begin() + 1, cles.begin() + m, cles[m]);
        if (pareil != cles.begin() + m) {
            valeurs = at.valeurs[pareil - cles.begin()];
            continue;
        }
        pour_chaque_coupe(m, [&](Masque g, Masque d) {
            for (const std::int64_t x : at.valeurs[g]) {
                for (const std::int64_t y : at.valeurs[d]) {
                    combiner(x, y, [&](std::int64_t r) { collecte.ajouter(r); });
                }
            }
        });
        valeurs = collecte.vider();
    }
    return at;
}

bool atteignable(const Atteignables& at, Masque masque, std::int64_t v) {
    if (valeurs_gardees(at, masque)) {
        return std::binary_search(at.valeurs[masque].begin(), at.valeurs[masque].end(), v);
    }
    return visiter(at, masque, v, v, [](std::int64_t) { return true; });
}

int etapes_minimales(const Atteignables& at, std::int64_t cible) {
    int meilleur = -1;
    for (Masque m = 1; m <= at.complet(); ++m) {
        const int etapes = taille(m) - 1;
        if ((meilleur < 0 || etapes < meilleur) && atteignable(at, m, cible)) {
            meilleur = etapes;
        }
    }
    return meilleur;
}

std::vector<int> etapes_minimales(const Atteignables& at, std::int64_t min, std::int64_t max) {
    std::vector<int> etapes(static_cast<std::size_t>(std::max<std::int64_t>(max - min + 1, 0)), -1);
    const auto noter = [&](std::int64_t v, int e) {
        int& slot = etapes[static_cast<std::size_t>(v - min)];
        if (slot < 0 || e < slot) {
            slot = e;
        }
        return false;
    };
    for (Masque m = 1; m <= at.complet(); ++m) {
        const int e = taille(m) - 1;
        if (valeurs_gardees(at, m)) {
            parcourir(at.valeurs[m], min, max, [&](std::int64_t v) { return noter(v, e); });
        } else {
            visiter(at, m, min, max, [&](std::int64_t v) { return noter(v, e); });
        }
    }
    return etapes;
}

std::int64_t plus_proche(const Atteignables& at, std::int64_t cible) {
    PlusProcheVu p{cible};
    const auto retenir = [&](std::int64_t v) { return p.retenir(v); };
    // The smaller subsets first: what they reach narrows the range the full set is asked about.
    for (Masque m = 1; m <= at.complet() && p.ecart > 0; ++m) {
        if (valeurs_gardees(at, m)) {
            p.retenir_autour(at.valeurs[m]);
        }
    }
    if (p.ecart > 0 && !valeurs_gardees(at, at.complet())) {
        const std::int64_t bas = p.ecart == infini ? 1 : cible - p.ecart;
        const std::int64_t haut = p.ecart == infini ? infini : somme_bornee(cible, p.ecart);
        visiter(at, at.complet(), bas, haut, retenir);
    }
    return p.valeur;
}

} // namespace tavelor
