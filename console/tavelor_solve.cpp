// SPDX-License-Identifier: MIT
// tavelor-solve: the game's solver from a terminal, one draw as arguments or one a line.
#include "bilan_console.h"
#include "resolution.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

namespace {

constexpr int statut_ok = 0;
constexpr int statut_rejet = 1;
constexpr int statut_usage = 2;

constexpr const char* aide =
    "Usage : tavelor-solve [--] [PLAQUES... CIBLE]\n"
    "\n"
    "Résout un tirage du jeu des six plaques, comme CHOIX  PERSONNEL puis SOLUTION.\n"
    "\n"
    "  tavelor-solve 5 6 6 8 25 100 987   les arguments, joints par un blanc, font une entrée\n"
    "  tavelor-solve < FICHIER            sans entrée, chaque ligne de l'entrée standard en est "
    "une\n"
    "  --                                 termine les options : tavelor-solve -- -5x 6 6 8 25 100 "
    "987\n"
    "  --help                             affiche cette aide\n"
    "\n"
    "Pour chaque entrée : la ligne du tirage puis les étapes de la solution, ou la ligne\n"
    "d'erreur, puis une ligne vide ; rien pour une entrée vide.\n"
    "\n"
    "Statut : 0 si toutes les entrées non vides sont acceptées, 1 si l'une est refusée,\n"
    "2 pour une erreur d'usage, une entrée illisible ou un manque de mémoire.\n";

int lancer(int argc, char* argv[]) {
    std::string entree;
    bool une_entree = false;
    bool options_finies = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (!options_finies && argument == "--") {
            options_finies = true;
            continue;
        }
        if (!options_finies && argument == "--help") {
            std::cout << aide << '\n' << tavelor::console::aide_bilan;
            return statut_ok;
        }
        if (!options_finies && argument.starts_with("--")) {
            std::cerr << "tavelor-solve : option inconnue « " << argument
                      << " » (voir tavelor-solve --help)\n";
            return statut_usage;
        }
        if (une_entree) {
            entree += ' ';
        }
        entree += argument;
        une_entree = true;
    }

    if (une_entree) {
        const tavelor::Entree resultat = tavelor::console::resoudre_entree(entree, std::cout);
        return tavelor::rejetee(resultat) ? statut_rejet : statut_ok;
    }
    const tavelor::console::Bilan bilan = tavelor::console::resoudre_lignes(std::cin, std::cout);
    if (bilan.lecture_impossible) {
        std::cerr << "tavelor-solve : lecture de l'entrée standard impossible\n";
        return statut_usage;
    }
    return bilan.une_rejetee ? statut_rejet : statut_ok;
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    try {
        if (tavelor::console::demande_bilan(argc, argv)) {
            return tavelor::console::lancer_bilan(argc, argv);
        }
        return lancer(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        std::fputs("tavelor-solve : mémoire insuffisante\n", stderr);
        return statut_usage;
    }
}
