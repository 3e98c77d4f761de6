#include "platform/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace zem {

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const qsizetype bracket = description.lastIndexOf(QLatin1Char('('));
        if (bracket > 0) {
            description = description.left(bracket).trimmed();
        }
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
        }
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSettings& settings,
                         FileDialogMode mode) {
    dialog.setWindowTitle(settings.DialogTitle);
    const QStringList filters = QtNameFilters(settings.Filter);
    dialog.setNameFilters(filters);
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[settings.FilterIndex - 1]);
    }
    // In lower case: a file system that tells cases apart would otherwise never find "x.cfg" for
    // a typed "x", and the program saves its files in lower case.
    dialog.setDefaultSuffix(settings.DefaultExt.toLower());
    dialog.setAcceptMode(mode == FileDialogMode::kSave ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode((settings.Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (settings.Flags & cdlOFNOverwritePrompt) == 0);
    // The folder and the name apart: a dialog given a whole path may keep its own folder (the
    // program's working folder, on Windows) and take the path as a name.
    if (!settings.FileName.isEmpty()) {
        const QFileInfo chosen(settings.FileName);
        dialog.setDirectory(chosen.absolutePath());
        dialog.selectFile(chosen.fileName());
    } else if (!settings.InitDir.isEmpty()) {
        dialog.setDirectory(settings.InitDir);
    }
}

QString WithDefaultExtension(const QString& typed, const QString& default_extension) {
    const QFileInfo info(typed);
    const QString base = info.fileName();
    if (default_extension.isEmpty() || base.isEmpty() || base.contains(QLatin1Char('.'))) {
        return typed;
    }
    const QString lower = base + QLatin1Char('.') + default_extension.toLower();
    // Name filters ignore case; the name itself must match exactly, only the extension may not.
    QStringList existing = info.dir().entryList({lower}, QDir::Files | QDir::Hidden);
    existing.removeIf([&](const QString& name) {
        return name.size() != lower.size() || !name.startsWith(base + QLatin1Char('.'));
    });
    existing.sort();  // the same choice every time when several cases exist
    const QString name = existing.isEmpty() || existing.contains(lower) ? lower : existing.first();
    return info.dir().filePath(name);
}

void TypedNameFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1) {
        const QString named = WithDefaultExtension(chosen.first(), defaultSuffix());
        if (named != chosen.first()) {
            selectFile(named);
        }
    }
    QFileDialog::accept();
}

QString QtFileDialogs::Choose(QWidget* parent, const FileDialogSettings& settings,
                              FileDialogMode mode) {
    TypedNameFileDialog dialog(parent);
    ConfigureFileDialog(dialog, settings, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace zem
