#include <QApplication>
#include <QTableView>
#include <QTest>

#include "gui/WindowTest.h"

namespace zem::test {
namespace {

const char* const kGroups[] = {"optR", "optP", "optJ"};
constexpr int kRows[] = {0, 1, 2};       // the row of each student entry
constexpr int kPositions[] = {0, 2, 5};  // the position of each situation entry

// A key as the grader presses it: a character, or a key with modifiers.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    char text = 0;
};
Key Char(char c) {
    return {0, Qt::NoModifier, c};
}

class KeyGradingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartWithConfiguration(ThreeByThreeConfiguration());
        Activate();
    }
    // The answer shown by the mouse, as the window always allowed, with the focus put on one of
    // its criteria.
    void ShowWithMouse(AnswerAt at, int focus) {
        Pick("cmbEstudiantes", at.student);
        Pick("cmbSituaciones", at.situation);
        Click("cmdVer");
        FocusedGroupOption(focus)->setFocus();
    }
    QRadioButton* FocusedGroupOption(int criterion) {
        for (int option = 0; option < 6; ++option) {
            if (Option(kGroups[criterion], option)->isChecked()) {
                return Option(kGroups[criterion], option);
            }
        }
        return Option(kGroups[criterion], 4);
    }
    void Press(const Key& key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (key.text != 0) {
            QTest::keyClick(target, key.text, key.modifiers);
        } else {
            QTest::keyClick(target, static_cast<Qt::Key>(key.key), key.modifiers);
        }
    }
    QString Focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
    }
    AnswerAt Shown() const {
        return {List("cmbEstudiantes")->currentIndex(), List("cmbSituaciones")->currentIndex()};
    }
    char Code(AnswerAt at, Column column) const {
        return session_->Sheet()
            .tblEstudiantes[kRows[at.student]][column][kPositions[at.situation]];
    }
};

struct KeyCase {
    const char* name;
    AnswerAt at;
    int focus;  // 0 R, 1 P, 2 J
    Key key;
    std::vector<std::pair<Column, char>> stored;  // codes of the answer `at` after the key
    AnswerAt shown;                               // the answer shown after the key
    const char* focused;                          // the option with the focus after the key
};

