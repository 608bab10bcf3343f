// SPDX-License-Identifier: MIT
#include "ui/style_champ.h"

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// The depth of the well: one dark line over one darker, and two light ones opposite.
constexpr int epaisseur_bord = 2;

} // namespace

void StyleChamp::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (cadre != nullptr && (element == PE_PanelLineEdit || element == PE_FrameLineEdit)) {
        const QBrush* fond =
            element == PE_PanelLineEdit ? &option->palette.brush(QPalette::Base) : nullptr;
        if (cadre->lineWidth > 0) {
            qDrawWinPanel(painter, option->rect, option->palette, true, fond);
        } else if (fond != nullptr) {
            painter->fillRect(option->rect, *fond);
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int StyleChamp::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth) {
        return epaisseur_bord;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
