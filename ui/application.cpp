// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include "ui/police.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <new>

namespace {

// Room kept for the box shown when an event runs out of memory, as the form keeps one for its
// commands: a box and its few widgets take well under a megabyte.
constexpr std::size_t taille_reserve_application = std::size_t{4} << 20;

} // namespace

QString titre_application(const QString& chemin_executable) {
    const QString nom = QFileInfo(chemin_executable).fileName().section(QLatin1Char('.'), 0, 0);
    return nom.left(1) + nom.mid(1).toLower();
}

void installer_bureau() {
    QCoreApplication::setApplicationName(QStringLiteral("tavelor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavelor.Tavelor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tavelor.Tavelor.svg")));
}

bool installer_traduction_qt() {
    auto* traduction = new QTranslator(qApp);
    if (!traduction->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}

void signaler_memoire_insuffisante(QWidget* fenetre, ReserveMemoire& reserve) {
    reserve.liberer();
    QMessageBox::critical(fenetre, titre_application(QCoreApplication::applicationFilePath()),
                          QStringLiteral("Mémoire insuffisante : la commande n'a pas pu "
                                         "aller à son terme."));
    reserve.reprendre();
}

bool accorder_memoire(QWidget* fenetre, ReserveMemoire& reserve, std::size_t marge) {
    // Given up for an earlier box and not had back then: it is needed before anything else.
    reserve.reprendre();
    if (reserve.tenue() && memoire_disponible(marge)) {
        return true;
    }
    signaler_memoire_insuffisante(fenetre, reserve);
    return false;
}

void executer_commande(QWidget* fenetre, ReserveMemoire& reserve, std::size_t marge,
                       const std::function<void()>& commande) {
    if (!accorder_memoire(fenetre, reserve, marge)) {
        return;
    }
    try {
        commande();
        return;
    } catch (const std::bad_alloc&) {
    }
    signaler_memoire_insuffisante(fenetre, reserve);
}

ApplicationTavelor::ApplicationTavelor(int& argc, char** argv)
    : QApplication(argc, argv), reserve_(taille_reserve_application) {
    installer_police_application();
}

bool ApplicationTavelor::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::bad_alloc&) {
    }
    // Out of the handler that failed, whose work stops where it was, before the box shows.
    if (!boite_montree_) {
        boite_montree_ = true;
        signaler_memoire_insuffisante(activeWindow(), reserve_);
        boite_montree_ = false;
    }
    return true;
}
