// SPDX-License-Identifier: MIT
// The work goes in units on the console's pool, in a fixed order: first the singles, pairs and
// triples of large plates (a unit a first plate, or a first two), whose counts are kept in
// tables; then the sets of four, a unit the sets that share their smallest three, which are
// consecutive rows and keep most of what the engine built from one to the next. Units come back
// in order, so rows are written in ascending order as they come, each from the tables and its
// own count with all four.
#include "console/variantes/variantes_console.h"

#include "bilan/variantes.h"
#include "console/equipe/equipe.h"
#include "console/signaux/interruption.h"
#include "console/sortie/json.h"
#include "console/sortie/statut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tavelor::console {
namespace {

// k large plates, the first k - 1 given (the rest of the array unused), the last of them
// running over the range above the others; for k = 1, the one single debut[0].
struct Unite {
    int k = 0;
    std::array<std::int32_t, 3> debut{};
};

// The units in their order, and the sets of plates each counts.
std::vector<Unite> unites(int de, int a) {
    std::vector<Unite> u;
    for (int k = 1; k <= 4; ++k) {
        // A unit of singles is one single: it holds the most sets of plates.
        for (int x = de; k == 1 && x <= a; ++x) {
            u.push_back({1, {x, 0, 0}});
        }
        for (int x = de; k == 2 && x <= a; ++x) {
            u.push_back({2, {x, 0, 0}});
        }
        for (int x = de; k == 3 && x <= a; ++x) {
            for (int y = x + 1; y <= a; ++y) {
                u.push_back({3, {x, y, 0}});
            }
        }
        for (int x = de; k == 4 && x <= a; ++x) {
            for (int y = x + 1; y <= a; ++y) {
                for (int z = y + 1; z <= a; ++z) {
                    u.push_back({4, {x, y, z}});
                }
            }
        }
    }
    return u;
}

std::int32_t premier_libre(const Unite& u) {
    return u.k == 1 ? u.debut[0] : u.debut[static_cast<std::size_t>(u.k - 2)] + 1;
}

std::int32_t dernier_libre(const Unite& u, int a) {
    return u.k == 1 ? u.debut[0] : a;
}

std::int64_t jeux_de(const Unite& u, int a) {
    return (dernier_libre(u, a) - premier_libre(u) + 1) * jeux_avec_grandes(u.k);
}

// The counts of the singles, pairs and triples, by their plates.
class Tables {
  public:
    std::int64_t& at(int k, std::span<const std::int32_t> g) {
        std::size_t i = 0;
        for (const std::int32_t v : g) {
            i = i * 101 + static_cast<std::size_t>(v);
        }
        return k == 1 ? un_[i] : k == 2 ? deux_[i] : trois_[i];
    }

  private:
    std::vector<std::int64_t> un_ = std::vector<std::int64_t>(101);
    std::vector<std::int64_t> deux_ = std::vector<std::int64_t>(101 * 101);
    std::vector<std::int64_t> trois_ = std::vector<std::int64_t>(101 * 101 * 101);
};

struct Place {
    std::size_t unite = 0;
    std::vector<std::int64_t> avec_solution; // one a last plate, in ascending order
};

bool meme_terminal() {
    struct stat sortie {};
    struct stat erreurs {};
    return ::isatty(STDOUT_FILENO) == 1 && ::fstat(STDOUT_FILENO, &sortie) == 0 &&
           ::fstat(STDERR_FILENO, &erreurs) == 0 && sortie.st_rdev == erreurs.st_rdev;
}

// "variantes : 12 % des jeux de plaques, reste 3 min 20 s", at most twice a second, on a
// terminal that does not show the rows.
class Avancement {
  public:
    Avancement(std::int64_t total, bool lignes_a_l_ecran)
        : total_(total), actif_(::isatty(STDERR_FILENO) == 1 && !lignes_a_l_ecran),
          debut_(std::chrono::steady_clock::now()) {}

    void montrer(std::int64_t faits) {
        const auto maintenant = std::chrono::steady_clock::now();
        if (!actif_ || maintenant - dernier_ < std::chrono::milliseconds(500) || faits == 0) {
            return;
        }
        dernier_ = maintenant;
        montre_ = true;
        const double ecoule = std::chrono::duration<double>(maintenant - debut_).count();
        const auto reste = static_cast<std::int64_t>(ecoule * static_cast<double>(total_ - faits) /
                                                     static_cast<double>(faits));
        signaler("\rvariantes : " + std::to_string(faits * 100 / total_) +
                 " % des jeux de plaques, reste " + std::to_string(reste / 60) + " min " +
                 std::to_string(reste % 60) + " s   ");
    }
    void effacer() {
        if (actif_ && montre_) {
            signaler("\r" + std::string(70, ' ') + "\r");
        }
    }
    void finir() {
        if (montre_) {
            signaler("\n");
        }
    }

