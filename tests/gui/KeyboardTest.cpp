/*
 * Drives the grading window from the keyboard alone and checks where focus lands, what Tab visits,
 * what access keys and arrows do, and what a screen reader is told. Each test starts from a
 * configured, activated window. The fixture's Press sends a key click to whichever widget holds
 * focus, and TabRound uses it to walk the Tab chain once round, so each result depends on where
 * the previous step left the focus.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

class KeyboardTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration();
        Activate();
    }
    QString Focused() const {
        QWidget* focus = QApplication::focusWidget();
        // Returns "(none)" rather than dereferencing null when no widget has focus, so a lost
        // focus shows up as a failed comparison.
        return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        // With no focus widget the key goes to the main window, so its shortcuts can still be
        // reached.
        QTest::keyClick(target != nullptr ? target : window_.get(), static_cast<Qt::Key>(key),
                        modifiers);
    }
    // The names of the controls Tab visits, starting at `first`, once round.
    QStringList TabRound(QWidget* first) {
        first->setFocus(Qt::TabFocusReason);
        QStringList visited{Focused()};
        // The 60-press cap ends the walk if focus never comes back to the first control, returning
        // the partial list instead of looping forever.
        for (int i = 0; i < 60; ++i) {
            Press(Qt::Key_Tab);
            // Stops at the first return to the starting control, so each stop appears once in the
            // list.
            if (Focused() == visited.first()) {
                break;
            }
            visited << Focused();
        }
        return visited;
    }
};

TEST_F(KeyboardTest, TabFollowsTheDesignedOrder) {
    // cmdVer shows the option groups first; each group is a single Tab stop, named by the option
    // that takes the focus, here option 4 of each.
    Click("cmdVer");
    EXPECT_EQ(TabRound(List("cmbEstudiantes")),
              (QStringList{"cmbEstudiantes", "optR(4)", "cmdReset", "cmdFin", "cmdRecuperar",
                           "cmdGrabar", "cmdConfig", "cmbSituaciones", "optP(4)", "optJ(4)",
                           "cmdImprimir", "cmdVerifica"}));
}

TEST_F(KeyboardTest, AccessKeysMoveToTheirOptionGroup) {
    Click("cmdVer");
    List("cmbEstudiantes")->setFocus();
    // The letters do not match the group names: Alt+P lands in R, Alt+J in J, and Alt+C in P.
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(Focused(), QStringLiteral("optR(4)"));
    Press(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(Focused(), QStringLiteral("optJ(4)"));
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Focused(), QStringLiteral("optP(4)"));
}

TEST_F(KeyboardTest, ArrowKeysMoveWithinAGroupAndStoreTheGrade) {
    Click("cmdVer");
    Option("optR", 4)->setFocus();
    // Right from option 4 wraps to option 0 and stores its digit at once; two more presses reach
    // option 2, so R of student 0, situation 0 reads '2' and optR(2) is painted red.
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), QStringLiteral("optR(0)"));
    EXPECT_EQ(session_->Sheet().tblEstudiantes[0][kColumnR][0], '0');
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(session_->Sheet().tblEstudiantes[0][kColumnR][0], '2');
    EXPECT_EQ(State().red, (QStringList{"optR(2)", "optP(4)", "optJ(4)"}));
}

TEST_F(KeyboardTest, CommandsRunFromTheKeyboard) {
    Button("cmdVer")->setFocus();
    Press(Qt::Key_Space);
    EXPECT_TRUE(FramesShown());
    List("cmbEstudiantes")->setFocus();
    Press(Qt::Key_Down);  // the list holds one student: the pick runs all the same
    // IDCANCEL is set before Fin raises its "Graba ?" box, which the last line checks was shown.
    Answer(IDCANCEL);
    Button("cmdFin")->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(doubles_.boxes.shown.back().text, QStringLiteral("Graba ?"));
}

// A screen reader announces every control by a name: its caption, or for the lists the caption
// above them (on Linux a list's own name is its current entry, and its label comes through the
// "labelled by" relation).
TEST_F(KeyboardTest, EveryControlHasAnAccessibleName) {
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's own qt_ children are skipped, so only the window's named
        // controls must carry a name.
        if (control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Button("cmdVer"))->text(QAccessible::Name),
              QStringLiteral("ver"));
    // Returns the name of the first widget in the list's Label relation, or an empty string when
    // there is none.
    const auto label_of = [](QWidget* list) {
        const auto relations =
            QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
        return relations.isEmpty() ? QString() : relations.first().first->text(QAccessible::Name);
    };
    EXPECT_EQ(label_of(List("cmbEstudiantes")), QStringLiteral("estudiante"));
    EXPECT_EQ(label_of(List("cmbSituaciones")), QStringLiteral("situación / pregunta [áreas]"));
    EXPECT_EQ(List("cmbEstudiantes")->accessibleName(), QStringLiteral("estudiante"));
}

TEST_F(KeyboardTest, TabEntersAGroupAtItsSelectedOption) {
    Click("cmdVer");
    // Checks options 5, 2 and 4 in R, P and J, so Tab entering each group should land on those and
    // not on option 4.
    GradeCell(5, 2, 4);
    Option("optP", 2)->setFocus();
    // Tab from P goes straight to the checked option of J.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("optJ(4)"));
    EXPECT_EQ(TabRound(List("cmbEstudiantes")),
              (QStringList{"cmbEstudiantes", "cmdReset", "cmdFin", "cmdRecuperar", "cmdGrabar",
                           "cmdConfig", "cmbSituaciones", "optP(2)", "optJ(4)", "cmdImprimir",
                           "optR(5)", "cmdVerifica"}));
}

}  // namespace
}  // namespace zem::test
