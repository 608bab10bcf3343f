// SPDX-License-Identifier: MIT
// The window started with no display: one line in French and status 1, not Qt's abort; and
// which variables and arguments count as a display.
#include "ui/affichage.h"

#include <QProcess>
#include <QTest>

#include <map>
#include <string>
#include <utility>
#include <vector>

using Variables = std::map<std::string, std::string>;
using Arguments = std::vector<const char*>;
Q_DECLARE_METATYPE(Variables)
Q_DECLARE_METATYPE(Arguments)

class AffichageTest : public QObject {
    Q_OBJECT

  private slots:
    void whatCountsAsADisplay_data() {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<bool>("present");
        QTest::newRow("nothing") << Variables{} << Arguments{} << false;
        QTest::newRow("others only")
            << Variables{{"HOME", "/root"}, {"XDG_SESSION_TYPE", "tty"}} << Arguments{} << false;
        QTest::newRow("all empty")
            << Variables{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}
            << Arguments{} << false;
        QTest::newRow("X") << Variables{{"DISPLAY", ":0"}} << Arguments{} << true;
        QTest::newRow("Wayland") << Variables{{"WAYLAND_DISPLAY", "wayland-0"}} << Arguments{}
                                 << true;
        QTest::newRow("Qt's platform")
            << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << Arguments{} << true;
        QTest::newRow("-platform") << Variables{} << Arguments{"-platform", "offscreen"} << true;
        QTest::newRow("--platform") << Variables{} << Arguments{"--platform", "vnc"} << true;
        QTest::newRow("other arguments") << Variables{} << Arguments{"-style", "fusion"} << false;
    }

    void whatCountsAsADisplay() {
        QFETCH(Variables, variables);
        QFETCH(Arguments, arguments);
        QFETCH(bool, present);
        arguments.insert(arguments.begin(), "tavelor");
        const auto variable = [&](const char* nom) {
            const auto v = variables.find(nom);
            return v != variables.end() ? v->second.c_str() : nullptr;
        };
        QCOMPARE(affichage_present(variable, static_cast<int>(arguments.size()), arguments.data()),
                 present);
    }

    // A platform chosen by -platform alone names no variable: no empty parentheses then.
    void theLineNamesOnlyTheVariablesSet() {
        const auto aucune = [](const char*) -> const char* { return nullptr; };
        QCOMPARE(ligne_affichage_muet("tavelor", aucune),
                 std::string("tavelor : l'affichage graphique ne répond pas"));
        const auto x = [](const char* nom) -> const char* {
            return std::string_view(nom) == "DISPLAY" ? ":4711" : "";
        };
        QCOMPARE(
            ligne_affichage_muet("tavelor-partie", x),
            std::string("tavelor-partie : l'affichage graphique ne répond pas (DISPLAY=:4711)"));
    }

    // Each window, with no display, and with one set that does not answer (X11, Wayland).
    void noDisplayOrOneThatDoesNotAnswer_data() {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("ligne");
        const QString aucun =
            QStringLiteral(" : aucun affichage graphique trouvé (variables lues : "
                           "DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM)\n");
        for (const auto& [nom, chemin] :
             {std::pair{QStringLiteral("tavelor"), QStringLiteral(TAVELOR_FENETRE)},
              std::pair{QStringLiteral("tavelor-partie"), QStringLiteral(TAVELOR_PARTIE)}}) {
            QTest::newRow(qPrintable(nom + QStringLiteral(" none")))
                << chemin << Variables{} << nom + aucun;
            QTest::newRow(qPrintable(nom + QStringLiteral(" X")))
                << chemin << Variables{{"DISPLAY", ":4711"}}
                << nom + QStringLiteral(" : l'affichage graphique ne répond pas (DISPLAY=:4711)\n");
            QTest::newRow(qPrintable(nom + QStringLiteral(" Wayland")))
                << chemin
                << Variables{{"WAYLAND_DISPLAY", "tavelor-absent"}, {"QT_QPA_PLATFORM", "wayland"}}
                << nom + QStringLiteral(
                             " : l'affichage graphique ne répond pas "
                             "(WAYLAND_DISPLAY=tavelor-absent, QT_QPA_PLATFORM=wayland)\n");
        }
    }

    void noDisplayOrOneThatDoesNotAnswer() {
        QFETCH(QString, programme);
        QFETCH(Variables, variables);
        QFETCH(QString, ligne);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const char* nom :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
            environnement.remove(QString::fromLatin1(nom));
        }
        for (const auto& [nom, valeur] : variables) {
            environnement.insert(QString::fromStdString(nom), QString::fromStdString(valeur));
        }
        QProcess fenetre;
        fenetre.setProcessEnvironment(environnement);
        fenetre.start(programme, QStringList{});
        QVERIFY(fenetre.waitForFinished(60000));
        QCOMPARE(fenetre.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fenetre.exitCode(), 1);
        QCOMPARE(fenetre.readAllStandardOutput(), QByteArray());
        QCOMPARE(QString::fromUtf8(fenetre.readAllStandardError()), ligne);
    }

    // tavelor-partie's --help and --version need no display; a usage error neither.
    void theCommandLineNeedsNoDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("debut");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QStringLiteral("Usage : tavelor-partie [OPTION...]\n");
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("tavelor-partie ");
        QTest::newRow("usage") << QStringList{QStringLiteral("--manches=0")} << 2 << QString();
    }

    void theCommandLineNeedsNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, statut);
        QFETCH(QString, debut);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environnement.remove(QString::fromLatin1(nom));
        }
        QProcess partie;
        partie.setProcessEnvironment(environnement);
        partie.start(QStringLiteral(TAVELOR_PARTIE), arguments);
        QVERIFY(partie.waitForFinished(60000));
        QCOMPARE(partie.exitStatus(), QProcess::NormalExit);
        QCOMPARE(partie.exitCode(), statut);
        const QString sortie = QString::fromUtf8(partie.readAllStandardOutput());
        const QString erreurs = QString::fromUtf8(partie.readAllStandardError());
        if (statut == 0) {
            QVERIFY2(sortie.startsWith(debut), qPrintable(sortie));
            QCOMPARE(erreurs, QString());
        } else {
            QCOMPARE(sortie, QString());
            QCOMPARE(erreurs, QStringLiteral("tavelor-partie : --manches attend un nombre de 1 à "
                                             "1000 : « 0 » (voir tavelor-partie --help)\n"));
        }
    }
};

QTEST_MAIN(AffichageTest)
#include "affichage_test.moc"
