// Choosing the current cell, showing its three criteria and storing the grades clicked.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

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
    if (const IndexEntry* student = CurrentEntry(cmbEstudiantes)) {
        sheet_.intEstudiante = static_cast<std::int16_t>(student->datum);
    }
    cmdVer->setEnabled(true);
    SetFramesVisible(false);
}

void frmVorg::cmbSituaciones_Click() {
    if (const IndexEntry* situation = CurrentEntry(cmbSituaciones)) {
        sheet_.intSituacion = static_cast<std::int16_t>(situation->datum + 1);
    }
    cmdVer->setEnabled(true);
    SetFramesVisible(false);
}

void frmVorg::cmdVer_Click() {
    ShowGrades();
    cmdVer->setEnabled(false);
    SetFramesVisible(true);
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

void frmVorg::GradeClicked(Criterion& criterion, int index) {
    PaintOptions(criterion, index);
    const IndexEntry* student = CurrentEntry(cmbEstudiantes);
    const IndexEntry* situation = CurrentEntry(cmbSituaciones);
    if (student == nullptr || situation == nullptr) {
        return;
    }
    Text& grades = sheet_.tblEstudiantes[student->datum][criterion.column];
    const auto at = static_cast<std::size_t>(situation->datum);
    const char code = kGradeOptions[index].code;
    if (at < grades.size() && grades[at] != code) {
        grades[at] = code;
        unsaved_ = true;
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
    const Text& grades = sheet_.tblEstudiantes[sheet_.intEstudiante][criterion.column];
    const auto at = static_cast<std::size_t>(sheet_.intSituacion) - 1;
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

const IndexEntry* frmVorg::CurrentEntry(const QComboBox* list) const {
    const auto& entries = list == cmbEstudiantes ? index_.students : index_.situations;
    const int current = list->currentIndex();
    return current >= 0 && current < static_cast<int>(entries.size()) ? &entries[current] : nullptr;
}

// Selecting an entry from code runs the list's click handler, as a pick by the grader does,
// also when the entry is already the current one.
void frmVorg::SelectEntry(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) {
        return;
    }
    list->setCurrentIndex(index);
    if (list == cmbEstudiantes) {
        cmbEstudiantes_Click();
    } else {
        cmbSituaciones_Click();
    }
}

}  // namespace zem
