// Loading a configuration or a grades file into the session; the window shows it as it follows
// the session.
#include <QDir>

#include "app/Messages.h"
#include "app/Texts.h"
#include "app/frmVorg.h"
#include "files/CountedField.h"
#include "files/FileNames.h"
#include "files/FileText.h"

namespace zem {

namespace {
constexpr int kOpenFlags =
    cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNFileMustExist | cdlOFNLongNames;
}  // namespace

void frmVorg::cmdConfig_Click() {
    if (!AgreesToReplaceUnsavedGrades()) {
        return;
    }
    PrepareDialog("Configuración del ZEM", "Config. del ZEM (*.cfg) | *.cfg", "CFG", kOpenFlags);
    cmdlgFile.ShowOpen();
    if (cmdlgFile.FileTitle.isEmpty()) {
        return;
    }
    cmdlgFile.FileName = ConfigurationFileName(cmdlgFile.FileName);
    LoadChosenFile(SheetSource::kConfiguration);
}

void frmVorg::cmdRecuperar_Click() {
    if (!AgreesToReplaceUnsavedGrades()) {
        return;
    }
    PrepareDialog("Vorgicación del ZEM", "Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--", "ZEM",
                  kOpenFlags);
    cmdlgFile.ShowOpen();
    if (cmdlgFile.FileTitle.isEmpty()) {
        return;
    }
    LoadChosenFile(SheetSource::kGradesFile);
}

// Reads the file named by the dialog whole and hands it to the session; only a complete parse
// reaches the window, and a failure is shown without changing anything.
void frmVorg::LoadChosenFile(SheetSource source) {
    const QString doing = source == SheetSource::kConfiguration
                              ? QStringLiteral("No se pudo cargar la configuración")
                              : QStringLiteral("No se pudo recuperar la vorgicación");
    const Parsed<Text> text = ReadFileText(cmdlgFile.FileName);
    if (!text.ok()) {
        ShowFileError(doing, cmdlgFile.FileName, text.error());
        return;
    }
    if (const std::optional<FileError> error =
            session_.Load(source, DecodeFileText(text.value()), cmdlgFile.FileName)) {
        ShowFileError(doing, cmdlgFile.FileName, *error);
        return;
    }
    SelectFirstEntries();
}

// Every file command sets the shared dialog's properties before it shows it; only FileName
// carries over from one use to the next.
void frmVorg::PrepareDialog(const char* title, const char* filter, const char* default_extension,
                            int flags) {
    cmdlgFile.DialogTitle = QString::fromUtf8(title);
    cmdlgFile.Filter = QString::fromUtf8(filter);
    cmdlgFile.FilterIndex = 1;
    cmdlgFile.DefaultExt = QString::fromUtf8(default_extension);
    cmdlgFile.Flags = flags;
}

void frmVorg::ShowFileError(const QString& doing, const QString& path, const FileError& error) {
    QString text = doing + QStringLiteral(":\n") + QDir::toNativeSeparators(path) +
                   QStringLiteral("\n\n") + Described(error);
    Ask(text, MB_OK + MB_ICONWARNING, texts::kAttention);
}

// The two loaders end alike but for the order in which they select the first entries, and the
// configuration loader puts the first cell's codes into the option groups.
void frmVorg::SelectFirstEntries() {
    if (session_.State().source == SheetSource::kConfiguration) {
        session_.SelectSituation(0);
        session_.SelectStudent(0);
        ShowGrades();
    } else {
        session_.SelectStudent(0);
        session_.SelectSituation(0);
    }
}

}  // namespace zem
