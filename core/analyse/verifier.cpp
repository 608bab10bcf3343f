// SPDX-License-Identifier: MIT
#include "analyse/verifier.h"

#include "analyse/plus_simple.h"
#include "base/nombres.h"
#include "jeu/tirage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace tavelor {
namespace {

// The plates not yet used and the results not yet used, as values: a way can only tell equal
// ones apart by what it does next, which is the same whichever it took. And every plate and
// result there has been, to tell a number used up from one that never was.
class Libres {
  public:
    explicit Libres(const Plaques& plaques) {
        for (std::int32_t p : plaques) {
            valeurs_[taille_++] = p;
            connues_[connues_taille_++] = p;
        }
    }

    bool connue(std::int64_t v) const {
        for (std::size_t k = 0; k < connues_taille_; ++k) {
            if (connues_[k] == v) {
                return true;
            }
        }
        return false;
    }

    bool prendre(std::int64_t v) {
        for (std::size_t k = 0; k < taille_; ++k) {
            if (valeurs_[k] == v) {
                valeurs_[k] = valeurs_[--taille_];
                return true;
            }
        }
        return false;
    }

    // Only after a step took two values, so there is room.
    void rendre(std::int64_t v) {
        valeurs_[taille_++] = v;
        if (connues_taille_ < connues_.size()) {
            connues_[connues_taille_++] = v;
        }
    }

  private:
    std::array<std::int64_t, nombre_plaques> valeurs_{};
    std::size_t taille_ = 0;
    std::array<std::int64_t, 2 * nombre_plaques> connues_{};
    std::size_t connues_taille_ = 0;
};

struct Calcul {
    Erreur erreur = Erreur::aucune;
    std::int64_t valeur = 0;
};

Calcul calculer(std::int64_t g, char signe, std::int64_t d) {
    Calcul c;
    bool deborde = false;
    switch (signe) {
    case '+':
        deborde = __builtin_add_overflow(g, d, &c.valeur);
        break;
    case '-':
        c.valeur = g - d;
        c.erreur = g > d ? Erreur::aucune : Erreur::pas_positive;
        break;
    case 'x':
        deborde = __builtin_mul_overflow(g, d, &c.valeur);
        break;
    default: // '/', by a value that is positive, as every value before it
        c.valeur = g / d;
        c.erreur = g % d == 0 ? Erreur::aucune : Erreur::pas_exacte;
        break;
    }
    if (deborde) {
        c.erreur = Erreur::trop_grand;
    }
    return c;
}

std::string texte_operation(std::int64_t g, char signe, std::int64_t d) {
    return std::to_string(g) + " " + signe + " " + std::to_string(d);
}

std::string raison_calcul(Erreur erreur, std::int64_t g, char signe, std::int64_t d) {
    const std::string operation = texte_operation(g, signe, d);
    switch (erreur) {
    case Erreur::pas_positive:
        return operation + " n'est pas positive";
    case Erreur::pas_exacte:
        return operation + " n'est pas exacte";
    default:
        return operation + " est trop grand";
    }
}

Jugement refus(Erreur erreur, std::string raison, std::size_t position) {
    Jugement j;
    j.erreur = erreur;
    j.raison = std::move(raison);
    j.position = position;
    return j;
}

// A number that cannot be taken: used up already, or never there; `ailleurs` the reason then.
Jugement pas_libre(const Libres& libres, std::int64_t v, std::size_t position, Erreur ailleurs,
                   const char* raison_ailleurs) {
    if (libres.connue(v)) {
        return refus(Erreur::pas_libre, std::to_string(v) + " n'est pas libre", position);
    }
    return refus(ailleurs, std::to_string(v) + raison_ailleurs, position);
}

Jugement juger_expression(const Facon& facon, Libres& libres) {
    const std::vector<Noeud>& noeuds = facon.noeuds;
    std::array<std::int64_t, 2 * nombre_plaques> valeurs{};
    Jugement j;
    for (std::size_t k = 0; k < noeuds.size(); ++k) {
        const Noeud& n = noeuds[k];
        if (n.signe == 0) {
            if (!libres.prendre(n.nombre)) {
                return pas_libre(libres, n.nombre, n.position, Erreur::pas_parmi_les_plaques,
                                 " n'est pas parmi les plaques");
            }
            valeurs[k] = n.nombre;
            continue;
        }
        const std::int64_t g = valeurs[static_cast<std::size_t>(n.gauche)];
        const std::int64_t d = valeurs[static_cast<std::size_t>(n.droite)];
        const Calcul c = calculer(g, n.signe, d);
        if (c.erreur != Erreur::aucune) {
            return refus(c.erreur, raison_calcul(c.erreur, g, n.signe, d), n.position);
        }
        valeurs[k] = c.valeur;
        ++j.etapes;
    }
    j.valeur = valeurs[noeuds.size() - 1];
    if (facon.total_ecrit && facon.total != j.valeur) {
        return refus(Erreur::valeur_fausse,
                     texte_expression(facon) + " ne fait pas " + std::to_string(facon.total),
                     facon.position_egal);
    }
    return j;
}

Jugement juger_etapes(const std::vector<EtapeEcrite>& etapes, Libres& libres) {
    Jugement j;
    for (const EtapeEcrite& e : etapes) {
        if (!libres.prendre(e.gauche)) {
            return pas_libre(libres, e.gauche, e.position_gauche, Erreur::ni_plaque_ni_resultat,
                             " n'est ni une plaque ni un résultat");
        }
        if (!libres.prendre(e.droite)) {
            return pas_libre(libres, e.droite, e.position_droite, Erreur::ni_plaque_ni_resultat,
                             " n'est ni une plaque ni un résultat");
        }
        const Calcul c = calculer(e.gauche, e.signe, e.droite);
        if (c.erreur != Erreur::aucune) {
            return refus(c.erreur, raison_calcul(c.erreur, e.gauche, e.signe, e.droite),
                         e.position_signe);
        }
        if (c.valeur != e.resultat) {
            return refus(Erreur::resultat_faux,
                         texte_operation(e.gauche, e.signe, e.droite) + " ne fait pas " +
                             std::to_string(e.resultat),
                         e.position_resultat);
        }
        libres.rendre(c.valeur);
        j.valeur = c.valeur;
        ++j.etapes;
    }
    return j;
}

} // namespace

