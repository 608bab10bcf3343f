// SPDX-License-Identifier: MIT
#include "console/variantes/travail_variantes.h"

#include "base/version.h"
#include "console/sortie/json.h"

#include <algorithm>

namespace tavelor::console {
namespace {

// The counts of the singles, pairs and triples, by their plates.
class Tables {
  public:
    // Reads the plates as digits in base 101, so each must lie in 0 to 100: the pair 25, 50 lands
    // at 25 * 101 + 50 = 2575. The index depends on the order, so a group must be looked up in the
    // order it was stored. k is the size of g, 1 to 3; the reference serves both to store and to
    // read.
    std::int64_t& at(int k, std::span<const std::int32_t> g) {
        std::size_t i = 0;
        for (const std::int32_t v : g) {
            i = i * 101 + static_cast<std::size_t>(v);
        }
        return k == 1 ? un_[i] : k == 2 ? deux_[i] : trois_[i];
    }

  private:
    // Sized for direct indexing whatever the range swept; the triples take 101^3 = 1,030,301
    // counts, about 8 MB. All start at zero, so a group not yet stored reads as 0, with no error.
    std::vector<std::int64_t> un_ = std::vector<std::int64_t>(101);
    std::vector<std::int64_t> deux_ = std::vector<std::int64_t>(101 * 101);
    std::vector<std::int64_t> trois_ = std::vector<std::int64_t>(101 * 101 * 101);
};

constexpr std::array<const char*, 5> colonnes = {
    "avec_solution_1", "avec_solution_2", "avec_solution_3", "avec_solution_4", "avec_solution"};
// The fields' names written out: a name made by + would be built at each row.
constexpr std::array<std::string_view, 4> noms_grandes = {"g1", "g2", "g3", "g4"};
constexpr std::array<std::string_view, 4> noms_problemes = {"problemes_1", "problemes_2",
                                                            "problemes_3", "problemes_4"};

// c from 0 to 3 gives the counts with c + 1 large plates, 4 the total, in the order of `colonnes`.
CompteVariante colonne(const Variante& v, std::size_t c) {
    return c < 4 ? v.par_grandes[c] : v.tout();
}

// Appends to s, keeping what it holds. The CSV branch must follow the column order of
// TableVariantes::entete: the four plates, then `problemes` before `avec_solution` for each
// column.
void ecrire_ligne(const Variante& v, bool json, std::string& s) {
    if (json) {
        ObjetJson o(s);
        for (std::size_t i = 0; i < 4; ++i) {
            o.champ(noms_grandes[i], v.grandes[i]);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            o.champ(noms_problemes[k], v.par_grandes[k].problemes);
            o.champ(colonnes[k], v.par_grandes[k].avec_solution);
        }
        o.champ("problemes", v.tout().problemes);
        o.champ("avec_solution", v.tout().avec_solution);
        o.fermer();
        s += '\n';
        return;
    }
    for (const std::int32_t g : v.grandes) {
        s += std::to_string(g) + ',';
    }
    for (std::size_t c = 0; c < 5; ++c) {
        const CompteVariante n = colonne(v, c);
        s += std::to_string(n.problemes) + ',' + std::to_string(n.avec_solution);
        s += c < 4 ? ',' : '\n';
    }
}

// For each column, the first set with the most and the first with the fewest.
class Sommaire {
  public:
    // The strict comparisons keep the earlier set on a tie, and vu_ lets the first set fill both
    // ends of the five columns, so no starting extremes are needed.
    void ajouter(const Variante& v) {
        for (std::size_t c = 0; c < 5; ++c) {
            const std::int64_t n = colonne(v, c).avec_solution;
            if (!vu_ || n > colonne(plus_[c], c).avec_solution) {
                plus_[c] = v;
            }
            if (!vu_ || n < colonne(moins_[c], c).avec_solution) {
                moins_[c] = v;
            }
        }
        vu_ = true;
    }

    // With no set seen, the CSV is its header alone and the JSON an empty string. Here
    // avec_solution comes before problemes, the reverse of the rows.
    std::string ecrire(bool json) const {
        std::string s = json ? "" : "colonne,rang,g1,g2,g3,g4,avec_solution,problemes\n";
        for (std::size_t c = 0; c < 5 && vu_; ++c) {
            for (const bool plus : {true, false}) {
                const Variante& v = plus ? plus_[c] : moins_[c];
                const CompteVariante n = colonne(v, c);
                if (json) {
                    ObjetJson o(s);
                    o.champ("colonne", std::string_view(colonnes[c]));
                    o.champ("rang", std::string_view(plus ? "plus" : "moins"));
                    for (std::size_t i = 0; i < 4; ++i) {
                        o.champ(noms_grandes[i], v.grandes[i]);
                    }
                    o.champ("avec_solution", n.avec_solution);
                    o.champ("problemes", n.problemes);
                    o.fermer();
                    s += '\n';
                    continue;
                }
                s += std::string(colonnes[c]) + (plus ? ",plus," : ",moins,");
                for (const std::int32_t g : v.grandes) {
                    s += std::to_string(g) + ',';
                }
                s += std::to_string(n.avec_solution) + ',' + std::to_string(n.problemes) + '\n';
            }
        }
        return s;
    }

