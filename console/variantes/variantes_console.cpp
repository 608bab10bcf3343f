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
#include "console/sortie/statut.h"
#include "console/variantes/travail_variantes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavelor::console {
namespace {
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

} // namespace

int lancer_variantes(const Options& options, std::ostream& sortie) {
    const Regles regles{options.variantes.de, options.variantes.a, options.bilan.bas,
                        options.bilan.haut};
    const int a = regles.a;
    const int part = options.variantes.part, parts = options.variantes.parts;
    std::vector<Unite> travail = unites(regles.de, regles.a);
    if (parts > 0) {
        // The share alone, in order.
        const std::vector<int> p = partage(travail, a, parts);
        std::vector<Unite> share;
        for (std::size_t k = 0; k < travail.size(); ++k) {
            if (p[k] == part) {
                share.push_back(travail[k]);
            }
        }
        travail = std::move(share);
    }
    std::int64_t total = 0;
    for (const Unite& u : travail) {
        total += u.jeux(a);
    }

    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    const int demandees = options.taches > 0 ? options.taches : static_cast<int>(coeurs);
    // Units differ in cost: many places in flight keep every thread busy behind a slow one.
    std::vector<Place> places(static_cast<std::size_t>(demandees) * 64);
    const bool sommaire = options.variantes.sommaire;
    // A shard writes its counts as they are: only the whole sweep makes the table, before the
    // threads take their memory.
    std::optional<TableVariantes> table;
    if (parts == 0) {
        table.emplace(regles, options.reglages.json, sommaire);
    }
    une_seule_arene();
    const auto compter_unite = [&](Place& p, Atteintes& atteintes) {
        const Unite& u = travail[p.unite];
        p.avec_solution.clear();
        for (int i = 0; u.premier() + i <= u.dernier(a); ++i) {
            const auto g = u.groupe(i);
            p.avec_solution.push_back(
                compter_variante(std::span(g).first(static_cast<std::size_t>(u.k)), atteintes)
                    .avec_solution);
        }
    };
    // The last thread that runs out of memory hands its unit back to this one, which answers it
    // and the rest once the others are gone, as one thread alone would.
    Equipe equipe(
        static_cast<std::size_t>(demandees), places.size(),
        [&]() -> Ouvrier {
            auto atteintes = std::make_shared<Atteintes>(regles.bas, regles.haut);
            return [&, atteintes](std::size_t k) { compter_unite(places[k], *atteintes); };
        },
        true);
    std::unique_ptr<Atteintes> ici_atteintes;
    const Ouvrier ici = [&](std::size_t k) {
        if (!ici_atteintes) {
            ici_atteintes = std::make_unique<Atteintes>(regles.bas, regles.haut);
        }
        compter_unite(places[k], *ici_atteintes);
    };
    const int lancees = static_cast<int>(equipe.lancer(static_cast<std::size_t>(demandees)));
    if (lancees < demandees && options.taches > 0) {
        signaler(peu_de_taches(demandees, lancees));
    }

    Avancement avancement(total, !sommaire && meme_terminal());
    if (parts > 0) {
        sortie << regles_texte(regles) << ",part=" << part << '/' << parts << '\n';
    } else {
        sortie << table->entete();
    }
    std::int64_t faits = 0;
    std::int64_t groupes = 0;
    std::size_t soumis = 0;
    std::string lignes;
    bool complet = true;
    try {
        for (std::size_t k = 0; k < travail.size(); ++k) {
            // Alone, this thread answers a unit as it hands it over: one at a time, so that its
            // rows go out, and an interruption is seen, as soon as it is answered.
            const std::size_t jusqu_a = lancees > 0 ? travail.size() : k + 1;
            for (; soumis < jusqu_a && !equipe.plein(); ++soumis) {
                places[equipe.en_cours()].unite = soumis;
                equipe.soumettre(ici);
            }
            std::optional<std::size_t> fait;
            while (interruption() == 0 &&
                   !(fait = equipe.attendre_premier(std::chrono::milliseconds(100), ici))) {
                avancement.montrer(faits);
            }
            if (!fait) {
                complet = false;
                break;
            }
            const Unite& u = travail[k];
            const Place& p = places[*fait];
            lignes.clear();
            for (std::size_t i = 0; i < p.avec_solution.size(); ++i) {
                const auto g = u.groupe(static_cast<int>(i));
                const auto groupe = std::span(g).first(static_cast<std::size_t>(u.k));
                if (parts > 0) {
                    for (const std::int32_t x : groupe) {
                        lignes += std::to_string(x) + ',';
                    }
                    lignes += std::to_string(p.avec_solution[i]) + '\n';
                    ++groupes;
                } else {
                    table->ajouter(groupe, p.avec_solution[i], lignes);
                }
            }
            faits += u.jeux(a);
            equipe.rendre_premier();
            if (!lignes.empty()) {
                sortie.write(lignes.data(), static_cast<std::streamsize>(lignes.size()));
                if (!sortie) {
                    complet = false;
                    break;
                }
            }
            avancement.montrer(faits);
        }
    } catch (...) {
        avancement.effacer();
        throw;
    }
    if (interruption() != 0 || !complet) {
        avancement.finir();
        return statut_ok;
    }
    avancement.effacer();
    if (parts > 0) {
        // Written only once the share is whole: a shard without it was cut short.
        sortie << "fin," << groupes << '\n';
    } else {
        sortie << table->fin();
    }
    return statut_ok;
}

} // namespace tavelor::console
