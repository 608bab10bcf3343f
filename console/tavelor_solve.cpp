// SPDX-License-Identifier: MIT
// tavelor-solve: the game's solver from a terminal, one draw as arguments or one a line.
#include "analyse/memoire_du_fil.h"
#include "base/version.h"
#include "console/bilan/bilan_console.h"
#include "console/entrees/en_parallele.h"
#include "console/entrees/resolution.h"
#include "console/equipe/equipe.h"
#include "console/generer/generer_console.h"
#include "console/jouer/partie.h"
#include "console/options/options.h"
#include "console/options/texte_aide.h"
#include "console/signaux/interruption.h"
#include "console/sortie/flux_fd.h"
#include "console/sortie/secours.h"
#include "console/sortie/statut.h"
#include "console/variantes/fusion.h"
#include "console/variantes/variantes_console.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <new>
#include <ostream>
#include <span>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace tavelor::console;

// Reading a file while appending to it would never end, so that is refused, as cat does; and
// so is a FIFO that is both, which would read back the answers as entries.
bool entree_est_la_sortie() {
    struct stat entree {};
    struct stat sortie {};
    return ::fstat(STDIN_FILENO, &entree) == 0 && ::fstat(STDOUT_FILENO, &sortie) == 0 &&
           (S_ISREG(sortie.st_mode) || S_ISFIFO(sortie.st_mode)) &&
           entree.st_dev == sortie.st_dev && entree.st_ino == sortie.st_ino;
}

int lancer(std::span<const char* const> arguments) {
    SortieFd tampon(STDOUT_FILENO);
    std::ostream sortie(&tampon);
    const Options options = lire_options(arguments);
    if (options.erreur) {
        signaler(*options.erreur + "\n");
        return statut_erreur;
    }
    switch (options.action) {
    case Action::aide:
        if (options.mode == Mode::bilan) {
            sortie << aide_bilan();
        } else if (options.mode == Mode::generer) {
            sortie << aide_generer();
        } else if (options.mode == Mode::jouer) {
            sortie << aide_jouer;
        } else if (options.mode == Mode::variantes || options.mode == Mode::fusionner) {
            sortie << aide_variantes;
        } else {
            sortie << aide() << '\n'
                   << aide_bilan() << '\n'
                   << aide_generer() << '\n'
                   << aide_variantes << '\n'
                   << aide_jouer;
        }
        return terminer(sortie, tampon, statut_ok);
    case Action::version:
        sortie << "tavelor-solve " << tavelor::version << '\n' << texte_droits;
        return terminer(sortie, tampon, statut_ok);
    case Action::resoudre:
        break;
    }

    if (options.mode == Mode::bilan) {
        return terminer(sortie, tampon, lancer_bilan(options, sortie));
    }
    if (options.mode == Mode::generer) {
        return terminer(sortie, tampon, lancer_generer(options, sortie, tampon.terminal()));
    }
    if (options.mode == Mode::variantes) {
        return terminer(sortie, tampon, lancer_variantes(options, sortie));
    }
    if (options.mode == Mode::fusionner) {
        return terminer(sortie, tampon, fusionner(options, sortie));
    }
    // This thread answers the entries when it is the only one, or when no other could start, and
    // plays the rounds: its memory for the core is made here, as a worker's is.
    const tavelor::Pret memoire = tavelor::preter_memoire_du_fil();
    if (options.mode == Mode::jouer) {
        const Terminaux terminaux{::isatty(STDIN_FILENO) == 1, tampon.terminal()};
        return terminer(sortie, tampon, jouer(options.jeu, STDIN_FILENO, sortie, terminaux));
    }
    // A user reading standard error learns there why each entry refused is refused.
    Reglages reglages = options.reglages;
    reglages.raisons = ::isatty(STDERR_FILENO) == 1;
    if (options.entree) {
        const Reponse reponse = resoudre_entree(*options.entree, reglages, sortie);
        const int statut = terminer(sortie, tampon, reponse.refusee ? statut_rejet : statut_ok);
        signaler(reponse.raison);
        return statut;
    }
    if (entree_est_la_sortie()) {
        signaler("tavelor-solve : l'entrée standard est aussi le fichier de sortie\n");
        return statut_erreur;
    }
    // A user who started it bare at a terminal learns what it waits for.
    if (::isatty(STDIN_FILENO) == 1) {
        signaler("tavelor-solve : une entrée par ligne, Ctrl+D pour finir\n");
    }
    EntreeFd lecture(STDIN_FILENO);
    std::istream entrees(&lecture);
    // Each entry goes out at once to a terminal, or when the input has nothing more waiting:
    // a slow producer sees every answer as it comes, a large file does not pay a write each.
    const CompteRendu compte_rendu =
        resoudre_lignes_en_parallele(entrees, sortie, reglages, options.taches,
                                     {tampon.terminal(), [&] { return lecture.en_attente(); }});
    const int statut =
        terminer(sortie, tampon, compte_rendu.une_rejetee ? statut_rejet : statut_ok);
    if (statut == statut_erreur) {
        return statut;
    }
    if (compte_rendu.erreur_lecture != 0) {
        signaler_errno("lecture de l'entrée standard impossible", compte_rendu.erreur_lecture);
        return statut_erreur;
    }
    return statut;
}

// Under a limit on the address space, the C library's heap of 64 MiB a thread soon cannot be
// mapped, and a thread then tries again and again as it allocates, which made the work hundreds of
// times slower; one heap for every thread made them wait on it, two to three times slower. As
// many heaps serve the threads as the limit holds past what the work keeps (under 320 MiB, one).
// Without a limit each keeps its own.
void heap_pour_la_limite() {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY) {
        arenes_pour_la_limite(limite.rlim_cur);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    heap_pour_la_limite();
    if (!prendre_secours()) {
        signaler("tavelor-solve : mémoire insuffisante\n");
        return statut_erreur;
    }
    // The system's error texts in the user's language, and nothing else: numbers and the
    // program's own texts stay as they are. Those texts are UTF-8, so the system's are too, even
    // when the character set of the locale is not.
    std::setlocale(LC_MESSAGES, "");
    ::bind_textdomain_codeset("libc", "UTF-8");
    guetter_interruptions();
    int statut = statut_erreur;
    try {
        statut = lancer(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    } catch (const std::bad_alloc&) {
        signaler("tavelor-solve : mémoire insuffisante\n");
    }
    if (const int signal = interruption(); signal != 0) {
        finir_par(signal);
    }
    return statut;
}
