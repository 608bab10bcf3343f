// SPDX-License-Identifier: MIT
// The window on any desktop: every text at least as legible on a dark palette as on Qt's light
// default, nothing changed on the light one, and one typeface for the form, the error box and
// the menus.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// WCAG 2: relative luminance, and the contrast ratio of two colours, from 1 to 21.
double luminance_relative(const QColor& c) {
    const auto lineaire = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) +
           0.0722 * lineaire(c.blueF());
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminance_relative(a), lb = luminance_relative(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A control's text and the background it is drawn on: a button's face, a field's or a pane's
// base.
struct Encre {
    QColor texte, fond;
};

Encre encre(const QWidget* w, QPalette::ColorGroup groupe) {
    const QPalette& p = w->palette();
    if (qobject_cast<const QPushButton*>(w) != nullptr) {
        return {p.color(groupe, QPalette::ButtonText), p.color(groupe, QPalette::Button)};
    }
    return {p.color(groupe, QPalette::Text), p.color(groupe, QPalette::Base)};
}

QList<QWidget*> controles(TForm1& form) {
    return {form.Edit1, form.Button1, form.Button2, form.tirage, form.solution, form.Button3,
            form.Edit3, form.Edit5,   form.Memo1,   form.Edit2,  form.Edit4};
}

QString nom(const QWidget* w) {
    return w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
}

// Dark palettes as desktops give them: GNOME's Adwaita dark, KDE's Breeze Dark, and the dark
// Fusion many Qt programs set.
QPalette palette_sombre_de(const QColor& fenetre, const QColor& base, const QColor& bouton,
                           const QColor& texte) {
    QPalette p(bouton, fenetre);
    p.setColor(QPalette::Window, fenetre);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, fenetre);
    p.setColor(QPalette::Button, bouton);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, texte);
    }
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Qt tells the windows from the event loop.
void changer_palette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

} // namespace

class ApparenceTest : public QObject {
    Q_OBJECT

  private:
    QPalette claire_;

  private slots:
    void initTestCase() { claire_ = QApplication::palette(); }
    void cleanup() { changer_palette(claire_); }

    void onTheLightPaletteNothingChanges() {
        TForm1 form;
        for (QWidget* w : controles(form)) {
            const QPalette systeme = QApplication::palette(w);
            const Encre e = encre(w, QPalette::Active);
            if (qobject_cast<QPushButton*>(w) != nullptr) {
                QCOMPARE(e.fond, systeme.color(QPalette::Button));
            } else {
                // Qt's light base is white, as the form's was.
                QCOMPARE(systeme.color(QPalette::Base), QColor(Qt::white));
                QCOMPARE(e.fond, QColor(Qt::white));
            }
        }
        QCOMPARE(form.palette().color(QPalette::Button),
                 QApplication::palette(&form).color(QPalette::Button));
        QCOMPARE(form.backgroundRole(), QPalette::Button);
    }

    void everyTextReadsOnADarkPaletteAsOnTheLightOne_data() {
        QTest::addColumn<QPalette>("sombre");
        QTest::addColumn<bool>("avant");
        const QPalette adwaita =
            palette_sombre_de(QColor(0x24, 0x24, 0x24), QColor(0x1e, 0x1e, 0x1e),
                              QColor(0x30, 0x30, 0x30), Qt::white);
        const QPalette breeze =
            palette_sombre_de(QColor(0x20, 0x23, 0x26), QColor(0x14, 0x16, 0x18),
                              QColor(0x29, 0x2c, 0x30), QColor(0xfc, 0xfc, 0xfc));
        const QPalette fusion =
            palette_sombre_de(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a),
                              QColor(0x35, 0x35, 0x35), Qt::white);
        // The palette set before the window is made, or changed while it shows.
        QTest::newRow("Adwaita dark, at start") << adwaita << true;
        QTest::newRow("Adwaita dark, later") << adwaita << false;
        QTest::newRow("Breeze Dark, at start") << breeze << true;
        QTest::newRow("Breeze Dark, later") << breeze << false;
        QTest::newRow("dark Fusion, at start") << fusion << true;
        QTest::newRow("dark Fusion, later") << fusion << false;
    }
    void everyTextReadsOnADarkPaletteAsOnTheLightOne() {
        QFETCH(QPalette, sombre);
        QFETCH(bool, avant);
        QList<double> clair;
        {
            TForm1 form;
            for (QWidget* w : controles(form)) {
                const Encre e = encre(w, QPalette::Active);
                clair << contraste(e.texte, e.fond);
            }
        }
        if (avant) {
            changer_palette(sombre);
        }
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (!avant) {
            changer_palette(sombre);
        }
        const QList<QWidget*> liste = controles(form);
        QCOMPARE(liste.size(), 11);
        for (int k = 0; k < liste.size(); ++k) {
            for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
                const Encre e = encre(liste[k], groupe);
                const double ratio = contraste(e.texte, e.fond);
                QVERIFY2(ratio >= clair[k] - 1e-9,
                         qPrintable(QStringLiteral("%1: %2 on %3 is %4:1, %5:1 on the light one")
                                        .arg(nom(liste[k]), e.texte.name(), e.fond.name())
                                        .arg(ratio, 0, 'f', 2)
                                        .arg(clair[k], 0, 'f', 2)));
            }
        }
        // The form's own colours stay what they are.
        QCOMPARE(form.tirage->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(form.Edit1->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(form.Button1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QCOMPARE(form.palette().color(QPalette::Button), QColor(240, 240, 240));

        // And back to the light palette, as it was.
        changer_palette(claire_);
        for (int k = 0; k < liste.size(); ++k) {
            const Encre e = encre(liste[k], QPalette::Active);
            QCOMPARE(contraste(e.texte, e.fond), clair[k]);
        }
        QCOMPARE(form.palette().color(QPalette::Button), claire_.color(QPalette::Button));
    }

    void theApplicationDrawsInTheFormsFace() {
        TForm1 form;
        const QString face = QFontInfo(form.Edit1->font()).family();
        for (QWidget* w : controles(form)) {
            QCOMPARE(QFontInfo(w->font()).family(), face);
        }
        QCOMPARE(QFontInfo(QApplication::font()).family(), face);
        QMessageBox boite(QMessageBox::Critical, QStringLiteral("tavelor"), QStringLiteral("x"));
        QCOMPARE(QFontInfo(boite.font()).family(), face);
        QScopedPointer<QMenu> menu_volet(form.Memo1->createStandardContextMenu());
        QCOMPARE(QFontInfo(menu_volet->font()).family(), face);
        QScopedPointer<QMenu> menu_champ(form.Edit5->createStandardContextMenu());
        QCOMPARE(QFontInfo(menu_champ->font()).family(), face);
        QCOMPARE(QFontInfo(QToolTip::font()).family(), face);
    }
};

int main(int argc, char* argv[]) {
    // The program's own application object, as Projet_Tavelor makes it.
    ApplicationTavelor application(argc, argv);
    ApparenceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "apparence_test.moc"
