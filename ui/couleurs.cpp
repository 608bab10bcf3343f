// SPDX-License-Identifier: MIT
#include "ui/couleurs.h"

#include <cmath>

namespace {

// The button face of Windows since Vista: the form's red reads on it as on Qt's own light
// default (239, 239, 239), where the older grey (192, 192, 192) would lose more than a third.
const QColor face_classique(240, 240, 240);

double lineaire(double composante) {
    return composante <= 0.04045 ? composante / 12.92 : std::pow((composante + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const QColor& couleur) {
    return 0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF()) +
           0.0722 * lineaire(couleur.blueF());
}

bool palette_sombre(const QPalette& palette) {
    return luminance(palette.color(QPalette::Button)) <
           luminance(palette.color(QPalette::ButtonText));
}

QPalette palette_de_fond(const QPalette& systeme) {
    // Qt derives the light and dark edges of bevels and wells from the button face, the base
    // is white and the text black.
    return palette_sombre(systeme) ? QPalette(face_classique) : systeme;
}
