// SPDX-License-Identifier: MIT
// Normal forms are built bottom-up and stored once each: a form is its genre and the sorted ids
// of its terms, so two forms are the same exactly when their ids are. A sum is built as a
// smaller sum (or one term) plus or minus one more term, a product likewise; each of them can be
// built that way with every part a positive whole number (take off a subtracted term, or a
// divisor, while there is one). The parts, the partial sums and products, may break rule (b) at
// their top, since they are no node of the larger form; only a form that is a node must keep it.
// Every form over up to four numbers is built; over five or six, only those of the values asked
// for, each found from a split into two smaller subsets.
#include "analyse/toutes.h"

#include "base/melange.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

namespace tavelor {
namespace {

using Id = std::uint32_t;
using Masque = unsigned;

enum class Genre : std::uint8_t { plaque, somme, produit };

struct Forme {
    std::int64_t valeur = 0;
    Genre genre = Genre::plaque;
    bool utile = true;          // its top keeps rule (b), as a node must; a plate always does
    std::uint8_t nombres = 1;   // how many numbers it uses
    std::uint16_t nb_plus = 0;  // added terms, or factors
    std::uint16_t nb_moins = 0; // subtracted terms, or divisors
    std::uint32_t debut = 0;    // its terms in Catalogue's store, the added ones first
};

// Where a form may stand: as a term of a sum, as the sum a term is added to, as a factor or
// divisor of a product, as the product a factor joins.
bool terme(const Forme& f) {
    return f.genre == Genre::plaque || (f.genre == Genre::produit && f.utile);
}
bool somme_partielle(const Forme& f) {
    return f.genre == Genre::somme || terme(f);
}
bool facteur(const Forme& f) {
    return f.valeur != 1 && (f.genre == Genre::plaque || (f.genre == Genre::somme && f.utile));
}
bool produit_partiel(const Forme& f) {
    return f.genre == Genre::produit || facteur(f);
}

// Every form met, each stored once.
class Catalogue {
  public:
    const Forme& operator[](Id id) const { return formes_[id]; }

    std::span<const Id> plus(Id id) const {
        return {termes_.data() + formes_[id].debut, formes_[id].nb_plus};
    }
    std::span<const Id> moins(Id id) const {
        return {termes_.data() + formes_[id].debut + formes_[id].nb_plus, formes_[id].nb_moins};
    }

    Id plaque(std::int64_t valeur) {
        for (const Id id : plaques_) {
            if (formes_[id].valeur == valeur) {
                return id;
            }
        }
        formes_.push_back(Forme{valeur, Genre::plaque, true, 1, 0, 0, 0});
        plaques_.push_back(static_cast<Id>(formes_.size() - 1));
        return plaques_.back();
    }

    // The form of genre g whose terms are plus then moins, each sorted; second is true when it
    // was not stored yet.
    std::pair<Id, bool> obtenir(Genre g, std::int64_t valeur, bool utile, std::uint8_t nombres,
                                std::span<const Id> plus, std::span<const Id> moins) {
        if (table_.size() < 2 * (formes_.size() + 1)) {
            agrandir();
        }
        const std::size_t masque = table_.size() - 1;
        for (std::size_t k = hacher(g, plus, moins) & masque;; k = (k + 1) & masque) {
            if (table_[k] == vide) {
                const Id id = static_cast<Id>(formes_.size());
                formes_.push_back(Forme{valeur, g, utile, nombres,
                                        static_cast<std::uint16_t>(plus.size()),
                                        static_cast<std::uint16_t>(moins.size()),
                                        static_cast<std::uint32_t>(termes_.size())});
                termes_.insert(termes_.end(), plus.begin(), plus.end());
                termes_.insert(termes_.end(), moins.begin(), moins.end());
                table_[k] = id;
                return {id, true};
            }
            if (egale(table_[k], g, plus, moins)) {
                return {table_[k], false};
            }
        }
    }

  private:
    static constexpr Id vide = ~Id{0};

    static std::size_t hacher(Genre g, std::span<const Id> plus, std::span<const Id> moins) {
        std::uint64_t h = melanger(static_cast<std::uint64_t>(g)) + plus.size();
        const auto melanger = [&h](Id x) {
            h ^= x;
            h *= 0xBF58476D1CE4E5B9u;
            h ^= h >> 31;
        };
        for (const Id x : plus) {
            melanger(x);
        }
        melanger(vide);
        for (const Id x : moins) {
            melanger(x);
        }
        return static_cast<std::size_t>(h);
    }

    bool egale(Id id, Genre g, std::span<const Id> plus, std::span<const Id> moins) const {
        const Forme& f = formes_[id];
        if (f.genre != g || f.nb_plus != plus.size() || f.nb_moins != moins.size()) {
            return false;
        }
        const auto p = this->plus(id);
        const auto m = this->moins(id);
        return std::equal(p.begin(), p.end(), plus.begin()) &&
               std::equal(m.begin(), m.end(), moins.begin());
    }

