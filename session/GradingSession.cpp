/*
 * Holds the grading state and changes it only through loading, saving, selecting, storing grades
 * and walking the history, emitting a signal for each kind of change so that the views follow.
 * Every grade change goes through Walk, which writes the codes into the sheet, keeps the unsaved
 * count as a running difference against saved_, and announces the step. Load, MarkSaved and
 * GiveUpUnsaved move the baseline saved_ to the current sheet and restart the count at zero, while
 * Restore recounts it from the restored sheet and baseline. Selections are entries of the index
 * lists, and the sheet is reached through each entry's datum.
 */
#include "session/GradingSession.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "files/ConfigFile.h"
#include "files/CountedField.h"
#include "files/FileNames.h"
#include "files/FileText.h"
#include "files/GradesFile.h"

namespace zem {

namespace {

std::string FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath().toStdString();
}

// Milliseconds since the epoch, or 0 when Qt gives no valid time, as for a file that does not
// exist.
std::int64_t WrittenAt(const QString& path) {
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() ? written.toMSecsSinceEpoch() : 0;
}

// Negative entries, such as the -1 that means nothing is selected, fall outside.
bool Inside(int entry, std::size_t size) {
    return entry >= 0 && entry < static_cast<int>(size);
}

}  // namespace

// The report folder is the working directory until a file is loaded or saved.
GradingSession::GradingSession(QObject* parent) : QObject(parent) {
    state_.report_folder = QDir::currentPath().toStdString();
}

std::optional<AnswerAt> GradingSession::Selected() const {
    if (!Inside(state_.student, state_.index.students.size()) ||
        !Inside(state_.situation, state_.index.situations.size())) {
        return std::nullopt;
    }
    return AnswerAt{state_.student, state_.situation};
}

// The file itself counts only with exactly the recorded time, so any write since breaks the match.
// The sibling may also be older. For example, loaded at time T: target written at T gives true,
// sibling at T-1000 gives true, sibling at T+5 gives false.
bool GradingSession::IsOwnFile(const QString& target) const {
    const QString own = GradesFile();
    if (IsSameFile(target, own)) {
        return WrittenAt(target) == state_.grades_file_written_ms;
    }
    const QString sibling = SiblingGradesFile(own);
    return !sibling.isEmpty() && IsSameFile(target, sibling) &&
           WrittenAt(target) <= state_.grades_file_written_ms;
}

std::optional<FileError> GradingSession::Load(SheetSource source, std::string_view bytes,
                                              const QString& path) {
    Parsed<LoadedSheet> loaded = source == SheetSource::kConfiguration
                                     ? ParseConfiguration(bytes, state_.sheet)
                                     : ParseGradesFile(bytes, state_.sheet);
    if (!loaded.ok()) {
        return loaded.error();
    }
    // state_ is assigned only after the parse succeeded, so a file that fails leaves the session
    // as it was.
    state_.sheet = std::move(loaded.value().sheet);
    state_.index = std::move(loaded.value().index);
    state_.version = std::move(loaded.value().version);
    state_.source = source;
    state_.grades_file = path.toStdString();
    state_.grades_file_written_ms = WrittenAt(path);
    state_.report_folder = FolderOf(path);
    state_.student = -1;
    state_.situation = -1;
    answer_shown_ = false;
    // The history and baseline are reset before the signals, so listeners already see a consistent
    // session.
    history_.Clear();
    Baseline();
    emit SheetReplaced();
    emit HistoryChanged();
    SetUnsaved(0);
    return std::nullopt;
}

std::optional<FileError> GradingSession::Save(const QString& path) {
    // The whole text is built before the disk is touched, and a file the program would refuse to
    // read back is never written.
    const Text text = EncodeFileText(BuildGradesText(state_.sheet, state_.index));
    const GradeSheet nothing_before;
    // The check decodes the very bytes about to be written, so an encoding problem shows up as
    // well as a parse one.
    const Parsed<LoadedSheet> read = ParseGradesFile(DecodeFileText(text), nothing_before);
    if (!read.ok()) {
        FileError error = read.error();
        error.what = "no se grabó, porque el programa no lo podría volver a leer: " + error.what;
        return error;
    }
    if (std::optional<FileError> error = WriteFileText(path, text)) {
        return error;
    }
    // Reached only after a successful write; on failure the baseline and unsaved count stay.
    MarkSaved(path);
    return std::nullopt;
}

void GradingSession::SelectStudent(int entry) {
    if (!Inside(entry, state_.index.students.size())) {
        return;
    }
    state_.student = entry;
    // The sheet keeps the student's datum as is, but the situation's datum plus one (datum 0 gives
    // intSituacion 1).
    state_.sheet.intEstudiante = static_cast<std::int16_t>(state_.index.students[entry].datum);
    answer_shown_ = false;
    emit SelectionChanged();
}

void GradingSession::SelectSituation(int entry) {
    if (!Inside(entry, state_.index.situations.size())) {
        return;
    }
    state_.situation = entry;
    state_.sheet.intSituacion = static_cast<std::int16_t>(state_.index.situations[entry].datum + 1);
    answer_shown_ = false;
    emit SelectionChanged();
}

void GradingSession::ShowAnswer() {
    answer_shown_ = true;
    emit SelectionChanged();
}

