// Taking back any grade: Ctrl+Z undoes the last step of the grader, Ctrl+Y and Ctrl+Shift+Z redo
// it. The history lives in the session; the window offers it, named after the step each command
// would apply, and shows what came back as it follows the session.
#include <QAction>
#include <algorithm>

#include "app/frmVorg.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {

constexpr const char* kCriterionLetters[] = {"", "R", "P", "J"};

// "Estudiante 03, situación 6, R 2 → -": the answer by its student and its situation's number
// as graders count them (from 1), and each code as the command would change it.
QString StepText(const GradeStep& step, const SheetIndex& index) {
    const GradeChange& first = step.changes.front();
    std::vector<GradeChange> changes = step.changes;
    std::sort(changes.begin(), changes.end(),
              [](const GradeChange& a, const GradeChange& b) { return a.column < b.column; });
    QStringList codes;
    for (const GradeChange& change : changes) {
        codes << QStringLiteral("%1 %2 → %3")
                     .arg(QLatin1String(kCriterionLetters[change.column]),
                          FromWindows1252(std::string(1, change.before)),
                          FromWindows1252(std::string(1, change.after)));
    }
    return QStringLiteral("%1, situación %2, %3")
        .arg(FromWindows1252(index.students[first.student].text))
        .arg(index.situations[first.situation].datum + 1)
        .arg(codes.join(QStringLiteral(", ")));
}

}  // namespace

void frmVorg::AddHistoryCommands() {
    actDeshacer = new QAction(this);
    actDeshacer->setObjectName(QStringLiteral("actDeshacer"));
    actDeshacer->setShortcut(QKeySequence::Undo);
    connect(actDeshacer, &QAction::triggered, this, &frmVorg::Undo);
    actRehacer = new QAction(this);
    actRehacer->setObjectName(QStringLiteral("actRehacer"));
    actRehacer->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(actRehacer, &QAction::triggered, this, &frmVorg::Redo);
    addActions({actDeshacer, actRehacer});
    NameHistorySteps();
}

void frmVorg::NameHistorySteps() {
    const GradeHistory& history = session_.History();
    const GradeStep* undo = history.ToUndo();
    const GradeStep* redo = history.ToRedo();
    actDeshacer->setText(undo == nullptr ? QStringLiteral("Deshacer")
                                         : QStringLiteral("Deshacer: ") +
                                               StepText(Reversed(*undo), session_.Index()));
    actRehacer->setText(redo == nullptr
                            ? QStringLiteral("Rehacer")
                            : QStringLiteral("Rehacer: ") + StepText(*redo, session_.Index()));
}

void frmVorg::Undo() {
    FocusColumn(session_.Undo());
}

void frmVorg::Redo() {
    FocusColumn(session_.Redo());
}

// The session shows the step's answer; the keyboard goes to the criterion it changed.
void frmVorg::FocusColumn(const std::optional<GradeStep>& step) {
    if (step && !step->changes.empty()) {
        FocusCriterion(step->changes.front().column - kColumnR);
    }
}

}  // namespace zem
