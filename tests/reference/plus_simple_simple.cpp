// SPDX-License-Identifier: MIT
#include "reference/plus_simple_simple.h"

#include <algorithm>

namespace tavelor::reference {
namespace {

struct Tour {
    std::int64_t cible;
    Chemin chemin;
    std::optional<Chemin> meilleur;

    static std::int64_t haut(const Chemin& c) {
        std::int64_t h = 0;
        for (const Coup& coup : c) {
            h = std::max(h, coup.resultat);
        }
        return h;
    }

    // Every way of exactly `reste` more steps, in the window's order and with its pruning written
    // out; a way replaces the one kept only when its largest result is smaller.
    void parcourir(const Nombres& a, int n, int reste) {
        if (reste == 0) {
            if (n > 0 && a[n - 1] == cible && (!meilleur || haut(chemin) < haut(*meilleur))) {
                meilleur = chemin;
            }
            return;
        }
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                Nombres b{};
                int m = 0;
                for (int k = 0; k < n; ++k) {
                    if (k != i && k != j) {
                        b[m++] = a[k];
                    }
                }
                const std::int64_t grand = std::max(a[i], a[j]);
                const std::int64_t petit = std::min(a[i], a[j]);
                auto essayer = [&](std::int64_t g, char signe, std::int64_t d, std::int64_t r) {
                    chemin.push_back(Coup{g, signe, d, r});
                    b[n - 2] = r;
                    parcourir(b, n - 1, reste - 1);
                    chemin.pop_back();
                };
                if (petit != grand && 2 * petit != grand) {
                    essayer(grand, '-', petit, grand - petit);
                }
                essayer(a[i], '+', a[j], a[i] + a[j]);
                if (a[i] != 0 && a[i] != 1 && a[j] != 0 && a[j] != 1) {
                    essayer(a[i], 'x', a[j], a[i] * a[j]);
                }
                if (petit != 0 && petit != 1 && petit * petit != grand && grand % petit == 0) {
                    essayer(grand, '/', petit, grand / petit);
                }
            }
        }
    }
};

} // namespace

std::optional<Chemin> plus_simple_simple(const Nombres& a, int n, std::int64_t cible) {
    n = std::clamp(n, 0, 6);
    for (int k = 0; k < n; ++k) {
        if (a[k] == cible) {
            return Chemin{};
        }
    }
    for (int etapes = 1; etapes < n; ++etapes) {
        Tour tour{cible, {}, std::nullopt};
        tour.parcourir(a, n, etapes);
        if (tour.meilleur) {
            return tour.meilleur;
        }
    }
    return std::nullopt;
}

} // namespace tavelor::reference
