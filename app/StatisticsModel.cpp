/*
 * Presents ExamStatistics as a flat table over the session. SheetReplaced and Cleared lead to
 * Reset, which rebuilds statistics_ inside a model reset because the row count may change.
 * GradesChanged leads to Recount, which refreshes every cell in place. Rows come in groups of
 * kCriterionCount, one group per situation and then one for the exam's totals. CountsOf and
 * SituationOf map a row to its group, and data picks text, alignment, descriptions or raw grade
 * counts by role.
 */
#include "app/StatisticsModel.h"

#include "app/ColumnTexts.h"
#include "app/FigureTexts.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {

// Decimal places for the mean and deviation texts.
constexpr int kGradePlaces = 2;

// Header and tooltip for each column, indexed by StatisticsColumn, so the order must follow the
// enum. Described also reuses the header as the figure's name.
const ColumnText kColumns[StatisticsModel::kColumnCount] = {
    {"Situación", "La situación, o el total del examen"},
    {"Criterio", "R, P o J"},
    {"0", "Respuestas con nota 0"},
    {"1", "Respuestas con nota 1"},
    {"2", "Respuestas con nota 2"},
    {"3", "Respuestas con nota 3"},
    {"NR", "Respuestas sin responder (NR)"},
    {"Sin\nvorgicar", "Respuestas todavía sin nota (\"-\")"},
    {"Media", "El promedio de las notas de 0 a 3; NR y las sin vorgicar no cuentan"},
    {"Desvío\nestándar",
     "Cuánto se apartan las notas de su media (desvío estándar de la muestra); hacen falta dos "
     "notas"},
    {"Notas", "Cuántas respuestas tienen cada nota, de 0 a 3, como barras"},
};

}  // namespace

StatisticsModel::StatisticsModel(const GradingSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {
    // Replacing or clearing the sheet can change the situations and so the rows, which needs a
    // reset; a grade changes only figures.
    connect(&session_, &GradingSession::SheetReplaced, this, &StatisticsModel::Reset);
    connect(&session_, &GradingSession::Cleared, this, &StatisticsModel::Reset);
    connect(&session_, &GradingSession::GradesChanged, this, &StatisticsModel::Recount);
    // Fills statistics_ before any view asks for data.
    Reset();
}

void StatisticsModel::Reset() {
    beginResetModel();
    statistics_ =
        session_.IsListed() ? StatisticsOf({session_.Sheet(), session_.Index()}) : ExamStatistics{};
    endResetModel();
}

// A grade changes counts, never rows.
void StatisticsModel::Recount() {
    // Recomputed in full from the sheet and index, not adjusted for the one grade that changed.
    statistics_ = StatisticsOf({session_.Sheet(), session_.Index()});
    if (rowCount() > 0) {
        // One signal covering every cell, so a view repaints the table once.
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    }
}

int StatisticsModel::rowCount(const QModelIndex& parent) const {
    // No situations means no rows at all, not even the totals.
    if (parent.isValid() || statistics_.situations.empty()) {
        return 0;
    }
    // One group per situation plus one group for the totals: with two situations and three
    // criteria, (2 + 1) * 3 = 9 rows.
    return static_cast<int>(statistics_.situations.size() + 1) * kCriterionCount;
}

int StatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

int StatisticsModel::SituationSpan(int row) const {
    // Only a group's first row spans. With three criteria, rows 0, 3 and 6 give 3 and every other
    // row gives 0; rows out of range give 0.
    return row >= 0 && row < rowCount() && row % kCriterionCount == 0 ? kCriterionCount : 0;
}

// Rows past the situations' are the totals.
const CodeCounts& StatisticsModel::CountsOf(int row) const {
    // With three criteria, row 7 is situation 2, criterion 1. A situation index equal to the
    // number of situations means the totals group, read from statistics_.criteria.
    const auto situation = static_cast<std::size_t>(row / kCriterionCount);
    const auto criterion = static_cast<std::size_t>(row % kCriterionCount);
    return situation < statistics_.situations.size()
               ? statistics_.situations[situation].criteria[criterion]
               : statistics_.criteria[criterion];
}

QString StatisticsModel::SituationOf(int row) const {
    const auto situation = static_cast<std::size_t>(row / kCriterionCount);
    return situation < statistics_.situations.size()
               ? FromWindows1252(statistics_.situations[situation].label)
               : QStringLiteral("Total");
}

QString StatisticsModel::Shown(const CodeCounts& counts, int column) const {
    switch (column) {
        case kGrade0:
        case kGrade1:
        case kGrade2:
        case kGrade3:
            // The grade columns are consecutive in the enum, so column - kGrade0 is the grade, 0
            // to 3.
            return QString::number(counts.grades[static_cast<std::size_t>(column - kGrade0)]);
        case kNoResponse:
            return QString::number(counts.no_response);
        case kNotGraded:
            return QString::number(counts.not_graded);
        case kMean:
            return FigureText(MeanGrade(counts), kGradePlaces);
        case kDeviation:
            return FigureText(GradeStandardDeviation(counts), kGradePlaces);
        // The situation, criterion and histogram columns have no figure text here.
        default:
            return {};
    }
}

// "1/a [E], R: media 1,50" or, for the histogram, "1/a [E], R: notas 0: 1, 1: 0, 2: 2, 3: 0".
QString StatisticsModel::Described(int row, int column) const {
    const QString where = QStringLiteral("%1, %2").arg(
        SituationOf(row), QString(QLatin1Char(kCriterionLetters[row % kCriterionCount])));
    if (column == kSituation || column == kCriterion) {
        return where;
    }
    const CodeCounts& counts = CountsOf(row);
    if (column == kHistogram) {
        QStringList grades;
        for (int grade = 0; grade < kGradeCount; ++grade) {
            grades << QStringLiteral("%1: %2").arg(grade).arg(counts.grades[grade]);
        }
        return where + QStringLiteral(": notas ") + grades.join(QStringLiteral(", "));
    }
    // The header, with line breaks turned into spaces and lowercased, names the figure;
    // "Desvío\nestándar" becomes "desvío estándar".
    const QString name = QString::fromUtf8(kColumns[column].header).replace(QLatin1Char('\n'), ' ');
    return QStringLiteral("%1: %2 %3").arg(where, name.toLower(), Shown(counts, column));
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
    // Rows beyond the current count give no data.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            if (column == kSituation) {
                // Only the group's first row carries the label, which the page spans over the rest
                // of the group.
                return SituationSpan(row) > 0 ? SituationOf(row) : QString();
            }
            if (column == kCriterion) {
                return QString(QLatin1Char(kCriterionLetters[row % kCriterionCount]));
            }
            return Shown(CountsOf(row), column);
        case Qt::TextAlignmentRole:
            // Labels align left and figures align right.
            return column <= kCriterion ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                        : int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            // The situation cell's tooltip is its label alone, even on rows that display nothing.
            return column == kSituation ? SituationOf(row) : Described(row, column);
        case kGradeCountsRole: {
            const CodeCounts& counts = CountsOf(row);
            // The histogram delegate reads these counts through kGradeCountsRole, not through
            // display text.
            return QVariant::fromValue(QList<int>(counts.grades.begin(), counts.grades.end()));
        }
        default:
            return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return ColumnHeaderData(kColumns, section, orientation, role);
}

Qt::ItemFlags StatisticsModel::flags(const QModelIndex& index) const {
    // Cells are enabled only, never selectable or editable.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace zem
