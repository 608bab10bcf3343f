// SPDX-License-Identifier: MIT
#include "console/options/options.h"

#include "base/citation.h"
#include "console/questions/questions.h"
#include "jeu/hasard_graine.h"
#include "partie/du_jour.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tavelor::console {
namespace {

template <class Entier = int> std::optional<Entier> entier(std::string_view texte) {
    Entier v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (texte.empty() || texte[0] == '-' || erreur != std::errc() ||
        fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return v;
}

// "A-B" as two whole numbers.
std::optional<std::pair<int, int>> plage(std::string_view v) {
    const auto tiret = v.find('-');
    const auto bas = entier(v.substr(0, tiret));
    const auto haut = tiret == v.npos ? std::nullopt : entier(v.substr(tiret + 1));
    if (!bas || !haut) {
        return std::nullopt;
    }
    return std::pair{*bas, *haut};
}

// Reads an option's value into the options; false when it is not one.
bool lire_cibles(std::string_view v, Options& options) {
    const auto p = plage(v);
    const auto bas = p ? std::optional(p->first) : std::nullopt;
    const auto haut = p ? std::optional(p->second) : std::nullopt;
    if (!bas || !haut || *bas < cible_min || *bas > *haut || *haut > cible_max) {
        return false;
    }
    options.bilan.bas = *bas;
    options.bilan.haut = *haut;
    return true;
}

bool lire_manches(std::string_view v, Options& options) {
    const auto n = entier(v);
    if (!n || *n < 1 || *n > manches_max) {
        return false;
    }
    options.jeu.manches = *n;
    return true;
}

bool lire_secondes(std::string_view v, Options& options) {
    const auto n = entier(v);
    if (!n || *n > secondes_max) {
        return false;
    }
    options.jeu.secondes = *n;
    return true;
}

bool lire_taches(std::string_view v, Options& options) {
    const auto n = entier(v);
    if (!n || *n < 1 || *n > taches_max) {
        return false;
    }
    options.taches = *n;
    return true;
}

bool lire_nombre(std::string_view v, Options& options) {
    const auto n = entier<std::int64_t>(v);
    if (!n || *n < 1) {
        return false;
    }
    options.generer.nombre = *n;
    return true;
}

// --grandes and --graine mean the same with --generer and with --jouer: each is the setting of the
// mode in force, which is known before any option is read.
bool lire_grandes(std::string_view v, Options& options) {
    const auto n = entier(v);
    if (!n || *n > grandes_max) {
        return false;
    }
    if (options.mode == Mode::jouer) {
        options.jeu.grandes = *n;
    } else {
        options.generer.grandes = *n;
    }
    return true;
}

// "12,16,18,24": four numbers from 11 to 100, taken in ascending order.
bool lire_grandes_plaques(std::string_view v, Options& options) {
    std::vector<int> n;
    for (std::size_t debut = 0;;) {
        const auto virgule = v.find(',', debut);
        const auto nombre = entier(v.substr(debut, virgule == v.npos ? v.npos : virgule - debut));
        if (!nombre) {
            options.faute =
                "« " + std::string(v.substr(debut, virgule - debut)) + " » n'est pas un nombre";
            return false;
        }
        n.push_back(*nombre);
        if (virgule == v.npos) {
            break;
        }
        debut = virgule + 1;
    }
    GrandesPlaques g;
    if (n.size() != g.valeurs.size()) {
        options.faute =
            std::to_string(n.size()) + (n.size() < 2 ? " nombre" : " nombres") + " au lieu de 4";
        return false;
    }
    std::sort(n.begin(), n.end());
    for (std::size_t k = 0; k < n.size(); ++k) {
        if (n[k] < grande_min || n[k] > plaque_max) {
            options.faute = std::to_string(n[k]) + " n'est pas de 11 à 100";
            return false;
        }
        if (k > 0 && n[k] == n[k - 1]) {
            options.faute = std::to_string(n[k]) + " est répété";
            return false;
        }
        g.valeurs[k] = n[k];
    }
    options.bilan.valeurs_grandes = g;
    options.generer.valeurs_grandes = g;
    options.jeu.valeurs_grandes = g;
    return true;
}

// "A-B": at least four numbers, from 11 to 100.
bool lire_grandes_de(std::string_view v, Options& options) {
    const auto p = plage(v);
    if (!p || p->first < grande_min || p->second > plaque_max || p->second - p->first < 3) {
        return false;
    }
    options.variantes.de = p->first;
    options.variantes.a = p->second;
    return true;
}

// "K/N", or "slurm": the task of a Slurm job array, from its environment.
bool lire_part(std::string_view v, Options& options) {
    ReglagesVariantes& r = options.variantes;
    if (v == "slurm") {
        const auto variable = [](const char* nom) -> std::optional<int> {
            const char* texte = std::getenv(nom);
            return texte == nullptr ? std::nullopt : entier(texte);
        };
        const auto id = variable("SLURM_ARRAY_TASK_ID");
        const auto min = variable("SLURM_ARRAY_TASK_MIN");
        const auto nombre = variable("SLURM_ARRAY_TASK_COUNT");
        const auto max = variable("SLURM_ARRAY_TASK_MAX");
        const auto pas = variable("SLURM_ARRAY_TASK_STEP");
        if (!id || !min || !nombre) {
            options.faute = "SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN ou "
                            "SLURM_ARRAY_TASK_COUNT manque : pas dans un tableau de tâches Slurm";
            return false;
        }
        if ((pas && *pas != 1) || (max && *max - *min + 1 != *nombre)) {
            options.faute = "un tableau de tâches Slurm avec un pas n'est pas pris";
            return false;
        }
        r.part = *id - *min + 1;
        r.parts = *nombre;
    } else {
        const auto barre = v.find('/');
        const auto k = entier(v.substr(0, barre));
        const auto n = barre == v.npos ? std::nullopt : entier(v.substr(barre + 1));
        if (!k || !n) {
            return false;
        }
        r.part = *k;
        r.parts = *n;
    }
    if (r.parts < 1 || r.parts > parts_max || r.part < 1 || r.part > r.parts) {
        options.faute = "il faut 1 ≤ K ≤ N ≤ " + std::to_string(parts_max);
        return false;
    }
    return true;
}

bool lire_difficulte(std::string_view v, Options& options) {
    options.generer.niveau = lire_niveau(v);
    return options.generer.niveau.has_value();
}

bool lire_graine(std::string_view v, Options& options) {
    const auto graine = entier<std::uint64_t>(v);
    (options.mode == Mode::jouer ? options.jeu.graine : options.generer.graine) = graine;
    return graine.has_value();
}

// --du-jour: the day's draws, the local date's unless one is given; the seed and the settings it
// fixes, which no other option may then change.
bool lire_du_jour(std::optional<std::string_view> v, Options& options) {
    std::optional<Date> date;
    if (v) {
        date = lire_date(*v);
    } else {
        const std::time_t maintenant = std::time(nullptr);
        std::tm local{};
        if (::localtime_r(&maintenant, &local) != nullptr) {
            date = Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
        }
    }
    if (!date) {
        return false;
    }
    const ReglagesPartie jour = reglages_du_jour(*date);
    if (options.mode == Mode::generer) {
        options.generer.graine = jour.graine;
        options.generer.jour = jour.jour;
    } else {
        options.jeu.manches = jour.manches;
        options.jeu.grandes = jour.grandes;
        options.jeu.graine = jour.graine;
        options.jeu.jour = jour.jour;
    }
    return true;
}

// The options --du-jour fixes the value of.
constexpr std::array<std::string_view, 4> fixees_du_jour = {"--graine", "--manches", "--grandes",
                                                            "--grandes-plaques"};

// One row an option that is not a question: the modes that know it, and what it does there, one
// of: decide the action, turn a setting on, or read the next argument as its value (said by
// `attendu` when it is not). An option that does none of these only counts as given.
struct Option {
    std::string_view nom;
    Modes modes = 0;
    std::optional<Action> action;
    bool Reglages::*reglage = nullptr;
    bool ReglagesBilan::*drapeau = nullptr;
    bool ReglagesVariantes::*drapeau_variantes = nullptr;
    bool (*valeur)(std::string_view, Options&) = nullptr;
    // A value given only joined, "--nom=valeur", or none.
    bool (*facultative)(std::optional<std::string_view>, Options&) = nullptr;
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

constexpr Option regle_variantes(std::string_view nom, bool ReglagesVariantes::*drapeau) {
    Option o;
    o.nom = nom;
    o.modes = en_variantes | en_fusionner;
    o.drapeau_variantes = drapeau;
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

constexpr Option facultative(std::string_view nom, Modes modes,
                             bool (*lire)(std::optional<std::string_view>, Options&),
                             std::string_view attendu) {
    Option o;
    o.nom = nom;
    o.modes = modes;
    o.facultative = lire;
    o.attendu = attendu;
    return o;
}

constexpr Option compte(std::string_view nom, unsigned modes) {
    Option o;
    o.nom = nom;
    o.modes = modes;
    return o;
}

constexpr Modes partout = en_entrees | en_bilan | en_generer | en_variantes | en_fusionner;

constexpr std::array<Option, 23> options = {
    decide("--help", partout | en_jouer, Action::aide),
    decide("-h", partout | en_jouer, Action::aide),
    decide("--version", en_entrees, Action::version),
    // In the whole game's mode, the summary as one JSON object.
    regle("--json", partout, &Reglages::json),
    // Its mode is already known when the table is read.
    compte("--bilan", en_bilan),
    regle_bilan("--csv", &ReglagesBilan::csv),
    valeur("--cibles", en_bilan | en_variantes, lire_cibles,
           "--cibles attend MIN-MAX, de 100 à 999"),
    valeur("--taches", partout, lire_taches, "--taches attend un nombre de 1 à 1024"),
    valeur("--generer", en_generer, lire_nombre,
           "--generer attend un nombre de tirages, 1 ou plus"),
    valeur("--grandes", en_generer | en_jouer, lire_grandes, "--grandes attend un nombre de 0 à 4"),
    valeur("--grandes-plaques", en_bilan | en_generer | en_jouer, lire_grandes_plaques,
           "--grandes-plaques attend quatre nombres distincts de 11 à 100 : A,B,C,D"),
    valeur("--difficulte", en_generer, lire_difficulte,
           "--difficulte attend facile, moyen, difficile ou impossible"),
    compte("--jouer", en_jouer),
    valeur("--manches", en_jouer, lire_manches, "--manches attend un nombre de 1 à 1000"),
    valeur("--secondes", en_jouer, lire_secondes, "--secondes attend un nombre de 0 à 3600"),
    valeur("--graine", en_generer | en_jouer, lire_graine,
           "--graine attend un nombre de 0 à 18446744073709551615"),
    // Plays the day's rounds alone, or with --generer writes the day's draws.
    facultative("--du-jour", en_generer | en_jouer, lire_du_jour,
                "--du-jour attend une date AAAA-MM-JJ qui existe"),
    compte("--variantes", en_variantes),
    valeur("--grandes-de", en_variantes, lire_grandes_de,
           "--grandes-de attend A-B, de 11 à 100, quatre nombres au moins"),
    regle_variantes("--sommaire", &ReglagesVariantes::sommaire),
    valeur("--part", en_variantes, lire_part, "--part attend K/N, de 1 à N, ou slurm"),
    compte("--fusionner", en_fusionner),
};

std::string usage(const std::string& message) {
    return "tavelor-solve : " + message + " (voir tavelor-solve --help)";
}

const Option* trouver(std::string_view nom, Mode mode) {
    for (const Option& o : options) {
        if (o.nom == nom && (o.modes & en_mode(mode)) != 0) {
            return &o;
        }
    }
    return nullptr;
}

// Every mode `nom` is an option of, as an option or as a question; 0 for none.
Modes modes_connus(std::string_view nom) {
    Modes modes = 0;
    for (const Option& o : options) {
        modes |= o.nom == nom ? o.modes : 0;
    }
    for (const Question& q : questions()) {
        modes |= !q.option.empty() && q.option == nom ? q.modes : 0;
    }
    return modes;
}

bool prend_valeur(std::string_view nom) {
    for (const Option& o : options) {
        if (o.nom == nom && (o.valeur != nullptr || o.facultative != nullptr)) {
            return true;
        }
    }
    return false;
}

// The option that chooses each mode but the entries', which is the default.
struct ModeNomme {
    Mode mode;
    Modes bit;
    std::string_view option;
};
constexpr std::array<ModeNomme, 5> modes_nommes = {
    {{Mode::bilan, en_bilan, "--bilan"},
     {Mode::generer, en_generer, "--generer"},
     {Mode::jouer, en_jouer, "--jouer"},
     {Mode::variantes, en_variantes, "--variantes"},
     {Mode::fusionner, en_fusionner, "--fusionner"}}};

// The option that chose `mode`; empty for the entries'.
std::string option_du_mode(Mode mode) {
    for (const ModeNomme& m : modes_nommes) {
        if (m.mode == mode) {
            return std::string(m.option);
        }
    }
    return "";
}

// Why `nom`, an option of other modes, is refused in `mode`.
std::string hors_mode(std::string_view nom, Modes connus, Mode mode) {
    if (mode != Mode::entrees) {
        return std::string(nom) + " ne sert pas avec " + option_du_mode(mode);
    }
    for (const ModeNomme& m : modes_nommes) {
        if ((connus & m.bit) != 0) {
            return std::string(nom) + " ne sert qu'avec " + std::string(m.option);
        }
    }
    return "option inconnue « " + citer(nom) + " »";
}

// An argument as an option reads it: "--nom=valeur" gives its value with it.
struct Mot {
    std::string_view nom;
    std::optional<std::string_view> valeur;
};

Mot couper(std::string_view argument) {
    const auto egal = argument.find('=');
    if (!argument.starts_with("--") || egal == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, egal), argument.substr(egal + 1)};
}

// The long options `nom` may shorten in `mode`: its own options and questions, and the options
// that choose a mode; sorted, each once. Empty when `nom` is an option's whole name anywhere,
// which always wins, or is no long option.
std::vector<std::string_view> candidats(std::string_view nom, Mode mode) {
    std::vector<std::string_view> c;
    if (!nom.starts_with("--") || nom.size() < 3 || modes_connus(nom) != 0) {
        return c;
    }
    const Modes m = en_mode(mode);
    const auto ajouter = [&](std::string_view o, bool dans_le_mode) {
        if (dans_le_mode && o.starts_with("--") && o.starts_with(nom) &&
            std::find(c.begin(), c.end(), o) == c.end()) {
            c.push_back(o);
        }
    };
    for (const Option& o : options) {
        ajouter(o.nom, (o.modes & m) != 0);
    }
    for (const Question& q : questions()) {
        ajouter(q.option, !q.option.empty() && (q.modes & m) != 0);
    }
    for (const ModeNomme& n : modes_nommes) {
        ajouter(n.option, true);
    }
    std::sort(c.begin(), c.end());
    return c;
}

// The whole name `nom` stands for in `mode`: itself when it is no prefix of a single option.
std::string_view nom_entier(std::string_view nom, Mode mode) {
    const std::vector<std::string_view> c = candidats(nom, mode);
    return c.size() == 1 ? c.front() : nom;
}

// The mode the arguments choose, by the option that names it, whole or shortened as the
// entries' mode reads it; the entries' by default, and after "--".
Mode mode_demande(std::span<const char* const> arguments) {
    // --du-jour plays, unless an option that names a mode comes with it.
    bool du_jour = false;
    for (const std::string_view a : arguments) {
        if (a == "--") {
            break;
        }
        const std::string_view nom = nom_entier(couper(a).nom, Mode::entrees);
        for (const ModeNomme& m : modes_nommes) {
            if (nom == m.option) {
                return m.mode;
            }
        }
        du_jour = du_jour || nom_entier(couper(a).nom, Mode::jouer) == "--du-jour";
    }
    return du_jour ? Mode::jouer : Mode::entrees;
}

// Takes the option `mot` names, known in the modes `connus`, into `resultat`; its value is the one
// given with it, or else the argument after k, which it then consumes. The usage error, if any.
std::optional<std::string> lire_option(std::span<const char* const> arguments, std::size_t& k,
                                       const Mot& mot, Modes connus, Options& resultat) {
    const Option* o = trouver(mot.nom, resultat.mode);
    const auto q = question(mot.nom, resultat.mode);
    if (mot.valeur && !prend_valeur(mot.nom)) {
        return std::string(mot.nom) + " ne prend pas de valeur : « " + citer(arguments[k]) + " »";
    }
    if (q) {
        // Given twice, a question is asked once.
        poser(resultat.reglages, *q);
        return std::nullopt;
    }
    if (o == nullptr) {
        return hors_mode(mot.nom, connus, resultat.mode);
    }
    if (o->action) {
        resultat.action = *o->action;
        return std::nullopt;
    }
    // Given twice, an option takes its last value, as GNU tools do.
    if (o->reglage != nullptr) {
        resultat.reglages.*o->reglage = true;
    } else if (o->drapeau != nullptr) {
        resultat.bilan.*o->drapeau = true;
    } else if (o->facultative != nullptr) {
        if (!o->facultative(mot.valeur, resultat)) {
            return std::string(o->attendu) + " : « " + std::string(mot.valeur.value_or("")) + " »";
        }
    } else if (o->drapeau_variantes != nullptr) {
        resultat.variantes.*o->drapeau_variantes = true;
    } else if (o->valeur != nullptr) {
        if (!mot.valeur && k + 1 == arguments.size()) {
            return std::string(o->attendu) + " : valeur manquante";
        }
        const std::string_view v = mot.valeur ? *mot.valeur : std::string_view(arguments[++k]);
        // "--generer --help" asks for the help of --generer.
        if (const Option* aide = trouver(v, resultat.mode); !mot.valeur && aide && aide->action) {
            resultat.action = *aide->action;
            return std::nullopt;
        }
        if (!o->valeur(v, resultat)) {
            const std::string faute = resultat.faute ? " (" + *resultat.faute + ")" : "";
            resultat.faute.reset();
            return std::string(o->attendu) + " : « " + citer(v) + " »" + faute;
        }
    }
    return std::nullopt;
}

} // namespace

Options lire_options(std::span<const char* const> arguments) {
    Options resultat;
    resultat.mode = mode_demande(arguments);
    const bool bilan = resultat.mode == Mode::bilan;
    // The modes that read no entry, by the option that makes them.
    const bool sans_entree = resultat.mode != Mode::entrees;
    std::string nom_mode = option_du_mode(resultat.mode);
    if (resultat.mode == Mode::jouer && std::find(arguments.begin(), arguments.end(),
                                                  std::string_view("--jouer")) == arguments.end()) {
        nom_mode = "--du-jour"; // which chose the mode alone
    }
    // --du-jour and an option whose value it fixes, each by its whole name.
    bool du_jour = false;
    std::optional<std::string_view> fixee;
    bool options_finies = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (!options_finies) {
            if (argument == "--") {
                options_finies = true;
                continue;
            }
            Mot mot = couper(argument);
            const std::vector<std::string_view> c = candidats(mot.nom, resultat.mode);
            if (c.size() > 1) {
                std::string noms;
                for (const std::string_view n : c) {
                    noms += (noms.empty() ? "" : ", ") + std::string(n);
                }
                resultat.erreur =
                    usage("option ambiguë « " + std::string(mot.nom) + " » : " + noms);
                return resultat;
            }
            if (c.size() == 1) {
                mot.nom = c.front();
            }
            const Modes connus = modes_connus(mot.nom);
            if (connus != 0) {
                if (const auto erreur = lire_option(arguments, k, mot, connus, resultat)) {
                    resultat.erreur = usage(*erreur);
                    return resultat;
                }
                if (resultat.action != Action::resoudre) {
                    return resultat;
                }
                du_jour = du_jour || mot.nom == "--du-jour";
                if (std::find(fixees_du_jour.begin(), fixees_du_jour.end(), mot.nom) !=
                    fixees_du_jour.end()) {
                    fixee = mot.nom;
                }
                continue;
            }
            if (argument.starts_with("--")) {
                resultat.erreur = usage(
                    sans_entree ? nom_mode + " ne prend pas l'option « " + citer(argument) + " »"
                                : "option inconnue « " + citer(argument) + " »");
                return resultat;
            }
        }
        if (resultat.mode == Mode::fusionner) {
            resultat.fichiers.emplace_back(argument);
            continue;
        }
        if (sans_entree) {
            resultat.erreur =
                usage(nom_mode + " ne lit pas d'entrée : « " + citer(argument) + " »");
            return resultat;
        }
        if (resultat.entree) {
            *resultat.entree += ' ';
        } else {
            resultat.entree.emplace();
        }
        *resultat.entree += argument;
    }
    if (du_jour && fixee) {
        resultat.erreur = usage("--du-jour et " + std::string(*fixee) + " ne vont pas ensemble");
        return resultat;
    }
    if (bilan && resultat.bilan.csv && resultat.reglages.json) {
        resultat.erreur = usage("--csv et --json ne vont pas ensemble");
    }
    if (bilan && resultat.bilan.csv && tableau_demande(resultat.reglages) != Tableau::aucun) {
        // Each is CSV already, in place of the lines --csv asks for.
        const bool cible = tableau_demande(resultat.reglages) == Tableau::par_cible;
        resultat.erreur = usage(std::string(cible ? "--par-cible" : "--par-jeu") +
                                " et --csv ne vont pas ensemble");
    }
    if (resultat.mode == Mode::variantes && resultat.variantes.parts > 0 &&
        (resultat.reglages.json || resultat.variantes.sommaire)) {
        resultat.erreur =
            usage(std::string("--part et ") + (resultat.reglages.json ? "--json" : "--sommaire") +
                  " ne vont pas ensemble");
    }
    if (resultat.mode == Mode::fusionner && resultat.fichiers.empty() && !resultat.erreur) {
        resultat.erreur = usage("--fusionner attend les fichiers des parts");
    }
    if (const auto deux = exclusion(resultat.reglages)) {
        resultat.erreur = usage(*deux + " ne vont pas ensemble");
    }
    return resultat;
}

std::vector<std::string_view> options_du_mode(Modes modes) {
    std::vector<std::string_view> noms;
    for (const Option& o : options) {
        const bool choisit = std::any_of(modes_nommes.begin(), modes_nommes.end(),
                                         [&](const ModeNomme& m) { return m.option == o.nom; });
        if ((o.modes & modes) != 0 && o.nom.starts_with("--") && !choisit) {
            noms.push_back(o.nom);
        }
    }
    return noms;
}

std::vector<std::string_view> options_a_valeur() {
    std::vector<std::string_view> noms;
    for (const Option& o : options) {
        if (o.valeur != nullptr) {
            noms.push_back(o.nom);
        }
    }
    return noms;
}

} // namespace tavelor::console
