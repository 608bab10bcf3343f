// SPDX-License-Identifier: MIT
// The window to play in driven through whole games, by clicks and by keys, its clock handed to
// the model by the test: a refused step, undo, a hint, pause, the deadline, a typed way, the
// total and the journal; the same points as tavelor-solve --jouer on the same ways; a box that
// stops the clock; the smallest size on a small screen; legible under a dark palette.
#include "fenetre_partie/fenetre_partie.h"
#include "fenetre_partie/journal.h"
#include "ui/couleurs.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

using namespace tavelor;
using namespace tavelor::partie;

class FenetrePartieTest : public QObject {
    Q_OBJECT

    QTemporaryDir dossier_;
    Instant temps_{1000000};
    std::unique_ptr<FenetrePartie> fenetre_;

    FenetrePartie& ouvrir(ChoixLigne choix) {
        const QString chemin = dossier_.filePath(QStringLiteral("parties.jsonl"));
        fenetre_ = std::make_unique<FenetrePartie>(
            Entourage{[this] { return temps_; },
                      [] {
                          return Date{2026, 12, 25};
                      },
                      chemin.toStdString(),
                      dossier_.filePath(QStringLiteral("tavelor-partie.conf")).toStdString(),
                      std::move(choix)});
        fenetre_->show();
        fenetre_->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(fenetre_.get());
        return *fenetre_;
    }

