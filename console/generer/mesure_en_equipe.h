// SPDX-License-Identifier: MIT
// --generer's candidates measured on several threads: each lot the core hands over is shared
// among the workers, and the core reads it back once every draw of it is measured.
#pragma once

#include "bilan/generer.h"

#include <cstddef>
#include <memory>
#include <span>

namespace tavelor::console {

// Thrown out of mesurer() when the program is interrupted: the lot is left part measured.
struct MesureInterrompue {};

class MesureEnEquipe {
  public:
    // Up to `taches` workers (0: one per core), started as the first lot is handed over, once
    // the core has made what it keeps for the whole run; with none, this thread measures.
    explicit MesureEnEquipe(int taches);
    // Stops the workers and joins them.
    ~MesureEnEquipe();
    MesureEnEquipe(const MesureEnEquipe&) = delete;
    MesureEnEquipe& operator=(const MesureEnEquipe&) = delete;

    int demandees() const;
    // How many run, once a lot was measured.
    int lancees() const;

    // The core's Mesurer: returns once faits[k] holds lot[k]'s facts for every k. An exception
    // from a worker comes out here; so does MesureInterrompue.
    void mesurer(std::span<const Tirage> lot, std::span<Faits> faits);

    struct Etat; // what the workers share with the caller

  private:
    std::unique_ptr<Etat> etat_;
};

} // namespace tavelor::console
