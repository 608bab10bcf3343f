// SPDX-License-Identifier: MIT
#include "partie/partie.h"

#include "analyse/plus_simple.h"
#include "base/nombres.h"
#include "jeu/hasard_graine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tavelor {
namespace {

// French counts 0 and 1 in the singular.
std::string compter(long n, const std::string& mot) {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
}

std::string ligne_valeur(const Verdict& v) {
    if (v.ecart == 0) {
        return "  exact : " + std::to_string(v.valeur) + " en " + compter(v.etapes, "étape");
    }
    return "  valeur : " + std::to_string(v.valeur) + ", à " + std::to_string(v.ecart) + " près";
}

std::string apres_points(int indices) {
    return indices > 0 ? " (" + compter(indices, "indice") + ")" : "";
}

// The value of a step on two positive values, when it has one; any other result otherwise,
// which the judge then refuses for what it is before looking at the result.
std::int64_t resultat_brut(std::int64_t g, char signe, std::int64_t d) {
    std::int64_t r = 0;
    switch (signe) {
    case '+':
        return __builtin_add_overflow(g, d, &r) ? 0 : r;
    case '-':
        return g - d;
    case 'x':
        return __builtin_mul_overflow(g, d, &r) ? 0 : r;
    default:
        return d == 0 ? 0 : g / d;
    }
}

EtapeEcrite ecrite(const Coup& c) {
    EtapeEcrite e;
    e.gauche = c.gauche;
    e.signe = c.signe;
    e.droite = c.droite;
    e.resultat = c.resultat;
    return e;
}

} // namespace

int points_manche(std::int64_t ecart, int indices) {
    return std::max(0, points_ecart(ecart) - 2 * indices);
}

void ecrire_fin(const Manche& m, Volet& volet) {
    switch (m.fin) {
    case FinManche::delai:
        volet.ajouter_ligne("  temps écoulé");
        break;
    case FinManche::abandon:
        volet.ajouter_ligne("  manche passée");
        break;
    default:
        if (!m.reponse) {
            volet.ajouter_ligne("  refusé : " + m.verdict.raison);
        }
        break;
    }
    if (m.reponse) {
        volet.ajouter_ligne(ligne_valeur(m.verdict));
    }
    volet.ajouter_ligne("  points : " + std::to_string(m.verdict.points) + apres_points(m.indices));
    ecrire_meilleur(m.verdict.meilleur, volet);
}

void ecrire_indice(const Indice& indice, Volet& volet) {
    if (indice.genre == Indice::Genre::en_main) {
        volet.ajouter_ligne("  indice : " + std::to_string(indice.vise) + " est en main");
        return;
    }
    if (indice.genre == Indice::Genre::recommencer) {
        volet.ajouter_ligne("  indice : plus possible d'ici, recommencez");
    }
    if (indice.coup) {
        const Coup& c = *indice.coup;
        volet.ajouter_ligne("  indice : " + std::to_string(c.gauche) + " " + c.signe + " " +
                            std::to_string(c.droite) + " = " + std::to_string(c.resultat));
    }
}

std::string ligne_manche(int numero, const Manche& m) {
    // Appended piece by piece: a literal before a temporary string makes GCC 12 see an overlap
    // in the copy that cannot happen (-Wrestrict).
    std::string ligne = "  manche ";
    ligne += std::to_string(numero);
    ligne += " : ";
    ligne += std::to_string(m.tirage.cible);
    ligne += " avec";
    for (const std::int32_t p : m.tirage.plaques) {
        ligne += ' ';
        ligne += std::to_string(p);
    }
    ligne += " : ";
    if (m.fin == FinManche::abandon) {
        ligne += "passée";
    } else if (!m.reponse) {
        ligne += m.fin == FinManche::delai ? "temps écoulé" : "refusé";
    } else {
        ligne += std::to_string(m.verdict.valeur);
        if (m.fin == FinManche::delai) {
            ligne += " (temps écoulé)";
        }
    }
    ligne += ", ";
    ligne += compter(m.verdict.points, "point");
    ligne += apres_points(m.indices);
    return ligne;
}

Partie::Partie(ReglagesPartie reglages) : reglages_(std::move(reglages)), alea_(reglages_.graine) {}

bool Partie::commencer(Instant maintenant) {
    if (numero_ >= reglages_.manches) {
        return false;
    }
    ++numero_;
    courante_ = Manche{};
    courante_.tirage = reglages_.grandes < 0 ? tirer_comme_hasard(alea_, reglages_.grandes_plaques)
                                             : tirer_comme_hasard(alea_, reglages_.grandes,
                                                                  reglages_.grandes_plaques);
    courante_.verdict.plaques = courante_.tirage.plaques;
    courante_.verdict.cible = courante_.tirage.cible;
    courante_.verdict.meilleur =
        meilleur_possible(courante_.tirage.plaques, courante_.tirage.cible);
    echeance_.reset();
    if (reglages_.secondes > 0) {
        echeance_ = maintenant + std::chrono::seconds(reglages_.secondes);
    }
    etapes_.clear();
    montres_.clear();
    return true;
}

