// Qt's dialogs in Spanish, and the file dialog in the program's own words: "archivo", "carpeta",
// "computadora", as the window and the guide say them.
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "platform/QtFileDialogs.h"
#include "platform/SpanishDialogs.h"

namespace zem {
namespace {

// The words of Qt's Spanish catalogue that the program does not use.
const QStringList kForeignWords = {"fichero", "directorio", "ordenador", "equipo"};

QStringList ForeignWordsIn(const QString& text) {
    QStringList found;
    for (const QString& word : kForeignWords) {
        if (text.contains(word, Qt::CaseInsensitive)) {
            found << word;
        }
    }
    return found;
}

// Each test installs the catalogues afresh and takes them away after it, so that the other
// tests of this program see Qt's texts as they come.
class SpanishDialogs : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(InstallSpanishDialogs(*QCoreApplication::instance())); }

    void TearDown() override {
        QCoreApplication* application = QCoreApplication::instance();
        for (QTranslator* catalogue :
             application->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(catalogue);
            delete catalogue;
        }
        QLocale::setDefault(locale_);
    }

  private:
    QLocale locale_;
};

TEST_F(SpanishDialogs, QtsOwnTextsTurnSpanish) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Abrir"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
}

// Qt's texts that its Spanish catalogue gives with "fichero", "directorio" or "equipo", or
// wrong: each one Spanish in the program's words, with its placeholders, lines and access
// letter kept.
TEST_F(SpanishDialogs, FileDialogTextsSpeakAsTheProgramDoes) {
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"QFileDialog", "File &name:"},
        {"QFileDialog", "Files of type:"},
        {"QFileDialog", "All Files (*)"},
        {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."},
        {"QFileDialog",
         "%1\nDirectory not found.\nPlease verify the correct directory name was given."},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
        {"QFileDialog", "Could not delete directory."},
        {"QFileDialog", "Directories"},
        {"QFileDialog", "Directory:"},
        {"QFileDialog", "Find Directory"},
        {"QFileDialog", "Parent Directory"},
        {"QFileDialog", "Go to the parent directory"},
        {"QFileDialog", "Show &hidden files"},
        {"QFileDialog", "File Folder"},
        {"QFileDialog", "My Computer"},
        {"QFileSystemModel", "Invalid filename"},
        {"QFileSystemModel", "My Computer"},
        {"QFileSystemModel", "Computer"},
    };
    for (const auto& [context, source] : texts) {
        const QString english = QString::fromUtf8(source);
        const QString spanish = QCoreApplication::translate(context, source);
        EXPECT_NE(spanish, english) << context << " " << source;
        EXPECT_EQ(ForeignWordsIn(spanish), QStringList()) << spanish.toStdString();
        EXPECT_EQ(spanish.contains(QStringLiteral("%1")), english.contains(QStringLiteral("%1")))
            << spanish.toStdString();
        EXPECT_EQ(spanish.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')))
            << spanish.toStdString();
        EXPECT_EQ(spanish.count(QLatin1Char('&')), english.count(QLatin1Char('&')))
            << spanish.toStdString();
    }
    const auto in = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    EXPECT_EQ(in("QFileDialog", "File &name:"), QStringLiteral("&Nombre del archivo:"));
    EXPECT_EQ(in("QFileDialog", "All Files (*)"), QStringLiteral("Todos los archivos (*)"));
    EXPECT_EQ(in("QFileDialog", "Go to the parent directory"),
              QStringLiteral("Ir a la carpeta superior"));
    EXPECT_EQ(in("QFileDialog", "File Folder"), QStringLiteral("Carpeta de archivos"));
    EXPECT_EQ(in("QFileSystemModel", "Computer"), QStringLiteral("Computadora"));
}

QStringList ModelTexts(const QAbstractItemView& view) {
    QStringList texts;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return texts;
    }
    for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
            texts << model->index(row, column, view.rootIndex()).data().toString();
        }
    }
    return texts;
}

QStringList WidgetTexts(const QWidget& widget) {
    QStringList texts = {widget.toolTip(), widget.whatsThis(), widget.accessibleName(),
                         widget.accessibleDescription()};
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    } else if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        texts << ModelTexts(*view);
    }
    return texts;
}

// Every text the dialog shows or tells a screen reader, its context menu's too.
QStringList ShownTexts(const QFileDialog& dialog) {
    QStringList texts = {dialog.windowTitle()};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        texts << WidgetTexts(*widget);
    }
    for (const QAction* action : dialog.findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The dialog as "configura" and "graba" show it, drawn by Qt, on a folder with a file and a
// folder in it.
TEST_F(SpanishDialogs, TheFileDialogShowsNoneOfQtsWords) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("notas")));
    QFile file(dir.filePath(QStringLiteral("curso.cfg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FileDialogSettings settings;
    settings.DialogTitle = QStringLiteral("Configuración del ZEM");
    settings.Filter = QStringLiteral("Config. del ZEM (*.cfg) | *.cfg");
    settings.DefaultExt = QStringLiteral("CFG");
    settings.FileName = dir.filePath(QStringLiteral("curso.cfg"));
    for (const FileDialogMode mode : {FileDialogMode::kOpen, FileDialogMode::kSave}) {
        settings.Flags =
            mode == FileDialogMode::kOpen ? cdlOFNFileMustExist : cdlOFNOverwritePrompt;
        TypedNameFileDialog dialog(nullptr);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        ConfigureFileDialog(dialog, settings, mode);
        dialog.show();
        // The folder's type comes from the dialog's worker thread, once it has listed the folder
        // ("Carpeta de archivos" on Windows, as its Explorer says).
        const auto folder_type_shown = [&] {
            const QStringList texts = ShownTexts(dialog);
            return texts.contains(QStringLiteral("Carpeta")) ||
                   texts.contains(QStringLiteral("Carpeta de archivos"));
        };
        EXPECT_TRUE(QTest::qWaitFor(folder_type_shown, 5000));
        const QStringList texts = ShownTexts(dialog);
        EXPECT_TRUE(texts.contains(QStringLiteral("&Nombre del archivo:")))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Archivos de tipo:")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Computadora")));  // in the side bar
        for (const QString& text : texts) {
            EXPECT_EQ(ForeignWordsIn(text), QStringList()) << text.toStdString();
        }
        dialog.close();
    }
}

}  // namespace
}  // namespace zem
