#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

// Ctrl+Z and Ctrl+Y through the real window, and the window following a session that is told
// things directly, with no widget touched.
class HistoryTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration(ThreeByThreeConfiguration());
        Activate();
        window_->ShowPlanilla();
        planilla_ = window_->findChild<QTableView*>(QStringLiteral("tblPlanilla"));
        ASSERT_NE(planilla_, nullptr);
    }
    QAction* Action(const char* name) const {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    }
    QString Cell(int student, int situation) const {
        return planilla_->model()->index(1 + student, situation).data().toString();
    }
    QString Focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    QTableView* planilla_ = nullptr;
};

// A grade, a selection and an undo told to the session alone appear in the window and the
// planilla: the window only shows the session.
TEST_F(HistoryTest, TheWindowAndThePlanillaFollowTheSessionAlone) {
    session_->SelectStudent(1);
    session_->SelectSituation(2);
    session_->ShowAnswer();
    EXPECT_EQ(List("cmbEstudiantes")->currentIndex(), 1);
    EXPECT_EQ(List("cmbSituaciones")->currentIndex(), 2);
    EXPECT_TRUE(FramesShown());
    EXPECT_FALSE(Button("cmdVer")->isEnabled());

    ASSERT_TRUE(session_->SetGrade({1, 2}, kColumnP, '2'));
    EXPECT_TRUE(Option("optP", 2)->isChecked());
    EXPECT_EQ(State().red, (QStringList{"optR(4)", "optP(2)", "optJ(4)"}));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("- 2 -"));
    EXPECT_TRUE(Action("actDeshacer")->isEnabled());

    session_->SelectStudent(0);
    ASSERT_TRUE(session_->Undo().has_value());  // shows the answer it changed
    EXPECT_EQ(List("cmbEstudiantes")->currentIndex(), 1);
    EXPECT_TRUE(FramesShown());
    EXPECT_TRUE(Option("optP", 4)->isChecked());
    EXPECT_EQ(State().red, (QStringList{"optR(4)", "optP(4)", "optJ(4)"}));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("- - -"));
    EXPECT_FALSE(Action("actDeshacer")->isEnabled());
    EXPECT_TRUE(Action("actRehacer")->isEnabled());
}

// A wrong digit, and Ctrl+Z: the answer, the option, its colour, the focus and the planilla's
// cell as before the digit; Ctrl+Y puts it back.
TEST_F(HistoryTest, AWrongDigitIsTakenBackWithCtrlZ) {
    Pick("cmbEstudiantes", 2);
    Pick("cmbSituaciones", 1);
    Click("cmdVer");  // the focus on R
    Press(Qt::Key_2);
    Press(Qt::Key_3);  // meant 2 for P as well
    EXPECT_EQ(Focused(), QStringLiteral("optJ(4)"));
    Pick("cmbSituaciones", 0);  // the grader looked elsewhere meanwhile
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(List("cmbEstudiantes")->currentIndex(), 2);
    EXPECT_EQ(List("cmbSituaciones")->currentIndex(), 1);
    EXPECT_TRUE(FramesShown());
    EXPECT_TRUE(Option("optP", 4)->isChecked());
    EXPECT_EQ(State().red, (QStringList{"optR(2)", "optP(4)", "optJ(4)"}));
    EXPECT_EQ(Focused(), QStringLiteral("optP(4)"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("2 - -"));
    Press(Qt::Key_2);  // the digit meant
    EXPECT_EQ(Cell(2, 1), QStringLiteral("2 2 -"));

    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(2, 1), QStringLiteral("2 2 -"));
    EXPECT_EQ(Focused(), QStringLiteral("optP(2)"));
}

// Each command names the step it would take back or apply again, and is off when there is none.
TEST_F(HistoryTest, TheCommandsNameTheirStep) {
    EXPECT_EQ(Action("actDeshacer")->text(), QStringLiteral("Deshacer"));
    EXPECT_FALSE(Action("actDeshacer")->isEnabled());
    Pick("cmbEstudiantes", 1);
    Pick("cmbSituaciones", 2);  // "6/f [C]", the situation numbered 5
    GradeCell(2, 4, 4);
    EXPECT_EQ(Action("actDeshacer")->text(),
              QStringLiteral("Deshacer: Beto, situación 6, R 2 → -"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Action("actRehacer")->text(), QStringLiteral("Rehacer: Beto, situación 6, R - → 2"));
    EXPECT_EQ(Action("actDeshacer")->text(), QStringLiteral("Deshacer"));
    EXPECT_FALSE(Action("actDeshacer")->isEnabled());
    EXPECT_TRUE(Action("actRehacer")->isEnabled());
    EXPECT_TRUE(window_->actions().contains(Action("actDeshacer")));  // in the context menu
    EXPECT_TRUE(
        Action("actRehacer")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    // "=" on an answer is one step of three codes.
    Pick("cmbEstudiantes", 0);
    Pick("cmbSituaciones", 0);
    Click("cmdVer");
    QTest::keyClick(QApplication::focusWidget(), '=');
    EXPECT_EQ(Action("actDeshacer")->text(),
              QStringLiteral("Deshacer: Ana, situación 1, R = → -, P = → -, J = → -"));
}

// Undone back to what was loaded, nothing is unsaved: the close button asks nothing. A load ends
// the history; a save does not.
TEST_F(HistoryTest, UnsavedFollowsTheStepsAndALoadEndsThem) {
    GradeCell(1, 1, 1);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(session_->HasUnsavedGrades());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(session_->HasUnsavedGrades());
    EXPECT_TRUE(Journals().isEmpty());
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(session_->HasUnsavedGrades());

    Choose(PathOf(QStringLiteral("curso")));
    Answer(IDYES);  // " Graba igualmente ? "
    Click("cmdGrabar");
    EXPECT_TRUE(Action("actDeshacer")->isEnabled());  // a save keeps the history

    Choose(PathOf(QStringLiteral("exam.cfg")));
    Click("cmdConfig");
    EXPECT_FALSE(Action("actDeshacer")->isEnabled());
    EXPECT_FALSE(Action("actRehacer")->isEnabled());
}

}  // namespace
}  // namespace zem::test
