// SPDX-License-Identifier: MIT
// The edit fields' border as the form was designed with it: the Windows sunken well, two pixels
// deep on all four sides, whatever the desktop's style draws for a line edit.
#pragma once

#include <QProxyStyle>

class StyleChamp : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
