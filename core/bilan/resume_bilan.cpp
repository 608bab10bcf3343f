// SPDX-License-Identifier: MIT
#include "bilan/resume_bilan.h"

namespace tavelor {
namespace {

void ajouter(Totaux::Compte& c, std::int64_t problemes, std::int64_t avec_solution) {
    ++c.jeux;
    c.problemes += problemes;
    c.avec_solution += avec_solution;
}

std::string histogramme(const char* titre, const std::array<std::int64_t, nombre_plaques>& n) {
    std::string ligne = titre;
    for (int e = 0; e < nombre_plaques; ++e) {
        ligne += (e == 0 ? " : " : ", ") + std::to_string(e) + " : " + std::to_string(n[e]);
    }
    return ligne;
}

} // namespace

void compter(Totaux& totaux, const JeuHasard& jeu, const Reponses& reponses,
             const GrandesPlaques& grandes) {
    const auto problemes = static_cast<std::int64_t>(reponses.etapes_solution.size());
    std::int64_t avec_solution = 0;
    for (std::size_t k = 0; k < reponses.etapes_solution.size(); ++k) {
        if (const int e = reponses.etapes_solution[k]; e != sans_solution) {
            ++avec_solution;
            ++totaux.etapes_solution[e];
            ++totaux.etapes_plus_court[reponses.etapes_plus_court[k]];
        }
    }
    ajouter(totaux.tout, problemes, avec_solution);
    ajouter(
        totaux.par_grandes_plaques[static_cast<std::size_t>(grandes_plaques(jeu.plaques, grandes))],
        problemes, avec_solution);
    totaux.chance_solvables += jeu.poids * avec_solution;
    totaux.chance_problemes += jeu.poids * problemes;
}

std::string pourcentage(std::int64_t part, std::int64_t tout) {
    if (tout <= 0) {
        return "0,00 %";
    }
    const std::int64_t centiemes = (part * 20000 + tout) / (2 * tout);
    const std::int64_t reste = centiemes % 100;
    return std::to_string(centiemes / 100) + (reste < 10 ? ",0" : ",") + std::to_string(reste) +
           " %";
}

std::vector<std::string> lignes_bilan(const Totaux& t) {
    std::vector<std::string> lignes;
    lignes.push_back("jeux de plaques : " + std::to_string(t.tout.jeux));
    lignes.push_back("problèmes : " + std::to_string(t.tout.problemes));
    lignes.push_back("avec solution : " + std::to_string(t.tout.avec_solution) + " (" +
                     pourcentage(t.tout.avec_solution, t.tout.problemes) + ")");
    lignes.push_back("chance qu'un tirage de HASARD ait une solution : " +
                     pourcentage(t.chance_solvables, t.chance_problemes));
    for (std::size_t g = 0; g < t.par_grandes_plaques.size(); ++g) {
        const Totaux::Compte& c = t.par_grandes_plaques[g];
        lignes.push_back("grandes plaques " + std::to_string(g) + " : " + std::to_string(c.jeux) +
                         " jeux, " + std::to_string(c.problemes) + " problèmes, " +
                         std::to_string(c.avec_solution) + " avec solution (" +
                         pourcentage(c.avec_solution, c.problemes) + ")");
    }
    lignes.push_back(histogramme("étapes de SOLUTION", t.etapes_solution));
    lignes.push_back(histogramme("étapes au plus court", t.etapes_plus_court));
    return lignes;
}

} // namespace tavelor
