#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <set>

#include "platform/CommonDialog.h"
#include "platform/DesktopEditor.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SpanishDialogs.h"
#include "platform/Windows1252.h"
#include "platform/scripted/ScriptedPlatform.h"

namespace zem {
namespace {

TEST(Windows1252, EveryByteShowsAsItsOwnCharacter) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString shown = FromWindows1252(all);
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(std::set<char16_t>(shown.utf16(), shown.utf16() + 256).size(), 256u);
    EXPECT_EQ(shown.left(128), QString::fromLatin1(all.data(), 128));
    EXPECT_EQ(shown[0x80], QChar(0x20AC));  // euro sign
    EXPECT_EQ(shown[0x81], QChar(0x81));    // undefined in the code page
    EXPECT_EQ(FromWindows1252("justificaci\xF3n a\xFAn"), QStringLiteral("justificación aún"));
}

TEST(MsgBoxStyle, DefaultButtonAnswers) {
    EXPECT_EQ(DefaultAnswer(MB_YESNOCANCEL + MB_ICONQUESTION + MB_DEFBUTTON3), IDCANCEL);  // 547
    EXPECT_EQ(DefaultAnswer(MB_YESNOCANCEL + MB_ICONQUESTION), IDYES);                     // 35
    EXPECT_EQ(DefaultAnswer(MB_OKCANCEL + MB_ICONWARNING), IDOK);                          // 49
    EXPECT_EQ(DefaultAnswer(MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2), IDNO);            // 292
    EXPECT_EQ(DefaultAnswer(MB_OK + MB_ICONWARNING), IDOK);                                // 48
}

struct BoxCase {
    int style;
    QStringList buttons;
    QString default_button;
    QString escape_button;
    QMessageBox::Icon icon;
};

TEST(QtMessageBoxes, SpanishButtonsDefaultAndEscapeWithoutQtsCatalogue) {
    const std::vector<BoxCase> cases = {
        {547, {"Sí", "No", "Cancelar"}, "Cancelar", "Cancelar", QMessageBox::Question},
        {35, {"Sí", "No", "Cancelar"}, "Sí", "Cancelar", QMessageBox::Question},
        {49, {"Aceptar", "Cancelar"}, "Aceptar", "Cancelar", QMessageBox::Warning},
        {292, {"Sí", "No"}, "No", "No", QMessageBox::Question},
        {48, {"Aceptar"}, "Aceptar", "Aceptar", QMessageBox::Warning},
    };
    for (const BoxCase& c : cases) {
        const auto box = BuildMessageBox(nullptr, QStringLiteral("¿Texto?"), c.style,
                                         QStringLiteral("Atención!"));
        QStringList texts;
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
        }
        texts.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(texts, expected) << c.style;
        EXPECT_EQ(box->defaultButton()->text(), c.default_button) << c.style;
        ASSERT_NE(box->escapeButton(), nullptr) << c.style;
        EXPECT_EQ(box->escapeButton()->text(), c.escape_button) << c.style;
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Atención!"));
        EXPECT_EQ(box->text(), QStringLiteral("¿Texto?"));
    }
}