    QPushButton* bouton(const char* nom) { return fenetre_->findChild<QPushButton*>(nom); }
    QPushButton* tuile(int place) {
        return bouton(qPrintable(QStringLiteral("tuile%1").arg(place + 1)));
    }
    void cliquer(QPushButton* b) {
        QVERIFY(b != nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void touche(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* cible = QApplication::focusWidget();
        QTest::keyClick(cible != nullptr ? cible : fenetre_.get(), static_cast<Qt::Key>(key), mods);
    }
    QString message() { return fenetre_->findChild<QLabel*>("message")->text(); }
    QString compte_rendu() {
        return fenetre_->findChild<QPlainTextEdit*>("compte_rendu")->toPlainText();
    }
    QString horloge() { return fenetre_->findChild<QLabel*>("secondes")->text(); }
    void avancer(int ms) {
        temps_ += Instant(ms);
        fenetre_->actualiser();
    }
    std::int64_t valeur_en(int place) {
        const int id = fenetre_->disposition()[static_cast<std::size_t>(place)];
        for (const Tuile& t : fenetre_->partie()->tuiles()) {
            if (t.id == id) {
                return t.valeur;
            }
        }
        return -1;
    }
    // The best way of the round in play, as steps "a + b = c, …".
    std::string meilleure_facon() {
        std::string texte;
        for (const Coup& c : fenetre_->partie()->manche().verdict.meilleur.etapes) {
            texte += (texte.empty() ? "" : ", ") + std::to_string(c.gauche) + " " + c.signe + " " +
                     std::to_string(c.droite) + " = " + std::to_string(c.resultat);
        }
        return texte;
    }

  private slots:
    void initTestCase() { QVERIFY(dossier_.isValid()); }
    void cleanup() {
        fenetre_.reset();
        QFile::remove(dossier_.filePath(QStringLiteral("parties.jsonl")));
    }

    void aWholeGameByClicks() {
        ChoixLigne choix;
        choix.graine = 42;
        choix.manches = 2;
        choix.secondes = 45;
        FenetrePartie& f = ouvrir(choix);
        QCOMPARE(f.partie()->numero(), 1);
        QCOMPARE(tuile(2)->accessibleName(),
                 QStringLiteral("plaque %1, troisième").arg(valeur_en(2)));

        // A step the rules refuse: a division that is not exact, or equal tiles subtracted.
        int a = -1;
        int b = -1;
        char signe = '/';
        for (int i = 0; i < 6 && a < 0; ++i) {
            for (int j = 0; j < 6 && a < 0; ++j) {
                if (i != j && valeur_en(i) > valeur_en(j) && valeur_en(i) % valeur_en(j) != 0) {
                    a = i;
                    b = j;
                }
            }
        }
        QVERIFY(a >= 0);
        // The smaller clicked first: ÷ takes the larger first all the same.
        cliquer(tuile(b));
        cliquer(bouton("signe4"));
        cliquer(tuile(a));
        QVERIFY2(message().startsWith(QStringLiteral("Refusé : ")), qPrintable(message()));
        QVERIFY(f.partie()->etapes().empty());
        QCOMPARE(f.disposition(), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
        Q_UNUSED(signe);

        // A step made: the result in the first tile's place, the other gone.
        const std::int64_t somme = valeur_en(3) + valeur_en(0);
        cliquer(tuile(3));
        cliquer(bouton("signe1"));
        cliquer(tuile(0));
        QCOMPARE(f.partie()->etapes().size(), std::size_t{1});
        QCOMPARE(f.disposition(), (std::array<int, 6>{-1, 1, 2, 6, 4, 5}));
        QCOMPARE(tuile(3)->text(), QString::number(somme));
        QCOMPARE(tuile(3)->accessibleName(), QStringLiteral("résultat %1, quatrième").arg(somme));
        QVERIFY(!tuile(0)->isVisible());
        cliquer(tuile(3));
        cliquer(bouton("signe1"));
        cliquer(tuile(5));
        QCOMPARE(f.disposition(), (std::array<int, 6>{-1, 1, 2, 7, 4, -1}));
        cliquer(bouton("annuler"));
        QCOMPARE(f.disposition(), (std::array<int, 6>{-1, 1, 2, 6, 4, 5}));
        cliquer(bouton("recommencer"));
        QVERIFY(f.partie()->etapes().empty());
        QCOMPARE(f.disposition(), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));

        // A hint shows the step, makes nothing, and costs the model's price once.
        cliquer(bouton("indice"));
        QVERIFY2(message().startsWith(QStringLiteral("indice : ")), qPrintable(message()));
        QVERIFY(f.partie()->etapes().empty());
        QCOMPARE(f.partie()->manche().indices, 1);

        // Paused, the clock stands and the tiles are hidden.
        avancer(10000);
        touche(Qt::Key_P);
        QVERIFY(f.en_pause());
        QVERIFY(!tuile(1)->isVisible());
        avancer(600000);
        QVERIFY(f.partie()->en_cours());
        touche(Qt::Key_P);
        QVERIFY(!f.en_pause());
        QVERIFY(tuile(1)->isVisible());
        avancer(34000);
        QVERIFY(f.partie()->en_cours());
        // A step made, then the deadline: the round ends with the made tile.
        cliquer(tuile(1));
        cliquer(bouton("signe3"));
        cliquer(tuile(2));
        QCOMPARE(f.partie()->etapes().size(), std::size_t{1});
        const std::int64_t produit = valeur_en(1);
        avancer(1001);
        QVERIFY(!f.partie()->en_cours());
        QVERIFY2(compte_rendu().contains(QStringLiteral("temps écoulé")),
                 qPrintable(compte_rendu()));
        QCOMPARE(f.partie()->jouees().at(0).verdict.valeur, produit);
        // The clock shows the deadline reached, not a round without a limit.
        QCOMPARE(horloge(), QStringLiteral("0 s"));
        QVERIFY(f.findChild<QProgressBar*>("barre")->isVisible());
        QCOMPARE(f.findChild<QProgressBar*>("barre")->value(), 0);

        // The second round by a typed way, sent whole.
        cliquer(bouton("suite"));
        QCOMPARE(f.partie()->numero(), 2);
        auto* champ = f.findChild<QLineEdit*>("champ");
        champ->setText(QStringLiteral("1 + 1"));
        QTest::keyClick(champ, Qt::Key_Return);
        QVERIFY2(message().startsWith(QStringLiteral("Refusé : ")), qPrintable(message()));
        QVERIFY(f.partie()->en_cours());
        champ->setText(QString::fromStdString(meilleure_facon()));
        avancer(5000);
        QTest::keyClick(champ, Qt::Key_Return);
        QVERIFY(f.partie()->finie());
        // Ended with time left: the clock stays where the round left it.
        QCOMPARE(horloge(), QStringLiteral("40 s"));
        QVERIFY(f.findChild<QProgressBar*>("barre")->isVisible());
        const QString texte = compte_rendu();
        QVERIFY2(texte.contains(QString::fromStdString(f.partie()->ligne_total())),
                 qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("manche 2 : ")));
        QCOMPARE(bouton("suite")->text(), QStringLiteral("Nouvelle partie"));

        // Kept in the journal, not ranked (a chosen seed).
        const Journal journal =
            lire_journal(dossier_.filePath(QStringLiteral("parties.jsonl")).toStdString());
        QCOMPARE(journal.parties.size(), std::size_t{1});
        const PartieFinie& p = journal.parties[0];
        QCOMPARE(p.graine, std::string("42"));
        QCOMPARE(p.manches, 2);
        QCOMPARE(p.indices, (std::vector<int>{1, 0}));
        QCOMPARE(p.points.at(1), 10);
        QCOMPARE(p.total, f.partie()->total());
        QVERIFY(!p.classee);
        QVERIFY(!p.du_jour.has_value());
    }

    void aWholeGameByKeys() {
        ChoixLigne choix;
        choix.graine = 7;
        choix.manches = 2;
        choix.secondes = 0;
        FenetrePartie& f = ouvrir(choix);
        QVERIFY(f.partie()->en_cours());
        // 1 + 2 by the digits, 4 x 3 by the keypad, then back, then again and proposed by Enter.
        const std::int64_t v = valeur_en(0) + valeur_en(1);
        touche(Qt::Key_1);
        touche(Qt::Key_Plus);
        touche(Qt::Key_2);
        QCOMPARE(f.partie()->etapes().size(), std::size_t{1});
        touche(Qt::Key_4, Qt::KeypadModifier);
        touche(Qt::Key_Asterisk, Qt::KeypadModifier);
        touche(Qt::Key_3, Qt::KeypadModifier);
        QCOMPARE(f.partie()->etapes().size(), std::size_t{2});
        touche(Qt::Key_Backspace);
        QCOMPARE(f.partie()->etapes().size(), std::size_t{1});
        // AZERTY's top row: the key of 6 prints "-" and is the sixth tile, not the sign.
        QKeyEvent six(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, 15, 0, 0,
                      QStringLiteral("-"));
        QApplication::sendEvent(&f, &six);
        QVERIFY(tuile(5)->isChecked());
        QVERIFY(tuile(5)->font().underline() && tuile(5)->font().bold());
        QVERIFY(!bouton("signe2")->isChecked());
        touche(Qt::Key_6); // let go
        QVERIFY(!tuile(5)->isChecked());
        // The arrows go from tile to tile, Space takes the one reached.
        tuile(2)->setFocus();
        touche(Qt::Key_Right);
        QVERIFY(tuile(3)->hasFocus());
        touche(Qt::Key_Space);
        QVERIFY(tuile(3)->isChecked());
        touche(Qt::Key_Space); // let go
        QVERIFY(!tuile(3)->isChecked());
        touche(Qt::Key_I);
        QVERIFY2(message().startsWith(QStringLiteral("indice")), qPrintable(message()));
        touche(Qt::Key_Return);
        QVERIFY(!f.partie()->en_cours());
        QCOMPARE(f.partie()->jouees().at(0).verdict.valeur, v);
        // Enter goes on; Ctrl+L reaches the field, Enter there judges, Escape leaves it.
        touche(Qt::Key_Return);
        QCOMPARE(f.partie()->numero(), 2);
        touche(Qt::Key_L, Qt::ControlModifier);
        auto* champ = f.findChild<QLineEdit*>("champ");
        QVERIFY(champ->hasFocus());
        QTest::keyClicks(champ, QStringLiteral("3 x"));
        touche(Qt::Key_Escape);
        QVERIFY(!champ->hasFocus());
        touche(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(champ->hasFocus());
        champ->setText(QString::fromStdString(meilleure_facon()));
        touche(Qt::Key_Return);
        QVERIFY2(f.partie()->finie(), qPrintable(message() + QLatin1Char('|') +
                                                 QString::fromStdString(meilleure_facon())));
        QVERIFY(compte_rendu().contains(QStringLiteral("total : ")));
        // Ctrl+N: a new game, its seed no longer the command line's.
        touche(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.partie()->numero(), 1);
        QVERIFY(f.partie()->reglages().graine != 7 || f.partie()->tirage().cible != 0);
    }

    // The same seed and the same ways, a hint among them, give the same points as the
    // console's rounds.
    void theSamePointsAsTheConsole() {
        ChoixLigne choix;
        choix.graine = 2026;
        choix.manches = 3;
        choix.secondes = 0;
        FenetrePartie& f = ouvrir(choix);
        QStringList facons;
        auto* champ = f.findChild<QLineEdit*>("champ");
        for (int manche = 0; manche < 3; ++manche) {
            // A way to the best, a plain sum of two plates, and one refused.
            std::string facon = meilleure_facon();
            if (manche == 1) {
                facon = std::to_string(valeur_en(0)) + " + " + std::to_string(valeur_en(5));
            } else if (manche == 2) {
                facon = std::to_string(valeur_en(0)) + " / 0";
            }
            if (manche == 0) {
                // A hint first, on both sides: its cost is the same.
                cliquer(bouton("indice"));
                facons << QStringLiteral("?");
            }
            facons << QString::fromStdString(facon);
            champ->setText(QString::fromStdString(facon));
            QTest::keyClick(champ, Qt::Key_Return);
            if (f.partie()->en_cours()) {
                // Refused, play goes on in the window; given up, the round is worth what a
                // refused way is in the console.
                cliquer(bouton("passer"));
            }
            QVERIFY(!f.partie()->en_cours());
            if (manche < 2) {
                cliquer(bouton("suite"));
            }
        }
        QProcess console;
        console.start(QStringLiteral(TAVELOR_SOLVE),
                      {QStringLiteral("--jouer"), QStringLiteral("--graine=2026"),
                       QStringLiteral("--manches=3"), QStringLiteral("--secondes=0")});
        // Steps are closed by an empty line, an expression and a hint by their own.
        for (const QString& facon : facons) {
            console.write((facon + (facon.contains(QLatin1Char('=')) ? QStringLiteral("\n\n")
                                                                     : QStringLiteral("\n")))
                              .toUtf8());
        }
        console.closeWriteChannel();
        QVERIFY(console.waitForFinished(30000));
        const QString sortie = QString::fromUtf8(console.readAllStandardOutput());
        QStringList points;
        for (const QString& ligne : sortie.split(QLatin1Char('\n'))) {
            if (ligne.startsWith(QStringLiteral("  points : "))) {
                points << ligne.mid(11).section(QLatin1Char(' '), 0, 0);
            }
        }
        QStringList attendus;
        for (const Manche& m : f.partie()->jouees()) {
            attendus << QString::number(m.verdict.points);
        }
        QCOMPARE(attendus.at(0), QStringLiteral("8"));
        QCOMPARE(points, attendus);
        QVERIFY2(sortie.contains(QStringLiteral("total : %1 point").arg(f.partie()->total())),
                 qPrintable(sortie));
    }

    // A box stops the clock while it is open.
    void aBoxStopsTheClock() {
        ChoixLigne choix;
        choix.graine = 1;
        FenetrePartie& f = ouvrir(choix);
        QTimer::singleShot(0, this, [this] {
            avancer(3600 * 1000);
            QWidget* boite = QApplication::activeModalWidget();
            QVERIFY(boite != nullptr);
            QVERIFY(fenetre_->en_pause());
            boite->close();
        });
        QMessageBox::information(&f, QStringLiteral("Tavelor"), QStringLiteral("Une boîte"));
        QVERIFY(!f.en_pause());
        f.actualiser();
        QVERIFY(f.partie()->en_cours());
        QCOMPARE(f.partie()->secondes_restantes(Instant(0)).has_value(), true);
    }

    // The day's draws: the day's settings, kept as the day's game.
    void theDaysDraws() {
        ChoixLigne choix;
        choix.du_jour = true;
        FenetrePartie& f = ouvrir(choix);
        QCOMPARE(f.partie()->reglages().graine, graine_du_jour(Date{2026, 12, 25}));
        QCOMPARE(f.partie()->reglages().manches, 5);
        for (int k = 0; k < 5; ++k) {
            cliquer(bouton("passer"));
            if (k < 4) {
                cliquer(bouton("suite"));
            }
        }
        QVERIFY(f.partie()->finie());
        const Journal journal =
            lire_journal(dossier_.filePath(QStringLiteral("parties.jsonl")).toStdString());
        QCOMPARE(journal.parties.size(), std::size_t{1});
        QCOMPARE(journal.parties[0].du_jour, std::optional<std::string>("2026-12-25"));
        QVERIFY(
            f.findChild<QLabel*>("scores")->text().contains(QStringLiteral("(2026-12-25) : 0")));
    }

    // The menu's day is everyone's: the command line's time for other games does not change it.
    void theMenusDayKeepsTheDaysTime() {
        ChoixLigne choix;
        choix.secondes = 30;
        FenetrePartie& f = ouvrir(choix);
        QCOMPARE(f.partie()->reglages().secondes, 30);
        QAction* jour = nullptr;
        for (QAction* a : f.findChildren<QAction*>()) {
            jour = a->text() == QStringLiteral("&Tirage du jour") ? a : jour;
        }
        QVERIFY(jour != nullptr);
        jour->trigger();
        QCOMPARE(f.partie()->reglages().graine, graine_du_jour(Date{2026, 12, 25}));
        QCOMPARE(f.partie()->reglages().secondes, 45);
    }

    // A journal that cannot be written: a one-line note, and the game goes on.
    void aJournalThatCannotBeWritten() {
        QFile fichier(dossier_.filePath(QStringLiteral("bloque")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.close();
        ChoixLigne choix;
        choix.manches = 1;
        fenetre_ = std::make_unique<FenetrePartie>(Entourage{
            [this] { return temps_; },
            [] {
                return Date{2026, 12, 25};
            },
            dossier_.filePath(QStringLiteral("bloque/tavelor/parties.jsonl")).toStdString(),
            dossier_.filePath(QStringLiteral("bloque/r.conf")).toStdString(), choix});
        fenetre_->show();
        cliquer(bouton("passer"));
        QVERIFY(fenetre_->partie()->finie());
        auto* note = fenetre_->findChild<QLabel*>("note");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith(QStringLiteral("Score non gardé : ")));
        cliquer(bouton("suite"));
        QVERIFY(fenetre_->partie()->en_cours());
    }

    // Legible under a dark palette: no text of the window drawn in a colour of its own.
    void legibleUnderADarkPalette() {
        const QPalette avant = QApplication::palette();
        QPalette sombre;
        sombre.setColor(QPalette::Window, QColor(30, 30, 30));
        sombre.setColor(QPalette::WindowText, QColor(230, 230, 230));
        sombre.setColor(QPalette::Button, QColor(45, 45, 45));
        sombre.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        sombre.setColor(QPalette::Base, QColor(20, 20, 20));
        sombre.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(sombre);
        ChoixLigne choix;
        choix.graine = 3;
        ouvrir(choix);
        const auto contraste = [](const QColor& a, const QColor& b) {
            const double la = luminance(a) + 0.05;
            const double lb = luminance(b) + 0.05;
            return std::max(la, lb) / std::min(la, lb);
        };
        for (QLabel* l : fenetre_->findChildren<QLabel*>()) {
            QVERIFY2(contraste(l->palette().color(QPalette::WindowText),
                               l->palette().color(QPalette::Window)) >= 4.5,
                     qPrintable(l->text()));
        }
        for (QPushButton* b : fenetre_->findChildren<QPushButton*>()) {
            QVERIFY2(contraste(b->palette().color(QPalette::ButtonText),
                               b->palette().color(QPalette::Button)) >= 4.5,
                     qPrintable(b->text()));
        }
        QApplication::setPalette(avant);
    }

    // Its smallest size, frame included, fits 819 x 480 logical pixels; Tab reaches every
    // control.
    void smallestSizeAndTab() {
        ChoixLigne choix;
        choix.graine = 5;
        FenetrePartie& f = ouvrir(choix);
        const QSize plus_petite = f.minimumSizeHint();
        QVERIFY2(plus_petite.width() <= 819 - 16 && plus_petite.height() <= 480 - 40,
                 qPrintable(
                     QStringLiteral("%1 x %2").arg(plus_petite.width()).arg(plus_petite.height())));
        for (QPushButton* b : f.findChildren<QPushButton*>()) {
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->objectName()));
            QVERIFY2(!b->accessibleName().isEmpty() || !b->text().isEmpty(),
                     qPrintable(b->objectName()));
        }
    }

    // The settings chosen are kept for the next games and the next runs; the command line's
    // are for this run only.
    void settingsKeptCommandLineNot() {
        const QString conf = dossier_.filePath(QStringLiteral("tavelor-partie.conf"));
        QFile::remove(conf);
        ChoixLigne choix;
        choix.manches = 2;
        choix.secondes = 0;
        FenetrePartie& f = ouvrir(choix);
        QCOMPARE(f.partie()->reglages().manches, 2);
        QVERIFY(!QFile::exists(conf));
        f.changer_reglages({3, 90, 1});
        QCOMPARE(lire_reglages(conf.toStdString()), (ReglagesFenetre{3, 90, 1}));
        f.nouvelle_partie();
        QCOMPARE(f.partie()->reglages().manches, 3);
        QCOMPARE(f.partie()->reglages().secondes, 90);
        QCOMPARE(f.partie()->reglages().grandes, 1);
        ouvrir(ChoixLigne{});
        QCOMPARE(fenetre_->partie()->reglages().manches, 3);
        QFile::remove(conf);
    }

    // On small screens and large ones, each in a child process of its own (this program,
    // running insideTheScreen alone): it opens whole inside the screen's free area.
    void opensWholeOnItsScreen_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("echelle");
        QTest::newRow("1024x600 at 1.25") << QSize(819, 480) << QString();
        QTest::newRow("1366x768 at 1.25") << QSize(1093, 614) << QString();
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QString();
        QTest::newRow("1638x960 at 2") << QSize(1638, 960) << QStringLiteral("2");
    }

