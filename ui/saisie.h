// SPDX-License-Identifier: MIT
// The panes and edit fields as the user fills them: text from the clipboard or from a drop goes
// in only once the window has agreed to it, so that a paste too large for the memory left is
// refused before the control changes.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <functional>

// Asked before `texte` goes into `cible` from the clipboard or a drop: true lets it in. One that
// says no has told the user why.
using GardeCollage = std::function<bool(const QWidget& cible, const QString& texte)>;

// A pane: every paste, by the keyboard, the context menu or the middle button, and every drop
// comes through insertFromMimeData.
class VoletSaisie : public QPlainTextEdit {
  public:
    VoletSaisie(QWidget* parent, GardeCollage garde);

  protected:
    void insertFromMimeData(const QMimeData* source) override;
    // Asked before the drop moves the cursor or takes a moved selection away.
    void dropEvent(QDropEvent* evenement) override;

  private:
    GardeCollage garde_;
};

// An edit field: its pastes have no common way in, so each is caught where it starts.
class ChampSaisie : public QLineEdit {
  public:
    ChampSaisie(QWidget* parent, GardeCollage garde);

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;

  private:
    GardeCollage garde_;
};