bool GradingSession::SetGrades(AnswerAt at, const std::vector<std::pair<Column, char>>& codes) {
    if (!Inside(at.student, state_.index.students.size()) ||
        !Inside(at.situation, state_.index.situations.size())) {
        return false;
    }
    // Only codes that differ go into the step. For example, {R:'2', J:'2'} with R already '2'
    // gives one change, for J. A position past the grade string is skipped.
    GradeStep step;
    for (const auto& [column, code] : codes) {
        const Text& grades =
            state_.sheet.tblEstudiantes[state_.index.students[at.student].datum][column];
        const auto position = static_cast<std::size_t>(state_.index.situations[at.situation].datum);
        if (position < grades.size() && grades[position] != code) {
            step.changes.push_back({at.student, at.situation, column, grades[position], code});
        }
    }
    if (step.changes.empty()) {
        return false;
    }
    // The step is recorded before Walk applies it, so HistoryChanged already sees it as undoable.
    history_.Record(step);
    Walk(step, StepKind::kNew);
    return true;
}

std::optional<GradeStep> GradingSession::Undo() {
    const GradeStep* step = history_.ToUndo();
    if (step == nullptr) {
        return std::nullopt;
    }
    // Reversed is taken before Undone, because the pointer refers to a step inside the history.
    // The caller receives the reversed step, with before and after swapped.
    GradeStep undone = Reversed(*step);
    history_.Undone();
    Walk(undone, StepKind::kUndo);
    return undone;
}

std::optional<GradeStep> GradingSession::Redo() {
    const GradeStep* step = history_.ToRedo();
    if (step == nullptr) {
        return std::nullopt;
    }
    // Copied for the same reason before Redone moves the count.
    GradeStep redone = *step;
    history_.Redone();
    Walk(redone, StepKind::kRedo);
    return redone;
}

// Applies a step; one walked in the history shows its answer, as the keys and the planilla show
// one, so that the grader sees what came back.
void GradingSession::Walk(const GradeStep& step, StepKind kind) {
    const bool was_unsaved = HasUnsavedGrades();
    for (const GradeChange& change : step.changes) {
        char& code = CodeAt(change.student, change.situation, change.column);
        const Text& saved_codes =
            saved_.tblEstudiantes[state_.index.students[change.student].datum][change.column];
        const auto position =
            static_cast<std::size_t>(state_.index.situations[change.situation].datum);
        const char saved = position < saved_codes.size() ? saved_codes[position] : '\0';
        // The count changes by each code's move relative to saved. With saved '1' and current '1',
        // setting '2' adds 1; undoing back to '1' subtracts 1. A position past the saved string
        // gives '\0', so the code counts as differing.
        unsaved_ += (change.after != saved ? 1 : 0) - (code != saved ? 1 : 0);
        code = change.after;
    }
    // A history walk selects and shows the first change's answer. A new step leaves the selection
    // where the grader acted.
    if (kind != StepKind::kNew && !step.changes.empty()) {
        const GradeChange& first = step.changes.front();
        state_.student = first.student;
        state_.situation = first.situation;
        state_.sheet.intEstudiante =
            static_cast<std::int16_t>(state_.index.students[first.student].datum);
        state_.sheet.intSituacion =
            static_cast<std::int16_t>(state_.index.situations[first.situation].datum + 1);
        answer_shown_ = true;
    }
    emit GradesChanged(step, kind);
    if (kind != StepKind::kNew) {
        emit SelectionChanged();
    }
    emit HistoryChanged();
    // Here UnsavedChanged fires only when the count crosses zero; SetUnsaved fires it every time.
    if (was_unsaved != HasUnsavedGrades()) {
        emit UnsavedChanged(HasUnsavedGrades());
    }
}

// Gives a reference into the sheet so that Walk reads the old code and writes the new one in
// place. The entries must lie inside the lists.
char& GradingSession::CodeAt(int student, int situation, Column column) {
    return state_.sheet.tblEstudiantes[state_.index.students[student].datum][column]
                                      [state_.index.situations[situation].datum];
}

void GradingSession::MarkSaved(const QString& path) {
    state_.grades_file = path.toStdString();
    state_.grades_file_written_ms = WrittenAt(path);
    state_.report_folder = FolderOf(path);
    Baseline();
    SetUnsaved(0);
}

// The emptied index makes IsListed false; the sheet and saved_ stay as they were.
void GradingSession::Discard() {
    state_.index = {};
    state_.student = -1;
    state_.situation = -1;
    answer_shown_ = false;
    history_.Clear();
    emit Cleared();
    emit HistoryChanged();
    SetUnsaved(0);
}

// The baseline moves to the current sheet, so the unwritten grades count as saved from now on.
void GradingSession::GiveUpUnsaved() {
    Baseline();
    SetUnsaved(0);
}

void GradingSession::Restore(SessionState state, GradeSheet saved, GradeHistory history) {
    state_ = std::move(state);
    saved_ = std::move(saved);
    history_ = std::move(history);
    answer_shown_ = false;
    emit SheetReplaced();
    emit HistoryChanged();
    // The count is recomputed from both sheets rather than set to zero, since a restored sheet may
    // differ from its baseline.
    SetUnsaved(DifferingGrades(state_.sheet, saved_, state_.index));
}

// What is on the sheet now is what was last loaded or saved.
void GradingSession::Baseline() {
    saved_ = state_.sheet;
}

void GradingSession::SetUnsaved(int grades) {
    unsaved_ = grades;
    emit UnsavedChanged(grades > 0);
}

}  // namespace zem