    void opensWholeOnItsScreen() {
        QFETCH(QSize, ecran);
        QFETCH(QString, echelle);
        QFile configuration(dossier_.filePath(QStringLiteral("ecran.json")));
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
        environnement.insert(QStringLiteral("TAVELOR_ECRAN"), QStringLiteral("1"));
        if (!echelle.isEmpty()) {
            environnement.insert(QStringLiteral("QT_SCALE_FACTOR"), echelle);
        }
        enfant.setProcessEnvironment(environnement);
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("insideTheScreen")});
        QVERIFY(enfant.waitForFinished(60000));
        QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
                 enfant.readAllStandardOutput().constData());
    }

    void insideTheScreen() {
        if (qgetenv("TAVELOR_ECRAN").isEmpty()) {
            QSKIP("run by opensWholeOnItsScreen");
        }
        ChoixLigne choix;
        choix.graine = 5;
        FenetrePartie& f = ouvrir(choix);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QRect libre = f.screen()->availableGeometry();
        QVERIFY2(libre.contains(f.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(f.frameGeometry().x())
                                .arg(f.frameGeometry().y())
                                .arg(f.frameGeometry().width())
                                .arg(f.frameGeometry().height())));
        QVERIFY(f.width() >= f.minimumSizeHint().width());
        QVERIFY(f.height() >= f.minimumSizeHint().height());
    }

    // With TAVELOR_CAPTURE set, a picture of a round under way for the README, at that path.
    void picture() {
        const QByteArray chemin = qgetenv("TAVELOR_CAPTURE");
        if (chemin.isEmpty()) {
            QSKIP("TAVELOR_CAPTURE not set");
        }
        ChoixLigne choix;
        choix.graine = 42;
        FenetrePartie& f = ouvrir(choix);
        f.resize(820, 560);
        cliquer(tuile(3));
        cliquer(bouton("signe3"));
        cliquer(tuile(4));
        cliquer(bouton("indice"));
        avancer(12300);
        QVERIFY(f.grab().save(QString::fromLocal8Bit(chemin)));
    }
};

QTEST_MAIN(FenetrePartieTest)
#include "fenetre_partie_test.moc"
