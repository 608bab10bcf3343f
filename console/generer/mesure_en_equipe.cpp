// SPDX-License-Identifier: MIT
// One lot at a time on the console's pool: each draw of the lot is one place of its ring (each
// takes most of a millisecond, so the pool's lock costs nothing), and the lot is read back once
// every draw handed over is measured.
#include "console/generer/mesure_en_equipe.h"

#include "console/equipe/equipe.h"
#include "console/signaux/interruption.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

namespace tavelor::console {
namespace {

// Draws in flight a thread: enough that none waits while the caller takes one back.
constexpr std::size_t places_par_tache = 4;

std::size_t taches_voulues(int taches) {
    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    return taches > 0 ? static_cast<std::size_t>(taches) : coeurs;
}

} // namespace

struct MesureEnEquipe::Etat {
    explicit Etat(std::size_t taches)
        : demandees(taches), indices(taches * places_par_tache),
          equipe(
              taches, taches * places_par_tache, [this] { return ouvrier(); }, true) {}

    // Set by the caller before it hands a place over, read by the thread that answers it.
    std::span<const Tirage> lot;
    std::span<Faits> faits;
    std::size_t demandees;
    // The draw of the lot each place holds.
    std::vector<std::size_t> indices;
    Equipe equipe;

    Ouvrier ouvrier() {
        return [this](std::size_t place) {
            const std::size_t k = indices[place];
            faits[k] = tavelor::mesurer(lot[k].plaques, lot[k].cible);
        };
    }
};

MesureEnEquipe::MesureEnEquipe(int taches)
    : etat_(std::make_unique<Etat>(taches_voulues(taches))) {}

MesureEnEquipe::~MesureEnEquipe() = default;

int MesureEnEquipe::demandees() const {
    return static_cast<int>(etat_->demandees);
}

int MesureEnEquipe::lancees() const {
    return static_cast<int>(etat_->equipe.lancees());
}

void MesureEnEquipe::mesurer(std::span<const Tirage> lot, std::span<Faits> faits) {
    Etat& e = *etat_;
    Equipe& equipe = e.equipe;
    e.lot = lot;
    e.faits = faits;
    const Ouvrier ici = e.ouvrier();
    std::exception_ptr echec;
    std::size_t soumis = 0;
    // Once interrupted or failed, no draw more is handed over; those under way are waited for,
    // as they write into `faits`.
    while (true) {
        const bool arrete = echec || interruption() != 0;
        for (; !arrete && soumis < lot.size() && !equipe.plein(); ++soumis) {
            e.indices[equipe.en_cours()] = soumis;
            equipe.soumettre(ici);
        }
        if (equipe.vide()) {
            break;
        }
        try {
            if (!equipe.attendre_premier(std::chrono::milliseconds(100), ici)) {
                continue;
            }
        } catch (...) {
            if (!echec) {
                echec = std::current_exception();
            }
        }
        equipe.rendre_premier();
    }
    e.lot = {};
    e.faits = {};
    if (echec) {
        std::rethrow_exception(echec);
    }
    if (interruption() != 0) {
        throw MesureInterrompue{};
    }
}

} // namespace tavelor::console
