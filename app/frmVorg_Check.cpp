// The completeness and consistency check.
#include "app/Texts.h"
#include "app/frmVorg.h"
#include "session/GradeCheck.h"

namespace zem {

// Empty when every student passes. Otherwise both lists move to the first problem (as picks
// would, hiding the criteria), the option groups show that cell, and the finding is returned.
QString frmVorg::CheckGrades() {
    const CheckFinding finding = FindFirstProblem(session_.Sheet(), session_.Index());
    if (finding.result == CheckResult::kComplete) {
        return {};
    }
    session_.SelectStudent(finding.student);
    session_.SelectSituation(finding.situation);
    ShowGrades();
    return QString::fromUtf8(finding.result == CheckResult::kIncomplete ? texts::kIncomplete
                                                                        : texts::kInconsistent);
}

void frmVorg::cmdVerifica_Click() {
    if (CheckGrades().isEmpty()) {
        Ask(texts::kComplete, MB_OK + MB_ICONWARNING, texts::kCompleteTitle);
    }
}

}  // namespace zem