  private:
    std::int64_t total_;
    bool actif_;
    bool montre_ = false;
    std::chrono::steady_clock::time_point debut_;
    std::chrono::steady_clock::time_point dernier_{};
};

constexpr std::array<const char*, 5> colonnes = {
    "avec_solution_1", "avec_solution_2", "avec_solution_3", "avec_solution_4", "avec_solution"};

CompteVariante colonne(const Variante& v, std::size_t c) {
    return c < 4 ? v.par_grandes[c] : v.tout();
}

void ecrire_ligne(const Variante& v, bool json, std::string& s) {
    if (json) {
        ObjetJson o(s);
        for (std::size_t i = 0; i < 4; ++i) {
            o.champ("g" + std::to_string(i + 1), v.grandes[i]);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            o.champ("problemes_" + std::to_string(k + 1), v.par_grandes[k].problemes);
            o.champ("avec_solution_" + std::to_string(k + 1), v.par_grandes[k].avec_solution);
        }
        o.champ("problemes", v.tout().problemes);
        o.champ("avec_solution", v.tout().avec_solution);
        o.fermer();
        s += '\n';
        return;
    }
    for (const std::int32_t g : v.grandes) {
        s += std::to_string(g) + ',';
    }
    for (std::size_t c = 0; c < 5; ++c) {
        const CompteVariante n = colonne(v, c);
        s += std::to_string(n.problemes) + ',' + std::to_string(n.avec_solution);
        s += c < 4 ? ',' : '\n';
    }
}

// For each column, the first set with the most and the first with the fewest.
class Sommaire {
  public:
    void ajouter(const Variante& v) {
        for (std::size_t c = 0; c < 5; ++c) {
            const std::int64_t n = colonne(v, c).avec_solution;
            if (!vu_ || n > colonne(plus_[c], c).avec_solution) {
                plus_[c] = v;
            }
            if (!vu_ || n < colonne(moins_[c], c).avec_solution) {
                moins_[c] = v;
            }
        }
        vu_ = true;
    }

    std::string ecrire(bool json) const {
        std::string s = json ? "" : "colonne,rang,g1,g2,g3,g4,avec_solution,problemes\n";
        for (std::size_t c = 0; c < 5 && vu_; ++c) {
            for (const bool plus : {true, false}) {
                const Variante& v = plus ? plus_[c] : moins_[c];
                const CompteVariante n = colonne(v, c);
                if (json) {
                    ObjetJson o(s);
                    o.champ("colonne", std::string_view(colonnes[c]));
                    o.champ("rang", std::string_view(plus ? "plus" : "moins"));
                    for (std::size_t i = 0; i < 4; ++i) {
                        o.champ("g" + std::to_string(i + 1), v.grandes[i]);
                    }
                    o.champ("avec_solution", n.avec_solution);
                    o.champ("problemes", n.problemes);
                    o.fermer();
                    s += '\n';
                    continue;
                }
                s += std::string(colonnes[c]) + (plus ? ",plus," : ",moins,");
                for (const std::int32_t g : v.grandes) {
                    s += std::to_string(g) + ',';
                }
                s += std::to_string(n.avec_solution) + ',' + std::to_string(n.problemes) + '\n';
            }
        }
        return s;
    }

  private:
    bool vu_ = false;
    std::array<Variante, 5> plus_{};
    std::array<Variante, 5> moins_{};
};

} // namespace

