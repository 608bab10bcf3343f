// SPDX-License-Identifier: MIT
// The values of every subset of up to four numbers are built up from smaller subsets, and looked
// for at once; subsets of five and six are never built, being far larger: the last step that
// would make the target from them is undone instead, and what it needs is looked up among the
// smaller subsets' values. The first sign that the target can be made ends the call.
// The search then asks about sets of five made of its six plates: four of them and the result r
// of a step on the other two. The six plates' tables serve those as they are; only the ways in
// which r takes part are undone, and what they need beyond the tables (for each pair and each set
// of three plates, the values that some of them turn into the target) is built once for all.
// Shared by the reachability test and the values of subsets asked about one by one, and by no
// one else. In an unnamed namespace: each of the two files gets its own copy, inlined as when the
// engine and both its users were one file; with the engine's functions shared between them, the
// tests on six numbers took 2 to 3% more instructions.
#pragma once

#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "valeurs/defaire.h"
#include "valeurs/ensemble.h"
#include "valeurs/tables_valeurs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tavelor::detail {
namespace {

inline constexpr int max_nombres = nombre_plaques;

// Which table each subset of three or four numbers (a mask of six bits) keeps its values in:
// the sets of three first, as TablesValeurs lays them out.
inline constexpr std::array<int, 64> table_de = [] {
    std::array<int, 64> d{};
    int t = 0;
    for (int n = 3; n <= 4; ++n) {
        for (unsigned m = 0; m < 64; ++m) {
            if (taille(m) == n) {
                d[m] = t++;
            }
        }
    }
    return d;
}();
static_assert(table_de[0b111000] == TablesValeurs::tables_trois - 1 &&
              table_de[0b001111] == TablesValeurs::tables_trois);

// The pairs among six numbers, as masks.
inline constexpr std::array<unsigned, 15> paires = [] {
    std::array<unsigned, 15> p{};
    int k = 0;
    for (unsigned m = 1; m < 64; ++m) {
        if (taille(m) == 2) {
            p[k++] = m;
        }
    }
    return p;
}();

// Which of the 15 pairs of six numbers a mask of two bits is.
inline constexpr std::array<int, 64> indice_paire = [] {
    std::array<int, 64> t{};
    for (int k = 0; k < 15; ++k) {
        t[paires[static_cast<std::size_t>(k)]] = k;
    }
    return t;
}();

// For the sets of five made of six numbers, what some of the six then do with a value u to make
// the target, built the first time a set of five needs it: for each pair, the values u with
// which some of it make the target (at most 109, in 256 slots); for each set of three, the
// values u that a value of two of them then the third turn into the target (at most 240, in
// 512 slots).
struct Inverses {
    std::array<Ensemble<8>, 15> par_paire;
    std::array<Ensemble<9>, 20> par_trois;
    unsigned paires_faites = 0; // one bit per pair
    unsigned trois_faits = 0;   // one bit per table of three
};

class Calcul {
  public:
    Calcul(const Nombres& a, int n, std::int64_t cible, TablesValeurs& tables,
           Inverses* inverses = nullptr)
        : a_(a), n_(n), cible_(cible), tables_(tables), inverses_(inverses),
          deux_(tables.listes().deux), trois_(tables.listes().trois) {}

    // True when cinq() may be asked: the last call of atteignable() on six numbers found that
    // no four of them or fewer make the target, or completer() has run since.
    bool cinq_prets() const { return cinq_prets_; }

    bool atteignable() {
        const unsigned complet = (1u << n_) - 1;
        if (tables_.tenue(a_, n_) == TablesValeurs::Tenue::jusqu_a_quatre) {
            // Built by an earlier call on the same numbers: only the target is new.
            quatre_construits_ = true;
            for (unsigned m = 1; m < complet; ++m) {
                if (taille(m) <= 4 && dans(m, cible_)) {
                    return true;
                }
            }
        } else {
            tables_.vider();
            if (construire()) {
                return true;
            }
            tables_.tenir(a_, n_, TablesValeurs::Tenue::jusqu_a_trois);
        }
        if (n_ == 5) {
            return dans_cinq(complet, cible_);
        }
        if (n_ < 6) {
            return false;
        }
        // Six numbers look up four numbers' values many times: they are built now, and only now,
        // the target being most often made with fewer numbers; tables held for these numbers
        // have them already.
        if (!quatre_construits_) {
            construire_les_quatre();
        }
        if (inverses_ != nullptr) {
            preparer_cinq();
        }
        for (int k = 0; k < n_; ++k) {
            if (dans_cinq(complet ^ (1u << k), cible_)) {
                return true;
            }
        }
        // The fewest steps, asked next, need not test the sets of five again.
        tables_.noter_sans_cinq(cible_);
        return dans_six(complet);
    }