// The real box, shown modally: each button clicked, Esc and Enter pressed, and the ID each
// gives back. A box that answered Yes for No would pass every test of the window, whose boxes
// are scripted; this one would not.
TEST(QtMessageBoxes, EachButtonAndKeyGivesItsAnswer) {
    struct Press {
        QString button;  // a button's text, or "Esc" or "Enter"
        int answer;
    };
    const std::vector<std::pair<int, std::vector<Press>>> cases = {
        {547,
         {{"Sí", IDYES},
          {"No", IDNO},
          {"Cancelar", IDCANCEL},
          {"Esc", IDCANCEL},
          {"Enter", IDCANCEL}}},
        {35,
         {{"Sí", IDYES},
          {"No", IDNO},
          {"Cancelar", IDCANCEL},
          {"Esc", IDCANCEL},
          {"Enter", IDYES}}},
        {49, {{"Aceptar", IDOK}, {"Cancelar", IDCANCEL}, {"Esc", IDCANCEL}, {"Enter", IDOK}}},
        {305, {{"Aceptar", IDOK}, {"Cancelar", IDCANCEL}, {"Esc", IDCANCEL}, {"Enter", IDCANCEL}}},
        {292, {{"Sí", IDYES}, {"No", IDNO}, {"Esc", IDNO}, {"Enter", IDNO}}},
        {36, {{"Sí", IDYES}, {"No", IDNO}, {"Esc", IDNO}, {"Enter", IDYES}}},
        {48, {{"Aceptar", IDOK}, {"Esc", IDOK}, {"Enter", IDOK}}},
    };
    QtMessageBoxes boxes;
    for (const auto& [style, presses] : cases) {
        for (const Press& press : presses) {
            bool pressed = false;
            QTimer::singleShot(0, [&, button = press.button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return;
                }
                if (button == QLatin1String("Esc") || button == QLatin1String("Enter")) {
                    QTest::keyClick(
                        box, button == QLatin1String("Esc") ? Qt::Key_Escape : Qt::Key_Return);
                    pressed = true;
                    return;
                }
                for (QAbstractButton* candidate : box->buttons()) {
                    if (candidate->text() == button) {
                        candidate->click();
                        pressed = true;
                    }
                }
                if (!pressed) {
                    box->reject();
                }
            });
            const int answer = boxes.MsgBox(nullptr, QStringLiteral("¿Texto?"), style,
                                            QStringLiteral("Atención!"));
            EXPECT_TRUE(pressed) << style << " " << press.button.toStdString();
            EXPECT_EQ(answer, press.answer) << style << " " << press.button.toStdString();
        }
    }
}

TEST(QtFileDialogs, NameFiltersInQtsForm) {
    EXPECT_EQ(QtNameFilters(QStringLiteral("Config. del ZEM (*.cfg) | *.cfg")),
              QStringList{"Config. del ZEM (*.cfg)"});
    EXPECT_EQ(QtNameFilters(QStringLiteral("Vorg. del ZEM (*.zem, *.z--) | *.zem; *.z--")),
              QStringList{"Vorg. del ZEM (*.zem *.z--)"});
    EXPECT_EQ(QtNameFilters(QStringLiteral("Texto|*.txt|Todos|*.*")),
              (QStringList{"Texto (*.txt)", "Todos (*.*)"}));
}

TEST(QtFileDialogs, DialogSetUpFromTheSettings) {
    FileDialogSettings settings;
    settings.DialogTitle = QStringLiteral("Vorgicación del ZEM");
    settings.Filter = QStringLiteral("Vorg. del ZEM (*.zem) | *.zem");
    settings.FilterIndex = 1;
    settings.DefaultExt = QStringLiteral("ZEM");
    settings.Flags = cdlOFNLongNames | cdlOFNPathMustExist;
    QFileDialog save;
    ConfigureFileDialog(save, settings, FileDialogMode::kSave);
    EXPECT_EQ(save.windowTitle(), settings.DialogTitle);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save.defaultSuffix(), QStringLiteral("zem"));
    EXPECT_EQ(save.selectedNameFilter(), QStringLiteral("Vorg. del ZEM (*.zem)"));

    settings.Flags |= cdlOFNFileMustExist | cdlOFNHideReadOnly;
    QFileDialog open;
    ConfigureFileDialog(open, settings, FileDialogMode::kOpen);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
}

TEST(QtFileDialogs, ABareNameFindsItsFileInAnyCaseOrGetsALowerCaseExtension) {
    QTemporaryDir dir;
    std::vector<const char*> files = {"worked.CFG", "curso.zem", "otro.Zem"};
    std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"worked", "CFG", "worked.CFG"},     {"worked", "cfg", "worked.CFG"},
        {"curso", "ZEM", "curso.zem"},       {"otro", "ZEM", "otro.Zem"},
        {"nuevo", "ZEM", "nuevo.zem"},       {"WORKED", "CFG", "WORKED.cfg"},
        {"worked.txt", "CFG", "worked.txt"}, {"curso.", "ZEM", "curso."},
    };
