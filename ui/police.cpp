// SPDX-License-Identifier: MIT
#include "ui/police.h"

#include <QApplication>
#include <QStringList>

namespace {

// The form's face where the machine has it, and close sans-serif faces where it does not;
// Liberation Sans is narrow enough for every caption and hint to show whole.
QFont face(QFont f) {
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

QFont police(int hauteur_pixels) {
    QFont f = face(QFont());
    f.setPixelSize(hauteur_pixels);
    return f;
}

void installer_police_application() {
    QApplication::setFont(face(QApplication::font()));
}
