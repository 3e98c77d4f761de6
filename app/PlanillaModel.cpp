/*
 * Answers every request by reading the session. Row 0 is the totals row, built from ProgressOf;
 * each later row is one student's answers, built from CodesOf and StateOf. A replaced or cleared
 * sheet resets the whole model. Each grade change refreshes its cell and its column's total and
 * emits ProgressChanged. A change of selection moves the bold mark, refreshing only the old and
 * new cells. The only state kept is selected_, copied from the session's state.
 */
#include "app/PlanillaModel.h"

#include <QColor>
#include <QFont>

#include "platform/Windows1252.h"

namespace zem {

namespace {

// The three codes apart, "2 1 3": each is one Windows-1252 byte.
QString CellText(const AnswerCodes& codes) {
    // No terminating null: sizeof is exactly five, the three codes and two spaces, and all five
    // bytes are decoded.
    const char text[] = {codes[0], ' ', codes[1], ' ', codes[2]};
    return FromWindows1252(std::string_view(text, sizeof text));
}

}  // namespace

PlanillaModel::PlanillaModel(const GradingSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {
    connect(&session_, &GradingSession::SheetReplaced, this, &PlanillaModel::Reset);
    connect(&session_, &GradingSession::Cleared, this, &PlanillaModel::Reset);
    connect(&session_, &GradingSession::GradesChanged, this, [this](const GradeStep& step) {
        for (const GradeChange& change : step.changes) {
            OnGradeChanged(change.student, change.situation);
        }
    });
    connect(&session_, &GradingSession::SelectionChanged, this, &PlanillaModel::OnSelectionChanged);
    // Run once here, so selected_ matches the session before the first paint; the previous cell is
    // then invalid, so no signal goes out for it.
    OnSelectionChanged();
}

QString PlanillaModel::NameOf(AnswerState state) {
    switch (state) {
        case AnswerState::kComplete:
            return QStringLiteral("completa");
        case AnswerState::kNoResponse:
            return QStringLiteral("no respondió (NR)");
        case AnswerState::kPartlyGraded:
            return QStringLiteral("a medias");
        case AnswerState::kNotStarted:
            return QStringLiteral("sin vorgicar");
        case AnswerState::kPartlyNoResponse:
            return QStringLiteral("NR en parte");
        case AnswerState::kExcluded:
            return QStringLiteral("excluida");
    }
    return {};
}

// Pale tints of the Okabe-Ito colours, which colour-blind readers tell apart; black text reads
// on each, and the codes in the cell tell the states apart without any colour.
QColor PlanillaModel::ColourOf(AnswerState state) {
    switch (state) {
        case AnswerState::kComplete:
            return QColor(0x99, 0xD8, 0xC7);  // bluish green
        case AnswerState::kNoResponse:
            return QColor(0xBB, 0xE1, 0xF6);  // sky blue
        case AnswerState::kPartlyGraded:
            return QColor(0xF5, 0xD9, 0x99);  // orange
        case AnswerState::kNotStarted:
            return QColor(0xFF, 0xFF, 0xFF);  // white
        case AnswerState::kPartlyNoResponse:
            return QColor(0xEB, 0xC9, 0xDC);  // reddish purple
        case AnswerState::kExcluded:
            return QColor(0xBF, 0xBF, 0xBF);  // grey
    }
    return {};
}

int PlanillaModel::Students() const {
    return static_cast<int>(session_.Index().students.size());
}

int PlanillaModel::rowCount(const QModelIndex& parent) const {
    // A session that is not listed shows an empty table, without even the totals row.
    if (parent.isValid() || !session_.IsListed()) {
        return 0;
    }
    // One extra row, for the totals.
    return Students() + 1;
}

int PlanillaModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !session_.IsListed()) {
        return 0;
    }
    return static_cast<int>(session_.Index().situations.size());
}

std::optional<AnswerAt> PlanillaModel::AnswerOf(const QModelIndex& index) const {
    // The totals row, and any index before the first student row, gives no answer.
    if (!index.isValid() || index.row() < kFirstStudentRow) {
        return std::nullopt;
    }
    return AnswerAt{index.row() - kFirstStudentRow, index.column()};
}

QVariant PlanillaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (const std::optional<AnswerAt> at = AnswerOf(index)) {
        return AnswerData(*at, role);
    }
    return TotalsData(index.column(), role);
}

