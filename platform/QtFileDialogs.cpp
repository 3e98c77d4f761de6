#include "platform/QtFileDialogs.h"

#include <QFileDialog>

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
    dialog.setDefaultSuffix(settings.DefaultExt);
    dialog.setAcceptMode(mode == FileDialogMode::kSave ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode((settings.Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     (settings.Flags & cdlOFNOverwritePrompt) == 0);
    if (!settings.FileName.isEmpty()) {
        dialog.selectFile(settings.FileName);
    }
}

QString QtFileDialogs::Choose(QWidget* parent, const FileDialogSettings& settings,
                              FileDialogMode mode) {
    QFileDialog dialog(parent);
    ConfigureFileDialog(dialog, settings, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace zem
