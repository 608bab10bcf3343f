// SPDX-License-Identifier: MIT
// The backgrounds the form's fixed text colours are read on. Those colours were chosen for a
// light window, so where the desktop's palette is dark the form keeps the classic light one.
#pragma once

#include <QColor>
#include <QPalette>

// WCAG 2 relative luminance, from 0 for black to 1 for white.
double luminance(const QColor& couleur);

// Whether the palette draws light text on dark buttons, as dark desktop themes do.
bool palette_sombre(const QPalette& palette);

// What a control of the form starts from: the desktop's palette where it is light, and where it
// is dark the classic light one, its button face RGB 240, 240, 240 and its base white.
QPalette palette_de_fond(const QPalette& systeme);
