// SPDX-License-Identifier: MIT
// Whether the window has a display to open on, asked before the toolkit starts: without one,
// Qt ends the program by an abort, with advice to reinstall it.
#pragma once

#include <functional>
#include <string>

// Said on standard error, the program then ending with status 1, when there is no display:
// "tavelor : aucun affichage graphique trouvé (variables lues : DISPLAY, WAYLAND_DISPLAY,
// QT_QPA_PLATFORM)".
std::string ligne_sans_affichage(const char* programme);

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, read through `variable` (std::getenv,
// or a stand-in), is set and not empty, or when the arguments choose Qt's platform themselves
// (-platform or --platform).
bool affichage_present(const std::function<const char*(const char*)>& variable, int argc,
                       const char* const* argv);

// Held for the application's construction: Qt's messages wait until it is over, and should Qt
// give up on the display there (one set but that does not answer, or a platform it cannot load),
// the program says so on one line of standard error, "programme : l'affichage graphique ne
// répond pas (DISPLAY=:0)", and ends with status 1 rather than by Qt's abort. Released, it gives
// Qt's messages held meanwhile to standard error.
class GardeAffichage {
  public:
    explicit GardeAffichage(const char* programme);
    ~GardeAffichage();
    GardeAffichage(const GardeAffichage&) = delete;
    GardeAffichage& operator=(const GardeAffichage&) = delete;
};

// That line, the variables read through `variable`: those of DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM that are set, in that order, "name=value" separated by commas.
std::string ligne_affichage_muet(const char* programme,
                                 const std::function<const char*(const char*)>& variable);
