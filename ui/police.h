// SPDX-License-Identifier: MIT
// The window's typeface, for its controls and for everything else the application draws: the
// error box, the context menus and the tooltips.
#pragma once

#include <QFont>

// The form's face at a character height in pixels.
QFont police(int hauteur_pixels);

// The application's default font takes the form's face and keeps the desktop's size, so that a
// system whose sans-serif is some other face draws no box or menu in it.
void installer_police_application();
