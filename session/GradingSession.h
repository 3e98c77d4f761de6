#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

#include "files/FileError.h"
#include "session/SessionState.h"

namespace zem {

// The one owner of the grading state: the sheet and its index, which entries are selected,
// whether grades are unsaved, the file the grades last came from or went to, and the folder of
// the report. The window, the recovery journal and the overview follow its signals; none of
// them holds grading state of its own.
class GradingSession : public QObject {
    Q_OBJECT

  public:
    explicit GradingSession(QObject* parent = nullptr);

    const SessionState& State() const { return state_; }
    const GradeSheet& Sheet() const { return state_.sheet; }
    const SheetIndex& Index() const { return state_.index; }
    // Whether the lists hold a loaded sheet: false at start-up and after a reset.
    bool IsListed() const { return !state_.index.students.empty(); }
    bool HasUnsavedGrades() const { return unsaved_grades_ > 0; }
    // Grades stored since the last load or save.
    int UnsavedGrades() const { return unsaved_grades_; }
    QString GradesFile() const { return QString::fromStdString(state_.grades_file); }
    QString ReportFolder() const { return QString::fromStdString(state_.report_folder); }
    // Whether saving over the existing file at `target` replaces only this session's own work:
    // it is the file the grades last came from or went to, or that file's .zem / .z-- sibling
    // (the same exam saved earlier), and neither was written since. A file written since holds
    // newer work, of another copy of the program or of a run this one was restored from.
    bool IsOwnFile(const QString& target) const;

    // Reads the bytes of the file at `path` as a configuration or a grades file. A file that
    // cannot be read changes nothing and gives the error; otherwise its sheet replaces the
    // current one with nothing selected, and nothing is unsaved.
    std::optional<FileError> Load(SheetSource source, std::string_view bytes, const QString& path);

    // The grader's pick in a list: the entry, and the current cell it makes.
    void SelectStudent(int entry);
    void SelectSituation(int entry);

    // Stores `code` in one criterion of the cell of the given entries. Returns whether the
    // stored code changed; a cell outside the lists or a grade string too short changes nothing.
    bool SetGrade(int student, int situation, Column column, char code);

    // The grades went to the file at `path`: nothing is unsaved any more.
    void MarkSaved(const QString& path);
    // Reset: the lists are emptied and the unsaved grades given up. The sheet keeps its content,
    // out of reach until the next load.
    void Discard();
    // The grader ends without saving.
    void GiveUpUnsaved();
    // Puts back a state that a crash interrupted, with that many grades unsaved in it.
    void Restore(SessionState state, int unsaved_grades);

  signals:
    // A load or a restore replaced the whole sheet and index.
    void SheetReplaced();
    // A reset emptied the lists.
    void Cleared();
    // A grade changed: the entries of its cell, its criterion and the code it held before.
    void GradeChanged(int student, int situation, zem::Column column, char before);
    void SelectionChanged();
    // Emitted whenever the grades turn unsaved or saved.
    void UnsavedChanged(bool unsaved);

  private:
    void SetUnsaved(int grades);

    SessionState state_;
    int unsaved_grades_ = 0;
};

}  // namespace zem
