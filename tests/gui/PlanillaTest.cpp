/*
 * Checks the planilla, a separate non-modal window opened with F2 whose table model puts a totals
 * row first and then one row per student, with one column per situation. Each cell shows one
 * answer's R, P and J codes, coloured and named by its state, and follows the grades, resets and
 * loads made in the grading window. A click or Enter on a cell moves the grading window's lists to
 * that answer. Other tests cover where the side windows open, that they leave the keyboard to the
 * grading window, and the window's context menu.
 */
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <set>

#include "app/PlanillaModel.h"
#include "gui/WindowTest.h"

namespace zem::test {
namespace {

class PlanillaTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration(ThreeByThreeConfiguration());
        Activate();
    }
    // F2 goes to the main window; EXPECT_NE rather than ASSERT lets the helper return nullptr,
    // which each test checks with ASSERT_NE before touching the table.
    QTableView* OpenPlanilla() {
        QTest::keyClick(window_.get(), Qt::Key_F2);
        auto* planilla = window_->findChild<QWidget*>(QStringLiteral("frmPlanilla"));
        EXPECT_NE(planilla, nullptr);
        return planilla == nullptr
                   ? nullptr
                   : planilla->findChild<QTableView*>(QStringLiteral("tblPlanilla"));
    }
    // Reads any role as text: the display text by default, the tooltip or accessible text where a
    // test asks for them.
    QString Cell(QTableView* table, int row, int column, int role = Qt::DisplayRole) {
        return table->model()->index(row, column).data(role).toString();
    }
    QColor Colour(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
    }
    QString Progress() {
        return window_->findChild<QLabel*>(QStringLiteral("lblProgreso"))->text();
    }
    void ShowAnswerByMouse(int student, int situation) {
        Pick("cmbEstudiantes", student);
        Pick("cmbSituaciones", situation);
        Click("cmdVer");
    }
    // GradeCell grades the answer the two lists point to, with r, p and j as option indexes;
    // option 5 shows as '=' in the planilla, as the "= = =" cell below bears out.
    void GradeAt(int student, int situation, int r, int p, int j) {
        Pick("cmbEstudiantes", student);
        Pick("cmbSituaciones", situation);
        GradeCell(r, p, j);
    }
};

TEST_F(PlanillaTest, F2ShowsEveryAnswerOfTheListsInTheirOrder) {
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->window()->isVisible());
    EXPECT_FALSE(table->window()->isModal());
    EXPECT_EQ(table->window()->windowTitle(), QStringLiteral("Planilla"));
    QAbstractItemModel* model = table->model();
    // Row 0 holds the totals, so student s sits at row s + 1: row 2 is Beto, the second student.
    ASSERT_EQ(model->rowCount(), 4);  // three students and the totals
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("1/a [E]"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("6/f [C]"));
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("Vorgicadas"));
    EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("Beto"));
    EXPECT_EQ(Cell(table, 2, 2), QStringLiteral("- - -"));
    EXPECT_EQ(Colour(table, 2, 2), PlanillaModel::ColourOf(AnswerState::kNotStarted));
    // Each totals cell counts the graded answers of its situation out of the three students; the
    // progress label counts all nine answers of the three by three sheet.
    EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("0 de 3"));
    EXPECT_EQ(Progress(), QStringLiteral("&Respuestas vorgicadas: 0 de 9"));
    EXPECT_EQ(table->accessibleName(), QStringLiteral("Planilla de vorgicaciones"));
    EXPECT_EQ(Cell(table, 2, 2, Qt::AccessibleTextRole),
              QStringLiteral("Beto, 6/f [C]: - - -, sin vorgicar"));
    // The planilla only shows grades: its cells are not editable.
    EXPECT_EQ(model->flags(model->index(0, 0)) & Qt::ItemIsEditable, Qt::NoItemFlags);
}

