// SPDX-License-Identifier: MIT
// The window shown on whatever screen the platform gives, for ecran_test: prints its outer
// corner and its client size on one line, "x y largeur hauteur", then ends.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    ApplicationTavelor application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 2;
    }
    const QPoint coin = form.frameGeometry().topLeft();
    std::printf("%d %d %d %d\n", coin.x(), coin.y(), form.width(), form.height());
    return 0;
}
