// SPDX-License-Identifier: MIT
// The window: its eleven controls, and the three buttons bound to the game's commands.
#pragma once

#include "base/etat_tirage.h"
#include "ui/memoire.h"
#include "ui/saisie.h"
#include "ui/volet_texte.h"

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <utility>

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    // The controls, in the order the form declares them.
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPlainTextEdit* tirage;
    QPlainTextEdit* solution;
    QPushButton* Button3;
    QLineEdit* Edit3;
    QLineEdit* Edit5;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit2;
    QLineEdit* Edit4;

    void Button1Click(); // HASARD
    void Button3Click(); // SOLUTION
    void Button2Click(); // CHOIX  PERSONNEL

    const tavelor::EtatTirage& etat() const { return etat_; }

  protected:
    bool event(QEvent* evenement) override;

  private:
    void executer(const std::function<void()>& commande);
    void colorer_controles();
    // Asks for the memory a paste or a drop into one of the controls needs.
    GardeCollage garde();

    // The program's one draw, for as long as the window lives.
    tavelor::EtatTirage etat_;
    VoletTexte volet_tirage_;
    VoletTexte volet_solution_;
    VoletTexte volet_memo1_;
    ReserveMemoire reserve_;
    // The form and each control with the colour of its text.
    QList<std::pair<QWidget*, QColor>> couleurs_;
};
