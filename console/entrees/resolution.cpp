// SPDX-License-Identifier: MIT
#include "console/entrees/resolution.h"

#include "console/entrees/reponse.h"
#include "console/signaux/interruption.h"
#include "console/sortie/statut.h"

#include <cassert>
#include <cerrno>
#include <string>
#include <system_error>

namespace tavelor::console {
namespace {

constexpr std::string_view marque_utf8 = "\xEF\xBB\xBF";

} // namespace

Reponse resoudre_entree(std::string_view entree, const Reglages& reglages, std::ostream& sortie,
                        std::optional<std::size_t> ligne) {
    Reponse reponse = repondre(entree, reglages, ligne);
    sortie << reponse.texte;
    reponse.texte.clear();
    return reponse;
}

int lire_lignes(std::istream& entrees,
                const std::function<bool(std::string& entree, std::size_t ligne)>& traiter) {
    assert(traiter);
    int erreur_lecture = 0;
    // A stream turns whatever a read throws into its bad state: asking it to throw instead lets
    // running out of memory inside a long line escape as itself, and a failed read with its
    // cause.
    const std::ios::iostate masque = entrees.exceptions();
    entrees.exceptions(std::ios::badbit);
    std::string ligne;
    std::size_t numero = 0;
    // Interrupted, the program stops between two entries: a line read meanwhile is dropped.
    while (interruption() == 0) {
        // Only the read is watched: what `traiter` throws is its own.
        try {
            if (!std::getline(entrees, ligne) || interruption() != 0) {
                break;
            }
        } catch (const std::system_error& e) {
            // A read that failed below the stream carries its errno; the stream's own failures
            // carry none.
            const bool errno_connu = e.code().category() == std::generic_category() ||
                                     e.code().category() == std::system_category();
            erreur_lecture = errno_connu && e.code().value() != 0 ? e.code().value() : EIO;
            break;
        }
        ++numero;
        if (numero == 1 && ligne.starts_with(marque_utf8)) {
            ligne.erase(0, marque_utf8.size());
        }
        if (!ligne.empty() && ligne.back() == '\r') {
            ligne.pop_back();
        }
        if (!traiter(ligne, numero)) {
            break;
        }
    }
    entrees.clear(entrees.rdstate() & ~std::ios::badbit);
    entrees.exceptions(masque);
    return erreur_lecture;
}

CompteRendu resoudre_lignes(std::istream& entrees, std::ostream& sortie, const Reglages& reglages,
                            const std::function<bool()>& vider) {
    CompteRendu compte_rendu;
    if (!sortie) {
        return compte_rendu;
    }
    compte_rendu.erreur_lecture =
        lire_lignes(entrees, [&](std::string_view ligne, std::size_t numero) {
            const Reponse reponse = resoudre_entree(ligne, reglages, sortie, numero);
            compte_rendu.une_rejetee = compte_rendu.une_rejetee || reponse.refusee;
            if (!vider || vider()) {
                sortie.flush();
            }
            signaler(reponse.raison);
            return static_cast<bool>(sortie);
        });
    return compte_rendu;
}

} // namespace tavelor::console
