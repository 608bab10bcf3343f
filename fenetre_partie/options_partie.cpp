// SPDX-License-Identifier: MIT
#include "fenetre_partie/options_partie.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

namespace tavelor::partie {
namespace {

// Reads the whole text as one decimal number or gives none: from_chars stops at the first foreign
// character, so "12x" fails the test on fin, and a number too big for Entier sets erreur instead
// of wrapping. The leading '-' is tested apart because from_chars takes it for a signed type, so
// "-0" is refused too. The empty test must come first, before texte[0] is read.
template <class Entier> std::optional<Entier> entier(std::string_view texte) {
    Entier v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (texte.empty() || texte[0] == '-' || erreur != std::errc() ||
        fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return v;
}

// Qt's options that take the next argument as their value; its other options stand alone.
constexpr std::array<std::string_view, 12> qt_avec_valeur = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry",           "qwindowtitle",  "qwindowicon",
    "style",           "stylesheet",         "session",       "display"};
// Kept apart from the list above so that the argument after one of these is still read as an
// option: "-reverse --manches 3" sets manches.
constexpr std::array<std::string_view, 5> qt_seules = {"reverse", "widgetcount", "nograb", "dograb",
                                                       "sync"};

// The option's name without its dashes, when it is one of Qt's.
std::optional<std::string_view> option_qt(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') {
        return std::nullopt;
    }
    // One dash or two both count, and a value after '=' is cut off: "-style" and "--style=fusion"
    // both give "style".
    std::string_view nom = argument.substr(argument[1] == '-' ? 2 : 1);
    nom = nom.substr(0, nom.find('='));
    for (const std::string_view q : qt_avec_valeur) {
        if (nom == q) {
            return nom;
        }
    }
    for (const std::string_view q : qt_seules) {
        if (nom == q) {
            return nom;
        }
    }
    return std::nullopt;
}

// Whether the value is the next argument: true for "-style fusion", false for "-style=fusion",
// which carries its own.
bool prend_valeur(std::string_view nom_qt, std::string_view argument) {
    if (argument.find('=') != argument.npos) {
        return false;
    }
    for (const std::string_view q : qt_avec_valeur) {
        if (nom_qt == q) {
            return true;
        }
    }
    return false;
}

std::string voir_aide(const std::string& message) {
    return "tavelor-partie : " + message + " (voir tavelor-partie --help)";
}

} // namespace

// Arguments are read from left to right, so a setting given twice keeps its last value. The first
// error ends the reading and leaves in choix what was set before it, so the caller must look at
// action first.
LectureLigne lire_ligne(int argc, const char* const* argv) {
    LectureLigne lecture;
    ChoixLigne& choix = lecture.choix;
    const auto erreur = [&](const std::string& message) {
        lecture.action = Action::erreur;
        lecture.message = voir_aide(message);
        return lecture;
    };
    // Set by each setting that --du-jour excludes, and judged only after the loop so that the
    // order of the options does not matter. --secondes does not set it and may go with --du-jour.
    bool graine_etc = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        // Returns at once, so an error further on is not reported, while one earlier on the line
        // has already won.
        if (argument == "--help" || argument == "--version") {
            lecture.action = argument == "--help" ? Action::aide : Action::version;
            return lecture;
        }
        if (const auto qt = option_qt(argument)) {
            if (prend_valeur(*qt, argument)) {
                // When the option comes last, k only moves past argc and the loop ends.
                ++k;
            }
            continue;
        }
        const auto egal = argument.find('=');
        const std::string_view nom = argument.substr(0, egal);
        if (nom == "--du-jour") {
            choix.du_jour = true;
            // The date is taken only after '='. In "--du-jour 2026-12-25" the date is read as the
            // next argument and refused as an unknown option.
            if (egal != argument.npos) {
                const std::string texte(argument.substr(egal + 1));
                choix.jour = lire_date(texte);
                if (!choix.jour) {
                    return erreur("--du-jour attend une date AAAA-MM-JJ : « " + texte + " »");
                }
            }
            continue;
        }
        struct Reglage {
            std::string_view nom;
            long long haut;
            long long bas;
        };
        // A haut of -1 marks the seed, whose upper bound does not fit in a long long; it is read
        // as 64 unsigned bits, and its bounds here are not used.
        constexpr std::array<Reglage, 4> reglages = {{{"--graine", -1, 0},
                                                      {"--manches", 1000, 1},
                                                      {"--secondes", 3600, 0},
                                                      {"--grandes", 4, 0}}};
        const Reglage* reglage = nullptr;
        for (const Reglage& r : reglages) {
            if (nom == r.nom) {
                reglage = &r;
            }
        }
        if (reglage == nullptr) {
            return erreur("option inconnue « " + std::string(argument) + " »");
        }
        std::string_view valeur;
        if (egal != argument.npos) {
            valeur = argument.substr(egal + 1);
        } else if (k + 1 < argc) {
            // Takes the next argument whatever it looks like: "--manches --help" is refused with
            // "--help" as the value and shows no help.
            valeur = argv[++k];
        } else {
            return erreur(std::string(nom) + " attend une valeur");
        }
        const std::string attendu =
            reglage->haut < 0
                ? std::string(nom) + " attend un nombre de 0 à 18446744073709551615"
                : std::string(nom) + " attend un nombre de " + std::to_string(reglage->bas) +
                      " à " + std::to_string(reglage->haut);
        const auto refuse = [&] { return erreur(attendu + " : « " + std::string(valeur) + " »"); };
        if (reglage->haut < 0) {
            choix.graine = entier<std::uint64_t>(valeur);
            if (!choix.graine) {
                return refuse();
            }
            graine_etc = true;
            continue;
        }
        const auto n = entier<int>(valeur);
        if (!n || *n < reglage->bas || *n > reglage->haut) {
            return refuse();
        }
        if (nom == "--manches") {
            choix.manches = *n;
            graine_etc = true;
        } else if (nom == "--secondes") {
            choix.secondes = *n;
        } else {
            // Reached by --grandes alone, as the seed has already gone on to the next argument;
            // another entry in reglages needs its own branch before this one.
            choix.grandes = *n;
            graine_etc = true;
        }
    }
    if (choix.du_jour && graine_etc) {
        return erreur("--du-jour ne va pas avec --graine, --manches ni --grandes");
    }
    return lecture;
}

} // namespace tavelor::partie
