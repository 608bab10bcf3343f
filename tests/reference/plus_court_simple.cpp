// SPDX-License-Identifier: MIT
#include "reference/plus_court_simple.h"

#include <algorithm>

namespace tavelor::reference {
namespace {

struct Course {
    std::int64_t cible;
    int limite; // steps allowed
    Chemin chemin;

    // The window's search with `reste` steps left: the target test on every number in play,
    // then each pair and operation in order, with the window's pruning written out.
    bool chercher(const Nombres& a, int n, int reste) {
        for (int k = 0; k < n; ++k) {
            if (a[k] == cible) {
                return true;
            }
        }
        if (n <= 1 || reste == 0) {
            return false;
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
                    if (chercher(b, n - 1, reste - 1)) {
                        return true;
                    }
                    chemin.pop_back();
                    return false;
                };
                if (petit != grand && 2 * petit != grand &&
                    essayer(grand, '-', petit, grand - petit)) {
                    return true;
                }
                if (essayer(a[i], '+', a[j], a[i] + a[j])) {
                    return true;
                }
                if (a[i] != 0 && a[i] != 1 && a[j] != 0 && a[j] != 1 &&
                    essayer(a[i], 'x', a[j], a[i] * a[j])) {
                    return true;
                }
                if (petit != 0 && petit != 1 && petit * petit != grand && grand % petit == 0 &&
                    essayer(grand, '/', petit, grand / petit)) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace

std::optional<Chemin> plus_court_simple(const Nombres& a, int n, std::int64_t cible) {
    for (int limite = 0; limite < std::max(n, 1); ++limite) {
        Course course{cible, limite, {}};
        if (course.chercher(a, n, limite)) {
            return course.chemin;
        }
    }
    return std::nullopt;
}

} // namespace tavelor::reference