Jugement juger_facon(const Facon& facon, const Plaques& plaques) {
    if (facon.erreur != Erreur::aucune) {
        return refus(facon.erreur, facon.raison, facon.position);
    }
    Libres libres(plaques);
    return facon.en_etapes ? juger_etapes(facon.etapes, libres) : juger_expression(facon, libres);
}

Meilleur meilleur_possible(const Plaques& plaques, std::uint16_t cible) {
    // The nearest value asked with no gap allowed: the target and its simplest way when it can be
    // made, else the nearest, without the window's search that would only say which.
    Meilleur m;
    if (auto proche = plus_proche_simple(en_jeu(plaques), nombre_plaques, cible)) {
        m.valeur = proche->valeur;
        m.ecart = proche->ecart;
        m.etapes = std::move(proche->chemin);
    }
    return m;
}

int points_ecart(std::int64_t ecart) {
    return ecart == 0 ? 10 : ecart <= 5 ? 7 : ecart <= 10 ? 5 : 0;
}

Verdict verifier_facon(const Plaques& plaques, std::uint16_t cible, std::string_view texte) {
    Verdict v;
    v.plaques = plaques;
    v.cible = cible;
    const Facon facon = lire_facon(texte);
    const Jugement j = juger_facon(facon, plaques);
    v.facon = facon.erreur == Erreur::aucune ? texte_facon(facon) : std::string(texte);
    v.valide = j.erreur == Erreur::aucune;
    v.erreur = j.erreur;
    v.raison = j.raison;
    if (v.valide) {
        v.valeur = j.valeur;
        v.ecart = std::abs(j.valeur - cible);
        v.etapes = j.etapes;
        v.points = points_ecart(v.ecart);
    } else {
        v.position = caracteres_avant(texte, j.position);
    }
    v.meilleur = meilleur_possible(plaques, cible);
    return v;
}

void ecrire_meilleur(const Meilleur& meilleur, Volet& volet) {
    volet.ajouter_ligne(
        "  le mieux possible : " + std::to_string(meilleur.valeur) +
        (meilleur.ecart == 0 ? std::string() : " (à " + std::to_string(meilleur.ecart) + " près)"));
    for (const Coup& coup : meilleur.etapes) {
        volet.ajouter_ligne("  " + texte_coup(coup));
    }
}

void ecrire_jugement(const Verdict& v, Volet& volet) {
    if (!v.valide) {
        volet.ajouter_ligne("  refusé : " + v.raison);
    } else if (v.ecart == 0) {
        // French counts 0 and 1 in the singular.
        volet.ajouter_ligne("  exact : " + std::to_string(v.valeur) + " en " +
                            std::to_string(v.etapes) + (v.etapes > 1 ? " étapes" : " étape"));
    } else {
        volet.ajouter_ligne("  valeur : " + std::to_string(v.valeur) + ", à " +
                            std::to_string(v.ecart) + " près");
    }
    volet.ajouter_ligne("  points : " + std::to_string(v.points));
    ecrire_meilleur(v.meilleur, volet);
}

void ecrire_verdict(const Verdict& v, Volet& volet) {
    volet.ajouter_ligne(ligne_tirage(v.plaques, v.cible));
    ecrire_jugement(v, volet);
}

const char* code_erreur(Erreur erreur) {
    switch (erreur) {
    case Erreur::aucune:
        return "aucune";
    case Erreur::vide:
        return "vide";
    case Erreur::illisible:
        return "illisible";
    case Erreur::trop_grand:
        return "trop_grand";
    case Erreur::trop_de_nombres:
        return "trop_de_nombres";
    case Erreur::trop_d_etapes:
        return "trop_d_etapes";
    case Erreur::pas_libre:
        return "pas_libre";
    case Erreur::pas_exacte:
        return "pas_exacte";
    case Erreur::pas_positive:
        return "pas_positive";
    case Erreur::resultat_faux:
        return "resultat_faux";
    case Erreur::pas_parmi_les_plaques:
        return "pas_parmi_les_plaques";
    case Erreur::ni_plaque_ni_resultat:
        return "ni_plaque_ni_resultat";
    case Erreur::valeur_fausse:
        return "valeur_fausse";
    case Erreur::parenthese_non_fermee:
        return "parenthese_non_fermee";
    case Erreur::egal_attendu:
        return "egal_attendu";
    }
    return "aucune";
}

} // namespace tavelor
