// Saving the grades file.
#include <QDir>
#include <QFileInfo>

#include "app/Texts.h"
#include "app/frmVorg.h"
#include "files/FileNames.h"
#include "files/FileText.h"

namespace zem {

bool frmVorg::cmdGrabar_Click() {
    if (!session_.IsListed()) {
        return true;  // no student is listed: there is nothing to save
    }
    const QString message = CheckGrades();
    if (!message.isEmpty() &&
        Ask(message + QString::fromUtf8(texts::kSaveAnyway),
            MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2, texts::kAttention) != IDYES) {
        return false;
    }
    PrepareDialog("Vorgicación del ZEM", "Vorg. del ZEM (*.zem) | *.zem", "ZEM",
                  cdlOFNLongNames | cdlOFNPathMustExist);
    // The save starts at the file the grades came from or went to last, also after a restore.
    if (!session_.GradesFile().isEmpty()) {
        cmdlgFile.FileName = session_.GradesFile();
    }
    cmdlgFile.ShowSave();
    if (cmdlgFile.FileTitle.isEmpty()) {
        return false;
    }
    const QString target = GradesFileName(cmdlgFile.FileName, message.isEmpty());
    if (!AcceptsSaveTarget(target)) {
        return false;
    }
    cmdlgFile.FileName = target;
    if (const std::optional<FileError> error = session_.Save(target)) {
        ShowFileError(QStringLiteral("No se pudo grabar la vorgicación"), target, *error);
        return false;
    }
    return true;
}

// A name that leaves nothing before its first ".", a place that is not a regular file, and
// another file are refused or asked about before anything is written. The session's own file
// (the one the grades came from or went to last, or its .zem / .z-- sibling, neither written
// since) is replaced without a question, unless the chosen name was cut to reach it.
bool frmVorg::AcceptsSaveTarget(const QString& target) {
    const QString doing = QStringLiteral("No se pudo grabar la vorgicación");
    if (target.isEmpty()) {
        Ask(doing + QStringLiteral(":\n%1\n\nEl nombre no tiene nada antes del primer punto.")
                        .arg(QDir::toNativeSeparators(cmdlgFile.FileName)),
            MB_OK + MB_ICONWARNING, texts::kAttention);
        return false;
    }
    if (const std::optional<FileError> error = NotARegularFile(target)) {
        ShowFileError(doing, target, *error);
        return false;
    }
    if (!QFileInfo::exists(target) ||
        (!CutsChosenName(cmdlgFile.FileName) && session_.IsOwnFile(target))) {
        return true;
    }
    return Ask(QStringLiteral("Ya existe el archivo\n%1\n\nLo reemplaza ?")
                   .arg(QDir::toNativeSeparators(target)),
               MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2, texts::kAttention) == IDYES;
}

}  // namespace zem