#ifndef _WIN32
    // Where names differ by case alone, the one typed is the one taken.
    files.push_back("Curso.ZEM");
    cases.push_back({"Curso", "ZEM", "Curso.ZEM"});
#endif
    for (const char* name : files) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto in = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    for (const auto& [typed, extension, chosen] : cases) {
        EXPECT_EQ(WithDefaultExtension(in(typed), QString::fromLatin1(extension)), in(chosen))
            << typed;
    }
}

// The real dialog: the name typed is turned into the file's before the dialog checks it.
TEST(QtFileDialogs, TheDialogOpensTheFileOfABareName) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("worked.cfg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FileDialogSettings settings;
    settings.Filter = QStringLiteral("Config. del ZEM (*.cfg) | *.cfg");
    settings.DefaultExt = QStringLiteral("CFG");
    settings.Flags = cdlOFNFileMustExist | cdlOFNPathMustExist;
    TypedNameFileDialog dialog(nullptr);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ConfigureFileDialog(dialog, settings, FileDialogMode::kOpen);
    dialog.setDirectory(dir.path());
    dialog.selectFile(QStringLiteral("worked"));
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.filePath(QStringLiteral("worked.cfg"))});
}

TEST(CommonDialog, KeepsFileNameAndEmptiesFileTitleOnCancel) {
    scripted::FileDialogs dialogs;
    CommonDialog dialog(dialogs, nullptr);
    dialog.DialogTitle = QStringLiteral("Configuración del ZEM");
    dialogs.choices = {QStringLiteral("/datos/notas/curso.cfg"), QString()};

    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName, QStringLiteral("/datos/notas/curso.cfg"));
    EXPECT_EQ(dialog.FileTitle, QStringLiteral("curso.cfg"));

    dialog.ShowSave();
    EXPECT_EQ(dialog.FileName, QStringLiteral("/datos/notas/curso.cfg"));
    EXPECT_EQ(dialog.FileTitle, QString());

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].mode, FileDialogMode::kOpen);
    EXPECT_EQ(dialogs.shown[1].mode, FileDialogMode::kSave);
    EXPECT_EQ(dialogs.shown[1].settings.FileName, QStringLiteral("/datos/notas/curso.cfg"));
    EXPECT_EQ(dialogs.shown[1].settings.DialogTitle, QStringLiteral("Configuración del ZEM"));
}

#ifndef _WIN32
// The opener's exit status is watched: one that exits with an error, or cannot be found, is a
// failure even though it started.
TEST(DesktopEditor, AnOpenerThatFailsIsReportedOnceItExits) {
    struct Case {
        QStringList opener;
        bool fails;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("true")}, false},
        {{QStringLiteral("false")}, true},
        {{QStringLiteral("/nonexistent/xdg-open")}, true},
    };
    for (const Case& c : cases) {
        DesktopEditor editor(c.opener);
        int failures = 0;
        editor.Open(QStringLiteral("/tmp/ZEM.TXT"), [&] { ++failures; });
        const bool finished =
            QTest::qWaitFor([&] { return editor.findChildren<QObject*>().isEmpty(); }, 10000);
        EXPECT_TRUE(finished) << c.opener.join(' ').toStdString();
        EXPECT_EQ(failures, c.fails ? 1 : 0) << c.opener.join(' ').toStdString();
    }
}
#endif

// Last: the catalogue stays installed for the rest of the program.
TEST(SpanishDialogs, QtsOwnTextsTurnSpanish) {
    ASSERT_TRUE(InstallSpanishDialogs(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Abrir"));
}

}  // namespace
}  // namespace zem
