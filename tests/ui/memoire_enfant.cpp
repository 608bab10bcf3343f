// SPDX-License-Identifier: MIT
// The window run to the end of its memory, for memoire_test: it lowers its own address-space
// limit just above what it uses, clicks HASARD until the error box shows, then pastes and drops
// a large text into the panes and the entry field, and reports each box, the clicks it took and
// the state left, one line each on standard output.
#include "jeu/tirage.h"
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Room above what the process already uses: the panes fill it in some thousands of clicks.
constexpr rlim_t marge_limite = 48u << 20;
// Far more clicks than the room can take, so that a run that never meets the box ends.
constexpr int clics_max = 1'000'000;

void dire(const QString& ligne) {
    std::fputs(ligne.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

rlim_t espace_utilise() {
    std::ifstream statut("/proc/self/status");
    std::string mot;
    while (statut >> mot) {
        if (mot == "VmSize:") {
            rlim_t kio = 0;
            statut >> kio;
            return kio << 10;
        }
    }
    return 0;
}

bool limiter(rlim_t octets) {
    rlimit limite{};
    getrlimit(RLIMIT_AS, &limite);
    limite.rlim_cur = octets;
    return setrlimit(RLIMIT_AS, &limite) == 0;
}

rlim_t limite_actuelle() {
    rlimit limite{};
    getrlimit(RLIMIT_AS, &limite);
    return limite.rlim_cur;
}

// Reports every error box as it shows, then closes it as a user would.
class Temoin : public QObject {
  public:
    int boites = 0;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show) {
            if (auto* boite = qobject_cast<QMessageBox*>(objet)) {
                ++boites;
                dire(QStringLiteral("boite\t") + boite->windowTitle() + QLatin1Char('\t') +
                     boite->text());
                QTimer::singleShot(0, boite, &QMessageBox::accept);
            }
        }
        return false;
    }
};

QString derniere_ligne(const QPlainTextEdit* volet) {
    // The pane ends with a line break, so its last block is empty.
    return volet->document()->lastBlock().previous().text();
}

// The stored draw is the one the last line of `tirage` announces.
QString accord(const TForm1& form) {
    const QString annonce = QString::fromStdString(tavelor::ligne_tirage(form.etat()));
    return form.etat().tirage_pret && derniere_ligne(form.tirage) == annonce
               ? QStringLiteral("accord")
               : QStringLiteral("desaccord");
}

// What a refused paste must leave as it was: a pane's text, its revision and its cursor, a
// field's text and its cursor.
QString empreinte(const QWidget* w) {
    if (const auto* volet = qobject_cast<const QPlainTextEdit*>(w)) {
        return QStringLiteral("%1 %2 %3")
            .arg(volet->document()->characterCount())
            .arg(volet->document()->revision())
            .arg(volet->textCursor().position());
    }
    // Its hash rather than a copy, which could not be had.
    const auto* champ = qobject_cast<const QLineEdit*>(w);
    return QStringLiteral("%1 %2 %3")
        .arg(champ->text().size())
        .arg(qHash(champ->text()))
        .arg(champ->cursorPosition());
}

// Delivered as a drag from another program would be: to a pane's viewport, the widget under the
// mouse.
void deposer(QWidget* cible, const QMimeData* donnees) {
    if (auto* volet = qobject_cast<QPlainTextEdit*>(cible)) {
        cible = volet->viewport();
    }
    const QPointF point(cible->width() / 2.0, cible->height() / 2.0);
    QDragEnterEvent entree(point.toPoint(), Qt::CopyAction, donnees, Qt::LeftButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &entree);
    QDropEvent depot(point, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &depot);
}

