// Grades an earlier run left unsaved: at start-up, each journal of a run that ended without
// the grader's say-so is offered for restoring.
#include <QDateTime>

#include "app/Texts.h"
#include "app/frmVorg.h"
#include "platform/Windows1252.h"

namespace zem {

namespace {

QString RestoreQuestion(const JournalContents& contents) {
    const GradeSheet& sheet = contents.start->state.sheet;
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(contents.LastTime());
    return QStringLiteral(
               "Una sesión anterior terminó sin grabar sus vorgicaciones.\n\n"
               "ZEM: %1\nCorrector: %2\nVorgicaciones no grabadas: %3\n"
               "La última, el %4 a las %5\n\nLas recupera ?")
        .arg(FromWindows1252(sheet.strIdZEM), FromWindows1252(sheet.strCorrector),
             QString::number(contents.Unsaved()), last.toString(QStringLiteral("dd/MM/yyyy")),
             last.toString(QStringLiteral("HH:mm")));
}

QString LossWarning(int unsaved) {
    return unsaved == 1 ? QStringLiteral("Se perderá 1 vorgicación no grabada.")
                        : QStringLiteral("Se perderán %1 vorgicaciones no grabadas.").arg(unsaved);
}

}  // namespace

// True when the grader restored one; the others stay for a later start.
bool frmVorg::OfferUnfinishedJournals() {
    for (UnfinishedJournal& journal : journal_.FindUnfinished()) {
        if (journal.error) {
            ReportUnreadableJournal(journal);
        } else if (OfferRestore(journal)) {
            session_.Restore(ReplayJournal(journal.contents), journal.contents.Unsaved());
            journal_.Adopt(std::move(journal));
            return true;
        }
    }
    return false;
}

// Yes restores; No removes the journal only once the grader confirms the loss, and asks again
// otherwise.
bool frmVorg::OfferRestore(UnfinishedJournal& journal) {
    for (;;) {
        if (Ask(RestoreQuestion(journal.contents), MB_YESNO + MB_ICONQUESTION, texts::kAttention) ==
            IDYES) {
            return true;
        }
        if (Ask(LossWarning(journal.contents.Unsaved()),
                MB_OKCANCEL + MB_ICONWARNING + MB_DEFBUTTON2, texts::kAttention) == IDOK) {
            RecoveryJournal::Remove(journal);
            return false;
        }
    }
}

void frmVorg::ReportUnreadableJournal(const UnfinishedJournal& journal) {
    QString text = QStringLiteral("No se pudo leer el diario de vorgicaciones no grabadas\n%1\n\n")
                       .arg(journal.path);
    if (journal.error->position > 0) {
        text += QStringLiteral("Posición %1: ").arg(journal.error->position);
    }
    text += QString::fromStdString(journal.error->what) +
            QStringLiteral(".\n\nQuedó guardado, sin cambios, en\n%1").arg(journal.aside);
    Ask(text, MB_OK + MB_ICONWARNING, texts::kAttention);
}

void frmVorg::ReportJournalFailure(const QString& why) {
    Ask(QStringLiteral("No se pudo escribir el diario de vorgicaciones no grabadas (%1).\n\n"
                       "La vorgicación sigue en la planilla, pero si el programa se cierra de "
                       "golpe se perderá lo que no esté grabado. Grabe ahora con \"graba\".")
            .arg(why),
        MB_OK + MB_ICONWARNING, texts::kAttention);
}

}  // namespace zem
