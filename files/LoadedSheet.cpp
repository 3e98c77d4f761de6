/*
 * Copies each row no record named, plus the current student and situation, from the previous
 * sheet, leaving the loaded rows as read.
 */
#include "files/LoadedSheet.h"

namespace zem {

void KeepWhatTheFileDoesNotName(LoadedSheet& loaded, const GradeSheet& previous) {
    for (int row = 0; row < kRows; ++row) {
        if (!loaded.named_rows[row]) {
            loaded.sheet.tblEstudiantes[row] = previous.tblEstudiantes[row];
        }
    }
    loaded.sheet.intEstudiante = previous.intEstudiante;
    loaded.sheet.intSituacion = previous.intSituacion;
}

}  // namespace zem
