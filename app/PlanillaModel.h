#pragma once

#include <QAbstractTableModel>

#include "session/AnswerState.h"
#include "session/GradingSession.h"

namespace zem {

// The whole exam at a glance, as a table model over the grading session: a first row that
// counts the answers done in each situation, always in sight, then one row per listed student,
// and one column per listed situation, in the lists' order. It holds nothing of its own: every
// value is read from the session when asked for, and the session's signals say when to ask again.
class PlanillaModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // True for the cell of the answer the grading window is on.
    static constexpr int kCurrentRole = Qt::UserRole;

    explicit PlanillaModel(const GradingSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The answer a cell shows; nothing for the totals row.
    std::optional<AnswerAt> AnswerOf(const QModelIndex& index) const;
    // The cell of the answer the grading window is on; invalid when it is on none.
    QModelIndex CurrentCell() const;
    // Answers done (graded in all three criteria, or "=" in all three) of the answers to grade,
    // in the whole exam and in one situation.
    std::pair<int, int> Progress() const;
    std::pair<int, int> ProgressOf(int situation) const;

    // The name, colour and description of each state, for the cells and the legend.
    static QString NameOf(AnswerState state);
    static QColor ColourOf(AnswerState state);

  signals:
    void ProgressChanged();
    // The answer the grading window is on changed: its cell is marked anew, and the headers of
    // its student and situation are to be drawn in bold.
    void CurrentAnswerChanged();

  private:
    void OnGradeChanged(int student, int situation);
    void OnSelectionChanged();
    void Reset();
    int Students() const;
    static constexpr int kTotalsRow = 0;
    static constexpr int kFirstStudentRow = 1;
    QVariant AnswerData(AnswerAt at, int role) const;
    QVariant TotalsData(int situation, int role) const;

    const GradingSession& session_;
    AnswerAt selected_{-1, -1};  // the answer the grading window is on, shown in bold
};

}  // namespace zem
