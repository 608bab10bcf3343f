// SPDX-License-Identifier: MIT
// The window as the desktop sees it: the launcher it belongs to, the class and icon it carries,
// and its caption, which stays the form's.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTest>

namespace {

// The launcher's keys of its [Desktop Entry] group, as written.
QHash<QString, QString> lanceur() {
    QFile f(QStringLiteral(TAVELOR_LANCEUR));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QHash<QString, QString> cles;
    bool dans_entree = false;
    while (!f.atEnd()) {
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        if (ligne.startsWith(QLatin1Char('['))) {
            dans_entree = ligne == QStringLiteral("[Desktop Entry]");
        } else if (dans_entree && ligne.contains(QLatin1Char('=')) &&
                   !ligne.startsWith(QLatin1Char('#'))) {
            cles.insert(ligne.section(QLatin1Char('='), 0, 0), ligne.section(QLatin1Char('='), 1));
        }
    }
    return cles;
}

bool a_de_l_encre(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class BureauTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { installer_bureau(); }

    // Docks match a window to its launcher by the launcher's file name and by the window class.
    void launcherAndWindowAgree() {
        const QHash<QString, QString> cles = lanceur();
        QVERIFY2(!cles.isEmpty(), TAVELOR_LANCEUR);
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(QStringLiteral(TAVELOR_LANCEUR)).fileName());
        QCOMPARE(cles.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
        QCOMPARE(cles.value(QStringLiteral("Icon")), QGuiApplication::desktopFileName());
        QCOMPARE(cles.value(QStringLiteral("Exec")), QStringLiteral("tavelor"));
    }

    void windowCarriesTheIcon() {
        const QIcon icone = QApplication::windowIcon();
        QVERIFY2(!icone.isNull(), "no icon for SVG: Qt's SVG icon engine is in libqt6svg6");
        for (int cote : {16, 32, 48}) {
            const QImage image = icone.pixmap(cote, cote).toImage();
            QCOMPARE(image.size(), QSize(cote, cote));
            QVERIFY(a_de_l_encre(image));
        }
        TForm1 form;
        QCOMPARE(form.windowIcon().cacheKey(), icone.cacheKey());
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    }
};

QTEST_MAIN(BureauTest)
#include "bureau_test.moc"
