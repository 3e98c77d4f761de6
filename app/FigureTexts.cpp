/*
 * Formats the optional exact figures with DecimalText and a decimal comma, and gives kNoFigure
 * when a figure is absent.
 */
#include "app/FigureTexts.h"

#include "agreement/DecimalText.h"

namespace zem {

namespace {
constexpr char kDecimalComma = ',';
}  // namespace

QString FigureText(const std::optional<Ratio>& value, int places) {
    return value ? QString::fromStdString(DecimalText(*value, places, kDecimalComma))
                 : QString::fromUtf16(kNoFigure);
}

QString FigureText(const std::optional<SignedRoot>& value, int places) {
    return value ? QString::fromStdString(DecimalText(*value, places, kDecimalComma))
                 : QString::fromUtf16(kNoFigure);
}

QString PerCentText(const std::optional<Ratio>& value) {
    // A per cent always has one place; the no-break space keeps "66,7" and "%" together.
    return value ? FigureText(value, 1) + QChar(0x00A0) + QLatin1Char('%')  // never on two lines
                 : QString::fromUtf16(kNoFigure);
}

}  // namespace zem
