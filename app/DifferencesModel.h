#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "agreement/Differences.h"
#include "session/AnswerState.h"

namespace zem {

// The answers the two correctors graded apart, one row each: the student, the situation, and the
// three codes of each file. A row knows its answer in the grader's lists.
class DifferencesModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum DifferenceColumn { kStudent, kSituation, kMine, kOther, kColumnCount };

    explicit DifferencesModel(QObject* parent = nullptr);

    void Show(std::vector<Difference> differences);
    std::optional<AnswerAt> AnswerOf(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    QString Described(const Difference& difference) const;

    std::vector<Difference> differences_;
};

}  // namespace zem
