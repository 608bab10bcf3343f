// SPDX-License-Identifier: MIT
// The window to play in: the target, the tiles to click, the signs, the clock, the typed way,
// the round's and the game's end, the best totals. Every rule is the model's (partie/partie.h):
// the window shows the tiles where the player put them, hands the model the time, and says
// what it answered.
#pragma once

#include "fenetre_partie/options_partie.h"
#include "fenetre_partie/reglages_partie.h"
#include "partie/partie.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace tavelor::partie {

// What the window reads from outside: its clock (a steady one, from any origin), today's date,
// where the journal and the settings are, and the command line's choices for this run.
struct Entourage {
    std::function<Instant()> horloge;
    std::function<Date()> aujourd_hui;
    std::string journal;
    std::string reglages;
    ChoixLigne choix;
};

// The clock of the real world, and the local date.
Instant horloge_systeme();
Date date_locale();

class FenetrePartie : public QMainWindow {
    Q_OBJECT

  public:
    explicit FenetrePartie(Entourage entourage, QWidget* parent = nullptr);

    // Reads the clock and hands it to the model: the deadline, the bar and the seconds. The
    // window's timer calls it; tests call it after moving their clock.
    void actualiser();

    // Plays with these settings from the next game on, and keeps them.
    void changer_reglages(const ReglagesFenetre& reglages);

    void nouvelle_partie();
    void tirage_du_jour();
    void basculer_pause();
    bool en_pause() const { return pause_ || boites_ > 0; }

    const Partie* partie() const { return partie_ ? &*partie_ : nullptr; }
    // The tile ids as they stand in the six places, -1 where a place is empty.
    const std::array<int, 6>& disposition() const { return dispositions_.back(); }

  protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    Instant maintenant() const;
    void commencer(ReglagesPartie reglages, bool classee);
    void commencer_manche();
    void cliquer_tuile(int place);
    void cliquer_signe(char signe);
    void annuler();
    void recommencer();
    void passer();
    void demander_indice();
    void proposer();
    void juger_champ();
    void suite();
    void apres_coup();
    void fin_de_manche();
    void fin_de_partie();
    void afficher();
    void afficher_scores();
    void dire(const QString& texte);
    void montrer_reglages();

    Entourage entourage_;
    ReglagesFenetre reglages_;
    bool premiere_ = true; // the command line's seed and day are for the first game alone
    std::optional<Partie> partie_;
    bool classee_ = true;
    std::string jour_; // the day's draws being played, else empty
    std::vector<std::array<int, 6>> dispositions_{{0, 1, 2, 3, 4, 5}};
    std::optional<int> choisie_; // the place of the first tile of a step
    char signe_ = 0;
    bool pause_ = false;
    int boites_ = 0;
    Instant debut_pause_{0};
    Instant en_pause_total_{0};

    QLabel* cible_;
    QLabel* manche_;
    QWidget* plateau_;
    QLabel* voile_;
    std::array<QPushButton*, 6> tuiles_{};
    std::array<QPushButton*, 4> signes_{};
    QPushButton* annuler_;
    QPushButton* recommencer_;
    QPushButton* passer_;
    QPushButton* indice_;
    QPushButton* proposer_;
    QLineEdit* champ_;
    QProgressBar* barre_;
    QLabel* secondes_;
    QLabel* message_;
    QPlainTextEdit* etapes_;
    QPlainTextEdit* compte_rendu_;
    QPushButton* suite_;
    QLabel* scores_;
    QLabel* note_;
    QTimer* minuteur_;
};

} // namespace tavelor::partie
