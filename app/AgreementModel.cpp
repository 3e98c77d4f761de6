/*
 * Turns a Comparison into the rows of a table and answers a view's questions about them. LinesOf
 * flattens the comparison into one Line per situation and criterion, then one per criterion for
 * the totals, then a single RPJ line for the whole exam. Show swaps those lines in, and data
 * formats each cell on demand through FigureOf. The band of each line's quadratic kappa colours
 * its cells, is exposed through kBandRole and closes every tooltip that Described builds.
 * SituationSpan lets a view merge the situation cell over a block, relying on LinesOf setting
 * starts_situation only on each block's first line.
 */
#include "app/AgreementModel.h"

#include <QColor>

#include "app/ColumnTexts.h"
#include "app/FigureTexts.h"
#include "app/KappaBands.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {

// Places for the three kappas and for the two differences; per cents always get one place through
// PerCentText.
constexpr int kKappaPlaces = 4;
constexpr int kDifferencePlaces = 4;

// Indexed by FigureColumn, both for the header and for the lowercase name in Described, so the
// entries must stay in the enum's order.
const ColumnText kColumns[AgreementModel::kColumnCount] = {
    {"Situación", "La situación, o el total del examen"},
    {"Criterio", "R, P o J; RPJ: los tres juntos"},
    {"Pares", "Respuestas con una nota de 0 a 3 en las dos vorgicaciones: sólo ellas se comparan"},
    {"Acuerdo\nexacto", "De los pares, cuántos tienen la misma nota (por ciento)"},
    {"Acuerdo\n±1",
     "De los pares, cuántos tienen notas a un punto o menos de distancia (por ciento)"},
    {"Kappa",
     "Kappa de Cohen: el acuerdo exacto sin el que se daría por azar; 1 es acuerdo total, 0 el "
     "del azar"},
    {"Kappa\nlineal", "Kappa ponderado: una diferencia de 2 puntos pesa el doble que una de 1"},
    {"Kappa\ncuadrático",
     "Kappa ponderado: una diferencia de 2 puntos pesa cuatro veces una de 1; da el color de la "
     "fila"},
    {"Diferencia\nmedia",
     "Su nota menos la del otro corrector, en promedio: positiva si usted puso notas más altas, "
     "negativa si más bajas"},
    {"Diferencia\nestandarizada",
     "La diferencia media dividida por la dispersión de las notas de los dos: cerca de 0,2 (en "
     "más o en menos) es chica, de 0,5 mediana, de 0,8 o más grande"},
    {"NR\nambos", "Respuestas con NR en las dos vorgicaciones"},
    {"NR\nuno", "Respuestas con NR en una vorgicación y una nota en la otra"},
    {"Sin\nvorgicar", "Respuestas con \"-\" en alguna de las dos vorgicaciones: no se comparan"},
    {"Excluidas", "Respuestas excluidas (x) en alguna de las dos vorgicaciones"},
};

// The criterion indexes kCriterionLetters directly, so it must lie in [0, kCriterionCount); every
// caller loops over exactly that range.
QString CriterionName(int criterion) {
    return QString(QLatin1Char(kCriterionLetters[static_cast<std::size_t>(criterion)]));
}

}  // namespace

AgreementModel::AgreementModel(QObject* parent) : QAbstractTableModel(parent) {}

// With two situations and the criteria R, P and J, this gives 6 situation lines, 3 total lines and
// the RPJ line: 10 in all, always in this order.
std::vector<AgreementModel::Line> AgreementModel::LinesOf(const Comparison& comparison) {
    std::vector<Line> lines;
    for (const SituationFigures& situation : comparison.situations) {
        for (int c = 0; c < kCriterionCount; ++c) {
            // Only the first criterion of a situation (c == 0) starts a block, which is what
            // SituationSpan and the situation cell in data look for.
            lines.push_back({FromWindows1252(situation.situation.label), CriterionName(c),
                             situation.criteria[static_cast<std::size_t>(c)], c == 0});
        }
    }
    const QString total = QStringLiteral("Total");
    for (int c = 0; c < kCriterionCount; ++c) {
        // The first total line starts the Total block as well, so with the RPJ line below it the
        // block spans four rows.
        lines.push_back(
            {total, CriterionName(c), comparison.criteria[static_cast<std::size_t>(c)], c == 0});
    }
    // Passing false keeps the RPJ line inside the Total block rather than starting a block of its
    // own.
    lines.push_back({total, QStringLiteral("RPJ"), comparison.exam, false});
    return lines;
}

