// SPDX-License-Identifier: MIT
// The candidates come from one generator in sequence, which is cheap; their facts, which are
// not, are measured a lot at a time, and the lot is then read in order as if each candidate had
// been measured alone: where the lots end changes nothing.
#include "bilan/generer.h"

#include "bilan/jeux_hasard.h"
#include "jeu/hasard_graine.h"

#include <algorithm>
#include <vector>

namespace tavelor {
namespace {

// Every draw the pool can give, as one bit: set of plates (in the order of jeux_hasard) times
// target, 13,243 x 900 bits, whatever the number of draws asked for.
class TiragesVus {
  public:
    explicit TiragesVus(const GrandesPlaques& grandes)
        : jeux_(jeux_hasard(grandes)), vus_(jeux_.size() * (cible_max - cible_min + 1), false) {}

    // Whether the draw was met before; if not, it is noted as met.
    bool vu(const Tirage& t) {
        const auto jeu =
            std::lower_bound(jeux_.begin(), jeux_.end(), t.plaques,
                             [](const JeuHasard& j, const Plaques& p) { return j.plaques < p; });
        const auto k = static_cast<std::size_t>(jeu - jeux_.begin()) * (cible_max - cible_min + 1) +
                       static_cast<std::size_t>(t.cible - cible_min);
        const bool deja = vus_[k];
        vus_[k] = true;
        return deja;
    }

  private:
    std::vector<JeuHasard> jeux_;
    std::vector<bool> vus_;
};

} // namespace

void mesurer_en_serie(std::span<const Tirage> lot, std::span<Faits> faits) {
    for (std::size_t k = 0; k < lot.size(); ++k) {
        faits[k] = mesurer(lot[k].plaques, lot[k].cible);
    }
}

Generation generer(const Demande& demande,
                   const std::function<bool(const Tirage&, const Faits&)>& garder,
                   const Mesurer& mesurer, std::size_t lot) {
    Generation g;
    Alea alea(demande.graine);
    TiragesVus vus(demande.valeurs_grandes);
    const auto tirer = [&] {
        return demande.grandes ? tirer_comme_hasard(alea, *demande.grandes, demande.valeurs_grandes)
                               : tirer_comme_hasard(alea, demande.valeurs_grandes);
    };
    // Candidates met before are left out of the lot, but their place in the sequence is kept:
    // they count as tries.
    struct Candidat {
        std::int64_t numero = 0;
        Tirage tirage;
    };
    std::vector<Candidat> candidats;
    std::vector<Tirage> tirages;
    std::vector<Faits> faits;
    std::int64_t numero = 0;
    std::int64_t dernier_garde = 0; // the candidate number of the last draw kept, or 0
    while (g.gardes < demande.nombre) {
        // Every candidate is kept when no level is asked for: no more are measured than needed.
        const auto restants = static_cast<std::size_t>(demande.nombre - g.gardes);
        const std::size_t taille =
            std::max<std::size_t>(demande.niveau ? lot : std::min(lot, restants), 1);
        // Only candidates that can still count are drawn.
        const std::int64_t fin = dernier_garde + essais_sans_succes_max;
        candidats.clear();
        tirages.clear();
        while (candidats.size() < taille && numero < fin) {
            const Tirage t = tirer();
            ++numero;
            if (!vus.vu(t)) {
                candidats.push_back({numero, t});
                tirages.push_back(t);
            }
        }
        faits.assign(tirages.size(), Faits{});
        mesurer(tirages, faits);
        for (std::size_t k = 0; k < candidats.size(); ++k) {
            if (demande.niveau && faits[k].niveau != *demande.niveau) {
                continue;
            }
            dernier_garde = candidats[k].numero;
            ++g.gardes;
            if (!garder(candidats[k].tirage, faits[k]) || g.gardes == demande.nombre) {
                g.candidats = dernier_garde;
                g.complete = g.gardes == demande.nombre;
                return g;
            }
        }
        if (numero == dernier_garde + essais_sans_succes_max) {
            g.candidats = numero;
            return g;
        }
    }
    g.complete = true;
    return g;
}

} // namespace tavelor
