// SPDX-License-Identifier: MIT
#include "ui/Unite_Tavelor.h"

#include "jeu/choix_personnel.h"
#include "jeu/hasard.h"
#include "jeu/solution.h"
#include "ui/application.h"
#include "ui/style_champ.h"

#include <QTextDocument>
#include <QTime>

#include <cstddef>
#include <initializer_list>
#include <limits>

namespace {

const QColor clRed(255, 0, 0);
const QColor clGreen(0, 128, 0);
const QColor clNavy(0, 0, 128);

// Room kept for the error box: a window of its size and its few widgets take well under a megabyte.
constexpr std::size_t taille_reserve_boite = std::size_t{4} << 20;
// Room a command must find before it runs: a fixed part for its own lines, the layout and the
// painting that follow, and for each pane about twice what its text and its tables of blocks and
// fragments take, since an append may reallocate any of them at twice its size.
constexpr std::size_t marge_fixe = std::size_t{8} << 20;
constexpr std::size_t octets_par_caractere = 4;
constexpr std::size_t octets_par_ligne = 256;

std::size_t marge_commande(std::initializer_list<const QPlainTextEdit*> volets) {
    std::size_t marge = marge_fixe;
    for (const QPlainTextEdit* v : volets) {
        const QTextDocument* d = v->document();
        marge += octets_par_caractere * static_cast<std::size_t>(d->characterCount()) +
                 octets_par_ligne * static_cast<std::size_t>(d->blockCount());
    }
    return marge;
}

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

// Like the form's own controls, a pane or a field shows its selection only while it has the
// focus: Qt paints a selection without the focus in the inactive colours.
void masquer_selection_hors_focus(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Inactive, QPalette::Text));
    w->setPalette(p);
}

QPlainTextEdit* volet(QWidget* parent) {
    auto* boite = new QPlainTextEdit(parent);
    // The Windows well, light at the bottom and right as well as dark at the top and left.
    boite->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setTabChangesFocus(true);
    return boite;
}

QLineEdit* champ(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QPushButton* bouton(QWidget* parent) {
    auto* b = new QPushButton(parent);
    // Drawn as the default button while it has the focus, and run by Enter as well as Space.
    b->setAutoDefault(true);
    return b;
}

// A pane starts with its one line and a line break, the insertion point after them.
void ecrire(QWidget* w, const QString& texte) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(texte);
        edit->setCursorPosition(0);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->setText(texte);
    } else if (auto* boite = qobject_cast<QPlainTextEdit*>(w)) {
        boite->setPlainText(texte + QLatin1Char('\n'));
        boite->moveCursor(QTextCursor::End);
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), Edit1(champ(this)), Button1(bouton(this)), Button2(bouton(this)),
      tirage(volet(this)), solution(volet(this)), Button3(bouton(this)), Edit3(champ(this)),
      Edit5(champ(this)), Memo1(volet(this)), Edit2(champ(this)), Edit4(champ(this)),
      volet_tirage_(tirage), volet_solution_(solution), volet_memo1_(Memo1),
      reserve_(taille_reserve_boite) {
    setWindowTitle(QStringLiteral("Form1"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(police(13));
    colorer(this, clRed);

    // Position and size in the client area, font height in pixels and colour (a height of 0
    // takes the window's font), the text the control starts with, and the name a screen reader
    // announces for a control whose text does not say what it is for.
    struct Controle {
        QWidget* widget;
        int left, top, width, height;
        int hauteur_police;
        QColor couleur;
        const char* texte;
        const char* nom = nullptr;
    };
    // clang-format off
    const Controle controles[] = {
        {Edit1,    120,  32, 345,  24, 13, clGreen, "   cliquez sur le bouton HASARD pour un tirage aléatoire"},
        {Button1,  592,  32,  75,  25,  0, {},      "HASARD"},
        {Button2,  552, 184, 169,  25,  0, {},      "CHOIX  PERSONNEL"},
        {tirage,    64, 336, 657,  73, 24, clNavy,  "tirage", "tirage"},
        {solution,  64, 432, 313, 153, 19, clRed,   "solution", "solution"},
        {Button3,  572,  64, 115,  25, 13, clRed,   "SOLUTION"},
        {Edit3,    392, 440, 345,  24,  0, {},      " cliquez sur le bouton  SOLUTION  pour avoir la réponse"},
        {Edit5,     72, 280, 457,  28, 16, clNavy,  "", "entrée du tirage personnel"},
        {Memo1,     72, 120, 457, 161,  0, {},      "Memo1", "instructions"},
        {Edit2,     72,  80, 465,  24, 13, clGreen, "  cliquez sur le bouton  CHOIX  PERSONNEL  pour entrer votre propre tirage "},
        {Edit4,    552, 278, 169,  24,  0, {},      " <---  entrée du choix"},
    };
    // clang-format on
    for (const Controle& c : controles) {
        c.widget->setGeometry(c.left, c.top, c.width, c.height);
        if (c.hauteur_police != 0) {
            c.widget->setFont(police(c.hauteur_police));
            colorer(c.widget, c.couleur);
        }
        ecrire(c.widget, QString::fromUtf8(c.texte));
        c.widget->setAccessibleName(QString::fromUtf8(c.nom != nullptr ? c.nom : c.texte));
        if (qobject_cast<QPushButton*>(c.widget) == nullptr) {
            masquer_selection_hors_focus(c.widget);
        }
    }

    // Made after the controls, so that it outlives them when the form goes.
    auto* style_champ = new StyleChamp;
    style_champ->setParent(this);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        edit->setStyle(style_champ);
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
    executer([&] { tavelor::commande_hasard(etat_, volet_tirage_, volet_solution_, graine); });
}

void TForm1::Button2Click() {
    const QByteArray entree = Edit5->text().toUtf8();
    executer([&] {
        tavelor::commande_choix_personnel(etat_,
                                          std::string_view(entree.constData(), entree.size()),
                                          volet_tirage_, volet_solution_, volet_memo1_);
    });
}

void TForm1::Button3Click() {
    executer([&] { tavelor::commande_solution(etat_, volet_solution_); });
}

void TForm1::executer(const std::function<void()>& commande) {
    executer_commande(this, reserve_, marge_commande({tirage, solution, Memo1}), commande);
}
