// SPDX-License-Identifier: MIT
// tavelor-solve --help: what a user needs to write an entry and read the answers, and to run the
// whole game, in 80 columns.
#pragma once

namespace tavelor::console {

inline constexpr const char* aide =
    "Usage : tavelor-solve [OPTION...] [--] [PLAQUES... CIBLE]\n"
    "\n"
    "Résout des tirages du jeu des six plaques, comme CHOIX  PERSONNEL puis SOLUTION\n"
    "dans la fenêtre de Tavelor.\n"
    "\n"
    "  tavelor-solve 5 6 6 8 25 100 987   les arguments, joints par un espace,\n"
    "                                     forment une entrée\n"
    "  tavelor-solve < FICHIER            sans argument, chaque ligne de l'entrée\n"
    "                                     standard est une entrée\n"
    "\n"
    "Une entrée : six plaques de 1 à 100 puis le nombre à trouver, de 100 à 999,\n"
    "séparés par des espaces (une tabulation ou une virgule ne sépare pas).\n"
    "$ lit un nombre en hexadécimal : $64 vaut 100. Un nombre se lit jusqu'au\n"
    "premier caractère qui n'est pas un chiffre, sans son signe si la lecture\n"
    "s'arrête avant la fin : 5a vaut 5, -5x vaut 5, a5 vaut 0.\n"
    "\n"
    "Options :\n"
    "  --plus-court    les étapes de la première solution la plus courte, dans\n"
    "                  l'ordre de recherche de la fenêtre\n"
    "  --plus-proche   sans solution, la valeur la plus proche de la cible (la plus\n"
    "                  basse à égalité) et les étapes pour l'obtenir\n"
    "  --toutes        « nombre de façons : N » puis chaque façon distincte\n"
    "                  d'obtenir la cible, une par ligne (pas avec --plus-court)\n"
    "  --json          un objet JSON par entrée non vide, un par ligne\n"
    "  --taches N      répond aux lignes de l'entrée standard sur N tâches en\n"
    "                  parallèle, de 1 à 1024 (par défaut : une par cœur) ; la\n"
    "                  sortie est la même pour tout N\n"
    "  -h, --help      affiche cette aide\n"
    "  --version       affiche la version\n"
    "  --              termine les options ; utile seulement devant un argument qui\n"
    "                  commence par -- ou qui vaut -h\n"
    "\n"
    "Sortie texte, par entrée : la ligne du tirage puis les étapes, ou la ligne\n"
    "d'erreur, puis une ligne vide ; rien pour une entrée vide.\n"
    "Sortie JSON, par entrée : \"entree\", \"ligne\" (entrée standard seulement),\n"
    "\"etat\" (\"accepte\", \"format_incorrect\", \"valeurs_incorrectes\") ; si\n"
    "acceptée, \"plaques\", \"cible\", \"trouve\", \"etapes\" (des objets \"gauche\",\n"
    "\"signe\", \"droite\", \"resultat\"), avec --toutes \"nombre_de_facons\" et\n"
    "\"toutes\" (les façons écrites) et, avec --plus-proche sans solution,\n"
    "\"plus_proche\" (\"valeur\", \"ecart\", \"etapes\").\n"
    "\n"
    "Statut : 0 si toutes les entrées non vides sont acceptées, 1 si l'une est\n"
    "refusée, 2 pour une erreur d'usage, de lecture ou d'écriture, une entrée\n"
    "standard qui est le fichier de sortie, ou un manque de mémoire.\n";

// The --bilan section of the help; tavelor-solve --bilan --help shows it alone.
inline constexpr const char* aide_bilan =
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

} // namespace tavelor::console
