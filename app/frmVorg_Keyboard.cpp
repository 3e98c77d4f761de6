// Grading from the keyboard: while an answer is shown and the focus is in one of its three
// option groups, a key grades the focused criterion and moves on, or moves to another answer.
// Everywhere else every key keeps its usual meaning; a key with nothing to do does nothing.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

#include "app/GradeOptions.h"
#include "app/Texts.h"
#include "app/frmVorg.h"

namespace zem {

namespace {

// The option a typed character grades with, or -1.
int OptionOfKey(const QString& text) {
    if (text.size() != 1) {
        return -1;
    }
    const QChar c = text[0];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('3')) {
        return c.digitValue();
    }
    return c == QLatin1Char('-') ? kNotGradedOption : -1;
}

bool IsNoResponseKey(const QString& text) {
    return text == QLatin1String("=") || text == QLatin1String("n") || text == QLatin1String("N");
}

}  // namespace

bool frmVorg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && grading_keys_) {
        const int criterion = CriterionOf(watched);
        if (criterion >= 0 && GradingKey(criterion, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The eye, pressed with a key or the mouse, puts the focus on R, ready for the keys: left on the
// eye, which is disabled once pressed, it would fall on a button where digits do nothing.
void frmVorg::EyePressed() {
    cmdVer_Click();
    FocusCriterion(0);
}

// The group an option belongs to: 0 R, 1 P, 2 J, or -1.
int frmVorg::CriterionOf(const QObject* option) const {
    for (int criterion = 0; criterion < static_cast<int>(criteria_.size()); ++criterion) {
        const auto& options = criteria_[criterion].options;
        if (std::find(options.begin(), options.end(), option) != options.end()) {
            return criterion;
        }
    }
    return -1;
}

bool frmVorg::GradingKey(int criterion, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier) {
        // A key held down grades once: its repeats would grade answer after answer.
        if (const int option = OptionOfKey(key.text()); option >= 0) {
            if (!key.isAutoRepeat()) {
                GradeByKey(criterion, option);
            }
            return true;
        }
        if (IsNoResponseKey(key.text())) {
            if (!key.isAutoRepeat()) {
                NoResponseByKey(criterion);
            }
            return true;
        }
    }
    switch (key.key()) {
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            const int step = key.key() == Qt::Key_PageDown ? 1 : -1;
            MoveBy(modifiers == Qt::ControlModifier ? step : 0,
                   modifiers == Qt::ControlModifier ? 0 : step);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ShowNextToGrade();
            return true;
        case Qt::Key_F3:
            SwitchGradingOrder(criterion);
            return true;
        default:
            return false;
    }
}

// As a click on the option does, then on to the next criterion, or after J to the next answer.
void frmVorg::GradeByKey(int criterion, int option) {
    if (!criteria_[criterion].frame->isEnabled()) {
        return;  // an excluded cell takes no grade
    }
    GradeClicked(criteria_[criterion], option);
    if (criterion + 1 < static_cast<int>(criteria_.size())) {
        FocusCriterion(criterion + 1);
    } else if (!ShowNextAnswer()) {
        FocusCriterion(criterion);  // the exam's last answer: the focus stays on its grade
    }
}

// "No response" stands for the whole answer: "=" in all three criteria, one step of the grader,
// then the next answer.
void frmVorg::NoResponseByKey(int focused) {
    std::vector<std::pair<Column, char>> codes;
    for (const Criterion& criterion : criteria_) {
        if (criterion.frame->isEnabled()) {
            codes.emplace_back(criterion.column, kGradeOptions[kNoResponseOption].code);
        }
    }
    SetAnswerCodes(codes);
    if (!ShowNextAnswer()) {
        FocusCriterion(focused);
    }
}

void frmVorg::SetAnswerCodes(const std::vector<std::pair<Column, char>>& codes) {
    if (const std::optional<AnswerAt> at = session_.Selected()) {
        session_.SetGrades(*at, codes);
    }
}

AnswerAt frmVorg::CurrentAnswer() const {
    return session_.Selected().value_or(AnswerAt{0, 0});
}

// False after the exam's last answer, where there is no next one.
bool frmVorg::ShowNextAnswer() {
    const std::optional<AnswerAt> next =
        NextAnswer(session_.Index(), CurrentAnswer(), grading_order_);
    if (next) {
        ShowAnswer(*next);
    }
    return next.has_value();
}

// Another student (`students` entries on) or situation; nothing past either end of a list.
void frmVorg::MoveBy(int students, int situations) {
    const AnswerAt at{CurrentAnswer().student + students, CurrentAnswer().situation + situations};
    const SheetIndex& index = session_.Index();
    if (at.student >= 0 && at.student < static_cast<int>(index.students.size()) &&
        at.situation >= 0 && at.situation < static_cast<int>(index.situations.size())) {
        ShowAnswer(at);
    }
}

// With no answer left to grade, the end of the exam is the check's to say, as on "verifica": it
// may still find a student whose "=" are not in all three criteria, or a "-" that no listed
// situation shows; the answer it moves to is then shown, ready for the keys.
void frmVorg::ShowNextToGrade() {
    if (const std::optional<AnswerAt> next =
            NextToGrade(session_.Sheet(), session_.Index(), CurrentAnswer(), grading_order_)) {
        ShowAnswer(*next);
    } else if (CheckGrades().isEmpty()) {
        Ask(texts::kComplete, MB_OK + MB_ICONWARNING, texts::kCompleteTitle);
    } else {
        ShowAnswer(CurrentAnswer());
    }
}

void frmVorg::SwitchGradingOrder(int criterion) {
    grading_order_ = grading_order_ == GradingOrder::kByStudent ? GradingOrder::kBySituation
                                                                : GradingOrder::kByStudent;
    QWidget* focused = criteria_[criterion].frame;
    QToolTip::showText(focused->mapToGlobal(QPoint(0, focused->height())),
                       grading_order_ == GradingOrder::kByStudent
                           ? QStringLiteral("Orden: por estudiante")
                           : QStringLiteral("Orden: por situación"),
                       focused);
}

// The steps of a pick in each list and of the eye, then the focus on the first criterion left to
// grade (R when none is), where the next digit belongs.
void frmVorg::ShowAnswer(AnswerAt at) {
    session_.SelectStudent(at.student);
    session_.SelectSituation(at.situation);
    session_.ShowAnswer();
    const AnswerCodes codes = CodesOf(session_.Sheet(), session_.Index(), at.student, at.situation);
    const auto left = std::find(codes.begin(), codes.end(), kNotGraded);
    FocusCriterion(left == codes.end() ? 0 : static_cast<int>(left - codes.begin()));
}

// The selected option of the first criterion from `criterion` on that takes grades.
void frmVorg::FocusCriterion(int criterion) {
    for (int c = criterion; c < static_cast<int>(criteria_.size()); ++c) {
        if (criteria_[c].frame->isEnabled()) {
            QAbstractButton* selected = criteria_[c].group->checkedButton();
            (selected != nullptr ? selected : criteria_[c].options[kNotGradedOption])
                ->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace zem
