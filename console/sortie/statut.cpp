// SPDX-License-Identifier: MIT
#include "console/sortie/statut.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace tavelor::console {

void signaler(std::string_view message) {
    std::string_view reste = message;
    while (!reste.empty()) {
        const ssize_t ecrits = ::write(STDERR_FILENO, reste.data(), reste.size());
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits <= 0) {
            return;
        }
        reste.remove_prefix(static_cast<std::size_t>(ecrits));
    }
}

void signaler_errno(std::string_view quoi, int erreur) {
    assert(erreur != 0);
    signaler("tavelor-solve : " + std::string(quoi) + " : " + std::strerror(erreur) + "\n");
}

std::string peu_de_taches(int demandees, int lancees) {
    return "tavelor-solve : mémoire insuffisante pour " + std::to_string(demandees) +
           (demandees < 2 ? " tâche, " : " tâches, ") + std::to_string(lancees) +
           (lancees < 2 ? " lancée\n" : " lancées\n");
}

int terminer(std::ostream& sortie, const SortieFd& tampon, int statut) {
    assert(sortie.rdbuf() == &tampon);
    sortie.flush();
    if (tampon.erreur() != 0) {
        signaler_errno("écriture impossible", tampon.erreur());
        return statut_erreur;
    }
    if (tampon.memoire_epuisee()) {
        signaler("tavelor-solve : mémoire insuffisante\n");
        return statut_erreur;
    }
    return statut;
}

} // namespace tavelor::console
