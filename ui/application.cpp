// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <new>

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

void executer_commande(QWidget* fenetre, ReserveMemoire& reserve, std::size_t marge,
                       const std::function<void()>& commande) {
    // Given up for an earlier box and not had back then: it is needed before anything else.
    reserve.reprendre();
    if (reserve.tenue() && memoire_disponible(marge)) {
        try {
            commande();
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    reserve.liberer();
    QMessageBox::critical(fenetre, titre_application(QCoreApplication::applicationFilePath()),
                          QStringLiteral("Mémoire insuffisante : la commande n'a pas pu "
                                         "aller à son terme."));
    reserve.reprendre();
}
