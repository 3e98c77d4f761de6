#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "agreement/ExactFigure.h"

namespace zem {

// How far two correctors agree, by the quadratic kappa of their grades: the bands a coordinator
// reads the figure by.
enum class KappaBand {
    kUndefined,  // no kappa: no pair, or one and the same grade throughout
    kLow,        // below 0.40
    kModerate,   // 0.40 to just below 0.70
    kHigh,       // 0.70 and above
};

// Decided on the exact ratio, so that a kappa of exactly 0.40 or 0.70 falls in the band above.
KappaBand BandOf(const std::optional<Ratio>& kappa);

// The band in a few words ("acuerdo bajo"), and what it means in full, for tooltips and screen
// readers ("acuerdo bajo: kappa cuadrático menor que 0,40").
QString BandName(KappaBand band);
QString BandDescription(KappaBand band);

// Pale tints of Okabe-Ito colours, which colour-blind graders tell apart, under black text: the
// blue and the vermillion stay apart for every kind of colour blindness, and the yellow is the
// lightest of the three.
QColor BandColour(KappaBand band);

}  // namespace zem
