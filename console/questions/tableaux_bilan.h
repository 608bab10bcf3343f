// SPDX-License-Identifier: MIT
// tavelor-solve --bilan --par-cible and --par-jeu: the whole game by target and by set of plates,
// written in place of its summary, as CSV with a header row or as one JSON object.
#pragma once

#include "bilan/par_cible.h"

#include <optional>
#include <string>

namespace tavelor::console {

// The whole game's tables; aucun: its summary.
enum class Tableau { aucun, par_cible, par_jeu };

// Fed each set's answers in the sets' order, it gives the lines to write as they come (the CSV
// lines of --par-jeu), and the rest once the game is whole.
class TableauBilan {
  public:
    TableauBilan(Tableau tableau, int bas, int haut, bool json, const GrandesPlaques& grandes = {});

    // The CSV header row, or nothing.
    std::string entete() const;

    // Adds what is to be written now to `lignes`.
    void ajouter(const JeuHasard& jeu, const Reponses& reponses, std::string& lignes);

    // What is left to write once every set was added.
    std::string fin() const;

  private:
    Tableau tableau_;
    int bas_;
    int haut_;
    bool json_;
    GrandesPlaques grandes_;
    ParCible par_cible_;
    std::string objets_; // --par-jeu --json: the sets' objects so far, comma separated
};

} // namespace tavelor::console
