// SPDX-License-Identifier: MIT
// The sets of plates are answered on the console's pool of threads and printed in their order
// as they come.
#include "console/bilan/bilan_console.h"

#include "bilan/bilan.h"
#include "bilan/jeux_hasard.h"
#include "bilan/resume_bilan.h"
#include "console/bilan/bilan_json.h"
#include "console/equipe/equipe.h"
#include "console/questions/questions.h"
#include "console/signaux/interruption.h"
#include "console/sortie/statut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace tavelor::console {

namespace {

// "1,1,2,2,3,3,100,4,3" for each target, "…,999,," for one without a solution.
void ecrire_csv(std::string& sortie, const Plaques& plaques, const Reponses& r) {
    std::string debut;
    for (const std::int32_t p : plaques) {
        debut += std::to_string(p) + ',';
    }
    const auto etapes = [&](std::int8_t e) {
        if (e != sans_solution) {
            sortie += static_cast<char>('0' + e);
        }
    };
    for (std::size_t k = 0; k < r.etapes_solution.size(); ++k) {
        sortie += debut;
        sortie += std::to_string(r.bas + static_cast<int>(k));
        sortie += ',';
        etapes(r.etapes_solution[k]);
        sortie += ',';
        etapes(r.etapes_plus_court[k]);
        sortie += '\n';
    }
}

// Whether standard output and standard error are the same terminal.
bool meme_terminal() {
    struct stat sortie {};
    struct stat erreurs {};
    return ::isatty(STDOUT_FILENO) == 1 && ::fstat(STDOUT_FILENO, &sortie) == 0 &&
           ::fstat(STDERR_FILENO, &erreurs) == 0 && S_ISCHR(sortie.st_mode) &&
           S_ISCHR(erreurs.st_mode) && sortie.st_rdev == erreurs.st_rdev;
}

// The progress line, rewritten in place at most ten times a second; only on a terminal, and not
// where the rows are printed: it would share their lines.
class Progression {
  public:
    Progression(std::size_t total, bool lignes_a_l_ecran)
        : total_(total), actif_(::isatty(STDERR_FILENO) == 1 && !lignes_a_l_ecran) {}

    // `forcer` shows the figure however recent the last one: the last shown is then the total.
    void montrer(std::size_t faits, bool forcer = false) {
        const auto maintenant = std::chrono::steady_clock::now();
        if (!actif_ || (!forcer && maintenant - dernier_ < std::chrono::milliseconds(100))) {
            return;
        }
        dernier_ = maintenant;
        montree_ = true;
        signaler("\rbilan : " + std::to_string(faits) + " / " + std::to_string(total_) +
                 " jeux de plaques");
    }

    void effacer() {
        if (actif_) {
            signaler("\r" + std::string(60, ' ') + "\r");
        }
    }

    // Interrupted, the line stays, ended: it tells where the work stopped.
    void finir() {
        if (montree_) {
            signaler("\n");
        }
    }

