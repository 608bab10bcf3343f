// SPDX-License-Identifier: MIT
// Where the window opens: where it was designed to when that fits in the screen's free area,
// else moved, its size kept, so that as much of it as can be shows there, its top-left first.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// The top-left corner for a window whose outer frame was designed at `voulu`, inside the free
// area `disponible` of its screen; the designed corner when there is no such area.
QPoint coin_sur_ecran(const QRect& voulu, const QRect& disponible);

// Moves the window, its outer frame designed at `voulu`, into the free area of the screen under
// the designed corner, or of the primary screen when no screen is there.
void placer_fenetre(QWidget& fenetre, const QRect& voulu);
