// SPDX-License-Identifier: MIT
// What the program asks of the application around its window: its title, its place on the
// desktop, Qt's own texts in French, one typeface, and the error box for whatever runs out of
// memory, a command or any other event.
#pragma once

#include "ui/memoire.h"

#include <QApplication>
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

// The modal error box saying memory ran out, shown with the reserve given up and taken back
// after.
void signaler_memoire_insuffisante(QWidget* fenetre, ReserveMemoire& reserve);

// Whether `marge` bytes can still be had besides the reserve; when they cannot, the error box has
// said so.
bool accorder_memoire(QWidget* fenetre, ReserveMemoire& reserve, std::size_t marge);

// Runs a command when `marge` bytes can still be had besides the reserve. One that cannot, or that
// runs out of memory on the way, is reported in the error box, and the window goes on, with what
// the command had appended left in the panes.
void executer_commande(QWidget* fenetre, ReserveMemoire& reserve, std::size_t marge,
                       const std::function<void()>& commande);

// The program's application object: the form's typeface for everything it draws, and the last
// guard against running out of memory. Whatever no earlier check refused and runs out of memory
// in an event handler (typing, a resize, a menu's action) is caught where the event is delivered,
// reported in the error box, and the loop goes on with the next event.
class ApplicationTavelor : public QApplication {
  public:
    ApplicationTavelor(int& argc, char** argv);
    bool notify(QObject* destinataire, QEvent* evenement) override;

  private:
    ReserveMemoire reserve_;
    // While the box shows, a further failure inside it gives no second box.
    bool boite_montree_ = false;
};
