// The grade report ZEM.TXT, opened in the grader's text editor.
#include <QDir>
#include <QPointer>

#include "app/Texts.h"
#include "app/frmVorg.h"
#include "files/FileText.h"
#include "report/ReportText.h"

namespace zem {

void frmVorg::cmdImprimir_Click() {
    const QString path = QDir(session_.ReportFolder()).filePath(QStringLiteral("ZEM.TXT"));
    if (const std::optional<FileError> error =
            WriteFileText(path, BuildReportText(session_.Sheet(), session_.Index().students))) {
        ShowFileError(QStringLiteral("No se pudo escribir el informe"), path, *error);
        return;
    }
    // The opener may give up after this handler has returned, the window perhaps gone by then.
    platform_.editor.Open(path, [window = QPointer<frmVorg>(this), path] {
        if (window != nullptr) {
            window->Ask(QStringLiteral("El informe quedó escrito en\n%1\npero no se pudo abrir un "
                                       "editor de textos para mostrarlo.")
                            .arg(QDir::toNativeSeparators(path)),
                        MB_OK + MB_ICONWARNING, texts::kAttention);
        }
    });
}

}  // namespace zem
