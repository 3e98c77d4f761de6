// Choosing the current cell, showing its three criteria and storing the grades clicked: each
// handler tells the session, and the window shows the session as it follows it.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "app/GradeOptions.h"
#include "app/frmVorg.h"

namespace zem {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

// The option that shows a code, or -1 for a code no option stands for.
int OptionOf(char code) {
    for (int index = 0; index < static_cast<int>(kGradeOptions.size()); ++index) {
        if (kGradeOptions[index].code == code) {
            return index;
        }
    }
    return -1;
}

void SetCaptionColour(QRadioButton* option, const QColor& colour) {
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    option->setPalette(palette);
}

}  // namespace

void frmVorg::cmbEstudiantes_Click() {
    session_.SelectStudent(cmbEstudiantes->currentIndex());
}

void frmVorg::cmbSituaciones_Click() {
    session_.SelectSituation(cmbSituaciones->currentIndex());
}

void frmVorg::cmdVer_Click() {
    session_.ShowAnswer();
}

void frmVorg::optR_Click(int index) {
    GradeClicked(criteria_[0], index);
}
void frmVorg::optP_Click(int index) {
    GradeClicked(criteria_[1], index);
}
void frmVorg::optJ_Click(int index) {
    GradeClicked(criteria_[2], index);
}

// The code of the option clicked, stored in the selected answer. When nothing changes (the code
// was stored already, or no answer is selected) the options show the session's code again.
void frmVorg::GradeClicked(Criterion& criterion, int index) {
    const std::optional<AnswerAt> at = session_.Selected();
    if (!at || !session_.SetGrade(*at, criterion.column, kGradeOptions[index].code)) {
        ShowCriterion(criterion);
    }
}

// Puts the current cell's codes into the option groups. Showing a cell never changes it: an
// option is selected here without running its click handler.
void frmVorg::ShowGrades() {
    for (Criterion& criterion : criteria_) {
        ShowCriterion(criterion);
    }
}

void frmVorg::ShowCriterion(Criterion& criterion) {
    PaintOptions(criterion, -1);
    criterion.frame->setEnabled(true);
    const GradeSheet& sheet = session_.Sheet();
    const Text& grades = sheet.tblEstudiantes[sheet.intEstudiante][criterion.column];
    const auto at = static_cast<std::size_t>(sheet.intSituacion) - 1;
    const int option = at < grades.size() ? OptionOf(grades[at]) : -1;
    if (option >= 0) {
        criterion.options[option]->setChecked(true);
        PaintOptions(criterion, option);
    } else {
        // An excluded situation, or a code no option stands for: it stays stored as it is, and
        // the frame takes no clicks.
        criterion.options[kNotGradedOption]->setChecked(true);
        criterion.frame->setEnabled(false);
    }
}

// Every option of the group black, and the one at `red_index` (if any) red.
void frmVorg::PaintOptions(Criterion& criterion, int red_index) {
    for (int index = 0; index < static_cast<int>(criterion.options.size()); ++index) {
        SetCaptionColour(criterion.options[index], index == red_index ? kRed : kBlack);
    }
}

}  // namespace zem
