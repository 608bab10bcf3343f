// SPDX-License-Identifier: MIT
#include "ui/affichage.h"

#include <string_view>

bool affichage_present(const std::function<const char*(const char*)>& variable, int argc,
                       const char* const* argv) {
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valeur = variable(nom);
        if (valeur != nullptr && *valeur != '\0') {
            return true;
        }
    }
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}
