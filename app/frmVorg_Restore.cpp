// Grades an earlier run left unsaved: at start-up, each journal of a run that ended without
// the grader's say-so is offered for restoring, and a damaged one is reported first.
#include <QDateTime>
#include <QDir>

#include "app/Messages.h"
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
    if (const std::optional<QString> why = journal_.CheckFolder()) {
        ReportJournalFolder(*why);
    }
    for (UnfinishedJournal& journal : journal_.FindUnfinished()) {
        if (journal.IsDamaged()) {
            ReportDamagedJournal(journal);
        }
        if (journal.CanRestore() && OfferRestore(journal)) {
            ReplayedJournal replayed = Replay(journal.contents);
            session_.Restore(std::move(replayed.state), std::move(replayed.saved),
                             std::move(replayed.history));
            journal_.Adopt(std::move(journal));
            // The dialogs start where they would have, had the program not stopped.
            cmdlgFile.FileName = session_.GradesFile();
            return true;
        }
    }
    return false;
}

// Yes restores; No gives the grades up only once the grader confirms the loss, and asks again
// otherwise.
bool frmVorg::OfferRestore(UnfinishedJournal& journal) {
    for (;;) {
        if (Ask(RestoreQuestion(journal.contents), MB_YESNO + MB_ICONQUESTION, texts::kAttention) ==
            IDYES) {
            return true;
        }
        if (Ask(LossWarning(journal.contents.Unsaved()),
                MB_OKCANCEL + MB_ICONWARNING + MB_DEFBUTTON2, texts::kAttention) == IDOK) {
            if (const DiskFailure failure = journal_.Remove(journal)) {
                Ask(QStringLiteral("No se pudo borrar el diario de vorgicaciones no grabadas\n%1\n"
                                   "(%2).\n\nSe ofrecerá de nuevo la próxima vez.")
                        .arg(QDir::toNativeSeparators(journal.path),
                             QString::fromStdString(*failure)),
                    MB_OK + MB_ICONWARNING, texts::kAttention);
            }
            return false;
        }
    }
}

// What could be read before the damage is offered next; the journal itself is kept as it is.
void frmVorg::ReportDamagedJournal(const UnfinishedJournal& journal) {
    QString text =
        QStringLiteral(
            "El diario de vorgicaciones no grabadas\n%1\nestá dañado y no se pudo leer "
            "entero.\n%2\n\nQuedó guardado, sin cambios, en\n%3")
            .arg(QDir::toNativeSeparators(journal.path), Described(*journal.contents.damage),
                 QDir::toNativeSeparators(journal.aside));
    if (journal.CanRestore()) {
        text += QStringLiteral("\n\nLo que se pudo leer antes del daño se ofrece a continuación.");
    }
    Ask(text, MB_OK + MB_ICONWARNING, texts::kAttention);
}

void frmVorg::ReportJournalFolder(const QString& why) {
    Ask(QStringLiteral("No se puede llevar el diario de vorgicaciones no grabadas en\n%1\n(%2).\n\n"
                       "Si el programa se cierra de golpe, se perderá lo que no esté grabado. "
                       "Grabe a menudo con \"graba\".")
            .arg(QDir::toNativeSeparators(journal_.Folder()), why),
        MB_OK + MB_ICONWARNING, texts::kAttention);
}

void frmVorg::ReportJournalFailure(const QString& why) {
    Ask(QStringLiteral("No se pudo escribir el diario de vorgicaciones no grabadas (%1).\n\n"
                       "La vorgicación sigue en la planilla, pero si el programa se cierra de "
                       "golpe se perderá lo que no esté grabado. Grabe ahora con \"graba\".")
            .arg(why),
        MB_OK + MB_ICONWARNING, texts::kAttention);
}

}  // namespace zem
