// SPDX-License-Identifier: MIT
// A pane of the window: a plain-text box that the game logic appends lines to.
#pragma once

#include "base/volet.h"

#include <QPlainTextEdit>

// Appends each line below everything the box holds, followed by a line break, the way the
// panes have always taken their lines, and keeps the new line in view. An append cannot be
// undone, and leaves nothing earlier to undo.
class VoletTexte : public tavelor::Volet {
  public:
    explicit VoletTexte(QPlainTextEdit* boite) : boite_(boite) {}
    void ajouter_ligne(std::string_view ligne) override;

  private:
    QPlainTextEdit* boite_;
};