    // Whether the target can be made from some of the four numbers of `quatre` and r, the
    // result of a step on the other two. Unless some of the four make it alone, r takes part:
    // with a value of some of the four, whose result some of the rest turn into the target.
    // Every other set looked up is one of the six numbers' subsets, whose values are built.
    bool cinq(unsigned quatre, std::int64_t r) {
        if (r == cible_ || cible_dans_[quatre]) {
            return true;
        }
        const auto dans_table = [&](unsigned m) {
            return
                [this, table = table_de[m]](std::int64_t y) { return tables_.contient(table, y); };
        };
        // r and the four.
        if (defaire(cible_, r, dans_table(quatre))) {
            return true;
        }
        for (int k = 0; k < n_; ++k) {
            if ((quatre >> k & 1) == 0) {
                continue;
            }
            const unsigned trois = quatre ^ (1u << k);
            // r and three, then a[k] or nothing.
            for (const std::int64_t w : dernier_[k]) {
                if (w != 0 && defaire(w, r, dans_table(trois))) {
                    return true;
                }
            }
            // r and a[k], then some of the three.
            if (essayer_resultats(r, a_[k], [&](std::int64_t w) { return avec_trois(trois, w); })) {
                return true;
            }
        }
        // r and a pair, then some of the other pair.
        for (const unsigned p : paires) {
            if ((p & quatre) != p) {
                continue;
            }
            const auto& suite = inverse(quatre ^ p);
            for (const std::int64_t x : deux_[p].v) {
                if (x != 0 &&
                    essayer_resultats(r, x, [&](std::int64_t u) { return suite.contient(u); })) {
                    return true;
                }
            }
        }
        return false;
    }

    // Readies a call that asks about many subsets and values: the pairs' and triples' values,
    // unless the tables hold them already, and again whenever another call has written over
    // them since.
    void preparer() {
        jusqu_au_bout_ = true;
        const TablesValeurs::Tenue tenue = tables_.tenue(a_, n_);
        quatre_construits_ = tenue == TablesValeurs::Tenue::jusqu_a_quatre;
        if (tenue != TablesValeurs::Tenue::rien) {
            return;
        }
        tables_.vider();
        construire_deux_trois();
        tables_.tenir(a_, n_, TablesValeurs::Tenue::jusqu_a_trois);
    }

    // Whether v can be made using every number of m exactly once. The values of four numbers
    // are built once five or six are asked about.
    bool sous_ensemble_fait(unsigned m, std::int64_t v) {
        preparer();
        if (taille(m) <= 4) {
            return dans(m, v);
        }
        if (!quatre_construits_) {
            construire_les_quatre();
        }
        if (taille(m) == 5) {
            return dans_cinq(m, v);
        }
        cible_ = v;
        return dans_six(m);
    }

    // The values of a subset of one to four numbers, each once, after `preparer`.
    std::size_t valeurs(unsigned m, std::int64_t* sortie) {
        preparer();
        switch (taille(m)) {
        case 1:
            sortie[0] = a_[std::countr_zero(m)];
            return 1;
        case 2: {
            const auto& p = deux_[m].v;
            std::size_t n = 0;
            for (auto x = p.begin(); x != p.end(); ++x) {
                if (*x != 0 && std::find(p.begin(), x, *x) == x) {
                    sortie[n++] = *x;
                }
            }
            return n;
        }
        case 3: {
            const Trois& t = trois_[table_de[m]];
            std::copy(t.v.begin(), t.v.begin() + t.taille, sortie);
            return static_cast<std::size_t>(t.taille);
        }
        case 4:
            if (!quatre_construits_) {
                construire_les_quatre();
            }
            return tables_.copier(table_de[m], sortie);
        default:
            return 0;
        }
    }

