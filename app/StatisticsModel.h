#pragma once

#include <QAbstractTableModel>

#include "agreement/ExamStatistics.h"
#include "session/GradingSession.h"

namespace zem {

// The exam's own numbers as a table over the grading session: three rows for each listed
// situation (R, P and J), then the three criteria over the whole exam; in each, how many answers
// hold each code, and the mean and sample standard deviation of the grades 0 to 3. It follows the
// session's signals, as the planilla does, and recounts the whole exam at each: 900 answers at
// most, well under a frame's time.
class StatisticsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum StatisticsColumn {
        kSituation,
        kCriterion,
        kGrade0,
        kGrade1,
        kGrade2,
        kGrade3,
        kNoResponse,
        kNotGraded,
        kMean,
        kDeviation,
        kHistogram,
        kColumnCount
    };
    // The four grades' counts, as a QList<int>, for the histogram.
    static constexpr int kGradeCountsRole = Qt::UserRole;

    explicit StatisticsModel(const GradingSession& session, QObject* parent = nullptr);

    // How many rows the situation cell of a row spans (its three criteria, or the three totals),
    // from the first of them; 0 for the others.
    int SituationSpan(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    void Recount();
    void Reset();
    const CodeCounts& CountsOf(int row) const;
    QString SituationOf(int row) const;
    QString Shown(const CodeCounts& counts, int column) const;
    QString Described(int row, int column) const;

    const GradingSession& session_;
    ExamStatistics statistics_;
};

}  // namespace zem
