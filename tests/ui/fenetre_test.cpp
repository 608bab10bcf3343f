// SPDX-License-Identifier: MIT
// The window driven as a user drives it: its start-up texts, the buttons, the keyboard, the
// layout, the borders, selections, undo and screen-reader names, and the error box for a command
// that runs out of memory.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"
#include "ui/volet_texte.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <new>

namespace {

const QString ligne_987 =
    QStringLiteral(" il faut obtenir   987    avec  :       5   6   6   8   25   100");

QString lignes(const QStringList& l) {
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

class FenetreTest : public QObject {
    Q_OBJECT

  private:
    // Shown and active, so that focus and keys behave as on a desktop.
    void montrer(QWidget& form) {
        form.show();
        QApplication::setActiveWindow(&form);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

  private slots:
    void initTestCase() {
        QVERIFY2(installer_traduction_qt(),
                 "Qt's French texts (qtbase_fr) are missing: install qt6-translations-l10n");
    }

    void startsWithEachPanesOneLine() {
        TForm1 form;
        QCOMPARE(form.tirage->toPlainText(), QStringLiteral("tirage\n"));
        QCOMPARE(form.solution->toPlainText(), QStringLiteral("solution\n"));
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Memo1\n"));
        QVERIFY(form.Edit5->text().isEmpty());
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.Button2->text(), QStringLiteral("CHOIX  PERSONNEL"));
        QCOMPARE(form.Edit4->text(), QStringLiteral(" <---  entrée du choix"));
    }

    void solutionAtStartUpAsksForADraw() {
        TForm1 form;
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QCOMPARE(form.solution->toPlainText(),
                 lignes({"solution", " il faut un tirage préalable !"}));
    }

    void enterAtStartUpRunsSolution() {
        TForm1 form;
        montrer(form);
        QCOMPARE(QApplication::focusWidget(), form.Button3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form.solution->toPlainText(),
                 lignes({"solution", " il faut un tirage préalable !"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form.solution->toPlainText(), lignes({"solution", " il faut un tirage préalable !",
                                                       " il faut un tirage préalable !"}));
    }

    void typedDrawThenSolution() {
        TForm1 form;
        QTest::keyClicks(form.Edit5, QStringLiteral("5 6 6 8 25 100 987"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QCOMPARE(form.tirage->toPlainText(), lignes({"tirage", ligne_987}));
        QStringList attendu{"solution", " ", " ", " ", " ", " ", " ", "", "", "", "", ""};
        attendu << "  5   +   6   =   11"
                << "  100   -   8   =   92"
                << "  11   x   92   =   1012"
                << "  1012   -   25   =   987";
        QCOMPARE(form.solution->toPlainText(), lignes(attendu));
        QVERIFY(form.Memo1->toPlainText().contains(
            QStringLiteral("exemple d'entrée :          5  6  6  8  25  100      987\n")));
        QCOMPARE(form.Edit5->text(), QStringLiteral("5 6 6 8 25 100 987"));
    }

    void wrongEntryIsReportedInTirage() {
        TForm1 form;
        QTest::keyClicks(form.Edit5, QStringLiteral("5 6 6 8 25 100 99"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.tirage->toPlainText(), lignes({"tirage", "VALEURS ENTREES INCORRECTES"}));
        QCOMPARE(form.solution->toPlainText(), QStringLiteral("solution\n"));
    }

    void anyTextInTheEntryField_data() {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("ligne");
        const QString draw = QStringLiteral("5 6 6 8 25 100 987");
        const QString format = QStringLiteral("FORMAT DES ENTREES INCORRECT");
        const QString valeurs = QStringLiteral("VALEURS ENTREES INCORRECTES");
        QTest::newRow("100000 blanks first")
            << QString(100000, QLatin1Char(' ')) + draw << ligne_987;
        QTest::newRow("NUL after the target") << draw + QChar(0) << ligne_987;
        QTest::newRow("NUL between")
            << QStringLiteral("5 6 6 8 25 100") + QChar(0) + "987" << format;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + draw << valeurs;
        QTest::newRow("accent after a digit") << QStringLiteral("5é 6 6 8 25 100 987") << ligne_987;
        QTest::newRow("no-break space") << QStringLiteral("5\u00A06 6 8 25 100 987 1") << valeurs;
        QTest::newRow("emoji") << QStringLiteral("\U0001F600 6 6 8 25 100 987") << valeurs;
    }
    void anyTextInTheEntryField() {
        QFETCH(QString, entree);
        QFETCH(QString, ligne);
        TForm1 form;
        form.Edit5->setText(entree);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.tirage->toPlainText(), lignes({"tirage", ligne}));
        QCOMPARE(form.Edit5->text(), entree);
    }

    void hasardAppendsADrawLine() {
        TForm1 form;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        const QStringList l = form.tirage->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0], QStringLiteral("tirage"));
        QVERIFY(l[1].startsWith(QStringLiteral(" il faut obtenir   ")));
        QCOMPARE(l[2], QString());
        QVERIFY(form.etat().tirage_pret);
    }

    void enterInAFieldRunsNoCommand() {
        TForm1 form;
        montrer(form);
        form.Edit5->setFocus();
        QTest::keyClicks(form.Edit5, QStringLiteral("5 6 6 8 25 100 987"));
        QTest::keyClick(form.Edit5, Qt::Key_Return);
        QCOMPARE(form.tirage->toPlainText(), QStringLiteral("tirage\n"));
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Memo1\n"));
    }

    void tabVisitsEveryControlInOrder() {
        TForm1 form;
        montrer(form);
        const QList<QWidget*> ordre{form.Button3, form.Edit1,    form.Button1, form.Button2,
                                    form.tirage,  form.solution, form.Edit3,   form.Edit5,
                                    form.Memo1,   form.Edit2,    form.Edit4,   form.Button3};
        for (int k = 0; k + 1 < ordre.size(); ++k) {
            QCOMPARE(QApplication::focusWidget(), ordre[k]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), ordre.last());
        // Entering a field with the keyboard selects its whole text.
        QTest::keyClick(form.Button3, Qt::Key_Tab);
        QCOMPARE(form.Edit1->selectedText(), form.Edit1->text());
    }

    void layoutAndFonts() {
        TForm1 form;
        QCOMPARE(form.size(), QSize(787, 585));
        QCOMPARE(form.Edit1->geometry(), QRect(120, 32, 345, 24));
        QCOMPARE(form.tirage->geometry(), QRect(64, 336, 657, 73));
        QCOMPARE(form.Button3->geometry(), QRect(572, 64, 115, 25));
        QCOMPARE(form.Edit4->geometry(), QRect(552, 278, 169, 24));
        QCOMPARE(form.tirage->font().pixelSize(), 24);
        QCOMPARE(form.solution->font().pixelSize(), 19);
        QCOMPARE(form.Edit5->font().pixelSize(), 16);
        QCOMPARE(form.Memo1->font().pixelSize(), 13);
        QCOMPARE(form.tirage->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(form.Edit1->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(form.Edit3->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(form.Button1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QCOMPARE(form.Edit5->maxLength(), std::numeric_limits<int>::max());
    }

    void everyCaptionAndHintShowsWhole() {
        // The widths below hold for the narrow face the window falls back on.
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")),
                 "Liberation Sans is missing: install fonts-liberation2");
        TForm1 form;
        for (QLineEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4}) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.rect = edit->rect();
            option.lineWidth =
                edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
            // The style's text area, less the field's own margin of 2 pixels a side.
            const int place =
                edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                4;
            QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) <= place,
                     qPrintable(edit->text()));
        }
        for (QPushButton* b : {form.Button1, form.Button2, form.Button3}) {
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8 <= b->width(),
                     qPrintable(b->text()));
        }
        QCOMPARE(QFontInfo(form.Edit1->font()).pixelSize(), 13);
    }

    // Windows' sunken well: on every side a line that stands out from the inside, and the top
    // and left in shadow, darker than the bottom and right.
    void everyPaneAndFieldHasASunkenBorderAllRound() {
        TForm1 form;
        const QList<QWidget*> cadres{form.tirage, form.solution, form.Memo1, form.Edit1,
                                     form.Edit2,  form.Edit3,    form.Edit4, form.Edit5};
        for (QWidget* w : cadres) {
            const QImage image = w->grab().toImage();
            const int l = image.width(), h = image.height();
            const int dedans = qGray(w->palette().color(QPalette::Base).rgb());
            // The two outer pixels at the middle of each side: top, left, bottom, right.
            const QPoint bords[4][2] = {{{l / 2, 0}, {l / 2, 1}},
                                        {{0, h / 2}, {1, h / 2}},
                                        {{l / 2, h - 1}, {l / 2, h - 2}},
                                        {{l - 1, h / 2}, {l - 2, h / 2}}};
            int plus_sombre[4];
            for (int cote = 0; cote < 4; ++cote) {
                plus_sombre[cote] = std::min(qGray(image.pixel(bords[cote][0])),
                                             qGray(image.pixel(bords[cote][1])));
                QVERIFY2(dedans - plus_sombre[cote] >= 40,
                         qPrintable(QStringLiteral("%1, side %2: %3 against %4")
                                        .arg(w->accessibleName())
                                        .arg(cote)
                                        .arg(plus_sombre[cote])
                                        .arg(dedans)));
            }
            QVERIFY2(std::max(plus_sombre[0], plus_sombre[1]) <
                         std::min(plus_sombre[2], plus_sombre[3]),
                     qPrintable(w->accessibleName()));
        }
    }

    void aSelectionShowsOnlyWithTheFocus() {
        TForm1 form;
        montrer(form);
        QWidget autre;
        autre.resize(100, 100);
        const auto surligne = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            const QRgb bleu = w->palette().color(QPalette::Active, QPalette::Highlight).rgb();
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    n += image.pixel(x, y) == bleu;
                }
            }
            return n;
        };
        const QList<QWidget*> champs{form.tirage, form.solution, form.Memo1, form.Edit1,
                                     form.Edit2,  form.Edit3,    form.Edit4, form.Edit5};
        form.Edit5->setText(QStringLiteral("5 6 6 8 25 100 987"));
        for (QWidget* w : champs) {
            const QByteArray nom_utf8 = w->accessibleName().toUtf8();
            const char* nom = nom_utf8.constData();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QVERIFY2(surligne(w) > 20, nom);
            // Another control takes the focus, and gives it back.
            form.Button3->setFocus();
            QVERIFY2(surligne(w) == 0, nom);
            w->setFocus();
            if (qobject_cast<QLineEdit*>(w) != nullptr) {
                // A field drops its selection with the focus; a pane keeps it.
                QVERIFY2(surligne(w) == 0, nom);
                QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            }
            QVERIFY2(surligne(w) > 20, nom);
            // Another window takes the focus, and gives it back.
            montrer(autre);
            QVERIFY2(surligne(w) == 0, nom);
            montrer(form);
            QCOMPARE(QApplication::focusWidget(), w);
            QVERIFY2(surligne(w) > 20, nom);
        }
    }

    void screenReadersHearEachControlsRole() {
        TForm1 form;
        const QList<std::pair<QWidget*, QString>> noms{
            {form.tirage, "tirage"},
            {form.solution, "solution"},
            {form.Memo1, "instructions"},
            {form.Edit5, "entrée du tirage personnel"},
            {form.Edit1, "   cliquez sur le bouton HASARD pour un tirage aléatoire"},
            {form.Edit2, "  cliquez sur le bouton  CHOIX  PERSONNEL  pour entrer votre propre "
                         "tirage "},
            {form.Edit3, " cliquez sur le bouton  SOLUTION  pour avoir la réponse"},
            {form.Edit4, " <---  entrée du choix"},
            {form.Button1, "HASARD"},
            {form.Button2, "CHOIX  PERSONNEL"},
            {form.Button3, "SOLUTION"},
        };
        for (const auto& [w, nom] : noms) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a != nullptr);
            QCOMPARE(a->text(QAccessible::Name), nom);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.tirage)->role(),
                 QAccessible::EditableText);
    }

    void appendKeepsWhatTheUserTyped() {
        TForm1 form;
        form.tirage->moveCursor(QTextCursor::End);
        form.tirage->insertPlainText(QStringLiteral("abc"));
        VoletTexte volet(form.tirage);
        volet.ajouter_ligne("X");
        volet.ajouter_ligne("");
        volet.ajouter_ligne("Y");
        QCOMPARE(form.tirage->toPlainText(), lignes({"tirage", "abc", "X", "", "Y"}));
        QCOMPARE(form.tirage->textCursor().position(), form.tirage->toPlainText().size());
    }

    void undoLeavesTheProgramsLines() {
        struct Cas {
            const char* nom;
            QPushButton* TForm1::*bouton;
            QPlainTextEdit* TForm1::*volet;
        };
        const Cas cas[] = {
            {"tirage after HASARD", &TForm1::Button1, &TForm1::tirage},
            {"solution after HASARD", &TForm1::Button1, &TForm1::solution},
            {"solution after SOLUTION", &TForm1::Button3, &TForm1::solution},
            {"Memo1 after CHOIX  PERSONNEL", &TForm1::Button2, &TForm1::Memo1},
        };
        for (const Cas& c : cas) {
            TForm1 form;
            montrer(form);
            QPlainTextEdit* boite = form.*c.volet;
            const QString debut = boite->toPlainText();
            QTest::mouseClick(form.*c.bouton, Qt::LeftButton);
            const QString montre = boite->toPlainText();
            QVERIFY2(montre.size() > debut.size(), c.nom);
            boite->setFocus();
            for (int k = 0; k < 8; ++k) {
                QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
            }
            QVERIFY2(boite->toPlainText() == montre, c.nom);
            // What the user types there is undone as usual.
            QTest::keyClicks(boite, QStringLiteral("abc"));
            QVERIFY2(boite->toPlainText() == montre + QStringLiteral("abc"), c.nom);
            QTest::keyClick(boite, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(boite->toPlainText() == montre, c.nom);
        }
    }

    void theNewLineIsInView() {
        TForm1 form;
        montrer(form);
        VoletTexte volet(form.solution);
        for (int k = 0; k < 60; ++k) {
            volet.ajouter_ligne(std::to_string(k));
        }
        QCoreApplication::processEvents();
        const QRect vue = form.solution->viewport()->rect();
        QVERIFY(vue.contains(form.solution->cursorRect().center()));
        QTextCursor derniere = form.solution->textCursor();
        derniere.movePosition(QTextCursor::PreviousBlock);
        QCOMPARE(derniere.block().text(), QStringLiteral("59"));
        QVERIFY(vue.contains(form.solution->cursorRect(derniere).center()));
        QVERIFY(form.solution->verticalScrollBar()->value() > 0);
    }

    void outOfMemoryShowsABoxAndTheWindowGoesOn_data() {
        QTest::addColumn<qulonglong>("marge");
        QTest::addColumn<QString>("volet");
        QTest::newRow("the command runs out") << qulonglong{0} << lignes({"solution", "avant"});
        // More than any machine has: the command does not even start.
        QTest::newRow("no margin left")
            << qulonglong{std::numeric_limits<std::size_t>::max() / 2} << lignes({"solution"});
    }
    void outOfMemoryShowsABoxAndTheWindowGoesOn() {
        QFETCH(qulonglong, marge);
        QFETCH(QString, volet);
        TForm1 form;
        ReserveMemoire reserve(1 << 20);
        QString titre, message;
        bool reserve_tenue_sous_la_boite = true;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(boite != nullptr);
            titre = boite->windowTitle();
            message = boite->text();
            reserve_tenue_sous_la_boite = reserve.tenue();
            boite->accept();
        });
        executer_commande(&form, reserve, marge, [&] {
            VoletTexte(form.solution).ajouter_ligne("avant");
            throw std::bad_alloc();
        });
        QCOMPARE(titre, titre_application(QCoreApplication::applicationFilePath()));
        QVERIFY(message.contains(QStringLiteral("Mémoire")));
        QCOMPARE(form.solution->toPlainText(), volet);
        // The box had the reserve's room, and the reserve is back for the next one.
        QVERIFY(!reserve_tenue_sous_la_boite);
        QVERIFY(reserve.tenue());
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QVERIFY(form.solution->toPlainText().endsWith(
            QStringLiteral(" il faut un tirage préalable !\n")));
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("titre");
        QTest::newRow("plain") << "/usr/bin/tavelor"
                               << "tavelor";
        QTest::newRow("cut at the first stop") << "/opt/x.y/Projet_Tavelor.exe.old"
                                               << "Projet_tavelor";
        QTest::newRow("upper case") << "C:/Jeux/TAVELOR.EXE"
                                    << "Tavelor";
        QTest::newRow("relative") << "tavelor_test"
                                  << "tavelor_test";
    }
    void applicationTitle() {
        QFETCH(QString, chemin);
        QFETCH(QString, titre);
        QCOMPARE(titre_application(chemin), titre);
    }

    void qtTextsAreInFrench() {
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"),
                 QStringLiteral("Tout sélectionner"));
    }
};

int main(int argc, char* argv[]) {
    // The program's own application object, as Projet_Tavelor makes it.
    ApplicationTavelor application(argc, argv);
    FenetreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fenetre_test.moc"
