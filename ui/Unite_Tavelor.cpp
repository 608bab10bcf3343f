#include "Unite_Tavelor.h"

#include "application.h"
#include "choix_personnel.h"
#include "hasard.h"
#include "solution.h"

#include <QTime>

#include <limits>

namespace {

const QColor clRed(255, 0, 0);
const QColor clGreen(0, 128, 0);
const QColor clNavy(0, 0, 128);

// The form's face where the machine has it, and close sans-serif faces where it does not;
// Liberation Sans is narrow enough for every caption and hint to show whole.
QFont police(int hauteur_pixels) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(hauteur_pixels);
    return f;
}

void colorer(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, couleur);
    }
    w->setPalette(p);
}

QPlainTextEdit* volet(QWidget* parent, const QString& premiere_ligne) {
    auto* boite = new QPlainTextEdit(premiere_ligne + QLatin1Char('\n'), parent);
    boite->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setTabChangesFocus(true);
    boite->moveCursor(QTextCursor::End);
    return boite;
}

QLineEdit* champ(QWidget* parent, const QString& texte) {
    auto* edit = new QLineEdit(texte, parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setCursorPosition(0);
    return edit;
}

QPushButton* bouton(QWidget* parent, const QString& legende) {
    auto* b = new QPushButton(legende, parent);
    // Drawn as the default button while it has the focus, and run by Enter as well as Space.
    b->setAutoDefault(true);
    return b;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      Edit1(
          champ(this, QStringLiteral("   cliquez sur le bouton HASARD pour un tirage aléatoire"))),
      Button1(bouton(this, QStringLiteral("HASARD"))),
      Button2(bouton(this, QStringLiteral("CHOIX  PERSONNEL"))),
      tirage(volet(this, QStringLiteral("tirage"))),
      solution(volet(this, QStringLiteral("solution"))),
      Button3(bouton(this, QStringLiteral("SOLUTION"))),
      Edit3(champ(this, QStringLiteral(" cliquez sur le bouton  SOLUTION  pour avoir la réponse"))),
      Edit5(champ(this, QString())), Memo1(volet(this, QStringLiteral("Memo1"))),
      Edit2(champ(this, QStringLiteral("  cliquez sur le bouton  CHOIX  PERSONNEL  pour entrer "
                                       "votre propre tirage "))),
      Edit4(champ(this, QStringLiteral(" <---  entrée du choix"))), volet_tirage_(tirage),
      volet_solution_(solution), volet_memo1_(Memo1) {
    setWindowTitle(QStringLiteral("Form1"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(police(13));
    colorer(this, clRed);

    // Position and size in the client area; a font height of 0 takes the window's font.
    struct Controle {
        QWidget* widget;
        int left, top, width, height;
        int hauteur_police;
        QColor couleur;
    };
    const Controle controles[] = {
        {Edit1, 120, 32, 345, 24, 13, clGreen},   {Button1, 592, 32, 75, 25, 0, {}},
        {Button2, 552, 184, 169, 25, 0, {}},      {tirage, 64, 336, 657, 73, 24, clNavy},
        {solution, 64, 432, 313, 153, 19, clRed}, {Button3, 572, 64, 115, 25, 13, clRed},
        {Edit3, 392, 440, 345, 24, 0, {}},        {Edit5, 72, 280, 457, 28, 16, clNavy},
        {Memo1, 72, 120, 457, 161, 0, {}},        {Edit2, 72, 80, 465, 24, 13, clGreen},
        {Edit4, 552, 278, 169, 24, 0, {}},
    };
    for (const Controle& c : controles) {
        c.widget->setGeometry(c.left, c.top, c.width, c.height);
        if (c.hauteur_police != 0) {
            c.widget->setFont(police(c.hauteur_police));
            colorer(c.widget, c.couleur);
        }
    }

    QWidget* const ordre[] = {Button3, Edit1, Button1, Button2, tirage, solution,
                              Edit3,   Edit5, Memo1,   Edit2,   Edit4};
    for (std::size_t k = 0; k + 1 < std::size(ordre); ++k) {
        setTabOrder(ordre[k], ordre[k + 1]);
    }
    Button3->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // The client area is 787 x 585 inside a frame whose outer corner is at 202, 107.
    resize(787, 585);
    move(202, 107);
}

void TForm1::Button1Click() {
    // Seeded from the time of day, to the millisecond, at every click.
    const auto graine = static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
    executer_commande(
        this, [&] { tavelor::commande_hasard(etat_, volet_tirage_, volet_solution_, graine); });
}

void TForm1::Button2Click() {
    const QByteArray entree = Edit5->text().toUtf8();
    executer_commande(this, [&] {
        tavelor::commande_choix_personnel(etat_,
                                          std::string_view(entree.constData(), entree.size()),
                                          volet_tirage_, volet_solution_, volet_memo1_);
    });
}

void TForm1::Button3Click() {
    executer_commande(this, [&] { tavelor::commande_solution(etat_, volet_solution_); });
}
