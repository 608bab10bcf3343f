// SPDX-License-Identifier: MIT
// tavelor-partie: the command line read before anything needs a display, then the application,
// the window to play in, and the event loop until it closes.
#include "base/version.h"
#include "fenetre_partie/fenetre_partie.h"
#include "fenetre_partie/journal.h"
#include "fenetre_partie/options_partie.h"
#include "ui/affichage.h"
#include "ui/application.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char* argv[]) {
    using namespace tavelor::partie;
    const LectureLigne lecture = lire_ligne(argc, argv);
    switch (lecture.action) {
    case Action::aide:
        std::fputs(texte_aide, stdout);
        return std::fflush(stdout) == 0 ? 0 : 2;
    case Action::version:
        std::printf("tavelor-partie %s\n%s", tavelor::version, texte_droits);
        return std::fflush(stdout) == 0 ? 0 : 2;
    case Action::erreur:
        std::fprintf(stderr, "%s\n", lecture.message.c_str());
        return 2;
    case Action::jouer:
        break;
    }
    if (!affichage_present(std::getenv, argc, argv)) {
        std::fprintf(stderr, "%s\n", ligne_sans_affichage("tavelor-partie").c_str());
        return 1;
    }
    // A full disk or a file size limit makes the journal's write fail, and the window says so.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<GardeAffichage> garde(std::in_place, "tavelor-partie");
    ApplicationTavelor application(argc, argv);
    garde.reset();
    installer_bureau();
    QCoreApplication::setApplicationName(QStringLiteral("tavelor-partie"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavelor.TavelorPartie"));
    installer_traduction_qt();
    FenetrePartie fenetre(Entourage{horloge_systeme, date_locale, chemin_journal(),
                                    chemin_reglages(), lecture.choix});
    fenetre.show();
    return application.exec();
}