int lancer_variantes(const Options& options, std::ostream& sortie) {
    const int de = options.variantes.de, a = options.variantes.a;
    const int bas = options.bilan.bas, haut = options.bilan.haut;
    const bool json = options.reglages.json, sommaire = options.variantes.sommaire;
    const std::vector<Unite> travail = unites(de, a);
    std::int64_t total = 0;
    for (const Unite& u : travail) {
        total += jeux_de(u, a);
    }

    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    const int demandees = options.taches > 0 ? options.taches : static_cast<int>(coeurs);
    // Units differ in cost: many places in flight keep every thread busy behind a slow one.
    std::vector<Place> places(static_cast<std::size_t>(demandees) * 64);
    une_seule_arene();
    Equipe equipe(static_cast<std::size_t>(demandees), places.size(), [&]() -> Ouvrier {
        auto atteintes = std::make_shared<Atteintes>(bas, haut);
        return [&, atteintes](std::size_t k) {
            Place& p = places[k];
            const Unite& u = travail[p.unite];
            p.avec_solution.clear();
            std::array<std::int32_t, 4> g{};
            std::copy(u.debut.begin(), u.debut.end(), g.begin());
            for (std::int32_t x = premier_libre(u); x <= dernier_libre(u, a); ++x) {
                g[static_cast<std::size_t>(u.k - 1)] = x;
                p.avec_solution.push_back(
                    compter_variante(std::span(g).first(static_cast<std::size_t>(u.k)), *atteintes)
                        .avec_solution);
            }
        };
    });
    const int lancees = static_cast<int>(equipe.lancer(static_cast<std::size_t>(demandees)));
    if (lancees == 0) {
        signaler("tavelor-solve : mémoire insuffisante\n");
        return statut_erreur;
    }
    if (lancees < demandees && options.taches > 0) {
        signaler(peu_de_taches(demandees, lancees));
    }

    const auto problemes = [&](int k) { return jeux_avec_grandes(k) * (haut - bas + 1); };
    Tables tables;
    Sommaire resume;
    Avancement avancement(total, !sommaire && meme_terminal());
    if (!json && !sommaire) {
        sortie << "g1,g2,g3,g4,problemes_1,avec_solution_1,problemes_2,avec_solution_2,"
                  "problemes_3,avec_solution_3,problemes_4,avec_solution_4,problemes,"
                  "avec_solution\n";
    }
    std::int64_t faits = 0;
    std::size_t soumis = 0;
    std::string lignes;
    try {
        for (std::size_t k = 0; k < travail.size() && interruption() == 0; ++k) {
            for (; soumis < travail.size() && !equipe.plein(); ++soumis) {
                places[equipe.en_cours()].unite = soumis;
                equipe.soumettre();
            }
            std::optional<std::size_t> fait;
            while (!(fait = equipe.attendre_premier(std::chrono::milliseconds(100))) &&
                   interruption() == 0) {
                avancement.montrer(faits);
            }
            if (!fait) {
                break;
            }
            const Unite& u = travail[k];
            const Place& p = places[*fait];
            std::array<std::int32_t, 4> g{};
            std::copy(u.debut.begin(), u.debut.end(), g.begin());
            lignes.clear();
            for (std::size_t i = 0; i < p.avec_solution.size(); ++i) {
                g[static_cast<std::size_t>(u.k - 1)] = premier_libre(u) + static_cast<int>(i);
                if (u.k < 4) {
                    tables.at(u.k, std::span(g).first(static_cast<std::size_t>(u.k))) =
                        p.avec_solution[i];
                    continue;
                }
                Variante v;
                v.grandes = g;
                for (unsigned m = 1; m < 16; ++m) {
                    std::array<std::int32_t, 4> sous{};
                    std::size_t n = 0;
                    for (unsigned b = 0; b < 4; ++b) {
                        if ((m >> b) & 1) {
                            sous[n++] = g[b];
                        }
                    }
                    const int kk = static_cast<int>(n);
                    v.par_grandes[n - 1].problemes += problemes(kk);
                    v.par_grandes[n - 1].avec_solution +=
                        kk == 4 ? p.avec_solution[i] : tables.at(kk, std::span(sous).first(n));
                }
                if (sommaire) {
                    resume.ajouter(v);
                } else {
                    ecrire_ligne(v, json, lignes);
                }
            }
            faits += jeux_de(u, a);
            equipe.rendre_premier();
            if (!lignes.empty()) {
                sortie.write(lignes.data(), static_cast<std::streamsize>(lignes.size()));
                if (!sortie) {
                    break;
                }
            }
            avancement.montrer(faits);
        }
    } catch (...) {
        avancement.effacer();
        throw;
    }
    if (interruption() != 0) {
        avancement.finir();
        return statut_ok;
    }
    avancement.effacer();
    if (sommaire) {
        sortie << resume.ecrire(json);
    }
    return statut_ok;
}

} // namespace tavelor::console
