// SPDX-License-Identifier: MIT
// The sets of plates are answered side by side on several threads, and printed in their order as
// they come, so that the output is the same whatever the number of threads.
#include "console/bilan_console.h"

#include "bilan/bilan.h"
#include "bilan/jeux_hasard.h"
#include "bilan/resume_bilan.h"
#include "console/flux_fd.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace tavelor::console {

const char* const aide_bilan =
    "Usage : tavelor-solve --bilan [--cibles MIN-MAX] [--csv] [--taches N]\n"
    "\n"
    "Résout comme SOLUTION chaque jeu de plaques que HASARD peut tirer contre chaque\n"
    "nombre à trouver, et écrit le bilan du jeu ; ne lit aucune entrée.\n"
    "\n"
    "  --cibles MIN-MAX   les nombres à trouver de MIN à MAX, de 100 à 999 (tous par\n"
    "                     défaut)\n"
    "  --csv              une ligne CSV par problème au lieu du bilan :\n"
    "                     plaque1,…,plaque6,cible,etapes_solution,etapes_plus_court\n"
    "  --taches N         N tâches en parallèle, de 1 à 1024 (par défaut : une par\n"
    "                     cœur) ; la sortie est la même pour tout N\n";

namespace {

constexpr int statut_ok = 0;
constexpr int statut_usage = 2;
// More threads than that is surely a typing error, and only costs memory.
constexpr int taches_max = 1024;

struct Options {
    int bas = cible_min;
    int haut = cible_max;
    bool csv = false;
    int taches = 0; // 0: one per core
};

std::optional<int> entier(std::string_view texte) {
    int v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (texte.empty() || texte[0] == '-' || erreur != std::errc() ||
        fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return v;
}

int erreur_usage(const std::string& message) {
    std::cerr << "tavelor-solve : " << message << " (voir tavelor-solve --help)\n";
    return statut_usage;
}

// The options' values, or the exit status of a usage error or of --help.
struct Lecture {
    Options options;
    std::optional<int> statut;
};

Lecture lire_options(std::span<const char* const> arguments, std::ostream& sortie) {
    Lecture l;
    bool vus[4] = {};
    const auto une_fois = [&](int k, std::string_view nom) {
        if (vus[k]) {
            l.statut = erreur_usage("option répétée « " + std::string(nom) + " »");
            return false;
        }
        vus[k] = true;
        return true;
    };
    bool options_finies = false;
    for (std::size_t k = 0; k < arguments.size() && !l.statut; ++k) {
        const std::string_view a = arguments[k];
        const bool valeur_suit = k + 1 < arguments.size();
        if (!options_finies && (a == "--help" || a == "-h")) {
            sortie << aide_bilan;
            l.statut = statut_ok;
        } else if (options_finies || !a.starts_with("--")) {
            l.statut = erreur_usage("--bilan ne lit pas d'entrée : « " + std::string(a) + " »");
        } else if (a == "--") {
            options_finies = true;
        } else if (a == "--bilan") {
            une_fois(0, a);
        } else if (a == "--csv") {
            if (une_fois(1, a)) {
                l.options.csv = true;
            }
        } else if (a == "--cibles") {
            if (!une_fois(2, a)) {
                break;
            }
            const std::string_view v = valeur_suit ? std::string_view(arguments[++k]) : "";
            const auto tiret = v.find('-');
            const auto bas = entier(v.substr(0, tiret));
            const auto haut = tiret == v.npos ? std::nullopt : entier(v.substr(tiret + 1));
            if (!bas || !haut || *bas < cible_min || *bas > *haut || *haut > cible_max) {
                l.statut = erreur_usage("--cibles attend MIN-MAX, de 100 à 999 : « " +
                                        std::string(v) + " »");
            } else {
                l.options.bas = *bas;
                l.options.haut = *haut;
            }
        } else if (a == "--taches") {
            if (!une_fois(3, a)) {
                break;
            }
            const std::string_view v = valeur_suit ? std::string_view(arguments[++k]) : "";
            const auto n = entier(v);
            if (!n || *n < 1 || *n > taches_max) {
                l.statut = erreur_usage("--taches attend un nombre de 1 à 1024 : « " +
                                        std::string(v) + " »");
            } else {
                l.options.taches = *n;
            }
        } else {
            l.statut = erreur_usage("--bilan ne prend pas l'option « " + std::string(a) + " »");
        }
    }
    return l;
}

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
        std::fprintf(stderr, "\rbilan : %zu / %zu jeux de plaques", faits, total_);
        std::fflush(stderr);
    }

    void effacer() {
        if (actif_) {
            std::fprintf(stderr, "\r%*s\r", 60, "");
            std::fflush(stderr);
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

int calculer(const Options& options, std::ostream& sortie_texte) {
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
    const int taches = options.taches > 0 ? options.taches : static_cast<int>(coeurs);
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
        std::cerr << "tavelor-solve : impossible de lancer " << taches << " tâches\n";
        return statut_usage;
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

bool demande_bilan(std::span<const char* const> arguments) {
    for (const std::string_view a : arguments) {
        if (a == "--") {
            return false;
        }
        if (a == "--bilan") {
            return true;
        }
    }
    return false;
}

int lancer_bilan(std::span<const char* const> arguments) {
    SortieFd tampon(STDOUT_FILENO);
    std::ostream sortie(&tampon);
    const Lecture l = lire_options(arguments, sortie);
    const int statut = l.statut ? *l.statut : calculer(l.options, sortie);
    sortie.flush();
    if (tampon.erreur() != 0) {
        std::cerr << "tavelor-solve : écriture impossible : " << std::strerror(tampon.erreur())
                  << '\n';
        return statut_usage;
    }
    return statut;
}

} // namespace tavelor::console
