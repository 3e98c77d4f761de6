// Loading a configuration or a grades file into the session, and showing what the session
// holds: the header labels, the caption and the two lists.
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include "app/FittedTexts.h"
#include "app/Messages.h"
#include "app/Texts.h"
#include "app/frmVorg.h"
#include "files/CountedField.h"
#include "files/FileNames.h"
#include "files/FileText.h"
#include "platform/Windows1252.h"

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
    ShowLoadedSheet();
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

// The caption, header labels and lists of the session's sheet, with nothing selected yet.
void frmVorg::ShowSheet() {
    ClearSheet();
    SetCaption(session_.State().version);
    ShowHeader();
    FillLists();
    answer_shown_ = false;
    UpdateCommandStates();
}

// The two loaders end alike but for the order in which they select the first entries, and the
// configuration loader shows the first cell's grades.
void frmVorg::ShowLoadedSheet() {
    ShowSheet();
    if (session_.State().source == SheetSource::kConfiguration) {
        SelectEntry(cmbSituaciones, 0);
        SelectEntry(cmbEstudiantes, 0);
        ShowGrades();
    } else {
        SelectEntry(cmbEstudiantes, 0);
        SelectEntry(cmbSituaciones, 0);
    }
}

// A restored sheet shows as its loader showed it, at the cell of the last grade stored.
void frmVorg::ShowRestoredSheet() {
    const int student = session_.State().student;
    const int situation = session_.State().situation;
    ShowSheet();
    SelectEntry(cmbEstudiantes, std::max(student, 0));
    SelectEntry(cmbSituaciones, std::max(situation, 0));
    ShowGrades();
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

// Selecting an entry from code runs the list's click handler, as a pick by the grader does,
// also when the entry is already the current one.
void frmVorg::SelectEntry(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) {
        return;
    }
    list->setCurrentIndex(index);
    if (list == cmbEstudiantes) {
        cmbEstudiantes_Click();
    } else {
        cmbSituaciones_Click();
    }
}

}  // namespace zem