    // When atteignable() on six numbers found the target among the values of four numbers or
    // fewer: every subset's values built to the end, and for each set of four whether some of
    // them make the target, which then answers cinq() at once.
    void completer() {
        preparer();
        if (!quatre_construits_) {
            construire_les_quatre();
        }
        preparer_cinq();
        std::array<bool, 64> fait_cible{};
        for (unsigned m = 1; m < (1u << n_); ++m) {
            switch (taille(m)) {
            case 1:
                fait_cible[m] = a_[std::countr_zero(m)] == cible_;
                break;
            case 2:
            case 3:
            case 4:
                fait_cible[m] = dans(m, cible_);
                break;
            default:
                break;
            }
        }
        for (unsigned m = 1; m < (1u << n_); ++m) {
            if (taille(m) != 4) {
                continue;
            }
            for (unsigned s = m; s != 0; s = (s - 1) & m) {
                cible_dans_[m] = cible_dans_[m] || fait_cible[s];
            }
        }
    }

  private:
    using Deux = TablesValeurs::Listes::Deux;
    using Trois = TablesValeurs::Listes::Trois;

    // Every set of four numbers' values, once pairs and triples are built to the end.
    void construire_les_quatre() {
        for (unsigned m = 1; m < (1u << n_); ++m) {
            if (taille(m) == 4) {
                construire_quatre(m);
            }
        }
        quatre_construits_ = true;
        tables_.tenir(a_, n_, TablesValeurs::Tenue::jusqu_a_quatre);
    }

    // The values of every subset of two, three and four numbers; true as soon as one of them
    // is the target.
    bool construire() {
        if (construire_deux_trois()) {
            return true;
        }
        for (unsigned m = 1; m < (1u << n_); ++m) {
            if (taille(m) == 4 && dans_quatre(m, cible_)) {
                return true;
            }
        }
        return false;
    }

    // The values of every subset of two and three numbers; true as soon as one of them is the
    // target, unless every value is wanted.
    bool construire_deux_trois() {
        for (const unsigned m : paires) {
            if (m >= (1u << n_)) {
                continue;
            }
            const int i = std::countr_zero(m), j = std::countr_zero(m & (m - 1));
            Deux& p = deux_[m];
            p.v = {};
            int q = 0;
            if (essayer_resultats(a_[i], a_[j], [&](std::int64_t r) {
                    p.v[q++] = r;
                    return r == cible_ && !jusqu_au_bout_;
                })) {
                return true;
            }
        }
        for (unsigned m = 1; m < (1u << n_); ++m) {
            if (taille(m) == 3 && construire_trois(m)) {
                return true;
            }
        }
        return false;
    }

    bool construire_trois(unsigned m) {
        const int table = table_de[m];
        Trois& t = trois_[table];
        t.taille = 0;
        const auto garder = [&](std::int64_t r) {
            if (tables_.ajouter(table, r)) {
                t.v[t.taille++] = r;
            }
            return r == cible_ && !jusqu_au_bout_;
        };
        for (int k = 0; k < n_; ++k) {
            if ((m >> k & 1) == 0) {
                continue;
            }
            for (const std::int64_t x : deux_[m ^ (1u << k)].v) {
                if (x != 0 && essayer_resultats(a_[k], x, garder)) {
                    return true;
                }
            }
        }
        return false;
    }

    // The target is known not to be among them.
    void construire_quatre(unsigned m) {
        const int table = table_de[m];
        const auto garder = [&](std::int64_t r) {
            tables_.ajouter(table, r);
            return false;
        };
        for (int k = 0; k < n_; ++k) {
            if ((m >> k & 1) == 0) {
                continue;
            }
            const Trois& t = trois_[table_de[m ^ (1u << k)]];
            for (int q = 0; q < t.taille; ++q) {
                essayer_resultats(a_[k], t.v[q], garder);
            }
        }
        deux_paires(
            m, [&](std::int64_t x, std::int64_t y) { return essayer_resultats(x, y, garder); });
    }

    // Four numbers m as two pairs, each split once (the pair holding the lowest number first),
    // and every pair of their values handed to voir until it returns true.
    template <typename Voir> bool deux_paires(unsigned m, Voir&& voir) const {
        return pour_chaque_coupe(m, [&](Masque p, Masque q) {
            if (taille(p) != 2) {
                return false;
            }
            for (const std::int64_t x : deux_[p].v) {
                for (const std::int64_t y : deux_[q].v) {
                    if (x != 0 && y != 0 && voir(x, y)) {
                        return true;
                    }
                }
            }
            return false;
        });
    }

