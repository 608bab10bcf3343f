// SPDX-License-Identifier: MIT
#include "fenetre_partie/fenetre_partie.h"

#include "base/coup.h"
#include "base/volet.h"
#include "fenetre_partie/journal.h"
#include "ui/placement.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <random>

namespace tavelor::partie {
namespace {

QString q(const std::string& texte) {
    return QString::fromStdString(texte);
}

// Each line is trimmed, and no newline follows the last one, so demander_indice() can turn the
// newlines into " ; " and get a single line with nothing left over at its end.
QString lignes(const VoletMemoire& volet) {
    QStringList l;
    for (const std::string& ligne : volet.lignes) {
        l << q(ligne).trimmed();
    }
    return l.join(QLatin1Char('\n'));
}

// « troisième », for the accessible names: a tile's place, counted as a player counts.
QString rang(int place, bool feminin) {
    // The entry for place 0 is left empty because the test below answers it: "premier" is the one
    // rank here whose form changes with the gender. Place runs from 0 to 5: 2 gives "troisième".
    static const char* const rangs[] = {"",          "deuxième",  "troisième",
                                        "quatrième", "cinquième", "sixième"};
    if (place == 0) {
        return feminin ? QStringLiteral("première") : QStringLiteral("premier");
    }
    return QString::fromUtf8(rangs[place]);
}

// Two draws of 32 bits make one seed of 64. The first is widened before the shift, which would
// otherwise push all its bits out of a 32-bit value.
std::uint64_t graine_au_hasard() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

// The end of the game as the journal keeps it: 2026-12-25T18:04:11+01:00.
std::string date_iso(const QDateTime& moment) {
    // The offset comes in seconds and its sign is written apart, so hours and minutes are both
    // taken from the absolute value: -5400 gives 90 minutes, hence "-01:30". Dividing a negative
    // offset directly would put a sign in each field.
    const int decalage = moment.offsetFromUtc();
    const int minutes = std::abs(decalage) / 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString() +
           (decalage < 0 ? "-" : "+") +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
               .toStdString();
}

// Zero seconds stands for no limit, and an empty `grandes` for a draw that does not fix how many
// large plaques come out. So 5, 45 and 2 give "5 manches, 45 s, 2 grandes".
QString texte_reglages(int manches, int secondes, std::optional<int> grandes) {
    QString t = QStringLiteral("%1 manche%2, ").arg(manches).arg(manches > 1 ? "s" : "");
    t += secondes == 0 ? QStringLiteral("sans limite") : QStringLiteral("%1 s").arg(secondes);
    t += grandes ? QStringLiteral(", %1 grande%2").arg(*grandes).arg(*grandes > 1 ? "s" : "")
                 : QStringLiteral(", comme HASARD");
    return t;
}

// A tile or a sign chosen: pressed in, and underlined in bold, so that colour is never the only
// cue.
void marquer(QPushButton* bouton, bool choisi) {
    // A checkable button flips its own state when clicked, before the window hears of it. Setting
    // the state here from what is really chosen undoes that flip, which is why the click handlers
    // call afficher() even when they refuse the click.
    bouton->setChecked(choisi);
    QFont f = bouton->font();
    f.setBold(choisi);
    f.setUnderline(choisi);
    bouton->setFont(f);
}

// The three arrays go together by index: the character that signe_ holds and the game is given,
// the text on the button, and the name read aloud. A sign added or moved in one must be added or
// moved in all three.
constexpr std::array<char, 4> signes_modele = {'+', '-', 'x', '/'};
const std::array<const char*, 4> signes_montres = {"+", "−", "×", "÷"};
const std::array<const char*, 4> signes_noms = {"plus", "moins", "fois", "divisé par"};

} // namespace

// A steady clock, so that changing the computer's time during a round neither shortens nor
// lengthens it. Its origin means nothing by itself: the window works with differences between two
// readings.
Instant horloge_systeme() {
    return std::chrono::duration_cast<Instant>(std::chrono::steady_clock::now().time_since_epoch());
}

Date date_locale() {
    const QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

// Builds the widgets, then starts the first game last of all, since starting a game already writes
// into nearly every widget. The settings are read from entourage_ and not from the parameter,
// which has been moved from by then; this needs entourage_ to be declared before reglages_ in the
// class.
FenetrePartie::FenetrePartie(Entourage entourage, QWidget* parent)
    : QMainWindow(parent), entourage_(std::move(entourage)),
      reglages_(lire_reglages(entourage_.reglages)) {
    setWindowTitle(QStringLiteral("Tavelor — partie"));

    auto* menu = menuBar()->addMenu(QStringLiteral("&Partie"));
    auto* nouvelle = menu->addAction(QStringLiteral("&Nouvelle partie"));
    nouvelle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(nouvelle, &QAction::triggered, this, &FenetrePartie::nouvelle_partie);
    auto* du_jour = menu->addAction(QStringLiteral("&Tirage du jour"));
    connect(du_jour, &QAction::triggered, this, &FenetrePartie::tirage_du_jour);
    auto* reglages = menu->addAction(QStringLiteral("&Réglages…"));
    connect(reglages, &QAction::triggered, this, &FenetrePartie::montrer_reglages);
    menu->addSeparator();
    auto* quitter = menu->addAction(QStringLiteral("&Quitter"));
    quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitter, &QAction::triggered, this, &QWidget::close);
    auto* champ_raccourci = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(champ_raccourci, &QShortcut::activated, this, [this] {
        champ_->setFocus(Qt::ShortcutFocusReason);
        champ_->selectAll();
    });

    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    setCentralWidget(centre);

    auto* haut = new QHBoxLayout;
    manche_ = new QLabel(centre);
    cible_ = new QLabel(centre);
    QFont grande = cible_->font();
    grande.setPointSizeF(grande.pointSizeF() * 2.4);
    grande.setBold(true);
    cible_->setFont(grande);
    cible_->setAlignment(Qt::AlignCenter);
    cible_->setAccessibleName(QStringLiteral("cible"));
    // The round's label and the empty stretch on the right have the same weight, 1 each against 2,
    // which keeps the target near the middle of the line.
    haut->addWidget(manche_, 1);
    haut->addWidget(cible_, 2);
    haut->addStretch(1);
    colonne->addLayout(haut);

    // Tiles and signs share this one parent so that a pause can hide them together and show voile_
    // in their stead.
    plateau_ = new QWidget(centre);
    auto* grille = new QGridLayout(plateau_);
    grille->setContentsMargins(0, 0, 0, 0);
    QFont police_tuile = font();
    police_tuile.setPointSizeF(police_tuile.pointSizeF() * 1.5);
    for (int k = 0; k < 6; ++k) {
        auto* t = new QPushButton(plateau_);
        t->setObjectName(QStringLiteral("tuile%1").arg(k + 1));
        t->setCheckable(true);
        t->setFont(police_tuile);
        t->setMinimumHeight(40);
        t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        QSizePolicy garde = t->sizePolicy();
        // A tile used up by a step is hidden. Keeping its size in the layout leaves the other
        // tiles where they were, so a place on the screen still matches its key.
        garde.setRetainSizeWhenHidden(true);
        t->setSizePolicy(garde);
        // The button passes on its place, not a tile: which tile lies there changes with each step
        // and is looked up in the layout at the time of the click.
        connect(t, &QPushButton::clicked, this, [this, k] { cliquer_tuile(k); });
        grille->addWidget(t, 0, k);
        tuiles_[static_cast<std::size_t>(k)] = t;
    }
    for (std::size_t k = 0; k < signes_modele.size(); ++k) {
        auto* s = new QPushButton(QString::fromUtf8(signes_montres[k]), plateau_);
        s->setObjectName(QStringLiteral("signe%1").arg(k + 1));
        s->setCheckable(true);
        s->setFont(police_tuile);
        s->setAccessibleName(QString::fromUtf8(signes_noms[k]));
        const char signe = signes_modele[k];
        connect(s, &QPushButton::clicked, this, [this, signe] { cliquer_signe(signe); });
        grille->addWidget(s, 1, static_cast<int>(k) + 1);
        signes_[k] = s;
    }
    voile_ = new QLabel(QStringLiteral("En pause : P pour reprendre"), centre);
    voile_->setAlignment(Qt::AlignCenter);
    voile_->hide();
    colonne->addWidget(plateau_);
    colonne->addWidget(voile_);

    auto* actions = new QHBoxLayout;
    const auto bouton = [&](const QString& texte, const char* nom, void (FenetrePartie::*faire)()) {
        auto* b = new QPushButton(texte, centre);
        b->setObjectName(QLatin1String(nom));
        connect(b, &QPushButton::clicked, this, faire);
        actions->addWidget(b);
        return b;
    };
    annuler_ = bouton(QStringLiteral("Annuler"), "annuler", &FenetrePartie::annuler);
    recommencer_ =
        bouton(QStringLiteral("Recommencer"), "recommencer", &FenetrePartie::recommencer);
    passer_ = bouton(QStringLiteral("Passer"), "passer", &FenetrePartie::passer);
    // Its cost is the model's: what a hint takes off a round's points.
    indice_ =
        bouton(QStringLiteral("Indice (−%1 points)").arg(points_manche(0, 0) - points_manche(0, 1)),
               "indice", &FenetrePartie::demander_indice);
    proposer_ = bouton(QStringLiteral("Proposer"), "proposer", &FenetrePartie::proposer);
    colonne->addLayout(actions);

    auto* ligne_champ = new QHBoxLayout;
    auto* etiquette = new QLabel(QStringLiteral("&Façon :"), centre);
    champ_ = new QLineEdit(centre);
    champ_->setObjectName(QStringLiteral("champ"));
    champ_->setPlaceholderText(QStringLiteral("(100 - 8) x (6 + 5) - 25, ou 5 + 6 = 11, …"));
    champ_->setAccessibleName(QStringLiteral("façon écrite"));
    etiquette->setBuddy(champ_);
    // The filter lets this window see Enter and Escape before the field does; eventFilter()
    // handles them.
    champ_->installEventFilter(this);
    ligne_champ->addWidget(etiquette);
    ligne_champ->addWidget(champ_, 1);
    colonne->addLayout(ligne_champ);

    auto* horloge = new QHBoxLayout;
    barre_ = new QProgressBar(centre);
    barre_->setObjectName(QStringLiteral("barre"));
    barre_->setTextVisible(false);
    barre_->setAccessibleName(QStringLiteral("temps restant"));
    secondes_ = new QLabel(centre);
    secondes_->setObjectName(QStringLiteral("secondes"));
    // Room for a text as wide as this one is kept from the start, so the bar beside it does not
    // change length as the seconds lose a digit.
    secondes_->setMinimumWidth(
        secondes_->fontMetrics().horizontalAdvance(QStringLiteral("3600 s")));
    horloge->addWidget(barre_, 1);
    horloge->addWidget(secondes_);
    colonne->addLayout(horloge);

    message_ = new QLabel(centre);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    colonne->addWidget(message_);

    auto* bas = new QHBoxLayout;
    etapes_ = new QPlainTextEdit(centre);
    etapes_->setReadOnly(true);
    etapes_->setAccessibleName(QStringLiteral("étapes"));
    compte_rendu_ = new QPlainTextEdit(centre);
    compte_rendu_->setObjectName(QStringLiteral("compte_rendu"));
    compte_rendu_->setReadOnly(true);
    compte_rendu_->setAccessibleName(QStringLiteral("compte rendu"));
    for (QPlainTextEdit* p : {etapes_, compte_rendu_}) {
        p->setMinimumHeight(p->fontMetrics().lineSpacing() * 4);
        // Tab moves on to the next widget instead of being kept by the text area, so the whole
        // window can be gone through from the keyboard.
        p->setTabChangesFocus(true);
    }
    bas->addWidget(etapes_, 1);
    bas->addWidget(compte_rendu_, 2);
    colonne->addLayout(bas, 1);

    auto* pied = new QHBoxLayout;
    scores_ = new QLabel(centre);
    scores_->setObjectName(QStringLiteral("scores"));
    scores_->setWordWrap(true);
    suite_ = new QPushButton(centre);
    suite_->setObjectName(QStringLiteral("suite"));
    connect(suite_, &QPushButton::clicked, this, &FenetrePartie::suite);
    pied->addWidget(scores_, 1);
    pied->addWidget(suite_);
    colonne->addLayout(pied);
    note_ = new QLabel(centre);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    note_->hide();
    colonne->addWidget(note_);

    minuteur_ = new QTimer(this);
    // Ten ticks a second match the bar, which counts in tenths of a second. The same tick also
    // notices that a round has reached its deadline when the player does nothing.
    minuteur_->setInterval(100);
    connect(minuteur_, &QTimer::timeout, this, &FenetrePartie::actualiser);
    minuteur_->start();

    // Opens whole on its screen: no larger than the free area, and inside it.
    const QSize voulue = sizeHint().expandedTo(QSize(760, 520));
    const QRect libre = screen() != nullptr ? screen()->availableGeometry() : QRect();
    resize(libre.isValid() ? voulue.boundedTo(libre.size() - QSize(16, 40)) : voulue);
    // The 16 and 40 held back from the size are held back here too, so a window cut down to the
    // free area lands at its corner. A window 760 wide in an area of 1920 starts (1920 - 760 - 16)
    // / 2 = 572 from the left.
    if (libre.isValid()) {
        move(libre.topLeft() + QPoint(std::max(0, (libre.width() - width() - 16) / 2),
                                      std::max(0, (libre.height() - height() - 40) / 2)));
    }

    const ChoixLigne& c = entourage_.choix;
    if (c.du_jour) {
        tirage_du_jour();
    } else {
        nouvelle_partie();
    }
    // Cleared once the first game has started: the seed and the date given on the command line
    // serve that game, and later ones take a random seed or the current day.
    premiere_ = false;
    afficher_scores();
}

// The time as the game knows it: the clock less all the time spent paused, and standing still
// during a pause. Paused at 20 s and resumed at 25 s, the game reads 20 s throughout, then 21 s
// when the clock says 26 s. Every time handed to partie_ must come from here, or its deadline
// would not move with the pauses.
Instant FenetrePartie::maintenant() const {
    const Instant t = en_pause() ? debut_pause_ : entourage_.horloge();
    return t - en_pause_total_;
}

// Replaces any game in progress, which is dropped without reaching the journal. `classee` is kept
// until fin_de_partie() writes it with the result. The caller sets jour_ first, as the display
// made on the way reads it.
void FenetrePartie::commencer(ReglagesPartie reglages, bool classee) {
    partie_.emplace(std::move(reglages));
    classee_ = classee;
    compte_rendu_->clear();
    commencer_manche();
}

void FenetrePartie::nouvelle_partie() {
    const ChoixLigne& c = entourage_.choix;
    ReglagesPartie r;
    // A choice from the command line comes before the saved setting, and goes on doing so for
    // later games until changer_reglages() clears it.
    r.manches = c.manches.value_or(reglages_.manches);
    r.secondes = c.secondes.value_or(reglages_.secondes);
    r.grandes = c.grandes.value_or(reglages_.grandes);
    // A game on a seed chosen by the player is marked as not ranked; one on a random seed is
    // ranked.
    const bool graine_choisie = premiere_ && c.graine.has_value();
    r.graine = graine_choisie ? *c.graine : graine_au_hasard();
    jour_.clear();
    commencer(std::move(r), !graine_choisie);
}

void FenetrePartie::tirage_du_jour() {
    const Date aujourd_hui = entourage_.aujourd_hui();
    const ChoixLigne& c = entourage_.choix;
    const Date jour = premiere_ && c.jour ? *c.jour : aujourd_hui;
    ReglagesPartie r = reglages_du_jour(jour);
    // The menu's day is everyone's: a time of one's own only when the command line asked for
    // the day with it.
    const bool secondes_choisies = premiere_ && c.du_jour && c.secondes;
    if (secondes_choisies) {
        r.secondes = *c.secondes;
    }
    // Besides being shown, a non-empty jour_ marks the game as a day's draw: it goes into the
    // journal with the result, and makes suite() start a day's draw again after the last round.
    jour_ = texte_date(jour);
    // A day replayed, or the day's draws with a time of one's own, is kept but not ranked.
    commencer(std::move(r), jour_ == texte_date(aujourd_hui) && !secondes_choisies);
}

void FenetrePartie::commencer_manche() {
    // One layout for the start and one more for each step, so there is one more than the game has
    // steps. Entry k is the id of the tile shown in place k, or -1 for an empty place; the plaques
    // begin as 0 to 5, in order.
    dispositions_.assign(1, {0, 1, 2, 3, 4, 5});
    choisie_.reset();
    signe_ = 0;
    etapes_->clear();
    message_->clear();
    champ_->clear();
    // The round must begin before the display is refreshed, as afficher() reads the draw and the
    // tiles from it.
    partie_->commencer(maintenant());
    afficher();
    // The tile keys do nothing while the written field has the focus, so each round starts with
    // the focus on a tile. This comes after afficher(), which shows and enables the tile: a
    // disabled widget would not take it.
    tuiles_[0]->setFocus(Qt::OtherFocusReason);
}

void FenetrePartie::actualiser() {
    if (!partie_) {
        return;
    }
    const bool en_jeu = partie_->en_cours();
    const Instant t = maintenant();
    // The round was on when last looked at and is over at time t: its deadline has just passed.
    // Rounds ended by the player's own action are picked up by apres_coup() instead.
    if (en_jeu && !partie_->en_cours(t)) {
        fin_de_manche();
        return;
    }
    const auto reste = partie_->secondes_restantes(t);
    const int total = partie_->reglages().secondes;
    if (total == 0) {
        barre_->hide();
        secondes_->setText(QStringLiteral("sans limite"));
        return;
    }
    if (!reste) {
        // Between rounds the clock stays as the round left it: empty at the deadline.
        if (partie_->manche().fin == FinManche::delai) {
            barre_->setValue(0);
            secondes_->setText(QStringLiteral("0 s"));
            barre_->setAccessibleDescription(secondes_->text());
        }
        return;
    }
    // A game without a limit hides the bar, so it has to be shown again for a later game that has
    // one.
    barre_->show();
    barre_->setRange(0, total * 10);
    const auto echeance = partie_->echeance();
    // Milliseconds to tenths, never below zero: 12 340 ms left gives 123, on a bar that runs to
    // 450 for a round of 45 s. During a pause `t` stands still, and so does the bar.
    const long dixiemes =
        echeance ? std::max<long>(0, static_cast<long>((*echeance - t).count() / 100)) : 0;
    barre_->setValue(static_cast<int>(std::min<long>(dixiemes, total * 10)));
    secondes_->setText(QStringLiteral("%1 s").arg(*reste));
    barre_->setAccessibleDescription(secondes_->text());
}

void FenetrePartie::dire(const QString& texte) {
    message_->setText(texte);
}

void FenetrePartie::cliquer_tuile(int place) {
    // The deadline may have passed since the last tick. actualiser() then closes the round, and
    // afficher() undoes the button's own change of state.
    if (!partie_ || en_pause() || !partie_->en_cours(maintenant())) {
        actualiser();
        afficher();
        return;
    }
    const auto& d = disposition();
    // An empty place shows no button, but its number key still leads here.
    if (d[static_cast<std::size_t>(place)] < 0) {
        afficher();
        return;
    }
    // Until both a tile and a sign are chosen, a click chooses the first tile. With both, a click
    // on another tile plays the step, while one on the same tile changes nothing.
    if (!choisie_ || !signe_) {
        // A first tile, another in its place, or the same again to let it go.
        choisie_ = choisie_ == place ? std::nullopt : std::optional<int>(place);
        signe_ = 0;
        dire(QString());
        afficher();
        return;
    }
    if (*choisie_ == place) {
        afficher();
        return;
    }
    const int premiere = d[static_cast<std::size_t>(*choisie_)];
    const int seconde = d[static_cast<std::size_t>(place)];
    std::int64_t v1 = 0;
    std::int64_t v2 = 0;
    for (const Tuile& t : partie_->tuiles()) {
        if (t.id == premiere) {
            v1 = t.valeur;
        }
        if (t.id == seconde) {
            v2 = t.valeur;
        }
    }
    // − and ÷ take the larger tile first, whichever was clicked first.
    const bool inverser = (signe_ == '-' || signe_ == '/') && v1 < v2;
    const Essai essai = partie_->faire(inverser ? seconde : premiere, signe_,
                                       inverser ? premiere : seconde, maintenant());
    if (essai.fait) {
        // The result goes where the first clicked tile was, even when the two were swapped for the
        // calculation. With 8 in place 0, then −, then 100 in place 3, the game computes 100 - 8,
        // place 0 gets the 92 and place 3 becomes empty. The game already counts the new step
        // here, hence the -1: the first result's id is nombre_plaques.
        std::array<int, 6> suivante = d;
        suivante[static_cast<std::size_t>(*choisie_)] =
            nombre_plaques + static_cast<int>(partie_->etapes().size()) - 1;
        suivante[static_cast<std::size_t>(place)] = -1;
        dispositions_.push_back(suivante);
        dire(QString());
    } else if (!essai.raison.empty()) {
        dire(QStringLiteral("Refusé : ") + q(essai.raison));
    }
    // The choice is dropped whether the step was made or refused; after a refusal the player
    // starts again from the first tile.
    choisie_.reset();
    signe_ = 0;
    apres_coup();
}

void FenetrePartie::cliquer_signe(char signe) {
    if (!partie_ || en_pause() || !partie_->en_cours()) {
        afficher();
        return;
    }
    if (!choisie_) {
        dire(QStringLiteral("Choisissez d'abord une tuile, puis le signe, puis l'autre tuile."));
    } else {
        signe_ = signe_ == signe ? 0 : signe;
    }
    afficher();
}

void FenetrePartie::annuler() {
    // The game undoes its step first, and the layout is taken off only if it did, so that the
    // layouts stay one ahead of the steps. recommencer() keeps to the same rule.
    if (partie_ && !en_pause() && partie_->annuler(maintenant())) {
        dispositions_.pop_back();
        choisie_.reset();
        signe_ = 0;
        dire(QString());
    }
    apres_coup();
}

void FenetrePartie::recommencer() {
    if (partie_ && !en_pause() && partie_->recommencer(maintenant())) {
        dispositions_.resize(1);
        choisie_.reset();
        signe_ = 0;
        dire(QString());
    }
    apres_coup();
}

void FenetrePartie::passer() {
    if (partie_ && !en_pause()) {
        partie_->passer(maintenant());
    }
    apres_coup();
}

void FenetrePartie::demander_indice() {
    if (!partie_ || en_pause()) {
        return;
    }
    if (const auto indice = partie_->indice(maintenant())) {
        VoletMemoire volet;
        ecrire_indice(*indice, volet);
        dire(lignes(volet).replace(QLatin1Char('\n'), QStringLiteral(" ; ")));
    }
    apres_coup();
}

void FenetrePartie::proposer() {
    if (!partie_ || en_pause()) {
        return;
    }
    // One reading of the time serves both attempts below. A chosen tile is proposed; with none
    // chosen, the last result is tried. The message asking for a tile is kept for a round still
    // on, since the attempt may also fail because the deadline has passed.
    const Instant t = maintenant();
    if (choisie_) {
        partie_->proposer(disposition()[static_cast<std::size_t>(*choisie_)], t);
    } else if (!partie_->proposer_derniere(t) && partie_->en_cours()) {
        dire(QStringLiteral("Choisissez la tuile à proposer."));
    }
    apres_coup();
}

void FenetrePartie::juger_champ() {
    if (!partie_ || en_pause()) {
        return;
    }
    const std::string texte = champ_->text().toStdString();
    const Essai essai = partie_->essayer(texte, maintenant());
    if (!essai.fait && !essai.raison.empty()) {
        // The position is shown counted from 1, as a reader counts characters.
        dire(QStringLiteral("Refusé : %1 (caractère %2)")
                 .arg(q(essai.raison))
                 .arg(essai.position + 1));
    }
    apres_coup();
}

// After anything the player did: the round may have ended, by the player or at the deadline.
void FenetrePartie::apres_coup() {
    // The round is over and recorded: during round 3 two rounds have been played, and three once
    // it has ended. The number left on suite_ tells which round was last reported, so further keys
    // or clicks after its end do not report it again.
    if (partie_ && !partie_->en_cours() && partie_->numero() > 0 && !partie_->jouees().empty() &&
        partie_->jouees().size() == static_cast<std::size_t>(partie_->numero()) &&
        suite_->property("manche").toInt() != partie_->numero()) {
        fin_de_manche();
        return;
    }
    afficher();
    actualiser();
}

void FenetrePartie::fin_de_manche() {
    // Marked before anything else, so that apres_coup() finds this round already reported. A
    // second report of a last round would add the game to the journal twice.
    suite_->setProperty("manche", partie_->numero());
    VoletMemoire volet;
    ecrire_fin(partie_->manche(), volet);
    compte_rendu_->setPlainText(QStringLiteral("Manche %1 :\n").arg(partie_->numero()) +
                                lignes(volet));
    choisie_.reset();
    signe_ = 0;
    if (partie_->finie()) {
        fin_de_partie();
    }
    afficher();
    actualiser();
    // After afficher(), which has just enabled the button: a disabled one would refuse the focus.
    suite_->setFocus(Qt::OtherFocusReason);
}

void FenetrePartie::fin_de_partie() {
    // Starts from the last round's report, which fin_de_manche() has just put there, then adds a
    // blank line, one line per round and the total.
    QStringList texte{compte_rendu_->toPlainText(), QString()};
    const std::vector<Manche>& jouees = partie_->jouees();
    PartieFinie finie;
    finie.date = date_iso(QDateTime::currentDateTime());
    finie.graine = std::to_string(partie_->reglages().graine);
    if (!jour_.empty()) {
        finie.du_jour = jour_;
    }
    finie.manches = partie_->reglages().manches;
    finie.secondes = partie_->reglages().secondes;
    // A negative count means that it was left to the draw, and is kept as no value at all.
    // afficher_scores() makes the same conversion before asking for the best totals; the two must
    // agree for such games to be found.
    if (partie_->reglages().grandes >= 0) {
        finie.grandes = partie_->reglages().grandes;
    }
    for (std::size_t k = 0; k < jouees.size(); ++k) {
        texte << q(ligne_manche(static_cast<int>(k) + 1, jouees[k])).trimmed();
        finie.points.push_back(jouees[k].verdict.points);
        finie.indices.push_back(jouees[k].indices);
    }
    texte << q(partie_->ligne_total());
    finie.total = partie_->total();
    finie.classee = classee_;
    compte_rendu_->setPlainText(texte.join(QLatin1Char('\n')));
    // Written before the scores are refreshed, because afficher_scores() reads the journal again
    // and should find this game in it. A note about the writing is shown last, over any note from
    // the reading.
    const std::string note = ajouter_au_journal(entourage_.journal, finie);
    afficher_scores();
    if (!note.empty()) {
        note_->setText(q(note));
        note_->show();
    }
}

void FenetrePartie::suite() {
    if (!partie_) {
        return;
    }
    if (partie_->finie()) {
        jour_.empty() ? nouvelle_partie() : tirage_du_jour();
    } else if (!partie_->en_cours()) {
        commencer_manche();
    }
}

// Redraws the window from the game, the current layout and the choice in hand, without changing
// any of them, so it can be called at any time once a game exists, and after refused clicks too.
// The clock is left to actualiser().
void FenetrePartie::afficher() {
    const bool partie_en_jeu = partie_ && partie_->en_cours();
    const Tirage& tirage = partie_->tirage();
    cible_->setText(QString::number(tirage.cible));
    cible_->setAccessibleName(QStringLiteral("cible %1").arg(tirage.cible));
    manche_->setText(QStringLiteral("Manche %1 sur %2%3")
                         .arg(partie_->numero())
                         .arg(partie_->reglages().manches)
                         .arg(jour_.empty() ? QString() : QStringLiteral("\ndu jour ") + q(jour_)));
    const std::vector<Tuile> main = partie_->tuiles();
    const auto& d = disposition();
    for (std::size_t k = 0; k < tuiles_.size(); ++k) {
        QPushButton* t = tuiles_[k];
        // Tiles are matched by id, since the order in which the game lists them need not be that
        // of the places on the screen.
        const auto trouvee =
            std::find_if(main.begin(), main.end(), [&](const Tuile& x) { return x.id == d[k]; });
        if (d[k] < 0 || trouvee == main.end()) {
            t->hide();
            continue;
        }
        const bool plaque = trouvee->plaque();
        t->setText(QString::number(trouvee->valeur));
        t->setAccessibleName(
            QStringLiteral("%1 %2, %3")
                .arg(plaque ? QStringLiteral("plaque") : QStringLiteral("résultat"))
                .arg(trouvee->valeur)
                .arg(rang(static_cast<int>(k), plaque)));
        marquer(t, choisie_ == static_cast<int>(k));
        t->setEnabled(partie_en_jeu);
        t->show();
    }
    for (std::size_t k = 0; k < signes_.size(); ++k) {
        marquer(signes_[k], signe_ == signes_modele[k]);
        signes_[k]->setEnabled(partie_en_jeu);
    }
    plateau_->setVisible(!en_pause());
    voile_->setVisible(en_pause());
    for (QWidget* w : {static_cast<QWidget*>(annuler_), static_cast<QWidget*>(recommencer_),
                       static_cast<QWidget*>(passer_), static_cast<QWidget*>(indice_),
                       static_cast<QWidget*>(proposer_), static_cast<QWidget*>(champ_)}) {
        w->setEnabled(partie_en_jeu && !en_pause());
    }
    // Narrows what the loop above has just set, so it must come after it: these two also need at
    // least one step to take back.
    annuler_->setEnabled(annuler_->isEnabled() && !partie_->etapes().empty());
    recommencer_->setEnabled(recommencer_->isEnabled() && !partie_->etapes().empty());
    QStringList faites;
    for (const EtapeFaite& e : partie_->etapes()) {
        faites << q(texte_coup(e.coup));
    }
    // Setting the text again would send the cursor and the scroll position back to the start, so
    // it is done only when the steps have changed.
    if (etapes_->toPlainText() != faites.join(QLatin1Char('\n'))) {
        etapes_->setPlainText(faites.join(QLatin1Char('\n')));
    }
    const bool finie = partie_->finie();
    suite_->setText(finie ? QStringLiteral("Nouvelle partie") : QStringLiteral("Manche suivante"));
    suite_->setEnabled(!partie_en_jeu && !en_pause());
}

void FenetrePartie::afficher_scores() {
    const Journal journal = lire_journal(entourage_.journal);
    if (!journal.note.empty()) {
        note_->setText(q(journal.note));
        note_->show();
    }
    const ChoixLigne& c = entourage_.choix;
    // The totals shown are for the settings the next ordinary game would use, command line first,
    // and not for those of the game on screen.
    const int manches = c.manches.value_or(reglages_.manches);
    const int secondes = c.secondes.value_or(reglages_.secondes);
    const int g = c.grandes.value_or(reglages_.grandes);
    const std::optional<int> grandes = g >= 0 ? std::optional<int>(g) : std::nullopt;
    QStringList meilleurs;
    for (const PartieFinie& p : meilleures(journal, manches, secondes, grandes, 5)) {
        meilleurs << QString::number(p.total);
    }
    const std::string jour = texte_date(entourage_.aujourd_hui());
    QStringList du_jour;
    for (const PartieFinie& p : parties_du_jour(journal, jour)) {
        du_jour << QString::number(p.total);
    }
    // The four texts are put in by a single call, which does not search a text already inserted
    // for further % marks.
    scores_->setText(QStringLiteral("Meilleurs totaux (%1) : %2\nTirage du jour (%3) : %4")
                         .arg(texte_reglages(manches, secondes, grandes),
                              meilleurs.isEmpty() ? QStringLiteral("aucun")
                                                  : meilleurs.join(QStringLiteral(", ")),
                              q(jour),
                              du_jour.isEmpty() ? QStringLiteral("pas encore joué")
                                                : du_jour.join(QStringLiteral(", "))));
}

void FenetrePartie::basculer_pause() {
    // A pause can start only while a round is on, but can be lifted at any time. Asking with the
    // current time may reveal that the deadline has passed, hence apres_coup().
    if (!partie_ || (!pause_ && !partie_->en_cours(maintenant()))) {
        apres_coup();
        return;
    }
    const bool avant = en_pause();
    // A pause may already be running because of an open box; its start is then kept. The time is
    // added once, when the last reason to pause goes. It must be added before the display below,
    // or the game's time would jump ahead by the whole pause and could end the round.
    if (!pause_ && !avant) {
        debut_pause_ = entourage_.horloge();
    }
    pause_ = !pause_;
    if (avant && !en_pause()) {
        en_pause_total_ += entourage_.horloge() - debut_pause_;
    }
    afficher();
    actualiser();
}

bool FenetrePartie::eventFilter(QObject* objet, QEvent* evenement) {
    // In the field, Enter judges the way and Escape leaves the field; neither goes further.
    if (objet == champ_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            juger_champ();
            return true;
        }
        if (touche == Qt::Key_Escape) {
            tuiles_[0]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

bool FenetrePartie::event(QEvent* evenement) {
    // A box of any kind, the out-of-memory one included, stops the clock while it is open.
    if (evenement->type() == QEvent::WindowBlocked ||
        evenement->type() == QEvent::WindowUnblocked) {
        const bool avant = en_pause();
        if (!avant) {
            debut_pause_ = entourage_.horloge();
        }
        // Boxes are counted rather than flagged, and an unblocking without its blocking leaves the
        // count at zero. With P pressed at 10 s and a box open from 12 s to 15 s, closing the box
        // adds nothing; P again at 20 s adds the 10 s at once.
        boites_ =
            evenement->type() == QEvent::WindowBlocked ? boites_ + 1 : std::max(0, boites_ - 1);
        if (avant && !en_pause()) {
            en_pause_total_ += entourage_.horloge() - debut_pause_;
        }
        if (partie_) {
            afficher();
        }
    }
    return QMainWindow::event(evenement);
}

void FenetrePartie::keyPressEvent(QKeyEvent* evenement) {
    const int touche = evenement->key();
    // The field keeps its keys: what it lets through ends here.
    if (champ_->hasFocus()) {
        return;
    }
    // Shift and the keypad are ignored, as many layouts need Shift for signs such as + or *. Any
    // other modifier, Ctrl or Alt for instance, leaves the key to the base class.
    const auto mods = evenement->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) {
        QMainWindow::keyPressEvent(evenement);
        return;
    }
    // The top row by its place, whatever the layout prints on it (X keycodes 10 to 15: AZERTY's
    // & é " ' ( - as well as 1 to 6), then the digits themselves.
    const quint32 code = evenement->nativeScanCode();
    int place = -1;
    if (code >= 10 && code <= 15 && !(evenement->modifiers() & Qt::KeypadModifier)) {
        place = static_cast<int>(code) - 10;
    } else if (touche >= Qt::Key_1 && touche <= Qt::Key_6) {
        place = touche - Qt::Key_1;
    }
    // Must come before the signs: on AZERTY the key of the sixth place prints a minus, and here it
    // chooses a tile (code 15, place 5). The keypad's minus has another code and goes on to the
    // switch.
    if (place >= 0) {
        cliquer_tuile(place);
        return;
    }
    switch (touche) {
    case Qt::Key_Plus:
        cliquer_signe('+');
        return;
    case Qt::Key_Minus:
        cliquer_signe('-');
        return;
    case Qt::Key_Asterisk:
    case Qt::Key_X:
    case Qt::Key_multiply:
        cliquer_signe('x');
        return;
    case Qt::Key_Slash:
    case Qt::Key_Colon:
    case Qt::Key_division:
        cliquer_signe('/');
        return;
    case Qt::Key_Backspace:
        annuler();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // If the deadline has passed unnoticed, the round still counts as on here; proposer() then
        // hands over to apres_coup(), which closes it.
        if (partie_ && partie_->en_cours()) {
            proposer();
        } else {
            suite();
        }
        return;
    case Qt::Key_I:
        demander_indice();
        return;
    case Qt::Key_P:
        basculer_pause();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // From tile to tile among those in place.
        int depuis = -1;
        for (std::size_t k = 0; k < tuiles_.size(); ++k) {
            if (tuiles_[k]->hasFocus()) {
                depuis = static_cast<int>(k);
            }
        }
        const int pas = touche == Qt::Key_Right ? 1 : -1;
        for (int n = 1; n <= 6; ++n) {
            // The 12 keeps the sum positive for the remainder. From place 0, Left gives (0 - 1 +
            // 12) % 6 = 5. With no tile focused, Right starts from -1 and reaches 0 first, and
            // Left starts from 6 and reaches 5. Six steps go round all the places, skipping those
            // hidden or disabled.
            const int k = ((depuis < 0 ? (pas > 0 ? -1 : 6) : depuis) + pas * n + 12) % 6;
            if (tuiles_[static_cast<std::size_t>(k)]->isVisible() &&
                tuiles_[static_cast<std::size_t>(k)]->isEnabled()) {
                tuiles_[static_cast<std::size_t>(k)]->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return;
    }
    default:
        QMainWindow::keyPressEvent(evenement);
    }
}

// Saves the settings at once and applies them from the next game; the one in progress keeps those
// it was started with.
void FenetrePartie::changer_reglages(const ReglagesFenetre& reglages) {
    reglages_ = reglages;
    // The command line's choices were for this run until the player chose others.
    entourage_.choix.manches.reset();
    entourage_.choix.secondes.reset();
    entourage_.choix.grandes.reset();
    const std::string note = ecrire_reglages(entourage_.reglages, reglages_);
    note_->setText(q(note));
    note_->setVisible(!note.empty());
    afficher_scores();
}

void FenetrePartie::montrer_reglages() {
    QDialog boite(this);
    boite.setWindowTitle(QStringLiteral("Réglages"));
    auto* forme = new QFormLayout(&boite);
    auto* manches = new QSpinBox(&boite);
    manches->setRange(1, 1000);
    manches->setValue(reglages_.manches);
    auto* secondes = new QComboBox(&boite);
    for (const int s : {30, 45, 60, 90}) {
        secondes->addItem(QStringLiteral("%1 s").arg(s), s);
    }
    secondes->addItem(QStringLiteral("sans limite"), 0);
    // A saved time outside the list, 75 s for example, gets its own entry. Otherwise nothing would
    // be selected, and accepting the box to change another setting would lose it.
    if (secondes->findData(reglages_.secondes) < 0) {
        secondes->addItem(QStringLiteral("%1 s").arg(reglages_.secondes), reglages_.secondes);
    }
    secondes->setCurrentIndex(secondes->findData(reglages_.secondes));
    auto* grandes = new QComboBox(&boite);
    grandes->addItem(QStringLiteral("comme HASARD"), -1);
    for (int g = 0; g <= 4; ++g) {
        grandes->addItem(QString::number(g), g);
    }
    grandes->setCurrentIndex(grandes->findData(reglages_.grandes));
    forme->addRow(QStringLiteral("&Manches :"), manches);
    forme->addRow(QStringLiteral("&Temps d'une manche :"), secondes);
    forme->addRow(QStringLiteral("&Grandes plaques :"), grandes);
    forme->addRow(new QLabel(QStringLiteral("Pour les parties suivantes."), &boite));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &boite);
    connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);
    forme->addRow(boutons);
    // While the box is open this window is blocked, which event() counts as a pause: looking at
    // the settings costs no playing time.
    if (boite.exec() == QDialog::Accepted) {
        // The values go in by position: rounds, seconds, large plaques. The boxes give back the
        // number stored with each entry, 0 for no limit and -1 for a free draw, not the text
        // shown.
        changer_reglages(
            {manches->value(), secondes->currentData().toInt(), grandes->currentData().toInt()});
    }
}

} // namespace tavelor::partie
