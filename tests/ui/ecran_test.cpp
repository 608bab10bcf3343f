// SPDX-License-Identifier: MIT
// The window on screens of every size: where it opens, as designed where it fits and moved onto
// the free area where it does not, first as a function of the two rectangles, then for real, the
// window shown by ecran_enfant on an offscreen screen of each size.
#include "ui/placement.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outer frame as the window was designed: 803 x 624 at 202, 107.
const QRect dessinee(202, 107, 803, 624);

} // namespace

class EcranTest : public QObject {
    Q_OBJECT

  private slots:
    void cornerInsideTheFreeArea_data() {
        QTest::addColumn<QRect>("disponible");
        QTest::addColumn<QPoint>("coin");
        // Fits: where designed, whatever room is left around it.
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QPoint(202, 107);
        QTest::newRow("exactly its room") << QRect(0, 0, 1005, 731) << QPoint(202, 107);
        QTest::newRow("panel above and left") << QRect(48, 27, 1318, 741) << QPoint(202, 107);
        // Fits but would run off: pushed back in, no further than needed.
        QTest::newRow("one pixel short") << QRect(0, 0, 1004, 730) << QPoint(201, 106);
        QTest::newRow("900x800") << QRect(0, 0, 900, 800) << QPoint(97, 107);
        QTest::newRow("panel left, 1024x768") << QRect(64, 0, 960, 768) << QPoint(202, 107);
        QTest::newRow("panel left, narrow") << QRect(300, 0, 900, 768) << QPoint(300, 107);
        // Larger than the area on an axis: its top or left edge at the area's.
        QTest::newRow("1366x768 at 1.25") << QRect(0, 0, 1093, 614) << QPoint(202, 0);
        QTest::newRow("1280x1024 at 2") << QRect(0, 0, 640, 512) << QPoint(0, 0);
        QTest::newRow("just its height") << QRect(0, 30, 1200, 624) << QPoint(202, 30);
        QTest::newRow("screen left of the primary")
            << QRect(-1280, 0, 1280, 1024) << QPoint(-803, 107);
        QTest::newRow("small, away from the origin")
            << QRect(1920, 200, 600, 400) << QPoint(1920, 200);
        // No screen at all: nothing to fit into.
        QTest::newRow("no area") << QRect() << QPoint(202, 107);
    }

    void cornerInsideTheFreeArea() {
        QFETCH(QRect, disponible);
        QFETCH(QPoint, coin);
        QCOMPARE(coin_sur_ecran(dessinee, disponible), coin);
    }

    void theWindowOpensOnTheScreen_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QPoint>("coin");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(202, 107);
        QTest::newRow("1366x768 at 1.25") << QSize(1093, 614) << QPoint(202, 0);
        QTest::newRow("1280x1024 at 2") << QSize(640, 512) << QPoint(0, 0);
    }

    void theWindowOpensOnTheScreen() {
        QFETCH(QSize, ecran);
        QFETCH(QPoint, coin);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        QFile configuration(dossier.filePath(QStringLiteral("ecran.json")));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(QStringLiteral(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, )"
                                           R"("width": %1, "height": %2}]})")
                                .arg(ecran.width())
                                .arg(ecran.height())
                                .toUtf8());
        configuration.close();

        QProcess enfant;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"),
                             QStringLiteral("offscreen:configfile=") + configuration.fileName());
        enfant.setProcessEnvironment(environnement);
        enfant.start(QStringLiteral(TAVELOR_ECRAN_ENFANT), QStringList{});
        QVERIFY(enfant.waitForFinished(60000));
        QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
                 enfant.readAllStandardError().constData());
        // Moved, never resized.
        QCOMPARE(QString::fromUtf8(enfant.readAllStandardOutput()).trimmed(),
                 QStringLiteral("%1 %2 787 585").arg(coin.x()).arg(coin.y()));
    }
};

QTEST_MAIN(EcranTest)
#include "ecran_test.moc"
