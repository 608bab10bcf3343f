// SPDX-License-Identifier: MIT
// Running out of memory in the window, for real: memoire_enfant runs the window under an
// address-space limit and clicks until memory runs out; the error box must show, every later
// command, paste and drop must be refused the same way, and the window must go on answering.
#include "ui/application.h"

#include <QProcess>
#include <QTest>

namespace {

const QString message_memoire =
    QStringLiteral("Mémoire insuffisante : la commande n'a pas pu aller à son terme.");

// The child's next report line, or an empty list once it has nothing more to say.
QStringList suivante(QProcess& enfant) {
    while (!enfant.canReadLine()) {
        if (!enfant.waitForReadyRead(60000)) {
            return {};
        }
    }
    return QString::fromUtf8(enfant.readLine()).chopped(1).split(QLatin1Char('\t'));
}

} // namespace

class MemoireTest : public QObject {
    Q_OBJECT

  private slots:
    void outOfMemoryShowsTheBoxAndTheWindowGoesOn() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's shadow memory does not fit under an address-space limit");
#endif
        QProcess enfant;
        enfant.setProgram(QStringLiteral(TAVELOR_MEMOIRE_ENFANT));
        enfant.start();
        QVERIFY(enfant.waitForStarted());
        // What the child said last and how it ended, for a report that stops short of a box.
        const auto pas_de_boite = [&](const QStringList& l) {
            enfant.waitForFinished(60000);
            return l.join(QLatin1Char('|')) +
                   QStringLiteral("\nstatus %1, crashed: %2\n")
                       .arg(enfant.exitCode())
                       .arg(enfant.exitStatus() == QProcess::CrashExit) +
                   QString::fromUtf8(enfant.readAllStandardError());
        };
        const QStringList boite{QStringLiteral("boite"),
                                titre_application(QStringLiteral(TAVELOR_MEMOIRE_ENFANT)),
                                message_memoire};

        QCOMPARE(suivante(enfant), QStringList{"debut"});
        QStringList l = suivante(enfant);
        if (l != boite) {
            QFAIL(qPrintable(pas_de_boite(l)));
        }
        l = suivante(enfant);
        QCOMPARE(l.value(0), QStringLiteral("hasard"));
        // Memory ran out on the way, not at the first click.
        QVERIFY2(l.value(1).toInt() >= 100, qPrintable(l.value(1)));
        QCOMPARE(l.value(2), QStringLiteral("accord"));

        // SOLUTION, CHOIX  PERSONNEL and HASARD again: each is refused with the box.
        for (int k = 0; k < 3; ++k) {
            l = suivante(enfant);
            if (l != boite) {
                QFAIL(qPrintable(pas_de_boite(l)));
            }
        }
        QCOMPARE(suivante(enfant), (QStringList{"encore", "4", "accord"}));

        // A paste or a drop of 4.9 MB into each pane and the entry field, by the keyboard, the
        // context menu and the mouse: each is refused with the box and inserts nothing.
        for (const char* cas : {"tirage", "solution", "Memo1", "Edit5", "Memo1 menu", "Edit5 menu",
                                "Memo1 depot", "Edit5 depot"}) {
            l = suivante(enfant);
            if (l != boite) {
                QFAIL(qPrintable(QString::fromUtf8(cas) + QStringLiteral(": ") + pas_de_boite(l)));
            }
            QCOMPARE(suivante(enfant), (QStringList{"collage", cas, "1", "inchange"}));
        }

        enfant.write("?\n");
        QCOMPARE(suivante(enfant), QStringList{"vivant"});
        enfant.write("?\n");
        QCOMPARE(suivante(enfant), QStringList{"vivant"});
        enfant.closeWriteChannel();
        QCOMPARE(suivante(enfant), (QStringList{"apres", "tirage", "accord"}));
        QCOMPARE(suivante(enfant), (QStringList{"colle", "abc"}));
        QVERIFY(enfant.waitForFinished(60000));
        QCOMPARE(enfant.exitStatus(), QProcess::NormalExit);
        QCOMPARE(enfant.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(MemoireTest)
#include "memoire_test.moc"