  private:
    std::size_t total_;
    bool actif_;
    bool montree_ = false;
    std::chrono::steady_clock::time_point dernier_{};
};

// A set of plates in a place of the pool's ring, and then its answers.
struct Place {
    std::size_t jeu = 0;
    Reponses reponses;
};

int calculer(const ReglagesBilan& options, int taches_demandees, bool json, Tableau demande,
             std::ostream& sortie_texte) {
    const GrandesPlaques& grandes = options.valeurs_grandes;
    const std::vector<JeuHasard> jeux = jeux_hasard(grandes);
    // The output is the same for any number of threads: fewer than asked only take longer.
    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    const int demandees = taches_demandees > 0 ? taches_demandees : static_cast<int>(coeurs);
    // Every set is in flight at once: a set's answers are small, and a worker is never held up
    // behind a slow set, nor behind one whose thread the system set aside.
    std::vector<Place> places(jeux.size());
    // Its lines, as they come, in place of the summary; what it keeps is made before the threads.
    std::optional<TableauBilan> tableau;
    if (demande != Tableau::aucun) {
        tableau.emplace(demande, options.bas, options.haut, json, jeux.size(), grandes);
    }
    une_seule_arene();
    // Gone, with each thread's memory, before the end of the output is written.
    std::optional<Equipe> pool;
    // What answers a place, on one thread with tables of its own.
    const auto ouvrier = [&]() -> Ouvrier {
        auto repondeur = std::make_shared<Repondeur>();
        return [&, repondeur](std::size_t k) {
            Place& p = places[k];
            p.reponses = repondeur->repondre(jeux[p.jeu].plaques, options.bas, options.haut);
        };
    };
    pool.emplace(static_cast<std::size_t>(demandees), places.size(), ouvrier);
    Equipe& equipe = *pool;
    const int lancees = static_cast<int>(equipe.lancer(static_cast<std::size_t>(demandees)));
    // When not one thread can start, this one answers each set in turn, as it is handed over.
    Ouvrier ici;
    if (lancees == 0) {
        ici = ouvrier();
    }
    if (lancees < demandees && taches_demandees > 0) {
        signaler(peu_de_taches(demandees, lancees));
    }

    const bool lignes_au_fil = options.csv || (demande == Tableau::par_jeu && !json);
    Progression progression(jeux.size(), lignes_au_fil && meme_terminal());
    Totaux totaux;
    std::string sortie;
    if (tableau) {
        sortie_texte << tableau->entete();
    }
    if (options.csv) {
        sortie_texte << "plaque1,plaque2,plaque3,plaque4,plaque5,plaque6,cible,etapes_solution,"
                        "etapes_plus_court\n";
    }
    std::size_t soumis = 0;
    try {
        // Interrupted, the sets already printed stay, each whole.
        for (std::size_t k = 0; k < jeux.size() && interruption() == 0; ++k) {
            // Alone, this thread answers a set as it hands it over: one at a time, so that each
            // goes out, and an interruption is seen, as soon as it is answered.
            const std::size_t jusqu_a = lancees > 0 ? jeux.size() : k + 1;
            for (; soumis < jusqu_a && !equipe.plein(); ++soumis) {
                places[equipe.en_cours()].jeu = soumis;
                equipe.soumettre(ici);
            }
            std::optional<std::size_t> fait;
            while (!(fait = equipe.attendre_premier(std::chrono::milliseconds(100))) &&
                   interruption() == 0) {
                progression.montrer(k);
            }
            if (!fait) {
                break;
            }
            const Reponses r = std::move(places[*fait].reponses);
            equipe.rendre_premier();
            if (options.csv || tableau) {
                sortie.clear();
                if (tableau) {
                    tableau->ajouter(jeux[k], r, sortie);
                } else {
                    ecrire_csv(sortie, jeux[k].plaques, r);
                }
                sortie_texte.write(sortie.data(), static_cast<std::streamsize>(sortie.size()));
                if (!sortie_texte) {
                    break; // the write error is reported; the rest would go nowhere
                }
            } else {
                compter(totaux, jeux[k], r, grandes);
            }
            progression.montrer(k + 1, k + 1 == jeux.size());
        }
    } catch (...) {
        progression.effacer();
        throw;
    }
    if (interruption() != 0) {
        // A summary of part of the game would read as the whole game's.
        progression.finir();
        return statut_ok;
    }
    progression.effacer();
    pool.reset();
    std::vector<Place>().swap(places);

    if (tableau) {
        tableau->fin(jeux, sortie_texte);
    } else if (json) {
        sortie_texte << objet_json_bilan(totaux, options.bas, options.haut, grandes) << '\n';
    } else if (!options.csv) {
        if (!grandes.standard()) {
            sortie_texte << "grandes plaques : " << grandes.valeurs[0] << ' ' << grandes.valeurs[1]
                         << ' ' << grandes.valeurs[2] << ' ' << grandes.valeurs[3] << '\n';
        }
        for (const std::string& ligne : lignes_bilan(totaux)) {
            sortie_texte << ligne << '\n';
        }
    }
    return statut_ok;
}

} // namespace

int lancer_bilan(const Options& options, std::ostream& sortie) {
    return calculer(options.bilan, options.taches, options.reglages.json,
                    tableau_demande(options.reglages), sortie);
}

} // namespace tavelor::console
