// Legible colours for text, by the contrast ratio of relative luminances that accessibility guides use.
// Header-only, for the dialogs library's sake.
#pragma once

#include <algorithm>
#include <cmath>

#include <QColor>

namespace zp {

// Normal text wants 4.5:1 at least.
inline constexpr double kLeastTextContrast = 4.5;

inline double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Of two opaque colours, from 1 to 21.
inline double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one), b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour as it shows over an opaque paper.
inline QColor Over(const QColor& ink, const QColor& paper) {
    const double alpha = ink.alphaF();
    const auto mix = [alpha](double top, double below) { return top * alpha + below * (1 - alpha); };
    return QColor::fromRgbF(static_cast<float>(mix(ink.redF(), paper.redF())),
                            static_cast<float>(mix(ink.greenF(), paper.greenF())),
                            static_cast<float>(mix(ink.blueF(), paper.blueF())));
}

// The wanted ink where it can be read on the paper. Else the ink that it stands in for (as placeholder text
// stands in for text) toned down towards the paper no further than it stays legible; else black or white.
inline QColor ReadableInk(const QColor& wanted, const QColor& paper, const QColor& plain) {
    const QColor shown = Over(wanted, paper);
    if (ContrastRatio(shown, paper) >= kLeastTextContrast) return shown;
    const QColor plainShown = Over(plain, paper);
    for (double share = 0.4; share > 0; share -= 0.1) {
        QColor toned = plainShown;
        toned.setAlphaF(static_cast<float>(1 - share));
        toned = Over(toned, paper);
        if (ContrastRatio(toned, paper) >= kLeastTextContrast) return toned;
    }
    if (ContrastRatio(plainShown, paper) >= kLeastTextContrast) return plainShown;
    return ContrastRatio(Qt::black, paper) > ContrastRatio(Qt::white, paper) ? QColor(Qt::black)
                                                                             : QColor(Qt::white);
}

}  // namespace zp
