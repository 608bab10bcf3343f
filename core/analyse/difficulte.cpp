// SPDX-License-Identifier: MIT
// The window's search tells whether there is a solution, and its way saves --plus-court a search
// when no way is shorter; the ways are counted only with a solution, and the nearest value sought
// only without.
#include "analyse/difficulte.h"

#include "analyse/plus_court.h"
#include "analyse/plus_proche.h"
#include "analyse/toutes.h"
#include "jeu/chercher.h"

#include <array>

namespace tavelor {
namespace {

constexpr std::array<std::string_view, 4> noms = {"facile", "moyen", "difficile", "impossible"};

} // namespace

Niveau niveau_de(bool solution, int etapes_plus_court, std::int64_t nombre_de_facons) {
    if (!solution) {
        return Niveau::impossible;
    }
    if (etapes_plus_court <= etapes_facile_max && nombre_de_facons >= facons_facile_min) {
        return Niveau::facile;
    }
    if (etapes_plus_court >= etapes_difficile_min || nombre_de_facons <= facons_difficile_max) {
        return Niveau::difficile;
    }
    return Niveau::moyen;
}

Faits mesurer(const Plaques& plaques, std::uint16_t cible) {
    EtatTirage etat;
    etat.plaques = plaques;
    etat.nombre_a_trouver = cible;
    const Nombres nombres = en_jeu(plaques);
    chercher(etat, nombres, nombre_plaques);

    Faits f;
    f.solution = etat.trouve;
    if (f.solution) {
        const Chemin fenetre = chemin_trouve(etat);
        const std::optional<Chemin> court =
            fenetre.empty() ? fenetre : plus_court(nombres, nombre_plaques, cible, fenetre);
        f.etapes_plus_court = static_cast<int>(court.value_or(fenetre).size());
        f.nombre_de_facons =
            static_cast<std::int64_t>(toutes_les_facons(nombres, nombre_plaques, cible).size());
    } else if (const auto proche = plus_proche_sans_solution(nombres, nombre_plaques, cible)) {
        f.ecart = proche->ecart;
    }
    f.niveau = niveau_de(f.solution, f.etapes_plus_court, f.nombre_de_facons);
    return f;
}

std::string_view nom_niveau(Niveau niveau) {
    return noms[static_cast<std::size_t>(niveau)];
}

std::optional<Niveau> lire_niveau(std::string_view mot) {
    for (std::size_t k = 0; k < noms.size(); ++k) {
        if (noms[k] == mot) {
            return static_cast<Niveau>(k);
        }
    }
    return std::nullopt;
}

} // namespace tavelor
