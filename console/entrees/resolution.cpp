// SPDX-License-Identifier: MIT
#include "console/entrees/resolution.h"

#include "console/entrees/reponse.h"
#include "console/signaux/interruption.h"
#include "console/sortie/secours.h"
#include "console/sortie/statut.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <istream>
#include <new>
#include <streambuf>
#include <string>
#include <system_error>

namespace tavelor::console {
namespace {

constexpr std::string_view marque_utf8 = "\xEF\xBB\xBF";
constexpr std::size_t taille_premiere_reserve = 64 * 1024;

// Reads on to the next line end, which it takes, appending to `ligne`; false at the end of the
// input when nothing was taken since `commencee`. A character is taken once it is in `ligne`: when
// memory runs out, `ligne` holds all that was taken, and a new call reads on from there. `reprise`
// is set once memory ran out on the way.
bool lire_suite(std::istream& entrees, std::string& ligne, bool& commencee, bool& reprise) {
    std::streambuf& tampon = *entrees.rdbuf();
    for (;;) {
        const std::streambuf::int_type c = tampon.sgetc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            entrees.setstate(commencee ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return commencee;
        }
        commencee = true;
        if (std::streambuf::traits_type::to_char_type(c) == '\n') {
            tampon.sbumpc();
            return true;
        }
        if (ligne.size() == ligne.capacity()) {
            // As std::getline grows it, a buffer of input at a time then twice as much: a long
            // line then takes half the room that doubling from a few bytes would. Short of
            // memory for that, by a buffer at a time: the old and the new copy are then held
            // together at little more than twice the line.
            try {
                ligne.reserve(std::max(2 * ligne.capacity(), taille_premiere_reserve));
            } catch (const std::bad_alloc&) {
                reprise = true;
                ligne.reserve(ligne.capacity() + taille_premiere_reserve);
            }
        }
        ligne.push_back(std::streambuf::traits_type::to_char_type(c));
        tampon.sbumpc();
    }
}

} // namespace

Reponse resoudre_entree(std::string_view entree, const Reglages& reglages, std::ostream& sortie,
                        std::optional<std::size_t> ligne) {
    Reponse reponse = repondre(entree, reglages, ligne);
    sortie << reponse.texte;
    reponse.texte.clear();
    return reponse;
}

int lire_lignes(std::istream& entrees,
                const std::function<bool(std::string& entree, std::size_t ligne)>& traiter,
                const std::function<bool()>& liberer) {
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
            ligne.clear();
            bool commencee = false;
            bool lue = false;
            bool reprise = false;
            for (;;) {
                try {
                    lue = lire_suite(entrees, ligne, commencee, reprise);
                    break;
                } catch (const std::bad_alloc&) {
                    // What was read stays; the read goes on once memory is given back.
                    if (!liberer || !liberer()) {
                        throw;
                    }
                    reprise = true;
                }
            }
            if (reprise) {
                // The failure is dealt with: the next one finds the reserve whole.
                refaire_secours();
            }
            if (!lue || interruption() != 0) {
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
            return resoudre_ligne(ligne, numero, reglages, sortie, vider, compte_rendu);
        });
    return compte_rendu;
}

bool resoudre_ligne(std::string_view ligne, std::size_t numero, const Reglages& reglages,
                    std::ostream& sortie, const std::function<bool()>& vider,
                    CompteRendu& compte_rendu) {
    const Reponse reponse = resoudre_entree(ligne, reglages, sortie, numero);
    compte_rendu.une_rejetee = compte_rendu.une_rejetee || reponse.refusee;
    if (!vider || vider()) {
        sortie.flush();
    }
    signaler(reponse.raison);
    return static_cast<bool>(sortie);
}

} // namespace tavelor::console