  private:
    bool vu_ = false;
    std::array<Variante, 5> plus_{};
    std::array<Variante, 5> moins_{};
};

} // namespace

// lire_entete scans this text with a fixed format, then builds it again to compare, so the two
// must change together. Having the version in it gets a shard written by another version refused.
std::string regles_texte(const Regles& r) {
    return "tavelor-solve variantes,grandes_de=" + std::to_string(r.de) + '-' +
           std::to_string(r.a) + ",cibles=" + std::to_string(r.bas) + '-' + std::to_string(r.haut) +
           ",version=" + version;
}

// With k = 2 and debut {11, 0, 0}, i = 0 gives 11, 12 and i = 1 gives 11, 13. i is not checked
// here: callers stop at dernier(a).
std::array<std::int32_t, 4> Unite::groupe(int i) const {
    std::array<std::int32_t, 4> g{};
    std::copy(debut.begin(), debut.end(), g.begin());
    g[static_cast<std::size_t>(k - 1)] = premier() + i;
    return g;
}

// Zero for a unit with no group: the pairs whose first plate is a have premier() = a + 1, one past
// dernier(a).
std::int64_t Unite::jeux(int a) const {
    return (dernier(a) - premier() + 1) * jeux_avec_grandes(k);
}

std::vector<Unite> unites(int de, int a) {
    std::vector<Unite> u;
    for (int x = de; x <= a; ++x) {
        u.push_back({1, {x, 0, 0}});
    }
    for (int x = de; x <= a; ++x) {
        u.push_back({2, {x, 0, 0}});
    }
    for (int x = de; x <= a; ++x) {
        for (int y = x + 1; y <= a; ++y) {
            u.push_back({3, {x, y, 0}});
        }
    }
    for (int x = de; x <= a; ++x) {
        for (int y = x + 1; y <= a; ++y) {
            for (int z = y + 1; z <= a; ++z) {
                u.push_back({4, {x, y, z}});
            }
        }
    }
    return u;
}

// A unit goes to the share its middle falls in.
std::vector<int> partage(const std::vector<Unite>& travail, int a, int n) {
    // The merge computes this split again to know which groups a shard must hold, so the result
    // has to depend on the arguments alone.
    std::int64_t total = 0;
    for (const Unite& u : travail) {
        total += u.jeux(a);
    }
    std::vector<int> parts;
    std::int64_t avant = 0;
    for (const Unite& u : travail) {
        // Twice the middle, to stay in integers, hence 2 * total below. Costs 10, 10 and 20 cut in
        // two: the doubled middles 10, 30 and 60, times 2 over 80, give 0, 0 and 1, so shares 1, 1
        // and 2.
        const std::int64_t milieu = 2 * avant + u.jeux(a);
        // A last unit of cost zero has its middle at the total, which would give n; the min keeps
        // it in the last share.
        parts.push_back(static_cast<int>(std::min<std::int64_t>(n - 1, milieu * n / (2 * total))) +
                        1);
        avant += u.jeux(a);
    }
    return parts;
}

struct TableVariantes::Etat {
    Regles regles;
    bool json;
    bool sommaire;
    Tables tables;
    Sommaire resume;
};

TableVariantes::TableVariantes(const Regles& regles, bool json, bool sommaire)
    : etat_(std::make_unique<Etat>(Etat{regles, json, sommaire, {}, {}})) {}

// Defined here because the unique_ptr can only delete an Etat whose definition is visible.
TableVariantes::~TableVariantes() = default;

// JSON objects name their own fields, and the summary writes its own header in Sommaire::ecrire.
std::string TableVariantes::entete() const {
    if (etat_->json || etat_->sommaire) {
        return "";
    }
    return "g1,g2,g3,g4,problemes_1,avec_solution_1,problemes_2,avec_solution_2,"
           "problemes_3,avec_solution_3,problemes_4,avec_solution_4,problemes,"
           "avec_solution\n";
}

void TableVariantes::ajouter(std::span<const std::int32_t> g, std::int64_t avec_solution,
                             std::string& lignes) {
    Etat& e = *etat_;
    const int k = static_cast<int>(g.size());
    if (k < 4) {
        e.tables.at(k, g) = avec_solution;
        return;
    }
    Variante v;
    std::copy(g.begin(), g.end(), v.grandes.begin());
    // The bits of m choose the plates: m = 5 takes g[0] and g[2]. The 15 non-empty subsets add up
    // 4 singles, 6 pairs, 4 triples and the set itself, each kept in the order of g, as the tables
    // index them.
    for (unsigned m = 1; m < 16; ++m) {
        std::array<std::int32_t, 4> sous{};
        std::size_t n = 0;
        for (unsigned b = 0; b < 4; ++b) {
            if ((m >> b) & 1) {
                sous[n++] = g[b];
            }
        }
        CompteVariante& c = v.par_grandes[n - 1];
        // Both ends of the target range count: 100 to 999 makes 900 targets for each set of
        // plates.
        c.problemes += jeux_avec_grandes(static_cast<int>(n)) * (e.regles.haut - e.regles.bas + 1);
        c.avec_solution +=
            n == 4 ? avec_solution : e.tables.at(static_cast<int>(n), std::span(sous).first(n));
    }
    // For a summary `lignes` stays untouched, and the result comes out of fin().
    if (e.sommaire) {
        e.resume.ajouter(v);
    } else {
        ecrire_ligne(v, e.json, lignes);
    }
}

std::string TableVariantes::fin() const {
    return etat_->sommaire ? etat_->resume.ecrire(etat_->json) : "";
}

} // namespace tavelor::console
