// SPDX-License-Identifier: MIT
// The sweep over sets of four large plates as units of work in a fixed order, cut into shares of
// about equal cost, and the table their counts make, the same whether they come from one run or
// from the shares merged.
#pragma once

#include "bilan/variantes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tavelor::console {

// What a sweep covers: the large plates from `de` to `a`, the targets from `bas` to `haut`.
struct Regles {
    int de = 11;
    int a = 100;
    int bas = 100;
    int haut = 999;
    friend bool operator==(const Regles&, const Regles&) = default;
};

// The header line of a shard, without its part: "tavelor-solve variantes,grandes_de=11-100,
// cibles=100-999,version=…".
std::string regles_texte(const Regles& regles);

// The groups of k large plates (1 to 4) whose first k - 1 are `debut` and whose last runs from
// premier() to dernier(); for k = 1 the one single debut[0].
struct Unite {
    int k = 0;
    std::array<std::int32_t, 3> debut{};

    std::int32_t premier() const {
        return k == 1 ? debut[0] : debut[static_cast<std::size_t>(k - 2)] + 1;
    }
    std::int32_t dernier(int a) const { return k == 1 ? debut[0] : a; }
    // Its groups' plates in order, the i-th in g[0..k-1].
    std::array<std::int32_t, 4> groupe(int i) const;
    // The sets of plates it counts, its estimated cost.
    std::int64_t jeux(int a) const;
};

// The singles, one a unit, then the pairs by their first plate, the triples by their first two,
// the sets of four by their first three: the order of the rows, each group after its subsets.
std::vector<Unite> unites(int de, int a);

// The share (1 to n) of each unit when the work is cut into n shares of about equal cost, in
// order.
std::vector<int> partage(const std::vector<Unite>& travail, int a, int n);

// The table of a sweep, fed each group's count in the order of the units.
class TableVariantes {
  public:
    TableVariantes(const Regles& regles, bool json, bool sommaire);
    ~TableVariantes();

    // The CSV header, or nothing.
    std::string entete() const;
    // A group's count; appends the rows it completes to `lignes`.
    void ajouter(std::span<const std::int32_t> groupe, std::int64_t avec_solution,
                 std::string& lignes);
    // What is written once every group is in: the summary, or nothing.
    std::string fin() const;

  private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace tavelor::console
