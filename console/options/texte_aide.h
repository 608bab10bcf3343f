// SPDX-License-Identifier: MIT
// tavelor-solve --help: what a user needs to write an entry and read the answers, and to run the
// whole game, in 80 columns. Each question's lines come from its row in
// console/questions/questions.cpp.
#pragma once

#include "bilan/generer.h"
#include "console/questions/questions.h"

#include <string>

namespace tavelor::console {

// Holds the French help and licence texts as constants and assembles what each mode shows for
// --help. The texts of the entries' mode and of --bilan are cut into pieces, so that the lines
// aide_questions draws from the table of questions can stand between the fixed options and the
// ending. The texts of --jouer and --variantes are whole constants, while --generer's is built by
// a function because it carries a number from bilan/generer.h. Nothing here prints: the functions
// return a string and the caller writes it. Line breaks are set by hand in the literals; the JSON
// paragraph alone is folded, by aide_json.
inline constexpr const char* aide_debut =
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
    "Options :\n";

// Follows the questions' lines directly, so it starts with an option row and has no heading:
// "Options :" ends aide_debut. Descriptions start after 18 columns, as in the entries' rows of the
// table, and the two lists read as one. The 1024 is typed by hand here and in the other modes'
// texts; a change of taches_max has to be carried into each. The --plus-s example holds while
// --plus-simple is the one option of this mode that starts so. The last-value rule is also this
// mode's own: --bilan, --generer and --jouer refuse an option given twice.
inline constexpr const char* aide_options =
    "  --json          un objet JSON par entrée non vide, un par ligne\n"
    "  --taches=N      répond aux lignes de l'entrée standard sur N tâches en\n"
    "                  parallèle, de 1 à 1024 (par défaut : une par cœur) ; la\n"
    "                  sortie est la même pour tout N\n"
    "  -h, --help      affiche cette aide\n"
    "  --version       affiche la version et la licence\n"
    "  --              termine les options ; utile seulement devant un argument qui\n"
    "                  commence par -- ou qui vaut -h\n"
    "\n"
    "Une option à valeur la prend après = ou dans l'argument suivant : --taches=4\n"
    "ou --taches 4. Une option longue s'abrège tant qu'une seule du mode commence\n"
    "ainsi (--plus-s) ; donnée deux fois, elle prend sa dernière valeur.\n"
    "\n"
    "Sortie texte, par entrée : la ligne du tirage puis les étapes, ou la ligne\n"
    "d'erreur, puis une ligne vide ; rien pour une entrée vide. Si l'erreur\n"
    "standard est un terminal, elle reçoit la première faute de chaque entrée\n"
    "refusée, précédée de « ligne N : » pour une ligne de l'entrée standard.\n";

// The JSON paragraph's opening: the questions' fields follow.
inline constexpr const char* aide_json_debut =
    "Sortie JSON, par entrée : \"entree\", \"ligne\" (entrée standard seulement), \"etat\" "
    "(\"accepte\", \"format_incorrect\", \"valeurs_incorrectes\") ; si refusée, \"raison\" "
    "(sa première faute) ; si acceptée,";

// The leading line end makes the blank line before this paragraph, because the text from aide_json
// stops after a single one. Status 1 covers two cases, a refused entry and a way that --verifier
// refuses; the second reaches the caller through the `refus` of Ecriture, not through the entry's
// state. For the signals, the shell's number is 128 plus the signal's: INT is 2 and gives 130,
// TERM is 15 and gives 143, HUP is 1 and gives 129.
inline constexpr const char* aide_fin =
    "\n"
    "Statut : 0 si toutes les entrées non vides sont acceptées, 1 si l'une est\n"
    "refusée (ou, avec --verifier, une façon), 2 pour une erreur d'usage, de\n"
    "lecture ou d'écriture, une entrée standard qui est aussi la sortie (fichier ou\n"
    "tube nommé), ou un manque de mémoire. Interrompu par le signal INT, TERM ou\n"
    "HUP, le programme finit l'entrée en cours, s'arrête et se termine par ce signal\n"
    "(statut 128 + son numéro pour le shell).\n";

// The help of the entries' mode.
inline std::string aide() {
    // The pieces are joined in reading order: usage, questions, fixed options, JSON paragraph,
    // status. The first + needs the std::string that aide_questions returns, since two constants
    // side by side are both const char* and cannot be added; keep a string among the first two
    // operands when moving pieces. aide_questions is told the mode, but aide_json is not: it takes
    // each row whose aide_json is not empty. The whole game's rows leave theirs empty and so stay
    // out of this help; a text put there would show up here.
    return aide_debut + aide_questions(en_entrees) + aide_options + aide_json(aide_json_debut) +
           aide_fin;
}

// The --bilan section of the help; tavelor-solve --bilan --help shows it alone.
inline constexpr const char* aide_bilan_debut =
    "Usage : tavelor-solve --bilan [--cibles=MIN-MAX] [--csv | --json] [--taches=N]\n"
    "                      [--par-cible | --par-jeu] [--grandes-plaques=A,B,C,D]\n"
    "\n"
    "Résout comme SOLUTION chaque jeu de plaques que HASARD peut tirer contre chaque\n"
    "nombre à trouver, et écrit le bilan du jeu ; ne lit aucune entrée.\n"
    "\n"
    "  --cibles=MIN-MAX   les nombres à trouver de MIN à MAX, de 100 à 999 (tous par\n"
    "                     défaut)\n"
    "  --grandes-plaques=A,B,C,D  les quatre grandes plaques de la réserve,\n"
    "                     distinctes, de 11 à 100, au lieu de 25 50 75 100 : la\n"
    "                     première ligne du bilan les nomme, et le JSON par\n"
    "                     \"valeurs_grandes\"\n"
    "  --csv              une ligne CSV par problème au lieu du bilan :\n"
    "                     plaque1,…,plaque6,cible,etapes_solution,etapes_plus_court\n"
    "  --json             le bilan en un objet JSON : \"cibles\" (\"min\", \"max\"),\n"
    "                     \"jeux\", \"problemes\", \"avec_solution\", \"chance_hasard\"\n"
    "                     (de 0 à 1), \"grandes_plaques\" (cinq objets \"grandes\",\n"
    "                     \"jeux\", \"problemes\", \"avec_solution\", de 0 à 4 grandes\n"
    "                     plaques), \"etapes_solution\" et \"etapes_plus_court\" (six\n"
    "                     nombres, de 0 à 5 étapes)\n"
    "  --taches=N         N tâches en parallèle, de 1 à 1024 (par défaut : une par\n"
    "                     cœur) ; la sortie est la même pour tout N ; si la mémoire\n"
    "                     manque, autant qu'il en démarre (signalé si N est donné)\n";

// Starts with a line end to close the option list, whose last rows come from the table and end
// without a blank line. No status 1 is listed, unlike in the entries' help, since this mode reads
// no entry that could be refused. An interrupted run keeps its complete lines but has no summary,
// so a reader of the output has to look at how the program ended to know whether the sweep is
// whole.
inline constexpr const char* aide_bilan_fin =
    "\n"
    "Sur un terminal, l'erreur standard montre l'avancement, sauf si les lignes CSV\n"
    "s'affichent sur le même terminal. Interrompu par le signal INT, TERM ou HUP, le\n"
    "bilan s'arrête : la sortie garde les lignes complètes, sans le résumé, et le\n"
    "programme se termine par ce signal. Statut : 0, ou 2 pour une erreur d'usage,\n"
    "d'écriture ou un manque de mémoire (pas même une tâche).\n";

// What --version says after the version, as GNU tools say it: who holds the copyright and under
// which licence, as LICENSE and debian/copyright give them.
inline constexpr const char* texte_droits =
    "Copyright (C) 2026 The Tavelor authors\n"
    "Licence MIT <https://opensource.org/licenses/MIT>.\n"
    "Ce logiciel est libre et fourni tel quel, sans aucune garantie.\n";

// The rows of --par-cible and --par-jeu come from the table, but the usage line at the top of
// aide_bilan_debut names them by hand. A new question for the whole game therefore needs its row
// and an edit of that usage line; with the row alone it would be described but missing from the
// synopsis.
inline std::string aide_bilan() {
    // aide_json has no part here: these questions describe their JSON form inside their own `aide`
    // text, next to the CSV columns. Their descriptions start after 21 columns, like those of
    // aide_bilan_debut, where the entries' rows use 18. A row written for both modes would be out
    // of line in one of them.
    return aide_bilan_debut + aide_questions(en_bilan) + aide_bilan_fin;
}

// The --generer section of the help; tavelor-solve --generer --help shows it alone.
inline std::string aide_generer() {
    // The adjacent literals up to "Après " become one literal at compile time; std::to_string then
    // makes the sum a std::string. The limit is read from essais_sans_succes_max, so that sentence
    // follows the constant. Its line has 69 columns without the number, which leaves room for 11
    // digits in 80 columns. The levels' thresholds (3 steps and 20 ways, 5 steps or 3 ways) are
    // typed in plain digits instead, and have to be edited by hand when the rule for the levels
    // changes. For --grandes, K large plates leave 6 - K small ones: K = 4 gives 2.
    return "Usage : tavelor-solve --generer N [--grandes=K] [--difficulte=NIVEAU]\n"
           "                      [--graine=G | --du-jour[=AAAA-MM-JJ]] [--json]\n"
           "                      [--taches=N] [--grandes-plaques=A,B,C,D]\n"
           "\n"
           "Tire N problèmes comme HASARD et les écrit un par ligne, au format d'une\n"
           "entrée : tavelor-solve --generer 10 | tavelor-solve les résout. Aucun ne se\n"
           "répète.\n"
           "\n"
           "  --grandes=K        K des grandes plaques 25 50 75 100, de 0 à 4, et 6 - K\n"
           "                     petites (par défaut : comme HASARD)\n"
           "  --grandes-plaques=A,B,C,D  les quatre grandes plaques de la réserve,\n"
           "                     distinctes, de 11 à 100, au lieu de 25 50 75 100\n"
           "  --difficulte=NIVEAU  garde seulement les problèmes de ce niveau :\n"
           "                     facile     une solution en 3 étapes au plus et 20 façons\n"
           "                                au moins\n"
           "                     difficile  une solution, en 5 étapes au moins ou en 3\n"
           "                                façons au plus\n"
           "                     moyen      tout autre problème avec une solution\n"
           "                     impossible aucune solution\n"
           "  --graine=G         la même sortie partout pour le même G, de 0 à 2^64 - 1 ;\n"
           "                     sans elle, une graine de l'horloge, écrite sur l'erreur\n"
           "                     standard\n"
           "  --du-jour[=AAAA-MM-JJ]  les tirages du jour, ceux de tavelor-solve --du-jour\n"
           "                     (graine AAAAMMJJ, comme HASARD) ; le jour est écrit sur\n"
           "                     l'erreur standard\n"
           "  --json             un objet JSON par problème : \"entree\", \"plaques\",\n"
           "                     \"cible\", \"solution\", \"etapes_plus_court\" (null sans\n"
           "                     solution), \"nombre_de_facons\", \"ecart\" (0 avec une\n"
           "                     solution) et \"difficulte\"\n"
           "  --taches=N         N tâches en parallèle, de 1 à 1024 (par défaut : une par\n"
           "                     cœur) ; la sortie est la même pour tout N\n"
           "\n"
           "Après " +
           std::to_string(essais_sans_succes_max) +
           " problèmes tirés de suite sans un nouveau du niveau demandé, le\n"
           "programme le dit sur l'erreur standard et s'arrête avec le statut 1 après\n"
           "ceux trouvés. Interrompu par le signal INT, TERM ou HUP, il garde les lignes\n"
           "complètes et se termine par ce signal. Statut : 0, 1 s'il en manque, ou 2\n"
           "pour une erreur d'usage, d'écriture ou un manque de mémoire.\n";
}

// The --jouer section of the help; tavelor-solve --jouer --help shows it alone.
inline constexpr const char* aide_jouer =
    "Usage : tavelor-solve --jouer [--manches=N] [--secondes=S] [--grandes=K]\n"
    "                      [--graine=G] [--grandes-plaques=A,B,C,D]\n"
    "        tavelor-solve --du-jour[=AAAA-MM-JJ] [--secondes=S]\n"
    "\n"
    "Joue N manches : chacune tire plaques et cible comme HASARD, puis attend la\n"
    "réponse du joueur ; à la fin, le total et une ligne par manche.\n"
    "Sur un terminal, chaque ligne compte aussitôt : une étape « a + b = c » est\n"
    "faite (refusée, elle dit pourquoi et la manche continue) ; une expression est\n"
    "une façon entière, jugée comme avec --verifier ; une ligne vide après des\n"
    "étapes répond la valeur de la dernière ; « annuler » reprend la dernière étape,\n"
    "« recommencer » toutes, « passer » abandonne la manche, « ? » donne un indice :\n"
    "la prochaine étape d'une façon la plus simple, 2 points de moins par étape\n"
    "montrée. Le temps restant s'affiche au-dessus de la ligne tapée. Au bout du\n"
    "temps, la valeur faite la plus proche de la cible répond (aucune : 0 point) ;\n"
    "ce qui est tapé pendant la seconde qui suit est oublié.\n"
    "Sinon, les façons sont lues comme elles viennent, une par manche : une ligne,\n"
    "ou des étapes une par ligne finies par une ligne vide ; « ? » donne un indice.\n"
    "La fin de l'entrée ou Ctrl+C termine la partie avec le total des manches\n"
    "jouées.\n"
    "\n"
    "  --manches=N    le nombre de manches, de 1 à 1000 (par défaut : 5)\n"
    "  --secondes=S   le temps d'une manche, de 0 (sans limite) à 3600 (par défaut :\n"
    "                 45)\n"
    "  --grandes=K    K plaques parmi 25 50 75 100, de 0 à 4, et 6 - K petites\n"
    "  --grandes-plaques=A,B,C,D  les quatre grandes plaques de la réserve,\n"
    "                 distinctes, de 11 à 100, au lieu de 25 50 75 100\n"
    "  --graine=G     les mêmes tirages sur toute machine pour le même G, de 0 à\n"
    "                 18446744073709551615 (par défaut : au hasard ; le total la\n"
    "                 donne)\n"
    "  --du-jour      les 5 manches du jour, les mêmes pour tous ce jour-là (graine\n"
    "                 AAAAMMJJ de la date locale, tirées comme HASARD) ; =AAAA-MM-JJ\n"
    "                 rejoue un autre jour ; avec --generer N, écrit les tirages du\n"
    "                 jour\n"
    "\n"
    "Statut : 0, ou 2 pour une erreur d'usage, de lecture ou d'écriture ;\n"
    "interrompu, le programme se termine par le signal.\n";

// The --variantes section of the help; tavelor-solve --variantes --help shows it alone.
inline constexpr const char* aide_variantes =
    "Usage : tavelor-solve --variantes [--grandes-de=A-B] [--cibles=MIN-MAX]\n"
    "                      [--sommaire] [--json] [--taches=N]\n"
    "\n"
    "Joue le jeu entier avec chaque choix de quatre grandes plaques de A à B (de 11\n"
    "à 100 par défaut : 2555190 choix) et écrit une ligne CSV par choix, dans l'ordre\n"
    "croissant : g1,g2,g3,g4, puis pour les problèmes dont le jeu de plaques en\n"
    "tient exactement 1, 2, 3 et 4, leur nombre et combien ont une solution\n"
    "(problemes_1,avec_solution_1,…,problemes_4,avec_solution_4), puis pour tous\n"
    "(problemes,avec_solution). Chaque grande plaque seule, paire et triple n'est\n"
    "comptée qu'une fois.\n"
    "\n"
    "  --grandes-de=A-B   les grandes plaques choisies de A à B, de 11 à 100, quatre\n"
    "                     nombres au moins\n"
    "  --cibles=MIN-MAX   les nombres à trouver de MIN à MAX, de 100 à 999 (tous par\n"
    "                     défaut)\n"
    "  --sommaire         au lieu des lignes, pour chacune des cinq colonnes\n"
    "                     avec_solution le choix qui en a le plus et celui qui en a\n"
    "                     le moins (le premier à égalité) :\n"
    "                     colonne,rang,g1,g2,g3,g4,avec_solution,problemes\n"
    "  --json             un objet JSON par ligne, aux noms des colonnes\n"
    "  --taches=N         N tâches en parallèle, de 1 à 1024 (par défaut : une par\n"
    "                     cœur) ; la sortie est la même pour tout N\n"
    "\n"
    "Sur un terminal, l'erreur standard montre l'avancement et le temps restant.\n"
    "Interrompu par le signal INT, TERM ou HUP, le programme garde les lignes\n"
    "complètes et se termine par ce signal. Statut : 0, ou 2 pour une erreur\n"
    "d'usage, d'écriture ou un manque de mémoire.\n";
} // namespace tavelor::console
