// SPDX-License-Identifier: MIT
// What the program asks of the application around its window: its title, its place on the
// desktop, Qt's own texts in French, and the error box for a command that runs out of memory.
#pragma once

#include "ui/memoire.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>

// The executable's file name without its directory, cut at its first full stop, every
// character after the first in lower case: "/usr/bin/tavelor" gives "tavelor".
QString titre_application(const QString& chemin_executable);

// The launcher the windows belong to, and the game's icon on them, so that docks and task
// switchers show the game's name and icon; the window class "tavelor" is the launcher's
// StartupWMClass.
void installer_bureau();

// Loads Qt's French translation when it is installed; true when it was.
bool installer_traduction_qt();

// Runs a command when `marge` bytes can still be had besides the reserve. One that cannot, or that
// runs out of memory on the way, is reported in a modal error box, shown with the reserve given
// up, and the window goes on, with what the command had appended left in the panes.
void executer_commande(QWidget* fenetre, ReserveMemoire& reserve, std::size_t marge,
                       const std::function<void()>& commande);
