// SPDX-License-Identifier: MIT
// Each shard is read twice, as a stream, holding one line at a time: first to check it whole
// (its rules, each group in the order its share must give them, its closing line), then, once
// every part is there and sound, to write the table. Nothing is written for a set of shards
// refused. The shares come in order of K, and a share's groups in the order of the work, so the
// singles, pairs and triples are all in before the first set of four that needs them.
#include "console/variantes/fusion.h"

#include "console/sortie/statut.h"
#include "console/variantes/travail_variantes.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavelor::console {
namespace {

struct Part {
    std::string fichier;
    Regles regles;
    std::string entete; // without its part
    int k = 0;
    int n = 0;
};

struct Refus {
    std::string message;
};

[[noreturn]] void refuser(const std::string& fichier, const std::string& pourquoi) {
    throw Refus{"tavelor-solve : " + fichier + " : " + pourquoi + "\n"};
}

Part lire_entete(const std::string& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    if (!in) {
        refuser(fichier, "illisible");
    }
    std::string ligne;
    std::getline(in, ligne);
    Part p;
    p.fichier = fichier;
    const auto part = ligne.rfind(",part=");
    char reste = 0;
    if (part == std::string::npos ||
        std::sscanf(ligne.c_str(), "tavelor-solve variantes,grandes_de=%d-%d,cibles=%d-%d",
                    &p.regles.de, &p.regles.a, &p.regles.bas, &p.regles.haut) != 4 ||
        std::sscanf(ligne.c_str() + part, ",part=%d/%d%c", &p.k, &p.n, &reste) != 2) {
        refuser(fichier, "n'est pas une part de tavelor-solve --variantes --part");
    }
    p.entete = ligne.substr(0, part);
    if (p.entete != regles_texte(p.regles) || p.k < 1 || p.k > p.n) {
        refuser(fichier, "part d'autres règles que celles de ce programme (" +
                             regles_texte(Regles{p.regles}) + ")");
    }
    return p;
}

// A group's line: its k plates then its count.
bool lire_ligne(const std::string& ligne, std::array<std::int32_t, 4>& g, int& k,
                std::int64_t& avec) {
    std::vector<std::int64_t> champs;
    const char* d = ligne.data();
    const char* const f = d + ligne.size();
    while (d < f) {
        std::int64_t v = 0;
        const auto [fin, err] = std::from_chars(d, f, v);
        if (err != std::errc() || (fin != f && *fin != ',') || champs.size() == 5) {
            return false;
        }
        champs.push_back(v);
        d = fin == f ? f : fin + 1;
    }
    if (champs.size() < 2 || ligne.back() == ',') {
        return false;
    }
    k = static_cast<int>(champs.size()) - 1;
    for (int i = 0; i < k; ++i) {
        g[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(champs[static_cast<std::size_t>(i)]);
    }
    avec = champs.back();
    return true;
}

// Reads the shard through, each group checked against the one its share gives next, handing
// each to `voir`.
template <typename Voir>
void parcourir(const Part& p, const std::vector<Unite>& travail, const std::vector<int>& parts,
               Voir&& voir) {
    std::ifstream in(p.fichier, std::ios::binary);
    std::string ligne;
    std::getline(in, ligne);
    std::size_t unite = 0;
    int i = 0;
    // The next group the share gives.
    const auto avancer = [&] {
        for (; unite < travail.size(); ++unite, i = 0) {
            if (parts[unite] == p.k &&
                travail[unite].premier() + i <= travail[unite].dernier(p.regles.a)) {
                return true;
            }
        }
        return false;
    };
    std::int64_t lues = 0;
    std::int64_t numero = 1;
    while (std::getline(in, ligne)) {
        ++numero;
        if (ligne.starts_with("fin,")) {
            std::int64_t n = -1;
            const auto [fin, err] =
                std::from_chars(ligne.data() + 4, ligne.data() + ligne.size(), n);
            std::string apres;
            if (err != std::errc() || fin != ligne.data() + ligne.size() || n != lues ||
                avancer() || std::getline(in, apres)) {
                refuser(p.fichier, "ligne de fin fausse, ligne " + std::to_string(numero));
            }
            return;
        }
        std::array<std::int32_t, 4> g{};
        int k = 0;
        std::int64_t avec = 0;
        if (!avancer() || !lire_ligne(ligne, g, k, avec)) {
            refuser(p.fichier, "ligne " + std::to_string(numero) + " inattendue");
        }
        const Unite& u = travail[unite];
        const auto attendu = u.groupe(i);
        if (k != u.k || !std::equal(g.begin(), g.begin() + k, attendu.begin()) || avec < 0 ||
            avec > jeux_avec_grandes(k) * (p.regles.haut - p.regles.bas + 1)) {
            refuser(p.fichier, "ligne " + std::to_string(numero) + " inattendue");
        }
        voir(std::span<const std::int32_t>(g.data(), static_cast<std::size_t>(k)), avec);
        ++lues;
        ++i;
    }
    refuser(p.fichier, in.bad() ? "erreur de lecture"
                                : "part incomplète, sans sa ligne de fin (interrompue ?)");
}

} // namespace

int fusionner(const Options& options, std::ostream& sortie) {
    try {
        std::vector<Part> lues;
        for (const std::string& f : options.fichiers) {
            lues.push_back(lire_entete(f));
        }
        const Part& premiere = lues.front();
        std::map<int, const Part*> par_k;
        for (const Part& p : lues) {
            if (p.regles != premiere.regles || p.n != premiere.n) {
                refuser(p.fichier, "part d'autres règles que " + premiere.fichier);
            }
            if (const auto [it, nouvelle] = par_k.emplace(p.k, &p); !nouvelle) {
                refuser(p.fichier, "part " + std::to_string(p.k) + "/" + std::to_string(p.n) +
                                       " donnée deux fois, aussi par " + it->second->fichier);
            }
        }
        for (int k = 1; k <= premiere.n; ++k) {
            if (par_k.find(k) == par_k.end()) {
                throw Refus{"tavelor-solve : part " + std::to_string(k) + "/" +
                            std::to_string(premiere.n) + " manquante\n"};
            }
        }
        const Regles& r = premiere.regles;
        const std::vector<Unite> travail = unites(r.de, r.a);
        const std::vector<int> parts = partage(travail, r.a, premiere.n);
        for (const auto& [k, p] : par_k) {
            parcourir(*p, travail, parts, [](std::span<const std::int32_t>, std::int64_t) {});
        }
        TableVariantes table(r, options.reglages.json, options.variantes.sommaire);
        sortie << table.entete();
        std::string lignes;
        for (const auto& [k, p] : par_k) {
            parcourir(*p, travail, parts, [&](std::span<const std::int32_t> g, std::int64_t avec) {
                lignes.clear();
                table.ajouter(g, avec, lignes);
                sortie.write(lignes.data(), static_cast<std::streamsize>(lignes.size()));
            });
            if (!sortie) {
                return statut_ok; // the write error is reported
            }
        }
        sortie << table.fin();
    } catch (const Refus& refus) {
        signaler(refus.message);
        return statut_erreur;
    }
    return statut_ok;
}

} // namespace tavelor::console
