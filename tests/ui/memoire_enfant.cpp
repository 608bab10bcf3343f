// SPDX-License-Identifier: MIT
// The window run to the end of its memory, for memoire_test: it lowers its own address-space
// limit just above what it uses, clicks HASARD until the error box shows, and reports each box,
// the clicks it took and the state left, one line each on standard output.
#include "jeu/tirage.h"
#include "ui/Unite_Tavelor.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 3;
    }
    Temoin temoin;
    application.installEventFilter(&temoin);
    form.Edit5->setText(QStringLiteral("5 6 6 8 25 100 987"));
    dire(QStringLiteral("debut"));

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
    return 0;
}
