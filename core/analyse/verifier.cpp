// SPDX-License-Identifier: MIT
#include "analyse/verifier.h"

#include "analyse/plus_proche.h"
#include "base/nombres.h"
#include "jeu/tirage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace tavelor {
namespace {

// The plates not yet used and the results not yet used, as values: a way can only tell equal
// ones apart by what it does next, which is the same whichever it took.
class Libres {
  public:
    explicit Libres(const Plaques& plaques) {
        for (std::int32_t p : plaques) {
            valeurs_[taille_++] = p;
        }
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
    void rendre(std::int64_t v) { valeurs_[taille_++] = v; }

  private:
    std::array<std::int64_t, nombre_plaques> valeurs_{};
    std::size_t taille_ = 0;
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

Jugement juger_expression(const std::vector<Noeud>& noeuds, Libres& libres) {
    std::array<std::int64_t, 2 * nombre_plaques> valeurs{};
    Jugement j;
    for (std::size_t k = 0; k < noeuds.size(); ++k) {
        const Noeud& n = noeuds[k];
        if (n.signe == 0) {
            if (!libres.prendre(n.nombre)) {
                return refus(Erreur::pas_libre, std::to_string(n.nombre) + " n'est pas libre",
                             n.position);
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
    return j;
}

Jugement juger_etapes(const std::vector<EtapeEcrite>& etapes, Libres& libres) {
    Jugement j;
    for (const EtapeEcrite& e : etapes) {
        if (!libres.prendre(e.gauche)) {
            return refus(Erreur::pas_libre, std::to_string(e.gauche) + " n'est pas libre",
                         e.position_gauche);
        }
        if (!libres.prendre(e.droite)) {
            return refus(Erreur::pas_libre, std::to_string(e.droite) + " n'est pas libre",
                         e.position_droite);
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
    return facon.en_etapes ? juger_etapes(facon.etapes, libres)
                           : juger_expression(facon.noeuds, libres);
}

Meilleur meilleur_possible(const Plaques& plaques, std::uint16_t cible) {
    // The nearest value asked with no gap allowed: the target and its shortest way when it can be
    // made, else the nearest, without the window's search that would only say which.
    Meilleur m;
    if (auto proche = chercher_plus_proche(en_jeu(plaques), nombre_plaques, cible)) {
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
    volet.ajouter_ligne("  le mieux possible : " + std::to_string(meilleur.valeur) + " (à " +
                        std::to_string(meilleur.ecart) + " près)");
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
    }
    return "aucune";
}

} // namespace tavelor