    // Whether v can be made using every number of m, for a subset of one to four numbers.
    bool dans(unsigned m, std::int64_t v) const {
        switch (taille(m)) {
        case 1:
            return a_[std::countr_zero(m)] == v;
        case 2: {
            const Deux& p = deux_[m];
            return p.v[0] == v || p.v[1] == v || p.v[2] == v || p.v[3] == v;
        }
        case 3:
            return tables_.contient(table_de[m], v);
        default:
            return quatre_construits_ ? tables_.contient(table_de[m], v) : dans_quatre(m, v);
        }
    }

    // The same for four numbers, when their values were not built: a last step on one number
    // and the other three, or on two pairs.
    bool dans_quatre(unsigned m, std::int64_t v) const {
        for (int k = 0; k < n_; ++k) {
            if ((m >> k & 1) != 0 &&
                defaire(v, a_[k], [&](std::int64_t y) { return dans(m ^ (1u << k), y); })) {
                return true;
            }
        }
        // Two pairs: every pair of their values tried, which needs no division.
        return deux_paires(m, [&](std::int64_t x, std::int64_t y) { return fait(x, y, v); });
    }

    // Five numbers: a last step on one number and the other four, or on two and the other
    // three; with `produits_seuls`, only the last steps that multiply or divide. A sum or a
    // difference of a pair's sum or difference and three numbers' value is left out: it is a
    // sum or a difference of one number and four numbers' value, or, when two of its terms
    // cancel out, one of the numbers itself, which fewer numbers make.
    bool dans_cinq(unsigned m, std::int64_t v, bool produits_seuls = false) const {
        for (int k = 0; k < n_; ++k) {
            if ((m >> k & 1) == 0) {
                continue;
            }
            const auto dans_reste = [&](std::int64_t y) { return dans(m ^ (1u << k), y); };
            if (produits_seuls ? defaire_produit(v, a_[k], dans_reste)
                               : defaire(v, a_[k], dans_reste)) {
                return true;
            }
        }
        for (const unsigned p : paires) {
            if ((p & m) == p &&
                sur_paire(p, m ^ p, v, produits_seuls ? Pas::produits : Pas::produits_sur_sommes)) {
                return true;
            }
        }
        return false;
    }

    // The target from all six: one number and five, two and four, or three and three. A sum or
    // a difference of one number and five whose own last step is a sum or a difference is left
    // out: the same value is a sum or a difference of two numbers and four, or of three and
    // three, or, when two of the terms cancel out, a product by 1 or a quotient of the same.
    bool dans_six(unsigned m) const {
        for (int k = 0; k < n_; ++k) {
            const unsigned cinq = m ^ (1u << k);
            if (defaire_somme(cible_, a_[k],
                              [&](std::int64_t y) { return dans_cinq(cinq, y, true); }) ||
                defaire_produit(cible_, a_[k],
                                [&](std::int64_t y) { return dans_cinq(cinq, y); })) {
                return true;
            }
        }
        for (const unsigned p : paires) {
            if (sur_paire(p, m ^ p, cible_)) {
                return true;
            }
        }
        // Each split into three and three once.
        return pour_chaque_coupe(m, [&](Masque t, Masque reste) {
            if (taille(t) != 3) {
                return false;
            }
            const Trois& x = trois_[table_de[t]];
            for (int q = 0; q < x.taille; ++q) {
                if (defaire(cible_, x.v[q], [&](std::int64_t y) { return dans(reste, y); })) {
                    return true;
                }
            }
            return false;
        });
    }

    // Which last steps on a pair's value are undone: all of them, only products and quotients,
    // or only products and quotients of a value that is the pair's sum or difference.
    enum class Pas { tous, produits, produits_sur_sommes };

    // A last step on a value of the pair p and one made with every number of `reste`.
    bool sur_paire(unsigned p, unsigned reste, std::int64_t v, Pas pas = Pas::tous) const {
        const auto dans_reste = [&](std::int64_t y) { return dans(reste, y); };
        const std::int64_t x0 = a_[std::countr_zero(p)], x1 = a_[std::countr_zero(p & (p - 1))];
        for (const std::int64_t x : deux_[p].v) {
            if (x == 0) {
                continue;
            }
            const bool produits = pas == Pas::produits || (pas == Pas::produits_sur_sommes &&
                                                           somme_ou_difference(x, x0, x1));
            if (produits ? defaire_produit(v, x, dans_reste) : defaire(v, x, dans_reste)) {
                return true;
            }
        }
        return false;
    }

