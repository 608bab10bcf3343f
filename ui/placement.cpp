// SPDX-License-Identifier: MIT
#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// One axis: kept where designed while it fits, pushed back in from the far edge, and from the
// near edge first when it is longer than the area.
int coin_axe(int voulu, int longueur, int debut, int longueur_disponible) {
    if (longueur >= longueur_disponible) {
        return debut;
    }
    return std::clamp(voulu, debut, debut + longueur_disponible - longueur);
}

} // namespace

QPoint coin_sur_ecran(const QRect& voulu, const QRect& disponible) {
    if (disponible.isEmpty()) {
        return voulu.topLeft();
    }
    return {coin_axe(voulu.x(), voulu.width(), disponible.x(), disponible.width()),
            coin_axe(voulu.y(), voulu.height(), disponible.y(), disponible.height())};
}

void placer_fenetre(QWidget& fenetre, const QRect& voulu) {
    QScreen* ecran = QGuiApplication::screenAt(voulu.topLeft());
    if (ecran == nullptr) {
        ecran = QGuiApplication::primaryScreen();
    }
    // The frame is not known before the window shows: the designed outer bounds stand for it.
    fenetre.move(ecran != nullptr ? coin_sur_ecran(voulu, ecran->availableGeometry())
                                  : voulu.topLeft());
}