TEST_F(PlanillaTest, EveryStateHasItsColourAndFollowsEachGrade) {
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    GradeAt(0, 0, 2, 1, 3);  // complete
    GradeAt(0, 1, 5, 5, 5);  // no response
    GradeAt(1, 0, 5, 1, 2);  // NR in part: nothing left to grade in it
    Pick("cmbEstudiantes", 1);
    Pick("cmbSituaciones", 1);
    Click("cmdVer");
    Grade("optR", 2);  // partly graded
    // Rows are student + 1: GradeAt(0, 0, ...) lands in row 1, column 0.
    const std::vector<std::tuple<int, int, const char*, AnswerState>> cells = {
        {1, 0, "2 1 3", AnswerState::kComplete},
        {1, 1, "= = =", AnswerState::kNoResponse},
        {2, 0, "= 1 2", AnswerState::kPartlyNoResponse},
        {2, 1, "2 - -", AnswerState::kPartlyGraded},
        {3, 2, "- - -", AnswerState::kNotStarted},
    };
    for (const auto& [row, column, text, state] : cells) {
        EXPECT_EQ(Cell(table, row, column), QString::fromLatin1(text)) << text;
        EXPECT_EQ(Colour(table, row, column), PlanillaModel::ColourOf(state)) << text;
        EXPECT_TRUE(
            Cell(table, row, column, Qt::ToolTipRole).endsWith(PlanillaModel::NameOf(state)))
            << text;
    }
    // Column 0 holds a complete and a partly-NR answer, both counted, while column 1 counts its
    // no-response answer but not the partly graded one: 2 de 3 and 1 de 3, 3 de 9 in all.
    EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("2 de 3"));
    EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("1 de 3"));
    EXPECT_EQ(Progress(), QStringLiteral("&Respuestas vorgicadas: 3 de 9"));
    EXPECT_EQ(PlanillaModel::NameOf(AnswerState::kPartlyNoResponse), QStringLiteral("NR en parte"));
    // The six colours differ, and the codes tell the states apart without them.
    std::set<QRgb> colours;
    // Six states go in; the set keeps six entries only if no two share a colour.
    for (const AnswerState state :
         {AnswerState::kComplete, AnswerState::kNoResponse, AnswerState::kPartlyGraded,
          AnswerState::kNotStarted, AnswerState::kPartlyNoResponse, AnswerState::kExcluded}) {
        colours.insert(PlanillaModel::ColourOf(state).rgb());
    }
    EXPECT_EQ(colours.size(), 6u);
}

TEST_F(PlanillaTest, ExcludedAnswersAreNotCountedToGrade) {
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    // The example grades file, with Alumno Uno's answer to A excluded.
    Text file = WorkedGradesFile();
    file[43] = 'x';  // R of Alumno Uno, situation A
    Choose(WriteFile(QStringLiteral("curso.z--"), file));
    Click("cmdRecuperar");
    // The worked grades file lists two students, so two rows follow the totals.
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(Cell(table, 1, 0), QStringLiteral("x 2 3"));
    EXPECT_EQ(Colour(table, 1, 0), PlanillaModel::ColourOf(AnswerState::kExcluded));
    // The excluded answer leaves the count altogether: column 0 reads 1 de 1, and the progress
    // label counts out of 3.
    EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("1 de 1"));
    EXPECT_EQ(Progress(), QStringLiteral("&Respuestas vorgicadas: 2 de 3"));
}

TEST_F(PlanillaTest, FollowsAResetAndALoad) {
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    GradeAt(2, 2, 0, 0, 0);
    // IDOK is the reply to the box cmdReset raises once a grade is in the sheet.
    Answer(IDOK);
    Click("cmdReset");
    // The reset empties the model, and the progress label follows at 0 de 0.
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_EQ(Progress(), QStringLiteral("&Respuestas vorgicadas: 0 de 0"));
    Choose(PathOf(QStringLiteral("exam.cfg")));
    Click("cmdConfig");
    // Reloading the configuration rebuilds all four rows, and the grade set before the reset is
    // gone from row 3, column 2.
    EXPECT_EQ(table->model()->rowCount(), 4);
    EXPECT_EQ(Cell(table, 3, 2), QStringLiteral("- - -"));
}

// A click or Enter on an answer shows it in the grading window, as the keys move there.
TEST_F(PlanillaTest, AClickOrEnterShowsTheAnswerInTheGradingWindow) {
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    const GradeSheet before = session_->Sheet();
    // Row 3, column 1 is student 2, situation 1; the click shows it with the focus on R's option
    // 4, ready for digits.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(3, 1)).center());
    EXPECT_EQ(List("cmbEstudiantes")->currentIndex(), 2);
    EXPECT_EQ(List("cmbSituaciones")->currentIndex(), 1);
    EXPECT_TRUE(FramesShown());
    EXPECT_EQ(QApplication::focusWidget(), Option("optR", 4));

    // Enter on row 1, column 2 moves the lists to student 0, situation 2.
    table->setCurrentIndex(table->model()->index(1, 2));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(List("cmbEstudiantes")->currentIndex(), 0);
    EXPECT_EQ(List("cmbSituaciones")->currentIndex(), 2);

    // A click on the totals row leaves the lists where they were, and neither the clicks nor Enter
    // changed any grade.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, 0)).center());  // the totals
    EXPECT_EQ(List("cmbSituaciones")->currentIndex(), 2);
    EXPECT_EQ(session_->Sheet().tblEstudiantes, before.tblEstudiantes);
}

