#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

#include "files/FileError.h"
#include "session/AnswerState.h"
#include "session/GradeHistory.h"
#include "session/SessionState.h"

namespace zem {

// The one owner of the grading state: the sheet and its index, which answer is selected and
// whether its criteria are shown, the grades as they were last loaded or saved, the history of
// the grader's steps, the file the grades last came from or went to, and the folder of the
// report. The window, the planilla and the recovery journal follow its signals; none of them
// holds grading state of its own.
class GradingSession : public QObject {
    Q_OBJECT

  public:
    explicit GradingSession(QObject* parent = nullptr);

    const SessionState& State() const { return state_; }
    const GradeSheet& Sheet() const { return state_.sheet; }
    const SheetIndex& Index() const { return state_.index; }
    // The sheet as it was last loaded or saved, against which grades count as unsaved.
    const GradeSheet& SavedSheet() const { return saved_; }
    const GradeHistory& History() const { return history_; }
    // Whether the lists hold a loaded sheet: false at start-up and after a reset.
    bool IsListed() const { return !state_.index.students.empty(); }
    // The answer of the selected entries; nothing while a list has none selected.
    std::optional<AnswerAt> Selected() const;
    // Whether the criteria of the selected answer are on show.
    bool AnswerShown() const { return answer_shown_; }
    // The criteria whose code differs from the sheet last loaded or saved.
    int UnsavedGrades() const { return unsaved_; }
    bool HasUnsavedGrades() const { return unsaved_ > 0; }
    QString GradesFile() const { return QString::fromStdString(state_.grades_file); }
    QString ReportFolder() const { return QString::fromStdString(state_.report_folder); }
    // Whether saving over the existing file at `target` replaces only this session's own work:
    // it is the file the grades last came from or went to, or that file's .zem / .z-- sibling
    // (the same exam saved earlier), and neither was written since. A file written since holds
    // newer work, of another copy of the program or of a run this one was restored from.
    bool IsOwnFile(const QString& target) const;

    // Reads the bytes of the file at `path` as a configuration or a grades file. A file that
    // cannot be read changes nothing and gives the error; otherwise its sheet replaces the
    // current one with nothing selected, nothing unsaved and no history.
    std::optional<FileError> Load(SheetSource source, std::string_view bytes, const QString& path);
    // Writes the grades file of the sheet to `path`, atomically, after checking that it reads
    // back. Gives the error, or marks everything saved; the history stays.
    std::optional<FileError> Save(const QString& path);

    // The grader's pick in a list: the entry, and the current cell it makes; the criteria are
    // hidden until shown again.
    void SelectStudent(int entry);
    void SelectSituation(int entry);
    // The criteria of the selected answer on show (the eye).
    void ShowAnswer();

    // Stores codes in criteria of one answer, as one step of the grader. Returns whether any code
    // changed; a cell outside the lists or a grade string too short changes nothing.
    bool SetGrades(AnswerAt at, const std::vector<std::pair<Column, char>>& codes);
    bool SetGrade(AnswerAt at, Column column, char code) { return SetGrades(at, {{column, code}}); }
    // Takes back the last standing step, or applies again the last one undone, and shows its
    // answer. Gives the step as applied, or nothing when there is none.
    std::optional<GradeStep> Undo();
    std::optional<GradeStep> Redo();

    // The grades went to the file at `path` by other means than Save: nothing is unsaved.
    void MarkSaved(const QString& path);
    // Reset: the lists are emptied, the unsaved grades given up and the history ended. The sheet
    // keeps its content, out of reach until the next load.
    void Discard();
    // The grader ends without saving.
    void GiveUpUnsaved();
    // Puts back a state that a crash interrupted, the sheet as last loaded or saved then, and its
    // history.
    void Restore(SessionState state, GradeSheet saved, GradeHistory history);

  signals:
    // A load or a restore replaced the whole sheet and index.
    void SheetReplaced();
    // A reset emptied the lists.
    void Cleared();
    // One step changed grades (each change with the code before and after), as a new action or
    // by walking the history.
    void GradesChanged(const zem::GradeStep& step, zem::StepKind kind);
    // The selected entries, or whether the answer is shown, changed.
    void SelectionChanged();
    // What can be undone or redone changed.
    void HistoryChanged();
    // Emitted whenever the grades turn unsaved or saved.
    void UnsavedChanged(bool unsaved);

  private:
    bool Apply(const GradeStep& step);
    void Walk(const GradeStep& step, StepKind kind);
    void Baseline();
    void SetUnsaved(int grades);
    char& CodeAt(int student, int situation, Column column);

    SessionState state_;
    GradeSheet saved_;
    GradeHistory history_;
    bool answer_shown_ = false;
    int unsaved_ = 0;
};

}  // namespace zem
