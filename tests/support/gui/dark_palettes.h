// The dark palettes under which every text must stay legible, and the checks of it.
#pragma once

#include <algorithm>
#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "platform/contrast.h"

namespace zp::test {

enum class tDarkPalette { HandMade, Fusion };

// A hand-made one, as many are, sets the texts but not the placeholder text. Fusion's dark one is made from
// its button colour.
class tDarkPaletteScope {
public:
    explicit tDarkPaletteScope(tDarkPalette kind) : previousPalette_(QApplication::palette()) {
        if (kind == tDarkPalette::Fusion) {
            previousStyle_ = QApplication::style()->name();
            QApplication::setStyle(QStyleFactory::create("Fusion"));
            QApplication::setPalette(QPalette(QColor(0x353535)));
            return;
        }
        QPalette dark = QApplication::style()->standardPalette();
        for (const auto& [role, colour] : {std::pair(QPalette::Window, 0x2D2D2D),
                                           {QPalette::WindowText, 0xE0E0E0},
                                           {QPalette::Base, 0x1E1E1E},
                                           {QPalette::AlternateBase, 0x262626},
                                           {QPalette::Text, 0xE0E0E0},
                                           {QPalette::Button, 0x353535},
                                           {QPalette::ButtonText, 0xE0E0E0}})
            dark.setColor(role, QColor(QRgb(colour)));
        QApplication::setPalette(dark);
    }

    ~tDarkPaletteScope() {
        if (!previousStyle_.isEmpty()) QApplication::setStyle(QStyleFactory::create(previousStyle_));
        QApplication::setPalette(previousPalette_);
    }

    tDarkPaletteScope(const tDarkPaletteScope&) = delete;
    tDarkPaletteScope& operator=(const tDarkPaletteScope&) = delete;

private:
    QPalette previousPalette_;
    QString previousStyle_;
};

inline std::string PaletteName(const testing::TestParamInfo<tDarkPalette>& given) {
    return given.param == tDarkPalette::Fusion ? "Fusion" : "HandMade";
}

// The contrast of the text that a widget paints: of the colour farthest from the one that most of it shows.
inline double PaintedContrast(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    const QColor paper =
        std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    double most = 1;
    for (const auto& [colour, count] : counts) most = std::max(most, ContrastRatio(QColor(colour), paper));
    return most;
}

// The standard widgets that show a text, by the colours that their palette gives it, and the placeholder text
// of an edit that has one.
inline void ExpectLegibleWidgetTexts(const QWidget& window) {
    const auto expect = [](const QWidget& widget, QPalette::ColorRole ink, QPalette::ColorRole paper) {
        const QColor background = widget.palette().color(paper);
        EXPECT_GE(ContrastRatio(Over(widget.palette().color(ink), background), background),
                  kLeastTextContrast)
            << widget.metaObject()->className() << " " << widget.accessibleName().toStdString();
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Disabled texts need not stand out, and a palette of the widget's own shows colours that the user
        // chose.
        if (!widget->isVisible() || !widget->isEnabled() || widget->testAttribute(Qt::WA_SetPalette))
            continue;
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QGroupBox*>(widget))
            expect(*widget, widget->foregroundRole(), widget->backgroundRole());
        if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget))
            expect(*widget, QPalette::Text, QPalette::Base);
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget);
            edit && !edit->placeholderText().isEmpty())
            expect(*widget, QPalette::PlaceholderText, QPalette::Base);
    }
}

}  // namespace zp::test
