#pragma once

#include <QString>
#include <optional>

#include "agreement/ExactFigure.h"

namespace zem {

// The figures as the windows show them: rounded by DecimalText, with a decimal comma, and "—"
// for a figure that cannot be computed (no pair, no grade, a zero denominator).
inline constexpr char16_t kNoFigure[] = u"—";

QString FigureText(const std::optional<Ratio>& value, int places);
QString FigureText(const std::optional<SignedRoot>& value, int places);
// A per cent with one decimal and its sign after a no-break space: "66,7 %".
QString PerCentText(const std::optional<Ratio>& value);

}  // namespace zem
