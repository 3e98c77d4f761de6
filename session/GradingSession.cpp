#include "session/GradingSession.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "files/ConfigFile.h"
#include "files/FileNames.h"
#include "files/GradesFile.h"

namespace zem {

namespace {

std::string FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath().toStdString();
}

std::int64_t WrittenAt(const QString& path) {
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() ? written.toMSecsSinceEpoch() : 0;
}

}  // namespace

GradingSession::GradingSession(QObject* parent) : QObject(parent) {
    state_.report_folder = QDir::currentPath().toStdString();
}

std::optional<FileError> GradingSession::Load(SheetSource source, std::string_view bytes,
                                              const QString& path) {
    Parsed<LoadedSheet> loaded = source == SheetSource::kConfiguration
                                     ? ParseConfiguration(bytes, state_.sheet)
                                     : ParseGradesFile(bytes, state_.sheet);
    if (!loaded.ok()) {
        return loaded.error();
    }
    state_.sheet = std::move(loaded.value().sheet);
    state_.index = std::move(loaded.value().index);
    state_.version = std::move(loaded.value().version);
    state_.source = source;
    state_.grades_file = path.toStdString();
    state_.grades_file_written_ms = WrittenAt(path);
    state_.report_folder = FolderOf(path);
    state_.student = -1;
    state_.situation = -1;
    emit SheetReplaced();
    SetUnsaved(0);
    return std::nullopt;
}

void GradingSession::SelectStudent(int entry) {
    if (entry < 0 || entry >= static_cast<int>(state_.index.students.size())) {
        return;
    }
    state_.student = entry;
    state_.sheet.intEstudiante = static_cast<std::int16_t>(state_.index.students[entry].datum);
    emit SelectionChanged();
}

void GradingSession::SelectSituation(int entry) {
    if (entry < 0 || entry >= static_cast<int>(state_.index.situations.size())) {
        return;
    }
    state_.situation = entry;
    state_.sheet.intSituacion = static_cast<std::int16_t>(state_.index.situations[entry].datum + 1);
    emit SelectionChanged();
}

bool GradingSession::SetGrade(int student, int situation, Column column, char code) {
    const auto& index = state_.index;
    if (student < 0 || student >= static_cast<int>(index.students.size()) || situation < 0 ||
        situation >= static_cast<int>(index.situations.size())) {
        return false;
    }
    Text& grades = state_.sheet.tblEstudiantes[index.students[student].datum][column];
    const auto at = static_cast<std::size_t>(index.situations[situation].datum);
    if (at >= grades.size() || grades[at] == code) {
        return false;
    }
    const char before = grades[at];
    grades[at] = code;
    ++unsaved_grades_;
    emit GradeChanged(student, situation, column, before);
    if (unsaved_grades_ == 1) {
        emit UnsavedChanged(true);
    }
    return true;
}

bool GradingSession::IsOwnFile(const QString& target) const {
    const QString own = GradesFile();
    if (IsSameFile(target, own)) {
        return WrittenAt(target) == state_.grades_file_written_ms;
    }
    const QString sibling = SiblingGradesFile(own);
    return !sibling.isEmpty() && IsSameFile(target, sibling) &&
           WrittenAt(target) <= state_.grades_file_written_ms;
}

void GradingSession::MarkSaved(const QString& path) {
    state_.grades_file = path.toStdString();
    state_.grades_file_written_ms = WrittenAt(path);
    state_.report_folder = FolderOf(path);
    SetUnsaved(0);
}

void GradingSession::Discard() {
    state_.index = {};
    state_.student = -1;
    state_.situation = -1;
    emit Cleared();
    SetUnsaved(0);
}

void GradingSession::GiveUpUnsaved() {
    SetUnsaved(0);
}

void GradingSession::Restore(SessionState state, int unsaved_grades) {
    state_ = std::move(state);
    emit SheetReplaced();
    SetUnsaved(unsaved_grades);
}

void GradingSession::SetUnsaved(int grades) {
    unsaved_grades_ = grades;
    emit UnsavedChanged(grades > 0);
}

}  // namespace zem
