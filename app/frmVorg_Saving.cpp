// Saving the grades file.
#include "app/Texts.h"
#include "app/frmVorg.h"
#include "files/CountedField.h"
#include "files/FileNames.h"
#include "files/FileText.h"
#include "files/GradesFile.h"

namespace zem {

bool frmVorg::cmdGrabar_Click() {
    const QString message = CheckGrades();
    if (!message.isEmpty() &&
        Ask(message + QString::fromUtf8(texts::kSaveAnyway),
            MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2, texts::kAttention) != IDYES) {
        return false;
    }
    PrepareDialog("Vorgicación del ZEM", "Vorg. del ZEM (*.zem) | *.zem", "ZEM",
                  cdlOFNLongNames | cdlOFNPathMustExist);
    cmdlgFile.ShowSave();
    if (cmdlgFile.FileTitle.isEmpty()) {
        return false;
    }
    cmdlgFile.FileName = GradesFileName(cmdlgFile.FileName, message.isEmpty());
    NoteChosenFolder();
    // The whole text is built before the disk is touched, and written atomically: a failure
    // leaves an existing file exactly as it was.
    const Text text = EncodeFileText(BuildGradesText(sheet_, index_));
    if (const std::optional<FileError> error = WriteFileText(cmdlgFile.FileName, text)) {
        ShowFileError(QStringLiteral("No se pudo grabar la vorgicación"), cmdlgFile.FileName,
                      *error);
        return false;
    }
    unsaved_ = false;
    return true;
}

}  // namespace zem
