/*
 * Reads the file's bytes, decodes them and parses them as a grades file against an empty sheet,
 * passing any read or parse error back unchanged.
 */
#include "app/OtherGrades.h"

#include "files/CountedField.h"
#include "files/FileText.h"
#include "files/GradesFile.h"

namespace zem {

Parsed<OtherGrades> ReadOtherGrades(const QString& path) {
    Parsed<Text> text = ReadFileText(path);
    if (!text.ok()) {
        return text.error();
    }
    const GradeSheet nothing_before;
    Parsed<LoadedSheet> loaded =
        ParseGradesFile(DecodeFileText(std::move(text.value())), nothing_before);
    if (!loaded.ok()) {
        return loaded.error();
    }
    return OtherGrades{path, std::move(loaded.value().sheet), std::move(loaded.value().index)};
}

}  // namespace zem