    // What cinq() needs of the six numbers beyond their subsets' values.
    void preparer_cinq() {
        cinq_prets_ = true;
        inverses_->paires_faites = 0;
        inverses_->trois_faits = 0;
        for (int k = 0; k < n_; ++k) {
            dernier_[k] = {};
            dernier_[k][0] = cible_;
            int q = 1;
            defaire(cible_, a_[k], [&](std::int64_t w) {
                dernier_[k][q++] = w;
                return false;
            });
        }
    }

    // Whether the target can be made from w and some of the three numbers of `trois`: w alone,
    // w with all three, w and one then some of the other two, or w and a pair then the third.
    bool avec_trois(unsigned trois, std::int64_t w) {
        if (w == cible_) {
            return true;
        }
        const int table = table_de[trois];
        if (defaire(cible_, w, [&](std::int64_t y) { return tables_.contient(table, y); })) {
            return true;
        }
        if (par_paire_puis_un(trois).contient(w)) {
            return true;
        }
        for (int k = 0; k < n_; ++k) {
            if ((trois >> k & 1) == 0) {
                continue;
            }
            const auto& suite = inverse(trois ^ (1u << k));
            if (essayer_resultats(w, a_[k], [&](std::int64_t u) { return suite.contient(u); })) {
                return true;
            }
        }
        return false;
    }

    // The values u that a value of two of the three numbers, then the third, turn into the
    // target: the same few sets of three serve many sets of five.
    const Ensemble<9>& par_paire_puis_un(unsigned trois) {
        const int t = table_de[trois];
        auto& e = inverses_->par_trois[static_cast<std::size_t>(t)];
        if ((inverses_->trois_faits >> t & 1) != 0) {
            return e;
        }
        inverses_->trois_faits |= 1u << t;
        e.vider();
        const auto ajouter = [&](std::int64_t u) {
            e.ajouter(u);
            return false;
        };
        for (int k = 0; k < n_; ++k) {
            if ((trois >> k & 1) == 0) {
                continue;
            }
            for (const std::int64_t x : deux_[trois ^ (1u << k)].v) {
                if (x == 0) {
                    continue;
                }
                for (const std::int64_t f : dernier_[k]) {
                    if (f != 0) {
                        defaire(f, x, ajouter);
                    }
                }
            }
        }
        return e;
    }

    // The values u with which some of the pair make the target: u alone, u and the pair's
    // value, or u and one number, then the other or nothing.
    const Ensemble<8>& inverse(unsigned paire) {
        const int k = indice_paire[paire];
        auto& e = inverses_->par_paire[static_cast<std::size_t>(k)];
        if ((inverses_->paires_faites >> k & 1) != 0) {
            return e;
        }
        inverses_->paires_faites |= 1u << k;
        e.vider();
        const auto ajouter = [&](std::int64_t u) {
            e.ajouter(u);
            return false;
        };
        ajouter(cible_);
        for (const std::int64_t x : deux_[paire].v) {
            if (x != 0) {
                defaire(cible_, x, ajouter);
            }
        }
        const int i = std::countr_zero(paire), j = std::countr_zero(paire & (paire - 1));
        for (const auto& [un, autre] : {std::pair{i, j}, std::pair{j, i}}) {
            for (const std::int64_t w : dernier_[autre]) {
                if (w != 0) {
                    defaire(w, a_[un], ajouter);
                }
            }
        }
        return e;
    }

    Nombres a_;
    int n_;
    std::int64_t cible_;
    TablesValeurs& tables_;
    Inverses* inverses_;
    bool quatre_construits_ = false;
    bool cinq_prets_ = false;
    bool jusqu_au_bout_ = false; // no value stops the building of the tables
    // For each set of four, whether some of them make the target.
    std::array<bool, 64> cible_dans_{};
    // For each number, the target and every value that one step on it turns into the target, 0
    // in the slots left.
    std::array<std::array<std::int64_t, 7>, max_nombres> dernier_;
    std::array<Deux, 64>& deux_;
    std::array<Trois, 20>& trois_;
};

} // namespace
} // namespace tavelor::detail
