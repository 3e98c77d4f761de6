// The window follows the grading session: it connects to the session's signals and redraws
// from them the caption, the header labels, the two lists, the criteria shown, the options and
// the commands' states. No handler updates any of these by hand after telling the session
// something: a grade, a selection or an undo reaches the window the same way, whoever made it.
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include "app/FittedTexts.h"
#include "app/Texts.h"
#include "app/frmVorg.h"
#include "platform/Windows1252.h"

namespace zem {

void frmVorg::FollowSession() {
    connect(&session_, &GradingSession::SheetReplaced, this, &frmVorg::ShowSheet);
    connect(&session_, &GradingSession::Cleared, this, [this] {
        ClearSheet();
        ShowSelection();
    });
    connect(&session_, &GradingSession::SelectionChanged, this, &frmVorg::ShowSelection);
    connect(&session_, &GradingSession::GradesChanged, this,
            [this](const GradeStep& step) { ShowChangedGrades(step); });
    connect(&session_, &GradingSession::HistoryChanged, this, [this] {
        NameHistorySteps();
        UpdateCommandStates();
    });
    // A session restored before the window was built shows at once.
    if (session_.IsListed()) {
        ShowSheet();
    }
}

// The caption, header labels and lists of the session's sheet, and its selection.
void frmVorg::ShowSheet() {
    ClearSheet();
    SetCaption(session_.State().version);
    ShowHeader();
    FillLists();
    ShowSelection();
}

// The two loaders show the corrector's id and number with slightly different texts.
void frmVorg::ShowHeader() {
    const GradeSheet& sheet = session_.Sheet();
    const auto labelled = [](const char* prefix, const Text& text) {
        return QString::fromUtf8(prefix) + FromWindows1252(text);
    };
    SetFittedText(*lblIdZEM, labelled(texts::kIdZEM, sheet.strIdZEM));
    SetFittedText(*lblfechaZEM, labelled(texts::kFecha, sheet.strFechaZEM));
    SetFittedText(*lblCorrector, labelled(texts::kCorrector, sheet.strCorrector));
    if (session_.State().source == SheetSource::kConfiguration) {
        SetFittedText(*lblIdCorrector, labelled(texts::kIdCorrConfig, sheet.strIdCorrector));
        SetFittedText(*lblCorrNo, labelled(texts::kCorrNo, sheet.strCorrNo + " "));
    } else {
        SetFittedText(*lblIdCorrector, labelled(texts::kIdCorrGrades, sheet.strIdCorrector));
        SetFittedText(*lblCorrNo, labelled(texts::kCorrNo, sheet.strCorrNo));
    }
}

// The header labels' bare prefixes and empty lists, as after a reset.
void frmVorg::ClearSheet() {
    SetFittedText(*lblIdZEM, QString::fromUtf8(texts::kIdZEM));
    SetFittedText(*lblfechaZEM, QString::fromUtf8(texts::kFecha));
    SetFittedText(*lblCorrector, QString::fromUtf8(texts::kCorrector));
    SetFittedText(*lblIdCorrector, QString::fromUtf8(texts::kIdCorrConfig));
    SetFittedText(*lblCorrNo, QString::fromUtf8(texts::kCorrNo));
    cmbEstudiantes->clear();
    cmbSituaciones->clear();
}

void frmVorg::FillLists() {
    for (const IndexEntry& student : session_.Index().students) {
        cmbEstudiantes->addItem(FromWindows1252(student.text));
    }
    for (const IndexEntry& situation : session_.Index().situations) {
        cmbSituaciones->addItem(FromWindows1252(situation.text));
    }
}

// The lists on the session's entries, and the criteria of its answer on screen while it shows
// them. The option groups hold the codes of the answer last shown: a pick hides them with the
// codes they had, until the eye shows the new answer (the configuration loader and the check
// show the codes of the answer they move to as steps of their own).
void frmVorg::ShowSelection() {
    const SessionState& state = session_.State();
    if (state.student < cmbEstudiantes->count()) {
        cmbEstudiantes->setCurrentIndex(state.student);
    }
    if (state.situation < cmbSituaciones->count()) {
        cmbSituaciones->setCurrentIndex(state.situation);
    }
    if (session_.AnswerShown() && session_.Selected()) {
        ShowGrades();
    }
    UpdateCommandStates();
}

// The criteria a step changed, when they are those on show.
void frmVorg::ShowChangedGrades(const GradeStep& step) {
    const std::optional<AnswerAt> selected = session_.Selected();
    if (!session_.AnswerShown() || !selected) {
        return;
    }
    for (const GradeChange& change : step.changes) {
        if (selected->student == change.student && selected->situation == change.situation) {
            ShowCriterion(criteria_[change.column - kColumnR]);
        }
    }
}

}  // namespace zem
