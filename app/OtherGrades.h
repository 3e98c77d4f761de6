#pragma once

#include <QString>

#include "files/FileError.h"
#include "sheet/GradeSheet.h"

namespace zem {

// The other corrector's grades of the exam, read to be compared and never written: the sheet
// and its index as "recupera" would read them, and where they came from.
struct OtherGrades {
    QString path;
    GradeSheet sheet;
    SheetIndex index;
};

// Reads the grades file at `path` with the reader of "recupera", into a sheet of its own: no
// row of the grader's sheet fills a row the file does not name.
Parsed<OtherGrades> ReadOtherGrades(const QString& path);

}  // namespace zem
