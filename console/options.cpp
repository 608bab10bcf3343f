// SPDX-License-Identifier: MIT
#include "console/options.h"

#include <array>
#include <charconv>
#include <string_view>

namespace tavelor::console {
namespace {

struct OptionAction {
    std::string_view nom;
    Action action;
};

constexpr std::array<OptionAction, 3> options_action = {{
    {"--help", Action::aide},
    {"-h", Action::aide},
    {"--version", Action::version},
}};

struct OptionReglage {
    std::string_view nom;
    bool Reglages::*reglage;
};

constexpr std::array<OptionReglage, 3> options_reglage = {{
    {"--plus-court", &Reglages::plus_court},
    {"--plus-proche", &Reglages::plus_proche},
    {"--json", &Reglages::json},
}};

// As --bilan takes it: more threads than that is surely a typing error, and only costs memory.
constexpr int taches_max = 1024;

std::optional<int> lire_taches(std::string_view texte) {
    int v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (texte.empty() || texte[0] == '-' || erreur != std::errc() ||
        fin != texte.data() + texte.size() || v < 1 || v > taches_max) {
        return std::nullopt;
    }
    return v;
}

std::string erreur_usage(std::string_view message) {
    return "tavelor-solve : " + std::string(message) + " (voir tavelor-solve --help)";
}

} // namespace

Options lire_options(std::span<const char* const> arguments) {
    Options options;
    bool options_finies = false;
    bool taches_vues = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (!options_finies) {
            if (argument == "--") {
                options_finies = true;
                continue;
            }
            bool reconnue = false;
            for (const OptionAction& o : options_action) {
                if (argument == o.nom) {
                    options.action = o.action;
                    return options;
                }
            }
            for (const OptionReglage& o : options_reglage) {
                if (argument == o.nom) {
                    options.reglages.*o.reglage = true;
                    reconnue = true;
                }
            }
            if (reconnue) {
                continue;
            }
            if (argument == "--taches") {
                const std::string_view valeur =
                    k + 1 < arguments.size() ? std::string_view(arguments[++k]) : "";
                const std::optional<int> taches = lire_taches(valeur);
                if (taches_vues) {
                    options.erreur = erreur_usage("option répétée « --taches »");
                    return options;
                }
                if (!taches) {
                    options.erreur = erreur_usage("--taches attend un nombre de 1 à 1024 : « " +
                                                  std::string(valeur) + " »");
                    return options;
                }
                taches_vues = true;
                options.taches = *taches;
                continue;
            }
            if (argument.starts_with("--")) {
                options.erreur = erreur_usage("option inconnue « " + std::string(argument) + " »");
                return options;
            }
        }
        if (options.entree) {
            *options.entree += ' ';
        } else {
            options.entree.emplace();
        }
        *options.entree += argument;
    }
    return options;
}

} // namespace tavelor::console
