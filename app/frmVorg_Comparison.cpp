// The comparison with the other corrector: F4, or "Comparar con el otro corrector…" in the
// window's context menu. Nothing of the grader's sheet or session changes by it; the other file
// is only read, and the window beside this one follows the grader's sheet from then on.
#include <QDir>
#include <QFileInfo>

#include "app/OtherGrades.h"
#include "app/Texts.h"
#include "app/frmComparacion.h"
#include "app/frmVorg.h"
#include "files/FileNames.h"
#include "files/FileText.h"
#include "platform/Windows1252.h"
#include "session/GradeCheck.h"

namespace zem {

namespace {

constexpr int kOpenFlags =
    cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNFileMustExist | cdlOFNLongNames;
constexpr int kYesNoDefaultNo = MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2;

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString Quoted(const Text& text) {
    return QStringLiteral("«%1»").arg(FromWindows1252(text));
}

}  // namespace

void frmVorg::ShowComparison() {
    if (!session_.IsListed() || !AgreesToCompareUnchecked()) {
        return;
    }
    PrepareDialog("Vorgicación del otro corrector", "Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--",
                  "ZEM", kOpenFlags);
    const QString path = ChooseKeepingFileName(other_grades_file_, FileDialogMode::kOpen);
    if (path.isEmpty()) {
        return;
    }
    std::optional<OtherGrades> other = ReadOtherGradesFile(path);
    if (!other || !AgreesToCompareWith(*other)) {
        return;
    }
    OpenComparison(std::move(*other));
}

// The comparison comes after grading, so that it cannot steer it: grades that do not pass the
// check yet are compared only when the grader says so.
bool frmVorg::AgreesToCompareUnchecked() {
    const CheckResult result = FindFirstProblem(session_.Sheet(), session_.Index()).result;
    if (result == CheckResult::kComplete) {
        return true;
    }
    const QString problem = result == CheckResult::kIncomplete
                                ? QStringLiteral("La vorgicación está incompleta.")
                                : QStringLiteral("La vorgicación es inconsistente.");
    return Ask(problem + QStringLiteral(" Compara igualmente ?"), kYesNoDefaultNo,
               texts::kAttention) == IDYES;
}

// The shared dialog starts at the file `remembered` names (the one chosen last for the same use)
// and gives FileName back as it was: "graba" and "recupera" start at the grader's own file, never
// at the other corrector's file or at an export, which a save there could overwrite.
QString frmVorg::ChooseKeepingFileName(QString& remembered, FileDialogMode mode) {
    const QString own = cmdlgFile.FileName;
    if (!remembered.isEmpty()) {
        cmdlgFile.FileName = remembered;
    }
    mode == FileDialogMode::kOpen ? cmdlgFile.ShowOpen() : cmdlgFile.ShowSave();
    const QString chosen = cmdlgFile.FileTitle.isEmpty() ? QString() : cmdlgFile.FileName;
    cmdlgFile.FileName = own;
    if (!chosen.isEmpty()) {
        remembered = chosen;
    }
    return chosen;
}

std::optional<OtherGrades> frmVorg::ReadOtherGradesFile(const QString& path) {
    Parsed<OtherGrades> other = ReadOtherGrades(path);
    if (other.ok()) {
        return std::move(other.value());
    }
    const QString doing = QStringLiteral("No se pudo leer la vorgicación del otro corrector");
    if (QFileInfo(path).suffix().compare(QLatin1String("cfg"), Qt::CaseInsensitive) == 0) {
        // Read as grades, a configuration fails at some field with a name it does not have.
        ShowFileError(doing, path,
                      FileError{0,
                                "es una configuración del ZEM (.cfg), no una vorgicación: "
                                "elija el archivo .zem o .z-- del otro corrector"});
    } else {
        ShowFileError(doing, path, other.error());
    }
    return std::nullopt;
}

// Only grades of the same exam can be compared; two files of the same corrector number are
// most likely the grader's own file twice.
bool frmVorg::AgreesToCompareWith(const OtherGrades& other) {
    const GradeSheet& mine = session_.Sheet();
    if (other.sheet.strIdZEM != mine.strIdZEM) {
        Ask(QStringLiteral("La vorgicación del otro corrector es de otro ZEM:\n%1\n\nEsta "
                           "vorgicación es del ZEM %2 y la otra, del ZEM %3: sólo se comparan "
                           "vorgicaciones del mismo ZEM.")
                .arg(Shown(other.path), Quoted(mine.strIdZEM), Quoted(other.sheet.strIdZEM)),
            MB_OK + MB_ICONWARNING, texts::kAttention);
        return false;
    }
    if (other.sheet.strCorrNo != mine.strCorrNo) {
        return true;
    }
    return Ask(QStringLiteral("La vorgicación elegida también es del corrector %1, como la "
                              "suya:\n%2\n\nCompara igualmente ?")
                   .arg(FromWindows1252(mine.strCorrNo), Shown(other.path)),
               kYesNoDefaultNo, texts::kAttention) == IDYES;
}

void frmVorg::OpenComparison(OtherGrades other) {
    const bool first = comparison_ == nullptr;
    if (first) {
        comparison_ = new frmComparacion(session_, this);
        connect(comparison_, &frmComparacion::AnswerChosen, this, &frmVorg::ShowChosenAnswer);
        connect(comparison_, &frmComparacion::ExportAsked, this, &frmVorg::ExportComparison);
    }
    comparison_->Compare(std::move(other));
    if (first) {
        OpenBeside(*comparison_, comparison_->WantedSize());
    }
    ShowKeepingTheKeyboard(*comparison_);
}

// "Exportar…": the figures as CSV, written atomically, byte for byte as the coordinator's
// program writes them.
void frmVorg::ExportComparison() {
    if (comparison_ == nullptr || !comparison_->IsComparing()) {
        return;
    }
    PrepareDialog("Cifras del acuerdo", "Cifras del acuerdo (*.csv) | *.csv", "CSV",
                  cdlOFNLongNames | cdlOFNPathMustExist);
    // The first export is proposed beside the grader's own file.
    if (export_file_.isEmpty()) {
        const QString folder = cmdlgFile.FileName.isEmpty()
                                   ? cmdlgFile.InitDir
                                   : QFileInfo(cmdlgFile.FileName).absolutePath();
        export_file_ = QDir(folder).filePath(QStringLiteral("acuerdo.csv"));
    }
    const QString target = ChooseKeepingFileName(export_file_, FileDialogMode::kSave);
    if (target.isEmpty() || !AcceptsExportTarget(target)) {
        return;
    }
    if (const std::optional<FileError> error = WriteFileBytes(target, comparison_->CsvText())) {
        ShowFileError(QStringLiteral("No se pudieron exportar las cifras del acuerdo"), target,
                      *error);
    }
}

// The export never takes the place of either grades file, and asks before replacing another.
bool frmVorg::AcceptsExportTarget(const QString& target) {
    const QString doing = QStringLiteral("No se pudieron exportar las cifras del acuerdo");
    if (const std::optional<FileError> error = NotARegularFile(target)) {
        ShowFileError(doing, target, *error);
        return false;
    }
    if (!QFileInfo::exists(target)) {
        return true;
    }
    for (const QString& grades : {session_.GradesFile(), comparison_->OtherFile()}) {
        if (!grades.isEmpty() && IsSameFile(target, grades)) {
            ShowFileError(doing, target,
                          FileError{0,
                                    "es una de las vorgicaciones comparadas: las cifras van a "
                                    "otro archivo"});
            return false;
        }
    }
    return Ask(QStringLiteral("Ya existe el archivo\n%1\n\nLo reemplaza ?").arg(Shown(target)),
               kYesNoDefaultNo, texts::kAttention) == IDYES;
}

}  // namespace zem