    void agrandir() {
        std::vector<Id> ancienne(std::max<std::size_t>(1024, 4 * table_.size()), vide);
        std::swap(table_, ancienne);
        const std::size_t masque = table_.size() - 1;
        for (const Id id : ancienne) {
            if (id == vide) {
                continue;
            }
            std::size_t k = hacher(formes_[id].genre, plus(id), moins(id)) & masque;
            while (table_[k] != vide) {
                k = (k + 1) & masque;
            }
            table_[k] = id;
        }
    }

    std::vector<Forme> formes_;
    std::vector<Id> termes_;
    std::vector<Id> plaques_;
    std::vector<Id> table_; // open addressing, a power of two at most half full
};

// Over up to this many numbers every form is built; beyond, only those of a value asked for.
constexpr int taille_construite = 4;

constexpr int nombre_masques = 1 << nombre_plaques;

// Every form over a subset built whole, sorted by value, the values beside for the lookups.
struct Liste {
    std::vector<Id> ids;
    std::vector<std::int64_t> valeurs;
};

// The forms over the subsets of one draw's numbers: built whole for the small subsets when made,
// asked for by value for the others.
class Recherche {
  public:
    Recherche(const Nombres& a, int n) {
        // Equal numbers are interchangeable: each subset stands for the one that takes, of each
        // value, its first numbers.
        for (Masque m = 0; m < (Masque{1} << n); ++m) {
            Masque c = 0;
            for (int k = 0; k < n; ++k) {
                if ((m >> k & 1) == 0) {
                    continue;
                }
                for (int j = 0; j < n; ++j) {
                    if (a[j] == a[k] && (c >> j & 1) == 0) {
                        c |= Masque{1} << j;
                        break;
                    }
                }
            }
            canonique_[m] = c;
            // No value over these numbers exceeds the product of each, taken as 2 at least.
            std::int64_t borne = 1;
            for (int k = 0; k < n; ++k) {
                if ((m >> k & 1) != 0 &&
                    __builtin_mul_overflow(borne, std::max<std::int64_t>(a[k], 2), &borne)) {
                    borne = std::numeric_limits<std::int64_t>::max();
                }
            }
            borne_[m] = borne;
        }
        for (int taille = 1; taille <= std::min(n, taille_construite); ++taille) {
            for (Masque m = 1; m < (Masque{1} << n); ++m) {
                if (std::popcount(m) == taille && canonique_[m] == m) {
                    construire(a, m);
                }
            }
        }
    }

    const Catalogue& catalogue() const { return catalogue_; }

    // Whether m stands for its numbers: it takes, of each value, the first numbers.
    bool canonique(Masque m) const { return canonique_[m] == m; }

    // Every form over exactly the numbers of `m`, whose value is v, with or without rule (b).
    std::span<const Id> formes(Masque m, std::int64_t v) {
        m = canonique_[m];
        if (construit(m)) {
            const Liste& l = tout_[m];
            const auto [debut, fin] = std::equal_range(l.valeurs.begin(), l.valeurs.end(), v);
            return {l.ids.data() + (debut - l.valeurs.begin()),
                    static_cast<std::size_t>(fin - debut)};
        }
        return demander(m, v);
    }

  private:
    bool construit(Masque m) const { return std::popcount(m) <= taille_construite; }

    // Each split of m into a nonempty A and B once up to equal numbers, both ways round.
    template <typename Voir> void partager(Masque m, Voir&& voir) const {
        std::bitset<nombre_masques * nombre_masques> vus;
        for (Masque a = (m - 1) & m; a != 0; a = (a - 1) & m) {
            const Masque ca = canonique_[a], cb = canonique_[m ^ a];
            if (!vus.test(ca * nombre_masques + cb)) {
                vus.set(ca * nombre_masques + cb);
                voir(ca, cb);
            }
        }
    }

    // p + t or p - t; nothing when the result is no form: not positive, or t is already there
    // with the other sign.
    std::pair<Id, bool> sommer(Id p, Id t, bool moins) {
        const Forme& fp = catalogue_[p];
        const Forme& ft = catalogue_[t];
        if (moins && fp.valeur <= ft.valeur) {
            return {0, false};
        }
        return assembler(Genre::somme, p, t, moins,
                         moins ? fp.valeur - ft.valeur : fp.valeur + ft.valeur);
    }

