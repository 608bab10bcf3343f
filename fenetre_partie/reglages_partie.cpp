// SPDX-License-Identifier: MIT
#include "fenetre_partie/reglages_partie.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace tavelor::partie {
namespace {

// toInt leaves lu false for a missing key or a text that is no number, so these cases and a value
// out of range all end in defaut: 1001 for partie/manches gives 5.
int lire(const QSettings& fichier, const char* cle, int bas, int haut, int defaut) {
    bool lu = false;
    const int v = fichier.value(QLatin1String(cle)).toInt(&lu);
    return lu && v >= bas && v <= haut ? v : defaut;
}

} // namespace

std::string chemin_reglages() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/tavelor/tavelor-partie.conf";
}

ReglagesFenetre lire_reglages(const std::string& chemin) {
    const QSettings fichier(QString::fromStdString(chemin), QSettings::IniFormat);
    const ReglagesFenetre defaut;
    ReglagesFenetre r;
    r.manches = lire(fichier, "partie/manches", 1, 1000, defaut.manches);
    r.secondes = lire(fichier, "partie/secondes", 0, 3600, defaut.secondes);
    // The low bound is -1 rather than 0 because -1 is a choice that is saved like the others.
    r.grandes = lire(fichier, "partie/grandes", -1, 4, defaut.grandes);
    return r;
}

std::string ecrire_reglages(const std::string& chemin, const ReglagesFenetre& reglages) {
    QSettings fichier(QString::fromStdString(chemin), QSettings::IniFormat);
    fichier.setValue(QStringLiteral("partie/manches"), reglages.manches);
    fichier.setValue(QStringLiteral("partie/secondes"), reglages.secondes);
    fichier.setValue(QStringLiteral("partie/grandes"), reglages.grandes);
    // Writes the file now, so that status() tells of this write; otherwise it could come after the
    // check, as late as the destructor.
    fichier.sync();
    if (fichier.status() != QSettings::NoError) {
        return "Réglages non gardés : " + chemin + ".";
    }
    return {};
}

} // namespace tavelor::partie