// Paste by the context menu: its paste action, the one that shows the paste's shortcut, chosen
// with the keyboard.
void coller_par_le_menu(QWidget* cible) {
    const QPoint point(cible->width() / 2, cible->height() / 2);
    QContextMenuEvent demande(QContextMenuEvent::Keyboard, point, cible->mapToGlobal(point));
    QCoreApplication::sendEvent(cible, &demande);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return;
    }
    const QString raccourci =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(raccourci)) {
            menu->setActiveAction(action);
        }
    }
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[]) {
    ApplicationTavelor application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 3;
    }
    Temoin temoin;
    application.installEventFilter(&temoin);
    form.Edit5->setText(QStringLiteral("5 6 6 8 25 100 987"));
    dire(QStringLiteral("debut"));

    // A text of 4.9 MB, 5,200 lines of 50 draws, in the clipboard and ready to drop: made while
    // there is room for it.
    QString grand;
    {
        QString ligne;
        for (int k = 0; k < 50; ++k) {
            ligne += QStringLiteral("5 6 6 8 25 100 987 ");
        }
        ligne += QLatin1Char('\n');
        grand.reserve(ligne.size() * 5200);
        for (int k = 0; k < 5200; ++k) {
            grand += ligne;
        }
    }
    QGuiApplication::clipboard()->setText(grand);
    QMimeData depose;
    depose.setText(grand);

    const rlim_t sans_contrainte = limite_actuelle();
    if (!limiter(espace_utilise() + marge_limite)) {
        return 4;
    }
    int clics = 0;
    while (temoin.boites == 0 && clics < clics_max) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        ++clics;
    }
    dire(QStringLiteral("hasard\t%1\t").arg(clics) + accord(form));

    // Every command meets the same lack of memory, and the draw stays the one shown.
    for (QPushButton* bouton : {form.Button3, form.Button2, form.Button1}) {
        QTest::mouseClick(bouton, Qt::LeftButton);
    }
    dire(QStringLiteral("encore\t%1\t").arg(temoin.boites) + accord(form));

    // Each paste and drop is refused with the box, and its control stays as it was.
    const auto ctrl_v = [](QWidget* w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); };
    const auto depot = [&](QWidget* w) { deposer(w, &depose); };
    const struct {
        const char* nom;
        QWidget* cible;
        std::function<void(QWidget*)> geste;
    } collages[] = {
        {"tirage", form.tirage, ctrl_v},
        {"solution", form.solution, ctrl_v},
        {"Memo1", form.Memo1, ctrl_v},
        {"Edit5", form.Edit5, ctrl_v},
        {"Memo1 menu", form.Memo1, coller_par_le_menu},
        {"Edit5 menu", form.Edit5, coller_par_le_menu},
        {"Memo1 depot", form.Memo1, depot},
        {"Edit5 depot", form.Edit5, depot},
    };
    for (const auto& c : collages) {
        const int boites_avant = temoin.boites;
        const QString avant = empreinte(c.cible);
        c.cible->setFocus();
        c.geste(c.cible);
        dire(QStringLiteral("collage\t%1\t%2\t")
                 .arg(QString::fromUtf8(c.nom))
                 .arg(temoin.boites - boites_avant) +
             (empreinte(c.cible) == avant ? QStringLiteral("inchange") : QStringLiteral("change")));
    }

    // Still answering: each line on standard input is echoed from the event loop.
    QSocketNotifier lecteur(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lecteur, &QSocketNotifier::activated, [&] {
        char tampon[256];
        const ssize_t lu = read(STDIN_FILENO, tampon, sizeof tampon);
        if (lu <= 0) {
            application.quit();
            return;
        }
        dire(QStringLiteral("vivant"));
    });
    application.exec();

    // With room again, the next click makes a draw as usual.
    limiter(sans_contrainte);
    const int boites = temoin.boites;
    const int lignes = form.tirage->blockCount();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const bool nouveau = temoin.boites == boites && form.tirage->blockCount() == lignes + 1;
    dire(QStringLiteral("apres\t") +
         (nouveau ? QStringLiteral("tirage\t") : QStringLiteral("rien\t")) + accord(form));

    // And a paste that fits goes in.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    form.Memo1->moveCursor(QTextCursor::End);
    QTest::keyClick(form.Memo1, Qt::Key_V, Qt::ControlModifier);
    dire(QStringLiteral("colle\t") + form.Memo1->document()->lastBlock().text());
    return 0;
}