void AgreementModel::Show(const Comparison& comparison) {
    std::vector<Line> lines = LinesOf(comparison);
    // An equal row count is taken to mean the same rows, so only their values are refreshed and
    // the view keeps its selection and scroll position. The emptiness check matters: with no rows,
    // rowCount() - 1 would be -1 and index() would give invalid corners. An empty result therefore
    // goes through a reset.
    if (lines.size() == lines_.size() && !lines.empty()) {
        lines_ = std::move(lines);
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
        return;
    }
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void AgreementModel::Clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

// A row that is out of range or that does not start a block gets 0. Otherwise the method counts
// forward to the next block start or the end. For example, a situation in rows 0–2 gives 3 for row
// 0 and 0 for rows 1 and 2.
int AgreementModel::SituationSpan(int row) const {
    if (row < 0 || row >= rowCount() || !lines_[static_cast<std::size_t>(row)].starts_situation) {
        return 0;
    }
    int span = 1;
    while (row + span < rowCount() &&
           !lines_[static_cast<std::size_t>(row + span)].starts_situation) {
        ++span;
    }
    return span;
}

int AgreementModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int AgreementModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// The situation and criterion columns fall to the default case and give an empty string, so
// callers handle those two columns before calling this.
QString AgreementModel::FigureOf(const AgreementFigures& figures, int column) {
    const AgreementTally& tally = figures.tally;
    switch (column) {
        case kPairs:
            return QString::number(figures.pairs);
        case kExact:
            return PerCentText(figures.exact_agreement);
        case kAdjacent:
            return PerCentText(figures.adjacent_agreement);
        case kKappa:
            return FigureText(figures.kappa, kKappaPlaces);
        case kKappaLinear:
            return FigureText(figures.kappa_linear, kKappaPlaces);
        case kKappaQuadratic:
            return FigureText(figures.kappa_quadratic, kKappaPlaces);
        case kMeanDifference:
            return FigureText(figures.mean_difference, kDifferencePlaces);
        case kStandardizedDifference:
            return FigureText(figures.standardized_mean_difference, kDifferencePlaces);
        case kNoResponseBoth:
            return QString::number(tally.no_response_both);
        case kNoResponseOne:
            return QString::number(tally.no_response_one);
        case kNotGraded:
            return QString::number(tally.not_graded);
        case kExcluded:
            return QString::number(tally.excluded);
        default:
            return {};
    }
}

// "1/a [E], R: kappa cuadrático 0,8571; acuerdo alto: kappa cuadrático de 0,70 o más".
QString AgreementModel::Described(const Line& line, int column) const {
    // The situation cell's description is just the label, with no band, because that cell is never
    // coloured.
    if (column == kSituation) {
        return line.situation;
    }
    // Every other cell ends with its row's band, since that band decides the colour of the whole
    // row.
    const QString band = BandDescription(BandOf(line.figures.kappa_quadratic));
    if (column == kCriterion) {
        return QStringLiteral("%1, %2; %3").arg(line.situation, line.criterion, band);
    }
    // Turns the column header into a name for the sentence: "Kappa\ncuadrático" becomes "kappa
    // cuadrático".
    const QString name = QString::fromUtf8(kColumns[column].header)
                             .replace(QLatin1Char('\n'), QLatin1Char(' '))
                             .toLower();
    return QStringLiteral("%1, %2: %3 %4; %5")
        .arg(line.situation, line.criterion, name, FigureOf(line.figures, column), band);
}

QVariant AgreementModel::data(const QModelIndex& index, int role) const {
    // The row check also covers an index kept by a view from before the lines shrank.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Line& line = lines_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const KappaBand band = BandOf(line.figures.kappa_quadratic);
    switch (role) {
        case Qt::DisplayRole:
            if (column == kSituation) {
                // The label shows only on a block's first row, so it appears once whether or not
                // the view merges the cells.
                return line.starts_situation ? line.situation : QString();
            }
            return column == kCriterion ? line.criterion : FigureOf(line.figures, column);
        case Qt::BackgroundRole:
            // The situation cell stays uncoloured; every other cell takes the band colour of its
            // own row.
            return column == kSituation ? QVariant() : QVariant(BandColour(band));
        case Qt::ForegroundRole:
            // Black text in every palette, drawn over the band colours.
            return QColor(Qt::black);
        case Qt::TextAlignmentRole:
            // Names are left-aligned and figures right-aligned, so the digits line up.
            return column <= kCriterion ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                        : int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return Described(line, column);
        case kBandRole:
            return static_cast<int>(band);
        default:
            return {};
    }
}

QVariant AgreementModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return ColumnHeaderData(kColumns, section, orientation, role);
}

Qt::ItemFlags AgreementModel::flags(const QModelIndex& index) const {
    // Rows can be selected but never edited, since the table only reports figures.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace zem
