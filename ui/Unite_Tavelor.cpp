// SPDX-License-Identifier: MIT
#include "ui/Unite_Tavelor.h"

#include "jeu/choix_personnel.h"
#include "jeu/hasard.h"
#include "jeu/solution.h"
#include "ui/application.h"
#include "ui/couleurs.h"
#include "ui/placement.h"
#include "ui/police.h"
#include "ui/saisie.h"
#include "ui/style_champ.h"

#include <QApplication>
#include <QEvent>
#include <QTextDocument>
#include <QTime>

#include <algorithm>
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

std::size_t marge_volet(const QPlainTextEdit& volet) {
    const QTextDocument* d = volet.document();
    return octets_par_caractere * static_cast<std::size_t>(d->characterCount()) +
           octets_par_ligne * static_cast<std::size_t>(d->blockCount());
}

std::size_t marge_commande(std::initializer_list<const QPlainTextEdit*> volets) {
    std::size_t marge = marge_fixe;
    for (const QPlainTextEdit* v : volets) {
        marge += marge_volet(*v);
    }
    return marge;
}

// Room text pasted or dropped into a pane must find besides the pane's own: measured, a pane
// takes some 5 bytes a character for long lines, 400 a line for short ones, and 48 a character
// for a line laid out whole where it shows; these cover each with room to spare.
constexpr std::size_t octets_par_caractere_colle = 8;
constexpr std::size_t octets_par_ligne_collee = 512;
constexpr std::size_t octets_par_caractere_mis_en_page = 64;
// An edit field keeps an undo step of 20 bytes for each character pasted and lays its whole text
// out again, some 94 bytes a character at the peak.
constexpr std::size_t octets_par_caractere_champ = 128;

std::size_t marge_collage_volet(const QPlainTextEdit& volet, const QString& texte) {
    std::size_t lignes = 1, plus_longue = 0, longueur = 0;
    for (const QChar c : texte) {
        if (c == QLatin1Char('\n')) {
            ++lignes;
            longueur = 0;
        } else {
            plus_longue = std::max(plus_longue, ++longueur);
        }
    }
    return marge_fixe + marge_volet(volet) +
           octets_par_caractere_colle * static_cast<std::size_t>(texte.size()) +
           octets_par_ligne_collee * lignes + octets_par_caractere_mis_en_page * plus_longue;
}

std::size_t marge_collage_champ(const QLineEdit& champ, const QString& texte) {
    return marge_fixe +
           octets_par_caractere_champ * (static_cast<std::size_t>(champ.text().size()) +
                                         static_cast<std::size_t>(texte.size()));
}

// Each control's text in its own colour, on the background it was chosen for: a base kept
// white and, on a dark desktop, the classic light face, whatever the desktop's palette.
void colorer(QWidget* w, const QColor& couleur) {
    QPalette p = palette_de_fond(QApplication::palette(w));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, couleur);
    }
    if (w->isWindow() || qobject_cast<QPushButton*>(w) != nullptr) {
        w->setPalette(p);
        return;
    }
    p.setColor(QPalette::Base, Qt::white);
    // Like the form's own controls, a pane or a field shows its selection only while it has the
    // focus: Qt paints a selection without the focus in the inactive colours.
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Inactive, QPalette::Text));
    w->setPalette(p);
}

QPlainTextEdit* volet(QWidget* parent, const GardeCollage& garde) {
    auto* boite = new VoletSaisie(parent, garde);
    // The Windows well, light at the bottom and right as well as dark at the top and left.
    boite->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setTabChangesFocus(true);
    return boite;
}

QLineEdit* champ(QWidget* parent, const GardeCollage& garde) {
    auto* edit = new ChampSaisie(parent, garde);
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
    : QWidget(parent), Edit1(champ(this, garde())), Button1(bouton(this)), Button2(bouton(this)),
      tirage(volet(this, garde())), solution(volet(this, garde())), Button3(bouton(this)),
      Edit3(champ(this, garde())), Edit5(champ(this, garde())), Memo1(volet(this, garde())),
      Edit2(champ(this, garde())), Edit4(champ(this, garde())), volet_tirage_(tirage),
      volet_solution_(solution), volet_memo1_(Memo1), reserve_(taille_reserve_boite) {
    setWindowTitle(QStringLiteral("Form1"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(police(13));
    couleurs_.push_back({this, clRed});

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
        }
        couleurs_.push_back({c.widget, c.hauteur_police != 0 ? c.couleur : clRed});
        ecrire(c.widget, QString::fromUtf8(c.texte));
        c.widget->setAccessibleName(QString::fromUtf8(c.nom != nullptr ? c.nom : c.texte));
    }
    colorer_controles();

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

    // The client area is 787 x 585 inside an outer frame of 803 x 624 designed at 202, 107.
    resize(787, 585);
    placer_fenetre(*this, QRect(202, 107, 803, 624));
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

bool TForm1::event(QEvent* evenement) {
    const bool traite = QWidget::event(evenement);
    // The desktop changed its palette, from light to dark or back.
    if (evenement->type() == QEvent::ApplicationPaletteChange) {
        colorer_controles();
    }
    return traite;
}

void TForm1::colorer_controles() {
    for (const auto& [w, couleur] : couleurs_) {
        colorer(w, couleur);
    }
}

GardeCollage TForm1::garde() {
    return [this](const QWidget& cible, const QString& texte) {
        const std::size_t marge =
            qobject_cast<const QLineEdit*>(&cible) != nullptr
                ? marge_collage_champ(static_cast<const QLineEdit&>(cible), texte)
                : marge_collage_volet(static_cast<const QPlainTextEdit&>(cible), texte);
        return accorder_memoire(this, reserve_, marge);
    };
}

void TForm1::executer(const std::function<void()>& commande) {
    executer_commande(this, reserve_, marge_commande({tirage, solution, Memo1}), commande);
}
