// SPDX-License-Identifier: MIT
// tavelor-solve --bilan --par-cible and --par-jeu: the whole game by target and by set of plates,
// written in place of its summary, as CSV with a header row or as one JSON object.
#pragma once

#include "bilan/par_cible.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace tavelor::console {

// The whole game's tables; aucun: its summary.
enum class Tableau { aucun, par_cible, par_jeu };

// Fed each set's answers in the sets' order, it gives the lines to write as they come (the CSV
// lines of --par-jeu), and writes the rest once the game is whole.
class TableauBilan {
  public:
    // `jeux`: how many sets are to be added; what they need is made here, before the work.
    TableauBilan(Tableau tableau, int bas, int haut, bool json, std::size_t jeux,
                 const GrandesPlaques& grandes = {});

    // The CSV header row, or nothing.
    std::string entete() const;

    // Adds what is to be written now to `lignes`.
    void ajouter(const JeuHasard& jeu, const Reponses& reponses, std::string& lignes);

    // Writes what is left once every set of `jeux` was added, in their order: in pieces, a
    // set or a target at a time, never whole in memory but in the output's buffer.
    void fin(std::span<const JeuHasard> jeux, std::ostream& sortie) const;

  private:
    Tableau tableau_;
    int bas_;
    int haut_;
    bool json_;
    GrandesPlaques grandes_;
    ParCible par_cible_;
    std::vector<ParJeu> par_jeu_; // --par-jeu --json: each set's, in the sets' order
};

} // namespace tavelor::console
