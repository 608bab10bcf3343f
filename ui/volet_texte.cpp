// SPDX-License-Identifier: MIT
#include "ui/volet_texte.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

void VoletTexte::ajouter_ligne(std::string_view ligne) {
    QString texte = QString::fromUtf8(ligne.data(), static_cast<qsizetype>(ligne.size()));
    texte += QLatin1Char('\n');
    // Text the user typed after the last line break stays on its own line.
    if (!boite_->document()->lastBlock().text().isEmpty()) {
        texte.prepend(QLatin1Char('\n'));
    }
    QTextCursor curseur = boite_->textCursor();
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(texte);
    boite_->setTextCursor(curseur);
    boite_->ensureCursorVisible();
    // The program's lines are not the user's to undo: Ctrl+Z would take back a draw or a step.
    boite_->document()->clearUndoRedoStacks();
}