TEST_F(KeyGradingTest, EachKeyGradesOrMovesAsItSays) {
    const std::vector<KeyCase> cases = {
        {"a grade on R, then P", {0, 0}, 0, Char('2'), {{kColumnR, '2'}}, {0, 0}, "optP(4)"},
        {"a grade on P, then J", {0, 0}, 1, Char('0'), {{kColumnP, '0'}}, {0, 0}, "optJ(4)"},
        {"a grade on J, then the next answer's R",
         {0, 0},
         2,
         Char('3'),
         {{kColumnJ, '3'}},
         {0, 1},
         "optR(4)"},
        {"after a student's last situation, the next student",
         {0, 2},
         2,
         Char('1'),
         {{kColumnJ, '1'}},
         {1, 0},
         "optR(4)"},
        {"on the exam's last answer the focus stays",
         {2, 2},
         2,
         Char('1'),
         {{kColumnJ, '1'}},
         {2, 2},
         "optJ(1)"},
        {"a keypad digit",
         {0, 0},
         0,
         {Qt::Key_1, Qt::KeypadModifier, '1'},
         {{kColumnR, '1'}},
         {0, 0},
         "optP(4)"},
        {"\"-\" moves on like a grade", {0, 0}, 0, Char('-'), {{kColumnR, '-'}}, {0, 0}, "optP(4)"},
        {"\"=\": NR in all three, then the next answer",
         {1, 2},
         1,
         Char('='),
         {{kColumnR, '='}, {kColumnP, '='}, {kColumnJ, '='}},
         {2, 0},
         "optR(4)"},
        {"n",
         {0, 0},
         0,
         Char('n'),
         {{kColumnR, '='}, {kColumnP, '='}, {kColumnJ, '='}},
         {0, 1},
         "optR(4)"},
        {"N",
         {0, 0},
         2,
         Char('N'),
         {{kColumnR, '='}, {kColumnP, '='}, {kColumnJ, '='}},
         {0, 1},
         "optR(4)"},
        {"PageDown: the next situation", {0, 0}, 1, {Qt::Key_PageDown}, {}, {0, 1}, "optR(4)"},
        {"PageUp: the previous situation", {1, 2}, 0, {Qt::Key_PageUp}, {}, {1, 1}, "optR(4)"},
        {"Ctrl+PageDown: the next student",
         {0, 1},
         0,
         {Qt::Key_PageDown, Qt::ControlModifier},
         {},
         {1, 1},
         "optR(4)"},
        {"Ctrl+PageUp: the previous student",
         {2, 1},
         2,
         {Qt::Key_PageUp, Qt::ControlModifier},
         {},
         {1, 1},
         "optR(4)"},
        {"PageDown on the last situation does nothing",
         {0, 2},
         1,
         {Qt::Key_PageDown},
         {},
         {0, 2},
         "optP(4)"},
        {"Ctrl+PageUp on the first student does nothing",
         {0, 1},
         0,
         {Qt::Key_PageUp, Qt::ControlModifier},
         {},
         {0, 1},
         "optR(4)"},
        {"4 is no grade", {0, 0}, 0, Char('4'), {}, {0, 0}, "optR(4)"},
        {"a letter does nothing", {0, 0}, 0, Char('a'), {}, {0, 0}, "optR(4)"},
        {"Alt with a digit is no grade",
         {0, 0},
         0,
         {Qt::Key_2, Qt::AltModifier},
         {},
         {0, 0},
         "optR(4)"},
    };
    for (const KeyCase& c : cases) {
        // Every case starts from the loaded, ungraded sheet.
        Choose(PathOf(QStringLiteral("exam.cfg")));
        if (session_->HasUnsavedGrades()) {
            Answer(IDNO);
        }
        Click("cmdConfig");
        ShowWithMouse(c.at, c.focus);
        const GradeSheet before = session_->Sheet();
        Press(c.key);
        for (int criterion = 0; criterion < 3; ++criterion) {
            const Column column = kCriteria[criterion];
            char expected =
                before.tblEstudiantes[kRows[c.at.student]][column][kPositions[c.at.situation]];
            for (const auto& [stored_column, code] : c.stored) {
                expected = stored_column == column ? code : expected;
            }
            EXPECT_EQ(Code(c.at, column), expected) << c.name << ", criterion " << criterion;
        }
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_TRUE(FramesShown()) << c.name;
        EXPECT_EQ(Focused(), QString::fromLatin1(c.focused)) << c.name;
        // Only the answer `at` changed, and the options show what is stored.
        GradeSheet expected_sheet = session_->Sheet();
        for (Column column : kCriteria) {
            expected_sheet.tblEstudiantes[kRows[c.at.student]][column][kPositions[c.at.situation]] =
                before.tblEstudiantes[kRows[c.at.student]][column][kPositions[c.at.situation]];
        }
        expected_sheet.intEstudiante = before.intEstudiante;
        expected_sheet.intSituacion = before.intSituacion;
        EXPECT_EQ(expected_sheet, before) << c.name;
    }
}

TEST_F(KeyGradingTest, AGradeByKeyPaintsAsAClickDoes) {
    ShowWithMouse({1, 1}, 0);
    Press(Char('2'));
    Press(Char('1'));
    ShowWithMouse({1, 1}, 0);
    EXPECT_EQ(State().red, (QStringList{"optR(2)", "optP(1)", "optJ(4)"}));
    EXPECT_EQ(State().checked, (QList<int>{2, 1, 4}));
}

TEST_F(KeyGradingTest, F3GradesQuestionByQuestionAndBack) {
    ShowWithMouse({0, 0}, 2);
    Press({Qt::Key_F3});
    Press(Char('2'));
    EXPECT_EQ(Shown(), (AnswerAt{1, 0}));
    Press({Qt::Key_J, Qt::AltModifier});  // the access key to J
    Press(Char('2'));
    EXPECT_EQ(Shown(), (AnswerAt{2, 0}));
    Press(Char('='));
    EXPECT_EQ(Shown(), (AnswerAt{0, 1}));  // after the last student, the next situation
    Press({Qt::Key_F3});
    Press(Char('n'));
    EXPECT_EQ(Shown(), (AnswerAt{0, 2}));
}