std::optional<Instant> Partie::echeance() const {
    return en_cours() ? echeance_ : std::nullopt;
}

std::optional<int> Partie::secondes_restantes(Instant maintenant) const {
    if (!echeance_) {
        return std::nullopt;
    }
    const auto reste = std::chrono::ceil<std::chrono::seconds>(*echeance_ - maintenant);
    return static_cast<int>(std::max<std::chrono::seconds::rep>(0, reste.count()));
}

bool Partie::en_cours(Instant maintenant) {
    if (!en_cours()) {
        return false;
    }
    if (!echeance_ || maintenant < *echeance_) {
        return true;
    }
    // The made tile nearest the target; on a tie, the one made last.
    std::optional<Tuile> pres;
    const std::int64_t cible = courante_.tirage.cible;
    for (const Tuile& t : tuiles()) {
        if (!t.plaque() &&
            (!pres || std::abs(t.valeur - cible) <= std::abs(pres->valeur - cible))) {
            pres = t;
        }
    }
    if (pres) {
        finir(FinManche::delai, pres->valeur, etapes_vers(pres->id));
    } else {
        finir(FinManche::delai, std::nullopt, 0);
    }
    return false;
}

std::vector<Tuile> Partie::tuiles() const {
    std::vector<bool> pris(static_cast<std::size_t>(nombre_plaques) + etapes_.size(), false);
    for (const EtapeFaite& e : etapes_) {
        pris[static_cast<std::size_t>(e.gauche)] = true;
        pris[static_cast<std::size_t>(e.droite)] = true;
    }
    std::vector<Tuile> main;
    for (std::size_t id = 0; id < pris.size(); ++id) {
        if (!pris[id]) {
            main.push_back({static_cast<int>(id),
                            id < nombre_plaques ? courante_.tirage.plaques[id]
                                                : etapes_[id - nombre_plaques].coup.resultat});
        }
    }
    return main;
}

std::optional<std::int64_t> Partie::valeur_en_main(int tuile) const {
    for (const Tuile& t : tuiles()) {
        if (t.id == tuile) {
            return t.valeur;
        }
    }
    return std::nullopt;
}

int Partie::etapes_vers(int tuile) const {
    if (tuile < nombre_plaques) {
        return 0;
    }
    const EtapeFaite& e = etapes_[static_cast<std::size_t>(tuile - nombre_plaques)];
    return 1 + etapes_vers(e.gauche) + etapes_vers(e.droite);
}

Essai Partie::juger_sur_place(const Coup& coup, int gauche, int droite) {
    // The steps made and this one, judged as a way from the plates: those made keep to the rules,
    // so a fault is this step's, with the judge's own reason.
    Facon facon;
    facon.en_etapes = true;
    for (const EtapeFaite& e : etapes_) {
        facon.etapes.push_back(ecrite(e.coup));
    }
    facon.etapes.push_back(ecrite(coup));
    const Jugement j = juger_facon(facon, courante_.tirage.plaques);
    Essai essai;
    if (j.erreur != Erreur::aucune) {
        essai.erreur = j.erreur;
        essai.raison = j.raison;
        return essai;
    }
    etapes_.push_back({coup, gauche, droite});
    essai.fait = true;
    return essai;
}

Essai Partie::faire(int gauche, char signe, int droite, Instant maintenant) {
    if (!en_cours(maintenant)) {
        return {};
    }
    const auto g = valeur_en_main(gauche);
    const auto d = valeur_en_main(droite);
    if (!g || !d || gauche == droite) {
        Essai essai;
        essai.erreur = Erreur::pas_libre;
        essai.raison = "une tuile n'est pas en main";
        return essai;
    }
    return juger_sur_place({*g, signe, *d, resultat_brut(*g, signe, *d)}, gauche, droite);
}

Essai Partie::faire(const Coup& ecrit, Instant maintenant) {
    if (!en_cours(maintenant)) {
        return {};
    }
    // Equal tiles are interchangeable: the first of each value in hand.
    int gauche = -1;
    int droite = -1;
    for (const Tuile& t : tuiles()) {
        if (gauche < 0 && t.valeur == ecrit.gauche) {
            gauche = t.id;
        } else if (droite < 0 && t.valeur == ecrit.droite) {
            droite = t.id;
        }
    }
    return juger_sur_place(ecrit, gauche, droite);
}

