// SPDX-License-Identifier: MIT
// The window's settings, kept from one run to the next in tavelor/tavelor-partie.conf under
// Qt's generic config location (XDG_CONFIG_HOME, ~/.config by default).
#pragma once

#include <string>

namespace tavelor::partie {

struct ReglagesFenetre {
    int manches = 5;   // 1 to 1000
    int secondes = 45; // 0 (no limit) to 3600
    int grandes = -1;  // 0 to 4; -1: HASARD's law
    bool operator==(const ReglagesFenetre&) const = default;
};

std::string chemin_reglages();

// The settings kept; each one missing or out of its range is its default.
ReglagesFenetre lire_reglages(const std::string& chemin);

// Empty on success, else one line for the window saying they could not be kept.
std::string ecrire_reglages(const std::string& chemin, const ReglagesFenetre& reglages);

} // namespace tavelor::partie
