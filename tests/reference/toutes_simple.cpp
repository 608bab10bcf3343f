// SPDX-License-Identifier: MIT
#include "reference/toutes_simple.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace tavelor::reference {
namespace {

// One expression as the steps built it: a number, or a step on two earlier nodes.
struct Noeud {
    char signe = 0; // 0 for a number, else '+', '-', 'x' or '/'
    int gauche = -1;
    int droite = -1;
    std::int64_t valeur = 0;
};

// A node of the normal form, with its text, which is written in a fixed order and so stands for
// the form itself: two forms are the same exactly when their texts are.
struct Forme {
    bool somme = false;
    bool produit = false;
    std::int64_t valeur = 0;
    int nombres = 0;
    std::vector<Forme> plus, moins;
    std::string texte;
    bool utile = true;
};

bool est_somme(char s) {
    return s == '+' || s == '-';
}

Forme normaliser(const std::vector<Noeud>& noeuds, int i);

// The terms of the chain of + and - (or x and /) that starts at node i, each already normal,
// added (multiplying) when `positif`.
void aplatir(const std::vector<Noeud>& noeuds, int i, bool somme, bool positif, Forme& f) {
    const Noeud& n = noeuds[i];
    if (n.signe != 0 && est_somme(n.signe) == somme) {
        aplatir(noeuds, n.gauche, somme, positif, f);
        const bool inverse = n.signe == '-' || n.signe == '/';
        aplatir(noeuds, n.droite, somme, inverse ? !positif : positif, f);
        return;
    }
    (positif ? f.plus : f.moins).push_back(normaliser(noeuds, i));
}

std::string ecrire(const std::vector<Forme>& termes, bool produit, const char* signe,
                   bool premier) {
    std::vector<std::pair<std::int64_t, std::string>> v;
    for (const Forme& t : termes) {
        v.emplace_back(t.valeur, produit && t.somme ? "(" + t.texte + ")" : t.texte);
    }
    std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    std::string texte;
    for (const auto& [valeur, t] : v) {
        texte += premier ? "" : signe;
        texte += t;
        premier = false;
    }
    return texte;
}

Forme normaliser(const std::vector<Noeud>& noeuds, int i) {
    const Noeud& n = noeuds[i];
    Forme f;
    f.valeur = n.valeur;
    if (n.signe == 0) {
        f.nombres = 1;
        f.texte = std::to_string(n.valeur);
        return f;
    }
    f.somme = est_somme(n.signe);
    f.produit = !f.somme;
    aplatir(noeuds, i, f.somme, true, f);
    f.texte = ecrire(f.plus, f.produit, f.somme ? " + " : " x ", true) +
              ecrire(f.moins, f.produit, f.somme ? " - " : " / ", false);
    for (const std::vector<Forme>* groupe : {&f.plus, &f.moins}) {
        for (const Forme& t : *groupe) {
            f.nombres += t.nombres;
            f.utile = f.utile && t.utile && t.valeur != f.valeur; // rule (b), and below
            if (f.produit && t.valeur == 1) {
                f.utile = false; // rule (c)
            }
        }
    }
    for (const Forme& p : f.plus) {
        for (const Forme& m : f.moins) {
            if (p.texte == m.texte) {
                f.utile = false; // rule (a)
            }
        }
    }
    return f;
}

// The numbers in play, as nodes.
struct EnJeu {
    std::array<int, nombre_plaques> noeuds{};
    int n = 0;
};

class Recherche {
  public:
    Recherche(const Nombres& a, int n, std::int64_t cible) : cible_(cible) {
        EnJeu depart;
        for (int k = 0; k < n; ++k) {
            noeuds_.push_back({0, -1, -1, a[k]});
            depart.noeuds[depart.n++] = k;
            voir(k);
        }
        explorer(depart);
    }

    std::vector<std::string> facons() const {
        std::vector<std::string> v;
        for (const auto& [nombres, texte] : facons_) {
            v.push_back(texte);
        }
        return v;
    }

  private:
    // Every step on every pair, then on from there: a - b only when a > b, a / b only when exact.
    void explorer(const EnJeu& en_jeu) {
        for (int i = 0; i < en_jeu.n; ++i) {
            for (int j = i + 1; j < en_jeu.n; ++j) {
                const int x = en_jeu.noeuds[i], y = en_jeu.noeuds[j];
                const std::int64_t vx = noeuds_[x].valeur, vy = noeuds_[y].valeur;
                const int grand = vx >= vy ? x : y, petit = vx >= vy ? y : x;
                const std::int64_t g = std::max(vx, vy), p = std::min(vx, vy);
                std::array<Noeud, 5> etapes{};
                int nombre = 0;
                etapes[nombre++] = {'+', x, y, vx + vy};
                etapes[nombre++] = {'x', x, y, vx * vy};
                if (g > p) {
                    etapes[nombre++] = {'-', grand, petit, g - p};
                }
                if (g % p == 0) {
                    etapes[nombre++] = {'/', grand, petit, g / p};
                }
                // Of two equal values, each divides the other.
                if (g == p) {
                    etapes[nombre++] = {'/', petit, grand, 1};
                }
                EnJeu reste;
                for (int k = 0; k < en_jeu.n; ++k) {
                    if (k != i && k != j) {
                        reste.noeuds[reste.n++] = en_jeu.noeuds[k];
                    }
                }
                ++reste.n;
                for (int e = 0; e < nombre; ++e) {
                    noeuds_.push_back(etapes[e]);
                    reste.noeuds[reste.n - 1] = static_cast<int>(noeuds_.size() - 1);
                    voir(reste.noeuds[reste.n - 1]);
                    explorer(reste);
                    noeuds_.pop_back();
                }
            }
        }
    }

    // Each expression is looked at once, when its last step is made.
    void voir(int i) {
        if (noeuds_[i].valeur == cible_) {
            const Forme f = normaliser(noeuds_, i);
            if (f.utile) {
                facons_.emplace(f.nombres, f.texte);
            }
        }
    }

    std::int64_t cible_;
    std::vector<Noeud> noeuds_;
    // Fewest numbers first, then by text.
    std::set<std::pair<int, std::string>> facons_;
};

} // namespace

std::vector<std::string> toutes_simple(const Nombres& a, int n, std::int64_t cible) {
    return Recherche(a, std::clamp(n, 0, nombre_plaques), cible).facons();
}

} // namespace tavelor::reference