QVariant PlanillaModel::AnswerData(AnswerAt at, int role) const {
    // The codes are read anew for every role asked for; nothing is cached.
    const AnswerCodes codes = CodesOf(session_.Sheet(), session_.Index(), at.student, at.situation);
    const AnswerState state = StateOf(codes);
    switch (role) {
        case Qt::DisplayRole:
            return CellText(codes);
        case Qt::BackgroundRole:
            return ColourOf(state);
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        case Qt::FontRole: {
            QFont font;
            font.setBold(at == selected_);
            return font;
        }
        case kCurrentRole:
            return at == selected_;
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("%1, %2: %3, %4")
                .arg(FromWindows1252(session_.Index().students[at.student].text),
                     FromWindows1252(session_.Index().situations[at.situation].text),
                     CellText(codes), NameOf(state));
        default:
            return {};
    }
}

std::pair<int, int> PlanillaModel::ProgressOf(int situation) const {
    int done = 0;
    int to_grade = 0;
    // Each call reads every student's codes for the situation once; Progress repeats this for
    // every column.
    for (int student = 0; student < Students(); ++student) {
        const AnswerState state =
            StateOf(CodesOf(session_.Sheet(), session_.Index(), student, situation));
        done += IsDone(state) ? 1 : 0;
        // Every answer but an excluded one is to be graded. With 30 students, 2 excluded and 20
        // done, the cell reads "20 de 28".
        to_grade += state != AnswerState::kExcluded ? 1 : 0;
    }
    return {done, to_grade};
}

QVariant PlanillaModel::TotalsData(int situation, int role) const {
    const auto [done, to_grade] = ProgressOf(situation);
    switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("%1 de %2").arg(done).arg(to_grade);
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QStringLiteral("%1: %2 de %3 respuestas vorgicadas")
                .arg(FromWindows1252(session_.Index().situations[situation].text),
                     QString::number(done), QString::number(to_grade));
        default:
            return {};
    }
}

QVariant PlanillaModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The current answer's student and situation stand out in the headers too.
    if (role == Qt::FontRole) {
        QFont font;
        // A column is compared with the selected situation, and a row with the selected student's
        // row, shifted past the totals row.
        font.setBold(section == (orientation == Qt::Horizontal
                                     ? selected_.situation
                                     : kFirstStudentRow + selected_.student));
        return font;
    }
    // Only the display and tooltip roles carry text, and both get the same text.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return FromWindows1252(session_.Index().situations.at(section).text);
    }
    return section == kTotalsRow
               ? QStringLiteral("Vorgicadas")
               : FromWindows1252(session_.Index().students.at(section - kFirstStudentRow).text);
}

Qt::ItemFlags PlanillaModel::flags(const QModelIndex& index) const {
    // Cells can be chosen and read, never edited: the planilla changes no grade.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

std::pair<int, int> PlanillaModel::Progress() const {
    int done = 0;
    int to_grade = 0;
    // columnCount is 0 for an unlisted session, so the whole exam's progress is then {0, 0}.
    for (int situation = 0; situation < columnCount(); ++situation) {
        const auto [situation_done, situation_to_grade] = ProgressOf(situation);
        done += situation_done;
        to_grade += situation_to_grade;
    }
    return {done, to_grade};
}

void PlanillaModel::OnGradeChanged(int student, int situation) {
    // A change touches its own cell and the totals cell of its column. ProgressChanged is emitted
    // once per change, so a step of n changes emits it n times.
    const QModelIndex cell = index(kFirstStudentRow + student, situation);
    emit dataChanged(cell, cell);
    const QModelIndex total = index(kTotalsRow, situation);
    emit dataChanged(total, total);
    emit ProgressChanged();
}

QModelIndex PlanillaModel::CurrentCell() const {
    // A selection of -1, or one past the current lists, gives an invalid index instead of a cell.
    if (selected_.student < 0 || selected_.situation < 0 || selected_.student >= Students() ||
        selected_.situation >= columnCount()) {
        return {};
    }
    return index(kFirstStudentRow + selected_.student, selected_.situation);
}

void PlanillaModel::OnSelectionChanged() {
    // The old cell is taken before selected_ moves, so the bold mark is cleared there and set on
    // the new cell. Only the font and current roles are named as changed.
    const QModelIndex before = CurrentCell();
    selected_ = {session_.State().student, session_.State().situation};
    for (const QModelIndex& cell : {before, CurrentCell()}) {
        if (cell.isValid()) {
            emit dataChanged(cell, cell, {Qt::FontRole, kCurrentRole});
        }
    }
    // The headers are drawn again by the view: a header told that its data changed measures its
    // sections anew, which costs more than a key press may.
    emit CurrentAnswerChanged();
}

void PlanillaModel::Reset() {
    beginResetModel();
    // Cleared inside the reset, so the views reading again after endResetModel see no current
    // answer until the next SelectionChanged.
    selected_ = {-1, -1};
    endResetModel();
    // The counts change with the sheet, so listeners of the progress are told after the reset.
    emit ProgressChanged();
}

}  // namespace zem