bool Partie::annuler(Instant maintenant) {
    if (!en_cours(maintenant) || etapes_.empty()) {
        return false;
    }
    etapes_.pop_back();
    return true;
}

bool Partie::recommencer(Instant maintenant) {
    if (!en_cours(maintenant) || etapes_.empty()) {
        return false;
    }
    etapes_.clear();
    return true;
}

std::optional<Indice> Partie::indice(Instant maintenant) {
    if (!en_cours(maintenant)) {
        return std::nullopt;
    }
    Indice indice;
    indice.vise = courante_.verdict.meilleur.valeur;
    const std::vector<Tuile> main = tuiles();
    Nombres a{};
    for (std::size_t k = 0; k < main.size(); ++k) {
        if (main[k].valeur == indice.vise) {
            indice.genre = Indice::Genre::en_main;
            return indice;
        }
        a[k] = main[k].valeur;
    }
    if (const auto d_ici = plus_simple(a, static_cast<int>(main.size()), indice.vise)) {
        indice.coup = d_ici->front();
    } else {
        indice.genre = Indice::Genre::recommencer;
        const auto depuis_plaques =
            plus_simple(en_jeu(courante_.tirage.plaques), nombre_plaques, indice.vise);
        if (depuis_plaques && !depuis_plaques->empty()) {
            indice.coup = depuis_plaques->front();
        }
    }
    if (indice.coup &&
        std::find(montres_.begin(), montres_.end(), *indice.coup) == montres_.end()) {
        montres_.push_back(*indice.coup);
        ++courante_.indices;
        indice.paye = true;
    }
    return indice;
}

Essai Partie::essayer(std::string_view facon, Instant maintenant) {
    if (!en_cours(maintenant)) {
        return {};
    }
    Verdict v = verifier_facon(courante_.tirage.plaques, courante_.tirage.cible, facon);
    Essai essai;
    essai.fait = v.valide;
    essai.erreur = v.erreur;
    essai.raison = v.raison;
    essai.position = v.position;
    if (v.valide) {
        const int etapes = v.etapes;
        const std::int64_t valeur = v.valeur;
        courante_.verdict = std::move(v);
        finir(FinManche::facon, valeur, etapes);
    }
    return essai;
}

Essai Partie::envoyer(std::string_view facon, Instant maintenant) {
    Essai essai = essayer(facon, maintenant);
    if (!essai.fait && !essai.raison.empty()) {
        Verdict& v = courante_.verdict;
        v.facon = std::string(facon);
        v.valide = false;
        v.erreur = essai.erreur;
        v.raison = essai.raison;
        v.position = essai.position;
        finir(FinManche::facon, std::nullopt, 0);
    }
    return essai;
}

bool Partie::proposer(int tuile, Instant maintenant) {
    if (!en_cours(maintenant)) {
        return false;
    }
    const auto valeur = valeur_en_main(tuile);
    if (!valeur) {
        return false;
    }
    finir(FinManche::tuile, *valeur, etapes_vers(tuile));
    return true;
}

bool Partie::proposer_derniere(Instant maintenant) {
    if (etapes_.empty()) {
        return false;
    }
    return proposer(nombre_plaques + static_cast<int>(etapes_.size()) - 1, maintenant);
}

bool Partie::passer(Instant maintenant) {
    if (!en_cours(maintenant)) {
        return false;
    }
    finir(FinManche::abandon, std::nullopt, 0);
    return true;
}

void Partie::finir(FinManche fin, std::optional<std::int64_t> valeur, int etapes) {
    Manche& m = courante_;
    m.fin = fin;
    m.reponse = valeur.has_value();
    Verdict& v = m.verdict;
    v.points = 0;
    if (valeur) {
        v.valide = true;
        v.erreur = Erreur::aucune;
        v.raison.clear();
        v.valeur = *valeur;
        v.ecart = std::abs(*valeur - m.tirage.cible);
        v.etapes = etapes;
        v.points = points_manche(v.ecart, m.indices);
    }
    echeance_.reset();
    jouees_.push_back(m);
}

long Partie::total() const {
    long total = 0;
    for (const Manche& m : jouees_) {
        total += m.verdict.points;
    }
    return total;
}

std::string Partie::ligne_total() const {
    std::string ligne = "total : " + compter(total(), "point") + " sur " +
                        compter(static_cast<long>(jouees_.size()), "manche") + " (";
    if (!reglages_.jour.empty()) {
        ligne += "jour " + reglages_.jour + ", ";
    }
    return ligne + "graine " + std::to_string(reglages_.graine) + ")";
}

} // namespace tavelor
