// SPDX-License-Identifier: MIT
// The sets of plates are answered side by side on several threads, and printed in their order as
// they come, so that the output is the same whatever the number of threads.
#include "console/bilan_console.h"

#include "bilan/bilan.h"
#include "bilan/jeux_hasard.h"
#include "bilan/resume_bilan.h"
#include "console/statut.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <ostream>
#include <string>
#include <system_error>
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

// The progress line, rewritten in place at most ten times a second; only on a terminal.
class Progression {
  public:
    explicit Progression(std::size_t total) : total_(total), actif_(::isatty(2) == 1) {}

    void montrer(std::size_t faits) {
        const auto maintenant = std::chrono::steady_clock::now();
        if (!actif_ || maintenant - dernier_ < std::chrono::milliseconds(100)) {
            return;
        }
        dernier_ = maintenant;
        signaler("\rbilan : " + std::to_string(faits) + " / " + std::to_string(total_) +
                 " jeux de plaques");
    }

    void effacer() {
        if (actif_) {
            signaler("\r" + std::string(60, ' ') + "\r");
        }
    }

  private:
    std::size_t total_;
    bool actif_;
    std::chrono::steady_clock::time_point dernier_{};
};

// The sets' answers, filled by the workers in any order and read by the printer in order.
class Resultats {
  public:
    explicit Resultats(std::size_t n) : reponses_(n), prets_(n, false) {}

    void poser(std::size_t k, Reponses r) {
        {
            const std::lock_guard<std::mutex> verrou(mutex_);
            reponses_[k] = std::move(r);
            prets_[k] = true;
        }
        pret_.notify_one();
    }

    void echouer(std::exception_ptr e) {
        {
            const std::lock_guard<std::mutex> verrou(mutex_);
            if (!echec_) {
                echec_ = e;
            }
        }
        pret_.notify_one();
    }

    // Waits for set k at most a tenth of a second; false if it is not there yet.
    bool attendre(std::size_t k) {
        std::unique_lock<std::mutex> verrou(mutex_);
        pret_.wait_for(verrou, std::chrono::milliseconds(100), [&] { return prets_[k] || echec_; });
        if (echec_) {
            std::rethrow_exception(echec_);
        }
        return prets_[k];
    }

    // Once set k is there, no worker touches it again.
    Reponses prendre(std::size_t k) { return std::move(reponses_[k]); }

    bool en_echec() {
        const std::lock_guard<std::mutex> verrou(mutex_);
        return echec_ != nullptr;
    }

  private:
    std::mutex mutex_;
    std::condition_variable pret_;
    std::vector<Reponses> reponses_;
    std::vector<bool> prets_;
    std::exception_ptr echec_;
};

int calculer(const ReglagesBilan& options, int taches_demandees, std::ostream& sortie_texte) {
    const std::vector<JeuHasard> jeux = jeux_hasard();
    Resultats resultats(jeux.size());
    std::atomic<std::size_t> suivant{0};
    const auto travailler = [&] {
        try {
            Repondeur repondeur;
            for (std::size_t k; (k = suivant++) < jeux.size() && !resultats.en_echec();) {
                resultats.poser(k, repondeur.repondre(jeux[k].plaques, options.bas, options.haut));
            }
        } catch (...) {
            resultats.echouer(std::current_exception());
        }
    };

    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    const int taches = taches_demandees > 0 ? taches_demandees : static_cast<int>(coeurs);
    std::vector<std::jthread> ouvriers;
    const auto arreter = [&] {
        suivant = jeux.size();
        ouvriers.clear();
    };
    try {
        for (int t = 0; t < taches; ++t) {
            ouvriers.emplace_back(travailler);
        }
    } catch (const std::system_error&) {
        arreter();
        signaler("tavelor-solve : impossible de lancer " + std::to_string(taches) + " tâches\n");
        return statut_erreur;
    }

    Progression progression(jeux.size());
    Totaux totaux;
    std::string sortie;
    if (options.csv) {
        sortie_texte << "plaque1,plaque2,plaque3,plaque4,plaque5,plaque6,cible,etapes_solution,"
                        "etapes_plus_court\n";
    }
    try {
        for (std::size_t k = 0; k < jeux.size(); ++k) {
            while (!resultats.attendre(k)) {
                progression.montrer(k);
            }
            const Reponses r = resultats.prendre(k);
            if (options.csv) {
                sortie.clear();
                ecrire_csv(sortie, jeux[k].plaques, r);
                sortie_texte.write(sortie.data(), static_cast<std::streamsize>(sortie.size()));
                if (!sortie_texte) {
                    break; // the write error is reported; the rest would go nowhere
                }
            } else {
                compter(totaux, jeux[k], r);
            }
            progression.montrer(k + 1);
        }
    } catch (...) {
        progression.effacer();
        arreter();
        throw;
    }
    progression.effacer();
    arreter();

    if (!options.csv) {
        for (const std::string& ligne : lignes_bilan(totaux)) {
            sortie_texte << ligne << '\n';
        }
    }
    return statut_ok;
}

} // namespace

int lancer_bilan(const Options& options, std::ostream& sortie) {
    return calculer(options.bilan, options.taches, sortie);
}

} // namespace tavelor::console
