/*
 * Sorts an optional exact kappa ratio into bands by integer comparison with 0.4 and 0.7, and gives
 * each band its Spanish name, its longer description and its cell colour.
 */
#include "app/KappaBands.h"

namespace zem {

namespace {

// value < tenths / 10, with a positive denominator.
bool Below(const Ratio& value, int tenths) {
    // Cross-multiplying keeps the test exact and free of rounding. For a kappa of 2/5 and four
    // tenths, 20 < 20 is false, so 0.40 is not low. A negative denominator would turn the
    // inequality around.
    return value.numerator * 10 < tenths * value.denominator;
}

}  // namespace

KappaBand BandOf(const std::optional<Ratio>& kappa) {
    if (!kappa) {
        return KappaBand::kUndefined;
    }
    // Testing the lower bound first lets the second test need only one bound: anything not below
    // 0.4 is moderate if below 0.7, else high.
    if (Below(*kappa, 4)) {
        return KappaBand::kLow;
    }
    return Below(*kappa, 7) ? KappaBand::kModerate : KappaBand::kHigh;
}

QString BandName(KappaBand band) {
    switch (band) {
        case KappaBand::kUndefined:
            return QStringLiteral("sin kappa");
        case KappaBand::kLow:
            return QStringLiteral("acuerdo bajo");
        case KappaBand::kModerate:
            return QStringLiteral("acuerdo moderado");
        case KappaBand::kHigh:
            return QStringLiteral("acuerdo alto");
    }
    // Reached only for a value outside the listed enumerators, and gives an empty text.
    return {};
}

QString BandDescription(KappaBand band) {
    switch (band) {
        case KappaBand::kUndefined:
            return QStringLiteral(
                "sin kappa: no hay pares, o los dos pusieron siempre la misma nota");
        case KappaBand::kLow:
            return QStringLiteral("acuerdo bajo: kappa cuadrático menor que 0,40");
        case KappaBand::kModerate:
            return QStringLiteral("acuerdo moderado: kappa cuadrático de 0,40 a 0,70");
        case KappaBand::kHigh:
            return QStringLiteral("acuerdo alto: kappa cuadrático de 0,70 o más");
    }
    return {};
}

QColor BandColour(KappaBand band) {
    switch (band) {
        case KappaBand::kUndefined:
            return QColor(0xFF, 0xFF, 0xFF);  // white
        case KappaBand::kLow:
            return QColor(0xEE, 0xBF, 0x99);  // vermillion
        case KappaBand::kModerate:
            return QColor(0xF9, 0xF4, 0xB3);  // yellow
        case KappaBand::kHigh:
            return QColor(0x99, 0xC7, 0xE0);  // blue
    }
    // A value outside the enumerators gives a default, invalid colour.
    return {};
}

}  // namespace zem
