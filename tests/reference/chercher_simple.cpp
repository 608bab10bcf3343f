// SPDX-License-Identifier: MIT
#include "reference/chercher_simple.h"

#include "base/coup.h"

#include <algorithm>

namespace tavelor::reference {
namespace {

struct Appel {
    EtatTirage& etat;
    std::uint64_t appels = 0;

    void chercher(const Nombres& a, int n) {
        ++appels;
        for (int k = 0; k < n; ++k) {
            if (a[k] == etat.nombre_a_trouver) {
                etat.trouve = true;
                etat.niveau_trouve = static_cast<std::uint8_t>(n);
                return;
            }
        }
        if (n <= 1) {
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
                    etat.etapes[n - 1] = texte_coup({g, signe, d, r});
                    b[n - 2] = r;
                    chercher(b, n - 1);
                    return etat.trouve;
                };
                if (petit != grand && 2 * petit != grand &&
                    essayer(grand, '-', petit, grand - petit)) {
                    return;
                }
                if (essayer(a[i], '+', a[j], a[i] + a[j])) {
                    return;
                }
                if (a[i] != 0 && a[i] != 1 && a[j] != 0 && a[j] != 1 &&
                    essayer(a[i], 'x', a[j], a[i] * a[j])) {
                    return;
                }
                if (petit != 0 && petit != 1 && petit * petit != grand && grand % petit == 0 &&
                    essayer(grand, '/', petit, grand / petit)) {
                    return;
                }
            }
        }
    }
};

} // namespace

std::uint64_t chercher_simple(EtatTirage& etat, const Nombres& a, int n) {
    Appel appel{etat};
    appel.chercher(a, n);
    return appel.appels;
}

} // namespace tavelor::reference
