// SPDX-License-Identifier: MIT
// The core picks and orders the draws; here they are measured on every core, written, and the
// seed and any shortfall told on standard error.
#include "console/generer/generer_console.h"

#include "bilan/generer.h"
#include "console/generer/mesure_en_equipe.h"
#include "console/signaux/interruption.h"
#include "console/sortie/json.h"
#include "console/sortie/statut.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace tavelor::console {
namespace {

constexpr std::size_t lot_par_tache = 64;

// "5 6 6 8 25 100 987", as an entry is written.
std::string entree_de(const Tirage& t) {
    std::string texte;
    for (const std::int32_t p : t.plaques) {
        texte += std::to_string(p) + ' ';
    }
    return texte + std::to_string(t.cible);
}

std::string objet_json(const Tirage& t, const Faits& f) {
    std::string texte;
    ObjetJson objet(texte);
    objet.champ("entree", entree_de(t));
    objet.champ("plaques", t.plaques);
    objet.champ("cible", t.cible);
    objet.champ("solution", f.solution);
    if (f.solution) {
        objet.champ("etapes_plus_court", f.etapes_plus_court);
    } else {
        objet.champ("etapes_plus_court", nullptr);
    }
    objet.champ("nombre_de_facons", f.nombre_de_facons);
    objet.champ("ecart", f.ecart);
    objet.champ("difficulte", nom_niveau(f.niveau));
    objet.fermer();
    return texte;
}

// Nanoseconds since the epoch: two runs a second apart differ.
std::uint64_t graine_de_l_horloge() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                                      std::chrono::nanoseconds(1));
}

// "tavelor-solve : 3 tirages sur 10 : aucun autre de niveau difficile avec 4 grandes plaques
// en 100000 essais de suite".
std::string message_manque(const Demande& r, std::int64_t gardes) {
    std::string texte = "tavelor-solve : " + std::to_string(gardes) +
                        (gardes < 2 ? " tirage sur " : " tirages sur ") + std::to_string(r.nombre) +
                        " : aucun autre";
    if (r.niveau) {
        texte += " de niveau " + std::string(nom_niveau(*r.niveau));
    }
    if (r.grandes) {
        texte += " avec " + std::to_string(*r.grandes) +
                 (*r.grandes < 2 ? " grande plaque" : " grandes plaques");
    }
    return texte + " en " + std::to_string(essais_sans_succes_max) + " essais de suite\n";
}

// A lot waits for its slowest draw, some fifty times the usual one: the more draws each thread
// has in a lot, the less that wait weighs.
std::size_t lot_en_equipe(int taches) {
    return std::max(taille_lot, static_cast<std::size_t>(taches) * lot_par_tache);
}

} // namespace

int ecrire_generation(const Demande& demande, bool json, std::ostream& sortie, bool terminal,
                      const Mesurer& mesurer, std::size_t lot) {
    const auto garder = [&](const Tirage& t, const Faits& f) {
        if (json) {
            sortie << objet_json(t, f) << '\n';
        } else {
            sortie << entree_de(t) << '\n';
        }
        if (terminal) {
            sortie.flush();
        }
        // A write error is reported at the end; the rest would go nowhere. Interrupted, the
        // lines written stay, each whole.
        return sortie && interruption() == 0;
    };
    Generation g;
    try {
        g = generer(demande, garder, mesurer, lot);
    } catch (const MesureInterrompue&) {
        return statut_ok; // the caller ends by the signal
    }
    if (!g.complete && sortie && interruption() == 0) {
        signaler(message_manque(demande, g.gardes));
        return statut_rejet;
    }
    return statut_ok;
}

int lancer_generer(const Options& options, std::ostream& sortie, bool terminal) {
    const ReglagesGenerer& r = options.generer;
    Demande demande;
    demande.nombre = r.nombre;
    demande.niveau = r.niveau;
    demande.grandes = r.grandes;
    demande.valeurs_grandes = r.valeurs_grandes;
    demande.graine = r.graine.value_or(graine_de_l_horloge());
    if (!r.jour.empty()) {
        signaler("tavelor-solve : jour " + r.jour + "\n");
    } else if (!r.graine) {
        signaler("tavelor-solve : graine " + std::to_string(demande.graine) + "\n");
    }
    // The threads start with the first lot, once the core's state for the run is made: what
    // they cannot have is left to those that started, or to this thread alone.
    MesureEnEquipe equipe(options.taches);
    bool dit = options.taches == 0;
    return ecrire_generation(
        demande, options.reglages.json, sortie, terminal,
        [&](std::span<const Tirage> lot, std::span<Faits> faits) {
            equipe.mesurer(lot, faits);
            if (!dit && equipe.lancees() < equipe.demandees()) {
                signaler(peu_de_taches(equipe.demandees(), equipe.lancees()));
            }
            dit = true;
        },
        lot_en_equipe(equipe.demandees()));
}

} // namespace tavelor::console
