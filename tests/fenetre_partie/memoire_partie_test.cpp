// SPDX-License-Identifier: MIT
// The window to play in out of memory in an event: the main window's box, the clock stopped
// while it shows, and the round going on after it.
#include "fenetre_partie/fenetre_partie.h"
#include "ui/application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <new>

using namespace tavelor;
using namespace tavelor::partie;

class MemoirePartieTest : public QObject {
    Q_OBJECT

  private slots:
    void theBoxShowsTheClockStopsAndPlayGoesOn() {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        Instant temps{5000};
        ChoixLigne choix;
        choix.graine = 9;
        choix.secondes = 45;
        FenetrePartie f(Entourage{[&] { return temps; },
                                  [] {
                                      return Date{2026, 12, 25};
                                  },
                                  dossier.filePath(QStringLiteral("p.jsonl")).toStdString(),
                                  dossier.filePath(QStringLiteral("r.conf")).toStdString(), choix});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* tuile = f.findChild<QPushButton*>(QStringLiteral("tuile1"));
        // The first click runs out of memory on the way, as Qt's text classes do.
        bool defaillir = true;
        connect(tuile, &QPushButton::clicked, [&] {
            if (defaillir) {
                defaillir = false;
                throw std::bad_alloc();
            }
        });
        QString message;
        bool en_pause = false;
        QTimer::singleShot(0, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = boite->text();
                // An hour while the box shows: the clock stands.
                temps += Instant(3600 * 1000);
                f.actualiser();
                en_pause = f.en_pause();
                boite->accept();
            }
        });
        QTest::mouseClick(tuile, Qt::LeftButton);
        QVERIFY2(message.contains(QStringLiteral("Mémoire insuffisante")), qPrintable(message));
        QVERIFY(en_pause);
        QVERIFY(!f.en_pause());
        f.actualiser();
        QVERIFY(f.partie()->en_cours());
        QCOMPARE(f.partie()->secondes_restantes(temps - Instant(3600 * 1000)).value_or(-1), 45);
        // The window lives on: the tile was chosen before the fault, and the step is made.
        QVERIFY(tuile->isChecked());
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("signe1")), Qt::LeftButton);
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("tuile2")), Qt::LeftButton);
        QCOMPARE(f.partie()->etapes().size(), std::size_t{1});
    }
};

int main(int argc, char* argv[]) {
    // The program's own application object, as tavelor-partie makes it.
    ApplicationTavelor application(argc, argv);
    MemoirePartieTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "memoire_partie_test.moc"
