// SPDX-License-Identifier: MIT
#include "ui/saisie.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <utility>

namespace {

// A refused drop is ignored: the source keeps what it had, a moved selection included.
bool refuser_depot(const GardeCollage& garde, const QWidget& cible, QDropEvent* evenement) {
    if (evenement->mimeData()->hasText() && !garde(cible, evenement->mimeData()->text())) {
        evenement->setDropAction(Qt::IgnoreAction);
        evenement->ignore();
        return true;
    }
    return false;
}

} // namespace

VoletSaisie::VoletSaisie(QWidget* parent, GardeCollage garde)
    : QPlainTextEdit(parent), garde_(std::move(garde)) {}

void VoletSaisie::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && !garde_(*this, source->text())) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void VoletSaisie::dropEvent(QDropEvent* evenement) {
    if (!refuser_depot(garde_, *this, evenement)) {
        QPlainTextEdit::dropEvent(evenement);
    }
}

ChampSaisie::ChampSaisie(QWidget* parent, GardeCollage garde)
    : QLineEdit(parent), garde_(std::move(garde)) {}

void ChampSaisie::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->matches(QKeySequence::Paste) && !isReadOnly() &&
        !garde_(*this, QGuiApplication::clipboard()->text(QClipboard::Clipboard))) {
        evenement->accept();
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

// The middle button pastes the selection where the desktop has one.
void ChampSaisie::mouseReleaseEvent(QMouseEvent* evenement) {
    QClipboard* presse_papiers = QGuiApplication::clipboard();
    if (evenement->button() == Qt::MiddleButton && presse_papiers->supportsSelection() &&
        !isReadOnly() && !garde_(*this, presse_papiers->text(QClipboard::Selection))) {
        evenement->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evenement);
}

void ChampSaisie::dropEvent(QDropEvent* evenement) {
    if (!refuser_depot(garde_, *this, evenement)) {
        QLineEdit::dropEvent(evenement);
    }
}

// The menu Qt makes, with its paste asking first. Qt connects that action to the field's private
// text control and gives it no name, so it is known by its text, "&Paste" as Qt translates it.
void ChampSaisie::contextMenuEvent(QContextMenuEvent* evenement) {
    QMenu* menu = createStandardContextMenu();
    const QString coller = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == coller) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                if (garde_(*this, QGuiApplication::clipboard()->text(QClipboard::Clipboard))) {
                    paste();
                }
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evenement->globalPos());
}
