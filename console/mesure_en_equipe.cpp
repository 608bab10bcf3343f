// SPDX-License-Identifier: MIT
// One lot at a time: the workers take its draws one by one (each takes most of a millisecond, so
// the lock costs nothing), and the last to finish wakes the caller.
#include "console/mesure_en_equipe.h"

#include "console/equipe.h"
#include "console/interruption.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace tavelor::console {

struct MesureEnEquipe::Etat {
    std::mutex mutex;
    std::condition_variable travail; // a new lot, or the end
    std::condition_variable fini;    // the lot is measured
    std::span<const Tirage> lot;
    std::span<Faits> faits;
    std::size_t suivant = 0; // the next draw to take
    std::size_t finis = 0;
    bool fin = false;
    std::exception_ptr echec;
    int demandees = 0;
    int lancees = 0;
    Equipe equipe{[this](Equipe& e) { travailler(e); }};

    void travailler(Equipe& e) {
        e.partir(true);
        std::unique_lock<std::mutex> verrou(mutex);
        while (true) {
            // Between two lots, the lot is empty.
            travail.wait(verrou, [&] { return fin || suivant < lot.size(); });
            if (fin) {
                return;
            }
            const std::size_t k = suivant++;
            verrou.unlock();
            try {
                faits[k] = tavelor::mesurer(lot[k].plaques, lot[k].cible);
            } catch (...) {
                const std::lock_guard<std::mutex> garde(mutex);
                if (!echec) {
                    echec = std::current_exception();
                }
            }
            verrou.lock();
            if (++finis == suivant && suivant == lot.size()) {
                fini.notify_one();
            }
        }
    }
};

MesureEnEquipe::MesureEnEquipe(int taches) : etat_(std::make_unique<Etat>()) {
    const unsigned coeurs = std::max(1u, std::thread::hardware_concurrency());
    etat_->demandees = taches > 0 ? taches : static_cast<int>(coeurs);
    etat_->lancees = etat_->equipe.lancer(etat_->demandees);
}

MesureEnEquipe::~MesureEnEquipe() {
    {
        const std::lock_guard<std::mutex> verrou(etat_->mutex);
        etat_->fin = true;
    }
    etat_->travail.notify_all();
    etat_->equipe.rejoindre();
}

int MesureEnEquipe::demandees() const {
    return etat_->demandees;
}

int MesureEnEquipe::lancees() const {
    return etat_->lancees;
}

void MesureEnEquipe::mesurer(std::span<const Tirage> lot, std::span<Faits> faits) {
    Etat& e = *etat_;
    std::unique_lock<std::mutex> verrou(e.mutex);
    e.lot = lot;
    e.faits = faits;
    e.suivant = 0;
    e.finis = 0;
    e.travail.notify_all();
    const auto mesure = [&] { return e.finis == e.suivant && e.suivant == e.lot.size(); };
    while (!e.fini.wait_for(verrou, std::chrono::milliseconds(100), mesure)) {
        if (interruption() != 0) {
            // No draw more is taken; those under way are waited for, as they write into `faits`.
            e.lot = e.lot.first(e.suivant);
        }
    }
    e.lot = {};
    e.faits = {};
    if (e.echec) {
        std::rethrow_exception(std::exchange(e.echec, nullptr));
    }
    if (interruption() != 0) {
        throw MesureInterrompue{};
    }
}

} // namespace tavelor::console
