#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/StatisticsModel.h"
#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// The planilla's second tab, on the three students and three situations of the small exam,
// graded through the window.
class EstadisticaTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration(ThreeByThreeConfiguration());
        Activate();
        QTest::keyClick(window_.get(), Qt::Key_F2);
        tabs_ = window_->findChild<QTabWidget*>(QStringLiteral("tabPlanilla"));
        table_ = window_->findChild<QTableView*>(QStringLiteral("tblEstadistica"));
        ASSERT_NE(tabs_, nullptr);
        ASSERT_NE(table_, nullptr);
    }
    void GradeAt(int student, int situation, int r, int p, int j) {
        Pick("cmbEstudiantes", student);
        Pick("cmbSituaciones", situation);
        GradeCell(r, p, j);
    }
    // The shown cells of a row: situation, criterion, 0, 1, 2, 3, NR, sin vorgicar, mean, SD.
    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < StatisticsModel::kHistogram; ++column) {
            cells << table_->model()->index(row, column).data().toString();
        }
        return cells;
    }

    QTabWidget* tabs_ = nullptr;
    QTableView* table_ = nullptr;
};

// The planilla as it was is the first tab, the statistics the second.
TEST_F(EstadisticaTest, ThePlanillaIsTheFirstTabAndTheStatisticsTheSecond) {
    ASSERT_EQ(tabs_->count(), 2);
    EXPECT_EQ(tabs_->tabText(0), QStringLiteral("&Planilla"));
    EXPECT_EQ(tabs_->tabText(1), QStringLiteral("&Estadística"));
    EXPECT_EQ(tabs_->currentIndex(), 0);
    EXPECT_TRUE(tabs_->widget(0)->isAncestorOf(
        window_->findChild<QTableView*>(QStringLiteral("tblPlanilla"))));
    // Three situations and the totals, three criteria each.
    ASSERT_EQ(table_->model()->rowCount(), 12);
    EXPECT_EQ(Row(9), (QStringList{"Total", "R", "0", "0", "0", "0", "0", "9", "—", "—"}));
}

// Worked by hand. In 1/a, Ana 2 1 3, Beto 0 1 2, Carla NR:
//   R: grades 2 and 0: mean 1, s² = ((2 − 1)² + (0 − 1)²) / 1 = 2, s = √2 = 1,41;
//   P: 1 and 1: mean 1, s = 0; J: 3 and 2: mean 2,5, s² = 2 · 0,25 / 1, s = √0,5 = 0,71.
// 3/c and 6/f are not graded yet: three "-" each, no mean. Over the exam R counts the same
// grades as 1/a and six "-". Then Carla gets a 3 in R of 3/c: R over the exam is 0, 2 and 3,
// mean 5/3 = 1,67, s² = (25 + 1 + 16) / 9 / 2 = 7/3, s = 1,53.
TEST_F(EstadisticaTest, CountsMeanAndDeviationFollowEachGrade) {
    GradeAt(0, 0, 2, 1, 3);
    GradeAt(1, 0, 0, 1, 2);
    GradeAt(2, 0, 5, 5, 5);
    const std::vector<std::pair<int, QStringList>> rows = {
        {0, {"1/a [E]", "R", "1", "0", "1", "0", "1", "0", "1,00", "1,41"}},
        {1, {"", "P", "0", "2", "0", "0", "1", "0", "1,00", "0,00"}},
        {2, {"", "J", "0", "0", "1", "1", "1", "0", "2,50", "0,71"}},
        {3, {"3/c [B]", "R", "0", "0", "0", "0", "0", "3", "—", "—"}},
        {9, {"Total", "R", "1", "0", "1", "0", "1", "6", "1,00", "1,41"}},
    };
    for (const auto& [row, cells] : rows) {
        EXPECT_EQ(Row(row), cells) << "row " << row;
    }
    const QModelIndex histogram = table_->model()->index(0, StatisticsModel::kHistogram);
    EXPECT_EQ(histogram.data(StatisticsModel::kGradeCountsRole).value<QList<int>>(),
              (QList<int>{1, 0, 1, 0}));
    EXPECT_EQ(histogram.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("1/a [E], R: notas 0: 1, 1: 0, 2: 1, 3: 0"));

    Pick("cmbEstudiantes", 2);
    Pick("cmbSituaciones", 1);
    Click("cmdVer");
    Grade("optR", 3);
    EXPECT_EQ(Row(3), (QStringList{"3/c [B]", "R", "0", "0", "0", "1", "0", "2", "3,00", "—"}));
    EXPECT_EQ(Row(9), (QStringList{"Total", "R", "1", "0", "1", "1", "1", "5", "1,67", "1,53"}));
}

// The tab follows a reset and a load, as the planilla does.
TEST_F(EstadisticaTest, FollowsAResetAndALoad) {
    GradeAt(0, 0, 2, 1, 3);
    Answer(IDOK);
    Click("cmdReset");
    EXPECT_EQ(table_->model()->rowCount(), 0);
    Choose(WriteFile(QStringLiteral("curso.z--"), WorkedGradesFile()));
    Click("cmdRecuperar");
    // The worked example: situations A and B, Alumno Uno 3 2 3 and 1 0 -, Alumno Dos NR and 1 2 0.
    ASSERT_EQ(table_->model()->rowCount(), 9);
    EXPECT_EQ(Row(0), (QStringList{"A", "R", "0", "0", "0", "1", "1", "0", "3,00", "—"}));
    EXPECT_EQ(Row(5), (QStringList{"", "J", "1", "0", "0", "0", "0", "1", "0,00", "—"}));
}

}  // namespace
}  // namespace zem::test
