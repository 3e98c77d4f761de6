/*
 * Tests the platform layer under the window. It covers the Windows-1252 decoding, the turning of
 * common-dialog settings into a QFileDialog, and the default extension added to a typed name. It
 * also covers CommonDialog's FileName and FileTitle after an open and a save, and DesktopEditor's
 * report of an opener that fails. The file dialog tests use real QFileDialog objects over a
 * temporary folder; the CommonDialog test drives the scripted dialogs instead.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <set>

#include "platform/CommonDialog.h"
#include "platform/DesktopEditor.h"
#include "platform/QtFileDialogs.h"
#include "platform/Windows1252.h"
#include "platform/scripted/ScriptedPlatform.h"

namespace zem {
namespace {

// All 256 byte values are decoded at once and must give 256 distinct characters, so no two bytes
// merge.
TEST(Windows1252, EveryByteShowsAsItsOwnCharacter) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString shown = FromWindows1252(all);
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(std::set<char16_t>(shown.utf16(), shown.utf16() + 256).size(), 256u);
    // The first 128 bytes decode exactly as Latin-1 does.
    EXPECT_EQ(shown.left(128), QString::fromLatin1(all.data(), 128));
    EXPECT_EQ(shown[0x80], QChar(0x20AC));  // euro sign
    // A byte the code page leaves undefined maps to the code point of the same number.
    EXPECT_EQ(shown[0x81], QChar(0x81));    // undefined in the code page
    EXPECT_EQ(FromWindows1252("justificaci\xF3n a\xFAn"), QStringLiteral("justificación aún"));
}

// A filter given as description | patterns becomes Qt's description (patterns). A description that
// already names its patterns is kept, with the commas between them turned to spaces; one that does
// not gets its patterns appended.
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
    // Without the file-must-exist flag, a save dialog takes any name and does not confirm
    // overwriting; the window asks "Lo reemplaza ?" itself.
    settings.Flags = cdlOFNLongNames | cdlOFNPathMustExist;
    QFileDialog save;
    ConfigureFileDialog(save, settings, FileDialogMode::kSave);
    EXPECT_EQ(save.windowTitle(), settings.DialogTitle);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
    // The default extension comes through lower-cased.
    EXPECT_EQ(save.defaultSuffix(), QStringLiteral("zem"));
    EXPECT_EQ(save.selectedNameFilter(), QStringLiteral("Vorg. del ZEM (*.zem)"));

    // Adding the file-must-exist flag limits the open dialog to existing files.
    settings.Flags |= cdlOFNFileMustExist | cdlOFNHideReadOnly;
    QFileDialog open;
    ConfigureFileDialog(open, settings, FileDialogMode::kOpen);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
}

// A dialog opens in the folder of the path it is given, with that path's name proposed; with no
// path, in the folder it starts in.
TEST(QtFileDialogs, StartsInTheFolderOfItsFileNameOrElseItsStartingFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("notas")));
    const QString notas = dir.filePath(QStringLiteral("notas"));
    FileDialogSettings settings;
    settings.InitDir = dir.path();
    // A full path in FileName wins over InitDir: the dialog opens in notas, not in dir.
    settings.FileName = notas + QStringLiteral("/curso.cfg");
    QFileDialog named;
    ConfigureFileDialog(named, settings, FileDialogMode::kSave);
    // Compared as QFileInfo, so that two spellings of the same folder compare equal.
    EXPECT_EQ(QFileInfo(named.directory().path()), QFileInfo(notas));
    EXPECT_EQ(named.selectedFiles().value(0), notas + QStringLiteral("/curso.cfg"));

    settings.FileName.clear();
    QFileDialog unnamed;
    ConfigureFileDialog(unnamed, settings, FileDialogMode::kOpen);
    EXPECT_EQ(QFileInfo(unnamed.directory().path()), QFileInfo(dir.path()));
}

TEST(QtFileDialogs, ABareNameFindsItsFileInAnyCaseOrGetsALowerCaseExtension) {
    QTemporaryDir dir;
    std::vector<const char*> files = {"worked.CFG", "curso.zem", "otro.Zem"};
    // Each case lists the typed name, the default extension and the expected file. The typed name
    // must match as typed, while the extension may be in any case: WORKED finds no file and
    // becomes WORKED.cfg, and nuevo becomes nuevo.zem. A name with its own extension, or ending in
    // a dot, is kept.
    std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"worked", "CFG", "worked.CFG"},     {"worked", "cfg", "worked.CFG"},
        {"curso", "ZEM", "curso.zem"},       {"otro", "ZEM", "otro.Zem"},
        {"nuevo", "ZEM", "nuevo.zem"},       {"WORKED", "CFG", "WORKED.cfg"},
        {"worked.txt", "CFG", "worked.txt"}, {"curso.", "ZEM", "curso."},
    };
#ifndef _WIN32
    // Where names differ by case alone, the one typed is the one taken.
    files.push_back("Curso.ZEM");
    // Beside curso.zem, the typed name Curso finds Curso.ZEM.
    cases.push_back({"Curso", "ZEM", "Curso.ZEM"});
#endif
    for (const char* name : files) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Both sides of each comparison are built inside the temporary folder.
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
    // Qt's own dialog rather than the native one, so that its check for an existing file runs on
    // the typed name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ConfigureFileDialog(dialog, settings, FileDialogMode::kOpen);
    dialog.setDirectory(dir.path());
    dialog.selectFile(QStringLiteral("worked"));
    // accept() is queued to run once exec() has started its event loop. By then the bare name
    // worked must have become worked.cfg, or the file-must-exist check would refuse it.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.filePath(QStringLiteral("worked.cfg"))});
}

TEST(CommonDialog, KeepsFileNameAndEmptiesFileTitleOnCancel) {
    scripted::FileDialogs dialogs;
    CommonDialog dialog(dialogs, nullptr);
    dialog.DialogTitle = QStringLiteral("Configuración del ZEM");
    // The second choice is empty, so the save dialog is cancelled.
    dialogs.choices = {QStringLiteral("/datos/notas/curso.cfg"), QString()};

    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName, QStringLiteral("/datos/notas/curso.cfg"));
    EXPECT_EQ(dialog.FileTitle, QStringLiteral("curso.cfg"));

    dialog.ShowSave();
    // The cancelled dialog leaves FileName as it was and empties FileTitle.
    EXPECT_EQ(dialog.FileName, QStringLiteral("/datos/notas/curso.cfg"));
    EXPECT_EQ(dialog.FileTitle, QString());

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].mode, FileDialogMode::kOpen);
    EXPECT_EQ(dialogs.shown[1].mode, FileDialogMode::kSave);
    // The save dialog was offered the path chosen before.
    EXPECT_EQ(dialogs.shown[1].settings.FileName, QStringLiteral("/datos/notas/curso.cfg"));
    EXPECT_EQ(dialogs.shown[1].settings.DialogTitle, QStringLiteral("Configuración del ZEM"));
}

#ifndef _WIN32
// The opener's exit status is watched: one that exits with an error, or cannot be found, is a
// failure even though it started.
TEST(DesktopEditor, AnOpenerThatFailsIsReportedOnceItExits) {
    // opener is the command line the editor runs; fails says whether the failure callback must run
    // once.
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
        // The opener is taken as finished once no child objects remain under the editor, waiting
        // up to ten seconds.
        const bool finished =
            QTest::qWaitFor([&] { return editor.findChildren<QObject*>().isEmpty(); }, 10000);
        EXPECT_TRUE(finished) << c.opener.join(' ').toStdString();
        EXPECT_EQ(failures, c.fails ? 1 : 0) << c.opener.join(' ').toStdString();
    }
}
#else
// On Windows the editor is Notepad, started on the report, whatever program the .txt
// association names; a program that cannot start is told at once.
TEST(DesktopEditor, NotepadOpensTheReportAndOneThatCannotStartIsTold) {
    // The default opener is Notepad alone.
    EXPECT_EQ(DesktopEditor::DefaultOpener(), QStringList{QStringLiteral("notepad.exe")});
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("ZEM.TXT"));
    const std::vector<std::pair<QStringList, int>> cases = {
        {{QStringLiteral("cmd.exe"), QStringLiteral("/c"), QStringLiteral("exit")}, 0},
        {{QStringLiteral("C:\\no\\existe\\bloc.exe")}, 1},
    };
    for (const auto& [opener, failures_expected] : cases) {
        DesktopEditor editor(opener);
        int failures = 0;
        // There is no wait here: a program that cannot start is reported before Open returns, and
        // one that starts and exits cleanly is never reported.
        editor.Open(report, [&] { ++failures; });
        EXPECT_EQ(failures, failures_expected) << opener.join(' ').toStdString();
    }
}
#endif

}  // namespace
}  // namespace zem
