// SPDX-License-Identifier: MIT
// Whether the window has a display to open on, asked before the toolkit starts: without one,
// Qt ends the program by an abort, with advice to reinstall it.
#pragma once

#include <functional>

// Said on standard error, the program then ending with status 1, when there is no display.
inline constexpr const char* ligne_sans_affichage =
    "tavelor : aucun affichage graphique trouvé (variables lues : DISPLAY, WAYLAND_DISPLAY, "
    "QT_QPA_PLATFORM)";

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, read through `variable` (std::getenv,
// or a stand-in), is set and not empty, or when the arguments choose Qt's platform themselves
// (-platform or --platform).
bool affichage_present(const std::function<const char*(const char*)>& variable, int argc,
                       const char* const* argv);