TEST_F(KeyGradingTest, EnterGoesToTheNextAnswerToGradeRoundTheExam) {
    // Everything graded but Ana's third situation and Carla's second.
    for (int student = 0; student < 3; ++student) {
        for (int situation = 0; situation < 3; ++situation) {
            if ((student == 0 && situation == 2) || (student == 2 && situation == 1)) {
                continue;
            }
            ShowWithMouse({student, situation}, 0);
            Press(Char('='));
        }
    }
    ShowWithMouse({1, 0}, 1);
    Press({Qt::Key_Return});
    EXPECT_EQ(Shown(), (AnswerAt{2, 1}));
    EXPECT_EQ(Focused(), QStringLiteral("optR(4)"));
    Press({Qt::Key_Enter, Qt::KeypadModifier});
    EXPECT_EQ(Shown(), (AnswerAt{0, 2}));  // round past the last answer
    Press(Char('1'));
    Press(Char('1'));
    Press(Char('1'));
    ShowWithMouse({2, 1}, 0);
    Press({Qt::Key_Return});
    EXPECT_EQ(Shown(), (AnswerAt{2, 1}));  // the only one left is the one shown
    Press(Char('='));
    const std::size_t boxes = doubles_.boxes.shown.size();
    Answer(IDOK);
    Press({Qt::Key_Return});
    ASSERT_EQ(doubles_.boxes.shown.size(), boxes + 1);
    EXPECT_EQ(doubles_.boxes.shown.back().text, QStringLiteral("Vorgicación completa!"));
    EXPECT_EQ(doubles_.boxes.shown.back().title, QStringLiteral("Atención !"));
    EXPECT_EQ(doubles_.boxes.shown.back().style, 48);
}

// With no "-" left, Enter ends the exam only as "verifica" would: the check's word, not the
// answers', decides; where the check finds a student, Enter shows the answer "verifica" moves to.
TEST_F(KeyGradingTest, EnterEndsTheExamOnlyWhereTheCheckDoes) {
    ConfigSpec row_60 = WorkedConfigSpec();
    row_60.students[0] = {"0", "Ana"};
    row_60.students[1] = {"1", "Beto"};
    row_60.students[2] = {"60", "Carla"};  // row 60 keeps "-" where situations are excluded
    row_60.situations[2] = {"2", "+", "3", "c", "B"};
    row_60.situations[5] = {"5", "+", "6", "f", "C"};
    struct Case {
        const char* name;
        Text config;
        std::vector<const char*> ana;  // Ana's three answers, R P J; everyone else "111"
        bool complete;
        AnswerAt shown;  // where Enter and "verifica" leave the lists when it is not complete
    };
    const std::vector<Case> cases = {
        {"NR in each criterion, at different answers",
         ThreeByThreeConfiguration(),
         {"=12", "1=2", "12="},
         true,
         {}},
        {"NR in R alone", ThreeByThreeConfiguration(), {"=12", "111", "111"}, false, {0, 0}},
        {"a listed row 60", BuildConfig(row_60), {"111", "111", "111"}, false, {2, 0}},
    };
    const auto option = [](char code) { return code == '=' ? 5 : code - '0'; };
    for (const Case& c : cases) {
        if (session_->HasUnsavedGrades()) {
            Answer(IDNO);  // "Graba ?"
        }
        Choose(WriteFile(QStringLiteral("exam.cfg"), c.config));
        Click("cmdConfig");
        for (int student = 0; student < 3; ++student) {
            for (int situation = 0; situation < 3; ++situation) {
                const char* codes = student == 0 ? c.ana[situation] : "111";
                ShowWithMouse({student, situation}, 0);
                for (int criterion = 0; criterion < 3; ++criterion) {
                    Grade(kGroups[criterion], option(codes[criterion]));
                }
            }
        }
        ShowWithMouse({1, 1}, 0);
        const std::size_t boxes = doubles_.boxes.shown.size();
        if (c.complete) {
            Answer(IDOK);
        }
        Press({Qt::Key_Return});
        ASSERT_EQ(doubles_.boxes.shown.size(), boxes + (c.complete ? 1 : 0)) << c.name;
        if (c.complete) {
            EXPECT_EQ(doubles_.boxes.shown.back().text, QStringLiteral("Vorgicación completa!"));
            continue;
        }
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_TRUE(FramesShown()) << c.name;  // shown, ready for the keys
        ShowWithMouse({1, 1}, 0);
        Click("cmdVerifica");
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_EQ(doubles_.boxes.shown.size(), boxes) << c.name;
    }
}