    // q x f or q / f, when exact.
    std::pair<Id, bool> multiplier(Id q, Id f, bool divise) {
        const Forme& fq = catalogue_[q];
        const Forme& ff = catalogue_[f];
        std::int64_t v = 0;
        if (divise ? fq.valeur % ff.valeur != 0
                   : __builtin_mul_overflow(fq.valeur, ff.valeur, &v)) {
            return {0, false};
        }
        return assembler(Genre::produit, q, f, divise, divise ? fq.valeur / ff.valeur : v);
    }

    std::pair<Id, bool> assembler(Genre g, Id p, Id t, bool moins, std::int64_t valeur) {
        plus_.clear();
        moins_.clear();
        if (catalogue_[p].genre == g) {
            const auto pp = catalogue_.plus(p);
            const auto pm = catalogue_.moins(p);
            plus_.assign(pp.begin(), pp.end());
            moins_.assign(pm.begin(), pm.end());
        } else {
            plus_.push_back(p);
        }
        std::vector<Id>& avec = moins ? moins_ : plus_;
        const std::vector<Id>& contre = moins ? plus_ : moins_;
        if (std::binary_search(contre.begin(), contre.end(), t)) {
            return {0, false}; // rule (a)
        }
        avec.insert(std::upper_bound(avec.begin(), avec.end(), t), t);
        bool utile = true;
        for (const Id x : plus_) {
            utile = utile && catalogue_[x].valeur != valeur;
        }
        for (const Id x : moins_) {
            utile = utile && catalogue_[x].valeur != valeur;
        }
        const auto nombres =
            static_cast<std::uint8_t>(catalogue_[p].nombres + catalogue_[t].nombres);
        const auto [id, nouvelle] = catalogue_.obtenir(g, valeur, utile, nombres, plus_, moins_);
        return {id, nouvelle};
    }

    // Every form over m, from those over smaller subsets.
    void construire(const Nombres& a, Masque m) {
        std::vector<Id> nouvelles;
        if (std::popcount(m) == 1) {
            nouvelles.push_back(catalogue_.plaque(a[std::countr_zero(m)]));
        }
        const auto garder = [&](std::pair<Id, bool> r) {
            if (r.second) {
                nouvelles.push_back(r.first);
            }
        };
        partager(m, [&](Masque ma, Masque mb) {
            for (const Id t : tout_[ma].ids) {
                // Copies: storing a new form may move the catalogue.
                const Forme ft = catalogue_[t];
                const bool est_terme = terme(ft), est_facteur = facteur(ft);
                for (const Id p : tout_[mb].ids) {
                    const Forme fp = catalogue_[p];
                    if (est_terme && somme_partielle(fp)) {
                        garder(sommer(p, t, false));
                        garder(sommer(p, t, true));
                    }
                    if (est_facteur && produit_partiel(fp)) {
                        garder(multiplier(p, t, false));
                        garder(multiplier(p, t, true));
                    }
                }
            }
        });
        std::sort(nouvelles.begin(), nouvelles.end(),
                  [&](Id x, Id y) { return catalogue_[x].valeur < catalogue_[y].valeur; });
        Liste& l = tout_[m];
        l.ids = std::move(nouvelles);
        for (const Id id : l.ids) {
            l.valeurs.push_back(catalogue_[id].valeur);
        }
    }

    // The forms over m, a subset too large to build whole, of value v: once each.
    // The list stays in place while others are added.
    std::span<const Id> demander(Masque m, std::int64_t v) {
        if (v <= 0 || v > borne_[m]) {
            return {};
        }
        if (const auto it = deja_[m].find(v); it != deja_[m].end()) {
            return it->second;
        }
        std::vector<Id> trouvees;
        const auto garder = [&](std::pair<Id, bool> r) {
            if (r.second) {
                trouvees.push_back(r.first);
            }
        };
        partager(m, [&](Masque ma, Masque mb) {
            // A gives the term or factor, B the partial sum or product; the smaller of the two
            // built lists is walked, the other side looked up by the value it must have.
            const bool par_a =
                construit(ma) && (!construit(mb) || tout_[ma].ids.size() <= tout_[mb].ids.size());
            if (par_a) {
                for (const Id t : tout_[ma].ids) {
                    const Forme ft = catalogue_[t];
                    const std::int64_t w = ft.valeur;
                    if (terme(ft)) {
                        for (const Id p : formes(mb, v - w)) {
                            if (somme_partielle(catalogue_[p])) {
                                garder(sommer(p, t, false));
                            }
                        }
                        for (const Id p : formes(mb, v + w)) {
                            if (somme_partielle(catalogue_[p])) {
                                garder(sommer(p, t, true));
                            }
                        }
                    }
                    if (facteur(ft)) {
                        if (v % w == 0) {
                            for (const Id q : formes(mb, v / w)) {
                                if (produit_partiel(catalogue_[q])) {
                                    garder(multiplier(q, t, false));
                                }
                            }
                        }
                        std::int64_t vw = 0;
                        if (!__builtin_mul_overflow(v, w, &vw)) {
                            for (const Id q : formes(mb, vw)) {
                                if (produit_partiel(catalogue_[q])) {
                                    garder(multiplier(q, t, true));
                                }
                            }
                        }
                    }
                }
                return;
            }
            for (const Id p : tout_[mb].ids) {
                const Forme fp = catalogue_[p];
                const std::int64_t u = fp.valeur;
                if (somme_partielle(fp)) {
                    for (const Id t : formes(ma, v - u)) {
                        if (terme(catalogue_[t])) {
                            garder(sommer(p, t, false));
                        }
                    }
                    for (const Id t : formes(ma, u - v)) {
                        if (terme(catalogue_[t])) {
                            garder(sommer(p, t, true));
                        }
                    }
                }
                if (produit_partiel(fp)) {
                    if (v % u == 0) {
                        for (const Id f : formes(ma, v / u)) {
                            if (facteur(catalogue_[f])) {
                                garder(multiplier(p, f, false));
                            }
                        }
                    }
                    if (u % v == 0) {
                        for (const Id f : formes(ma, u / v)) {
                            if (facteur(catalogue_[f])) {
                                garder(multiplier(p, f, true));
                            }
                        }
                    }
                }
            }
        });
        return deja_[m].emplace(v, std::move(trouvees)).first->second;
    }

