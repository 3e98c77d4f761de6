#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "agreement/Comparison.h"

namespace zem {

// The figures of a comparison as a table: three rows for each situation both files list (R, P
// and J), then the totals of R, P, J and of the three together. Every row but its situation's
// cell is coloured by the band of its quadratic kappa.
class AgreementModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum FigureColumn {
        kSituation,
        kCriterion,
        kPairs,
        kExact,
        kAdjacent,
        kKappa,
        kKappaLinear,
        kKappaQuadratic,
        kMeanDifference,
        kStandardizedDifference,
        kNoResponseBoth,
        kNoResponseOne,
        kNotGraded,
        kExcluded,
        kColumnCount
    };
    // The row's KappaBand, as an int.
    static constexpr int kBandRole = Qt::UserRole;

    explicit AgreementModel(QObject* parent = nullptr);

    // Shows the comparison's figures. Rows that stay the same rows change in place, so that the
    // view keeps its place while the grader regrades.
    void Show(const Comparison& comparison);
    // No comparison: no row.
    void Clear();
    // How many rows the situation cell of a row spans: its situation's three, or the four
    // totals, from the first of them; 0 for the others.
    int SituationSpan(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Line {
        QString situation;  // the whole label, or "Total"
        QString criterion;  // "R", "P", "J" or "RPJ"
        AgreementFigures figures;
        bool starts_situation = false;
    };

    static std::vector<Line> LinesOf(const Comparison& comparison);
    static QString FigureOf(const AgreementFigures& figures, int column);
    QString Described(const Line& line, int column) const;

    std::vector<Line> lines_;
};

}  // namespace zem