// The answer the grading window is on is the one cell marked, its student and situation stand out
// in the headers, and a clicked cell still shows its state's colour: nothing fills it over.
TEST_F(PlanillaTest, TheCurrentAnswerIsTheOneCellMarked) {
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    GradeAt(1, 2, 2, 1, 3);
    QAbstractItemModel* model = table->model();
    // Starts at row 1 to leave the totals out; only row 2, column 2, the answer just graded,
    // carries kCurrentRole.
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            EXPECT_EQ(model->index(row, column).data(PlanillaModel::kCurrentRole).toBool(),
                      row == 2 && column == 2)
                << row << "," << column;
        }
    }
    // Bold headers mark the current student and situation.
    const auto bold = [&](int section, Qt::Orientation orientation) {
        return model->headerData(section, orientation, Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(bold(2, Qt::Vertical));
    EXPECT_FALSE(bold(1, Qt::Vertical));
    EXPECT_TRUE(bold(2, Qt::Horizontal));
    EXPECT_FALSE(bold(0, Qt::Horizontal));

    const QModelIndex clicked = model->index(2, 2);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(clicked).center());
    const QRect cell = table->visualRect(clicked);
    // Grabs the painted viewport after the click, so the pixels show what the selection left
    // drawn.
    const QImage shown = table->viewport()->grab().toImage();
    // A pixel a few points inside the cell still has the complete state's colour, so the selection
    // does not fill over it.
    EXPECT_EQ(QColor(shown.pixel(cell.left() + 5, cell.top() + 4)),
              PlanillaModel::ColourOf(AnswerState::kComplete));
    // One pixel in from the cell's left edge is black: the mark of the current answer.
    EXPECT_EQ(QColor(shown.pixel(cell.left() + 1, cell.center().y())), QColor(Qt::black));
}

// The planilla and the keys open beside the grading window without taking its keyboard: Esc or
// "Cerrar" close them, F1 and F2 in them give the keyboard back.
TEST_F(PlanillaTest, TheWindowsBesideNeverTakeTheKeyboardNorCoverTheGradingWindow) {
    ShowAnswerByMouse(0, 0);
    Option("optR", 4)->setFocus();
    for (const char* name : {"frmPlanilla", "frmTeclas"}) {
        // F2 opens the planilla and F1 the keys window, each key sent to the option that holds the
        // focus.
        QTest::keyClick(QApplication::focusWidget(),
                        std::string_view(name) == "frmPlanilla" ? Qt::Key_F2 : Qt::Key_F1);
        QApplication::processEvents();  // the platform's own word on which window is active
        auto* side = window_->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(side, nullptr) << name;
        EXPECT_TRUE(side->isVisible()) << name;
        // Shown without activation, the side window leaves the focus on optR(4), and it must not
        // overlap the grading window.
        EXPECT_TRUE(side->testAttribute(Qt::WA_ShowWithoutActivating)) << name;
        EXPECT_EQ(QApplication::focusWidget(), Option("optR", 4)) << name;
        EXPECT_FALSE(side->frameGeometry().intersects(window_->frameGeometry())) << name;

        // Makes the side window active by hand so F1 is pressed from inside it; afterwards the
        // grading window must be active again.
        QApplication::setActiveWindow(side);
        QTest::keyClick(side, Qt::Key_F1);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), window_.get()) << name;
        QApplication::setActiveWindow(side);
        // Esc hides the side window; shown again, its Cerrar button hides it too.
        QTest::keyClick(side, Qt::Key_Escape);
        EXPECT_FALSE(side->isVisible()) << name;
        side->show();
        side->findChild<QPushButton*>(QStringLiteral("cmdCerrar"))->click();
        EXPECT_FALSE(side->isVisible()) << name;
        // Reactivates the grading window and restores the focus, so the next side window opens
        // from the same start.
        Activate();
        Option("optR", 4)->setFocus();
    }
}

// A grading window in the middle of the screen leaves little room below it: it goes up to the top
// of the screen, and the planilla below it gets room for its rows, still covering nothing.
TEST_F(PlanillaTest, AGradingWindowInTheMiddleMovesUpToMakeRoom) {
    const QRect screen = window_->screen()->availableGeometry();
    // Centres the grading window vertically, leaving little room below it for the planilla.
    window_->move(window_->x(), screen.center().y() - window_->height() / 2);
    QTableView* table = OpenPlanilla();
    ASSERT_NE(table, nullptr);
    QWidget* planilla = table->window();
    // Opening the planilla moves the grading window to the top of the available area, and the
    // planilla below it gets at least half the screen's height.
    EXPECT_EQ(window_->frameGeometry().top(), screen.top());
    EXPECT_FALSE(planilla->frameGeometry().intersects(window_->frameGeometry()));
    EXPECT_GE(planilla->height(), screen.height() / 2);
}

TEST_F(PlanillaTest, TheContextMenuOffersItAndF1TheKeys) {
    QStringList actions;
    // Each action reads as its text and shortcut, so the list checks both and their order.
    for (QAction* action : window_->actions()) {
        actions << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    EXPECT_EQ(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(actions, (QStringList{"Planilla F2", "Vorgicar con el teclado F1",
                                    "Comparar con el otro corrector… F4", "Deshacer Ctrl+Z",
                                    "Rehacer Ctrl+Y"}));
    // F1 opens the keys window, non-modal like the planilla.
    QTest::keyClick(window_.get(), Qt::Key_F1);
    auto* keys = window_->findChild<QWidget*>(QStringLiteral("frmTeclas"));
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_FALSE(keys->isModal());
}

}  // namespace
}  // namespace zem::test
