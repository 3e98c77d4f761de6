// Loading a configuration or a grades file: the file is read and parsed whole into a new grade
// sheet and index first, and only a complete parse replaces what the window holds.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include "app/Texts.h"
#include "app/frmVorg.h"
#include "files/ConfigFile.h"
#include "files/CountedField.h"
#include "files/FileNames.h"
#include "files/FileText.h"
#include "files/GradesFile.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {
constexpr int kOpenFlags =
    cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNFileMustExist | cdlOFNLongNames;
}  // namespace

void frmVorg::cmdConfig_Click() {
    PrepareDialog("Configuración del ZEM", "Config. del ZEM (*.cfg) | *.cfg", "CFG", kOpenFlags);
    cmdlgFile.ShowOpen();
    if (cmdlgFile.FileTitle.isEmpty()) {
        return;
    }
    cmdlgFile.FileName = ConfigurationFileName(cmdlgFile.FileName);
    LoadChosenFile(LoadKind::kConfiguration);
}

void frmVorg::cmdRecuperar_Click() {
    PrepareDialog("Vorgicación del ZEM", "Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--", "ZEM",
                  kOpenFlags);
    cmdlgFile.ShowOpen();
    if (cmdlgFile.FileTitle.isEmpty()) {
        return;
    }
    LoadChosenFile(LoadKind::kGradesFile);
}

// Reads and parses the file named by the dialog whole; only a complete parse reaches the
// window, and a failure is shown without changing anything.
void frmVorg::LoadChosenFile(LoadKind kind) {
    NoteChosenFolder();
    const bool configuration = kind == LoadKind::kConfiguration;
    const QString doing = configuration ? QStringLiteral("No se pudo cargar la configuración")
                                        : QStringLiteral("No se pudo recuperar la vorgicación");
    const Parsed<Text> text = ReadFileText(cmdlgFile.FileName);
    if (!text.ok()) {
        ShowFileError(doing, cmdlgFile.FileName, text.error());
        return;
    }
    const Text decoded = DecodeFileText(text.value());
    Parsed<LoadedSheet> loaded =
        configuration ? ParseConfiguration(decoded, sheet_) : ParseGradesFile(decoded, sheet_);
    if (!loaded.ok()) {
        ShowFileError(doing, cmdlgFile.FileName, loaded.error());
        return;
    }
    ApplyLoad(std::move(loaded.value()), kind);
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

// ZEM.TXT is written beside the file chosen last.
void frmVorg::NoteChosenFolder() {
    report_folder_ = QFileInfo(cmdlgFile.FileName).absolutePath();
}

void frmVorg::ShowFileError(const QString& doing, const QString& path, const FileError& error) {
    QString text = doing + QStringLiteral(":\n") + path + QStringLiteral("\n\n");
    if (error.position > 0) {
        text += QStringLiteral("Posición %1: ").arg(error.position);
    }
    text += QString::fromStdString(error.what) + QLatin1Char('.');
    Ask(text, MB_OK + MB_ICONWARNING, texts::kAttention);
}

void frmVorg::ApplyLoad(LoadedSheet loaded, LoadKind kind) {
    ClearSheet();
    sheet_ = std::move(loaded.sheet);
    index_ = std::move(loaded.index);
    SetCaption(loaded.version);
    ShowHeader(kind);
    FillLists();
    cmbEstudiantes->setEnabled(true);
    cmbSituaciones->setEnabled(true);
    SetFramesVisible(false);
    EnableLoadedCommands();
    if (kind == LoadKind::kConfiguration) {
        SelectEntry(cmbSituaciones, 0);
        SelectEntry(cmbEstudiantes, 0);
        ShowGrades();
    } else {
        SelectEntry(cmbEstudiantes, 0);
        SelectEntry(cmbSituaciones, 0);
    }
    unsaved_ = false;
}

// The two loaders show the corrector's id and number with slightly different texts.
void frmVorg::ShowHeader(LoadKind kind) {
    const auto labelled = [](const char* prefix, const Text& text) {
        return QString::fromUtf8(prefix) + FromWindows1252(text);
    };
    lblIdZEM->setText(labelled(texts::kIdZEM, sheet_.strIdZEM));
    lblfechaZEM->setText(labelled(texts::kFecha, sheet_.strFechaZEM));
    lblCorrector->setText(labelled(texts::kCorrector, sheet_.strCorrector));
    if (kind == LoadKind::kConfiguration) {
        lblIdCorrector->setText(labelled(texts::kIdCorrConfig, sheet_.strIdCorrector));
        lblCorrNo->setText(labelled(texts::kCorrNo, sheet_.strCorrNo + " "));
    } else {
        lblIdCorrector->setText(labelled(texts::kIdCorrGrades, sheet_.strIdCorrector));
        lblCorrNo->setText(labelled(texts::kCorrNo, sheet_.strCorrNo));
    }
}

void frmVorg::ClearSheet() {
    lblIdZEM->setText(QString::fromUtf8(texts::kIdZEM));
    lblfechaZEM->setText(QString::fromUtf8(texts::kFecha));
    lblCorrector->setText(QString::fromUtf8(texts::kCorrector));
    lblIdCorrector->setText(QString::fromUtf8(texts::kIdCorrConfig));
    lblCorrNo->setText(QString::fromUtf8(texts::kCorrNo));
    cmbEstudiantes->clear();
    cmbSituaciones->clear();
    index_ = {};
}

void frmVorg::FillLists() {
    for (const IndexEntry& student : index_.students) {
        cmbEstudiantes->addItem(FromWindows1252(student.text));
    }
    for (const IndexEntry& situation : index_.situations) {
        cmbSituaciones->addItem(FromWindows1252(situation.text));
    }
}

}  // namespace zem
