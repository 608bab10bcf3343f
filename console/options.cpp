// SPDX-License-Identifier: MIT
#include "console/options.h"

#include "console/questions.h"
#include "jeu/hasard_graine.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace tavelor::console {
namespace {

// Turns the command line into an `Options`, or into an error message or an action that ends the
// reading. The mode is settled first by a look over the arguments, because it decides which
// options are known. Each argument is then tried as a question, as a row of the option table, and
// last as text of the entry; a row says whether to act, set a flag or pass the next argument to a
// reader of values. Options that exclude each other are compared once the arguments are all read,
// so their order does not matter.
template <class Entier = int> std::optional<Entier> entier(std::string_view texte) {
    Entier v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // The whole text must be the number: "12x" stops before the end and is refused, as is a value
    // too large for the type. The emptiness test comes first because `texte[0]` needs a character;
    // the sign test also refuses "-0".
    if (texte.empty() || texte[0] == '-' || erreur != std::errc() ||
        fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return v;
}

// Reads an option's value into the options; false when it is not one.
bool lire_cibles(std::string_view v, Options& options) {
    const auto tiret = v.find('-');
    const auto bas = entier(v.substr(0, tiret));
    // "200-300" is cut at the first dash into 200 and 300. Without a dash there is no upper bound
    // and the value is refused; in "200-300-400" the second part is "300-400", which `entier`
    // refuses.
    const auto haut = tiret == v.npos ? std::nullopt : entier(v.substr(tiret + 1));
    if (!bas || !haut || *bas < cible_min || *bas > *haut || *haut > cible_max) {
        return false;
    }
    options.bilan.bas = *bas;
    options.bilan.haut = *haut;
    return true;
}

// Writes the setting only once the number is within 1 and `taches_max`; a refused value leaves the
// options as they were.
bool lire_taches(std::string_view v, Options& options) {
    const auto n = entier(v);
    if (!n || *n < 1 || *n > taches_max) {
        return false;
    }
    options.taches = *n;
    return true;
}

bool lire_nombre(std::string_view v, Options& options) {
    // Read on 64 bits, so a count beyond the range of an int is still taken.
    const auto n = entier<std::int64_t>(v);
    if (!n || *n < 1) {
        return false;
    }
    options.generer.nombre = *n;
    return true;
}

bool lire_grandes(std::string_view v, Options& options) {
    const auto n = entier(v);
    // Zero is a valid answer here, and no lower bound is tested because `entier` already refuses a
    // minus sign.
    if (!n || *n > grandes_max) {
        return false;
    }
    options.generer.grandes = *n;
    return true;
}

bool lire_difficulte(std::string_view v, Options& options) {
    options.generer.niveau = lire_niveau(v);
    return options.generer.niveau.has_value();
}

bool lire_graine(std::string_view v, Options& options) {
    // Unsigned 64 bits, so that the largest seed named in the option's message still fits; any
    // seed that `entier` reads is kept, zero included.
    options.generer.graine = entier<std::uint64_t>(v);
    return options.generer.graine.has_value();
}

// One row an option that is not a question: the modes that know it, and what it does there, one
// of: decide the action, turn a setting on, or read the next argument as its value (said by
// `attendu` when it is not). An option that does none of these only counts as given.
struct Option {
    std::string_view nom;
    // A set of bits, one or more modes; `trouver` passes over the row when the current mode is not
    // among them.
    Modes modes = 0;
    std::optional<Action> action;
    bool Reglages::*reglage = nullptr;
    bool ReglagesBilan::*drapeau = nullptr;
    // Returns false to refuse the value; `lire_options` then builds the error from `attendu` and
    // the value given.
    bool (*valeur)(std::string_view, Options&) = nullptr;
    std::string_view attendu;
};

constexpr Option decide(std::string_view nom, Modes modes, Action action) {
    Option o;
    o.nom = nom;
    o.modes = modes;
    o.action = action;
    return o;
}

constexpr Option regle(std::string_view nom, Modes modes, bool Reglages::*reglage) {
    Option o;
    o.nom = nom;
    o.modes = modes;
    o.reglage = reglage;
    return o;
}

constexpr Option regle_bilan(std::string_view nom, bool ReglagesBilan::*drapeau) {
    Option o;
    o.nom = nom;
    o.modes = en_bilan;
    o.drapeau = drapeau;
    return o;
}

constexpr Option valeur(std::string_view nom, Modes modes,
                        bool (*valeur)(std::string_view, Options&), std::string_view attendu) {
    Option o;
    o.nom = nom;
    o.modes = modes;
    o.valeur = valeur;
    o.attendu = attendu;
    return o;
}

// The row has no effect of its own, but it must exist: without it `lire_options` would refuse the
// option as unknown.
constexpr Option compte(std::string_view nom, unsigned modes) {
    Option o;
    o.nom = nom;
    o.modes = modes;
    return o;
}

constexpr Modes partout = en_entrees | en_bilan | en_generer;

constexpr std::array<Option, 13> options = {
    decide("--help", partout, Action::aide),
    decide("-h", partout, Action::aide),
    decide("--version", en_entrees, Action::version),
    // In the whole game's mode, the summary as one JSON object.
    regle("--json", partout, &Reglages::json),
    // Its mode is already known when the table is read.
    compte("--bilan", en_bilan),
    regle_bilan("--csv", &ReglagesBilan::csv),
    valeur("--cibles", en_bilan, lire_cibles, "--cibles attend MIN-MAX, de 100 à 999"),
    valeur("--taches", partout, lire_taches, "--taches attend un nombre de 1 à 1024"),
    valeur("--generer", en_generer, lire_nombre,
           "--generer attend un nombre de tirages, 1 ou plus"),
    valeur("--grandes", en_generer, lire_grandes, "--grandes attend un nombre de 0 à 4"),
    valeur("--difficulte", en_generer, lire_difficulte,
           "--difficulte attend facile, moyen, difficile ou impossible"),
    valeur("--graine", en_generer, lire_graine,
           "--graine attend un nombre de 0 à 18446744073709551615"),
};

std::string usage(const std::string& message) {
    return "tavelor-solve : " + message + " (voir tavelor-solve --help)";
}

// The first of the three found decides, wherever it stands, so "--json --bilan" is read in the
// mode of --bilan. What follows "--" is entry text and cannot change the mode.
Mode mode_demande(std::span<const char* const> arguments) {
    for (const std::string_view a : arguments) {
        if (a == "--") {
            return Mode::entrees;
        }
        if (a == "--bilan") {
            return Mode::bilan;
        }
        if (a == "--generer") {
            return Mode::generer;
        }
    }
    return Mode::entrees;
}

// An option known only to another mode gives nullptr, just like an unknown one. The pointer leads
// into `options` itself, which lets the caller work out the row's index.
const Option* trouver(std::string_view nom, Mode mode) {
    for (const Option& o : options) {
        if (o.nom == nom && (o.modes & en_mode(mode)) != 0) {
            return &o;
        }
    }
    return nullptr;
}

} // namespace

Options lire_options(std::span<const char* const> arguments) {
    Options resultat;
    resultat.mode = mode_demande(arguments);
    const bool bilan = resultat.mode == Mode::bilan;
    // The modes that read no entry, by the option that makes them.
    const bool sans_entree = resultat.mode != Mode::entrees;
    const std::string nom_mode = bilan ? "--bilan" : "--generer";
    // One mark for each row of `options`, at the same index.
    std::array<bool, options.size()> vues{};
    bool options_finies = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (!options_finies) {
            if (argument == "--") {
                options_finies = true;
                continue;
            }
            // Questions are looked up before the table, so a name known to both would be taken as
            // a question.
            if (const auto q = question(argument, resultat.mode)) {
                // Given twice, a question is asked once.
                if (sans_entree && posee(resultat.reglages, *q)) {
                    resultat.erreur = usage("option répétée « " + std::string(argument) + " »");
                    return resultat;
                }
                poser(resultat.reglages, *q);
                continue;
            }
            if (const Option* o = trouver(argument, resultat.mode)) {
                // An action ends the reading at once: what follows it is not checked, while a
                // mistake before it has already been returned as an error.
                if (o->action) {
                    resultat.action = *o->action;
                    return resultat;
                }
                bool& vue = vues[static_cast<std::size_t>(o - options.data())];
                // Only the modes without an entry refuse a repeat. With entries, a repeated option
                // is accepted and its last value stands: "--taches 2 --taches 4" keeps 4.
                if (sans_entree && vue) {
                    resultat.erreur = usage("option répétée « " + std::string(argument) + " »");
                    return resultat;
                }
                vue = true;
                if (o->reglage != nullptr) {
                    resultat.reglages.*o->reglage = true;
                } else if (o->drapeau != nullptr) {
                    resultat.bilan.*o->drapeau = true;
                } else if (o->valeur != nullptr) {
                    // Moving `k` on consumes the value, so the loop does not read it again as an
                    // argument of its own.
                    const std::string_view v =
                        k + 1 < arguments.size() ? std::string_view(arguments[++k]) : "";
                    // "--generer --help" asks for the help of --generer.
                    if (const Option* aide = trouver(v, resultat.mode); aide && aide->action) {
                        resultat.action = *aide->action;
                        return resultat;
                    }
                    if (!o->valeur(v, resultat)) {
                        resultat.erreur =
                            usage(std::string(o->attendu) + " : « " + std::string(v) + " »");
                        return resultat;
                    }
                }
                continue;
            }
            // Only two dashes make an unknown option. With entries, other text that starts with a
            // single dash goes on into the entry.
            if (argument.starts_with("--")) {
                resultat.erreur =
                    usage(sans_entree ? nom_mode + " ne prend pas l'option « " +
                                            std::string(argument) + " »"
                                      : "option inconnue « " + std::string(argument) + " »");
                return resultat;
            }
        }
        if (sans_entree) {
            resultat.erreur =
                usage(nom_mode + " ne lit pas d'entrée : « " + std::string(argument) + " »");
            return resultat;
        }
        // Arguments split by the shell are joined again with single spaces: 1 2 3 becomes "1 2 3".
        // The optional keeps an entry given but empty apart from no entry at all.
        if (resultat.entree) {
            *resultat.entree += ' ';
        } else {
            resultat.entree.emplace();
        }
        *resultat.entree += argument;
    }
    // These checks do not return, so when several pairs clash the message of the last one replaces
    // the others.
    if (bilan && resultat.bilan.csv && resultat.reglages.json) {
        resultat.erreur = usage("--csv et --json ne vont pas ensemble");
    }
    if (bilan && resultat.bilan.csv && tableau_demande(resultat.reglages) != Tableau::aucun) {
        // Each is CSV already, in place of the lines --csv asks for.
        const bool cible = tableau_demande(resultat.reglages) == Tableau::par_cible;
        resultat.erreur = usage(std::string(cible ? "--par-cible" : "--par-jeu") +
                                " et --csv ne vont pas ensemble");
    }
    if (const auto deux = exclusion(resultat.reglages)) {
        resultat.erreur = usage(*deux + " ne vont pas ensemble");
    }
    return resultat;
}

} // namespace tavelor::console
