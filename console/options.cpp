// SPDX-License-Identifier: MIT
#include "console/options.h"

#include <array>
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

constexpr std::array<OptionReglage, 4> options_reglage = {{
    {"--plus-court", &Reglages::plus_court},
    {"--plus-proche", &Reglages::plus_proche},
    {"--json", &Reglages::json},
    {"--toutes", &Reglages::toutes},
}};

} // namespace

Options lire_options(std::span<const char* const> arguments) {
    Options options;
    bool options_finies = false;
    for (const char* brut : arguments) {
        const std::string_view argument = brut;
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
            if (argument.starts_with("--")) {
                options.erreur = "tavelor-solve : option inconnue « " + std::string(argument) +
                                 " » (voir tavelor-solve --help)";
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
    if (options.reglages.toutes && options.reglages.plus_court) {
        options.erreur = "tavelor-solve : --toutes et --plus-court ne vont pas ensemble (voir "
                         "tavelor-solve --help)";
    }
    return options;
}

} // namespace tavelor::console