    Catalogue catalogue_;
    std::array<Masque, nombre_masques> canonique_{};
    std::array<std::int64_t, nombre_masques> borne_{};
    std::array<Liste, nombre_masques> tout_;
    std::array<std::unordered_map<std::int64_t, std::vector<Id>>, nombre_masques> deja_;
    std::vector<Id> plus_, moins_; // scratch for assembler
};

// The text of each form, made once.
class Textes {
  public:
    explicit Textes(const Catalogue& c) : catalogue_(c) {}

    const std::string& texte(Id id) {
        if (const auto it = textes_.find(id); it != textes_.end()) {
            return it->second;
        }
        const Forme& f = catalogue_[id];
        std::string t;
        if (f.genre == Genre::plaque) {
            t = std::to_string(f.valeur);
        } else {
            const bool produit = f.genre == Genre::produit;
            const auto groupe = [&](std::span<const Id> ids) {
                std::vector<std::pair<std::int64_t, std::string>> v;
                for (const Id x : ids) {
                    std::string s = texte(x);
                    if (produit && catalogue_[x].genre == Genre::somme) {
                        s = "(" + s + ")";
                    }
                    v.emplace_back(catalogue_[x].valeur, std::move(s));
                }
                std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) {
                    return x.first != y.first ? x.first > y.first : x.second < y.second;
                });
                return v;
            };
            const char* signe_plus = produit ? " x " : " + ";
            const char* signe_moins = produit ? " / " : " - ";
            bool premier = true;
            for (const auto& [valeur, s] : groupe(catalogue_.plus(id))) {
                t += premier ? "" : signe_plus;
                t += s;
                premier = false;
            }
            for (const auto& [valeur, s] : groupe(catalogue_.moins(id))) {
                t += signe_moins;
                t += s;
            }
        }
        return textes_.emplace(id, std::move(t)).first->second;
    }

  private:
    const Catalogue& catalogue_;
    std::unordered_map<Id, std::string> textes_;
};

} // namespace

std::vector<std::string> toutes_les_facons(const Nombres& a, int n, std::int64_t cible) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0 || cible <= 0) {
        return {};
    }
    Recherche recherche(a, n);
    // A form uses one set of numbers, so no way comes from two subsets.
    std::vector<Id> facons;
    for (Masque m = 1; m < (Masque{1} << n); ++m) {
        if (!recherche.canonique(m)) {
            continue;
        }
        for (const Id id : recherche.formes(m, cible)) {
            if (recherche.catalogue()[id].utile) {
                facons.push_back(id);
            }
        }
    }
    Textes textes(recherche.catalogue());
    std::vector<std::pair<int, std::string>> rangees;
    for (const Id id : facons) {
        rangees.emplace_back(recherche.catalogue()[id].nombres, textes.texte(id));
    }
    std::sort(rangees.begin(), rangees.end());
    std::vector<std::string> resultat;
    for (auto& [nombres, texte] : rangees) {
        resultat.push_back(std::move(texte));
    }
    return resultat;
}

void ecrire_toutes(const std::vector<std::string>& facons, Volet& volet) {
    volet.ajouter_ligne("  nombre de façons : " + std::to_string(facons.size()));
    for (const std::string& facon : facons) {
        volet.ajouter_ligne("  " + facon);
    }
}

} // namespace tavelor