// Pressed with a key or with the mouse, the eye leaves the focus on R, where digits grade.
TEST_F(KeyGradingTest, TheEyePutsTheFocusOnR) {
    Pick("cmbSituaciones", 1);
    Button("cmdVer")->setFocus();
    Press({Qt::Key_Space});
    EXPECT_TRUE(FramesShown());
    EXPECT_EQ(Focused(), QStringLiteral("optR(4)"));

    Pick("cmbSituaciones", 2);
    List("cmbSituaciones")->setFocus();
    Click("cmdVer");
    EXPECT_EQ(Focused(), QStringLiteral("optR(4)"));
    Press(Char('2'));
    EXPECT_EQ(Code({0, 2}, kColumnR), '2');
}

// A digit held down grades one criterion: the presses the keyboard repeats grade nothing.
TEST_F(KeyGradingTest, AHeldKeyGradesOnce) {
    for (const char held : {'2', '='}) {
        ShowWithMouse({1, 0}, 0);
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const int key = held == '2' ? Qt::Key_2 : Qt::Key_Equal;
        for (int press = 0; press < 20; ++press) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(held)),
                            press > 0);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
        const char graded = held == '2' ? '2' : '=';
        EXPECT_EQ(Code({1, 0}, kColumnR), graded) << held;
        EXPECT_EQ(Code({1, 0}, kColumnP), held == '=' ? '=' : '-') << held;
        EXPECT_EQ(Code({1, 1}, kColumnR), '-') << held;  // the next answer untouched
    }
}

// Enter, and a click in the planilla, leave the focus where the next digit belongs: on the first
// criterion left to grade.
TEST_F(KeyGradingTest, AnAnswerShownHasTheFocusOnItsFirstCriterionLeftToGrade) {
    ShowWithMouse({0, 1}, 0);
    Grade("optR", 2);
    Grade("optJ", 2);  // "2 - 2"
    ShowWithMouse({0, 0}, 0);
    Press(Char('='));  // on to the next answer left to grade
    EXPECT_EQ(Shown(), (AnswerAt{0, 1}));
    EXPECT_EQ(Focused(), QStringLiteral("optP(4)"));
    Press(Char('1'));
    EXPECT_EQ(Code({0, 1}, kColumnP), '1');
    EXPECT_EQ(Code({0, 1}, kColumnR), '2');

    ShowWithMouse({1, 2}, 0);
    Grade("optR", 3);
    window_->ShowPlanilla();
    auto* planilla = window_->findChild<QTableView*>(QStringLiteral("tblPlanilla"));
    ASSERT_NE(planilla, nullptr);
    const QModelIndex cell = planilla->model()->index(1 + 1, 2);
    QTest::mouseClick(planilla->viewport(), Qt::LeftButton, {},
                      planilla->visualRect(cell).center());
    EXPECT_EQ(Shown(), (AnswerAt{1, 2}));
    EXPECT_EQ(Focused(), QStringLiteral("optP(4)"));
}

// Elsewhere every key keeps its meaning: a digit on a button grades nothing.
TEST_F(KeyGradingTest, KeysOutsideTheOptionGroupsGradeNothing) {
    Click("cmdVer");
    const GradeSheet before = session_->Sheet();
    for (const char* button : {"cmdReset", "cmdGrabar", "cmdImprimir"}) {
        Button(button)->setFocus();
        for (const char key : {'1', '=', 'n'}) {
            Press(Char(key));
        }
    }
    EXPECT_EQ(session_->Sheet(), before);
    EXPECT_TRUE(BoxTexts().isEmpty());
}

}  // namespace
}  // namespace zem::test
