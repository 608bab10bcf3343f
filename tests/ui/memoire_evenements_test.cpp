// SPDX-License-Identifier: MIT
// Running out of memory in any event, wherever Qt delivers it: typing, a click, a resize, a drop,
// a menu's action, a button's command. The program's application object catches it where the
// event is delivered, shows the error box, and the loop goes on.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>

namespace {

// A widget whose handlers run out of memory inside Qt's delivery of an event, as Qt's own text
// classes do when an allocation fails.
class Defaillant : public QWidget {
  public:
    Defaillant() { setAcceptDrops(true); }

  protected:
    void keyPressEvent(QKeyEvent*) override { throw std::bad_alloc(); }
    void mousePressEvent(QMouseEvent*) override { throw std::bad_alloc(); }
    void resizeEvent(QResizeEvent*) override {
        if (isVisible()) {
            throw std::bad_alloc();
        }
    }
    void dragEnterEvent(QDragEnterEvent* evenement) override { evenement->acceptProposedAction(); }
    void dropEvent(QDropEvent*) override { throw std::bad_alloc(); }
};

} // namespace

class MemoireEvenementsTest : public QObject {
    Q_OBJECT

  private slots:
    // Whatever no check refused and runs out of memory during an event, wherever Qt delivers it,
    // shows the box, and the next event is handled as usual.
    void outOfMemoryInAnyEventShowsTheBoxAndTheLoopGoesOn() {
        Defaillant defaillant;
        defaillant.resize(200, 100);
        defaillant.show();
        QVERIFY(QTest::qWaitForWindowExposed(&defaillant));
        QMimeData donnees;
        donnees.setText(QStringLiteral("5 6 6 8 25 100 987"));
        QMenu menu;
        QAction* action = menu.addAction(QStringLiteral("x"));
        connect(action, &QAction::triggered, [] { throw std::bad_alloc(); });
        QPushButton bouton;
        connect(&bouton, &QPushButton::clicked, [] { throw std::bad_alloc(); });

        const struct {
            const char* nom;
            std::function<void()> evenement;
        } cas[] = {
            {"typing", [&] { QTest::keyClick(&defaillant, Qt::Key_5); }},
            {"a click", [&] { QTest::mouseClick(&defaillant, Qt::LeftButton); }},
            {"a resize", [&] { defaillant.resize(300, 150); }},
            {"a drop",
             [&] {
                 QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, &donnees, Qt::LeftButton,
                                        Qt::NoModifier);
                 QCoreApplication::sendEvent(&defaillant, &entree);
                 QDropEvent depot(QPointF(10, 10), Qt::CopyAction, &donnees, Qt::LeftButton,
                                  Qt::NoModifier);
                 QCoreApplication::sendEvent(&defaillant, &depot);
             }},
            {"a menu's action",
             [&] {
                 menu.popup(QPoint(0, 0));
                 menu.setActiveAction(action);
                 QTest::keyClick(&menu, Qt::Key_Return);
             }},
            {"a button's command", [&] { QTest::mouseClick(&bouton, Qt::LeftButton); }},
        };
        bouton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bouton));
        for (const auto& c : cas) {
            int boites = 0;
            QString titre, message;
            QTimer::singleShot(0, [&] {
                if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ++boites;
                    titre = boite->windowTitle();
                    message = boite->text();
                    boite->accept();
                }
            });
            c.evenement();
            QVERIFY2(boites == 1, c.nom);
            QCOMPARE(titre, titre_application(QCoreApplication::applicationFilePath()));
            QVERIFY2(message.contains(QStringLiteral("Mémoire insuffisante")), c.nom);
        }

        // And the window's own events go on as before.
        TForm1 form;
        QTest::keyClicks(form.Edit5, QStringLiteral("5 6 6 8 25 100 987"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(form.tirage->toPlainText(),
                 QStringLiteral("tirage\n il faut obtenir   987    avec  :       5   6   6   8   "
                                "25   100\n"));
    }
};

int main(int argc, char* argv[]) {
    // The program's own application object, as Projet_Tavelor makes it.
    ApplicationTavelor application(argc, argv);
    MemoireEvenementsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "memoire_evenements_test.moc"
