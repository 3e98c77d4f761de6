#pragma once

#include <QString>

namespace zem {

// A chosen configuration name that does not end in ".cfg" (in any case) gets ".cfg" appended.
QString ConfigurationFileName(const QString& chosen);

// The name a grades file is saved under: the folder part of the chosen path stays as it is, the
// file-name part is cut at its first "." and gets ".zem" when the grades passed the check,
// ".z--" when they did not. Empty when nothing of the file-name part comes before its first
// ".": such a name would make a hidden file with no name of its own.
QString GradesFileName(const QString& chosen, bool complete);

// Whether GradesFileName drops more of the chosen name than a grades file's extension (".zem",
// ".z--", in any case): "curso.final.zem" is cut to "curso", "curso.z--" is not.
bool CutsChosenName(const QString& chosen);

// The other grades file of the same name: "curso.zem" for "curso.z--" and the other way round
// (extensions in any case); empty for a path that is not a grades file's.
QString SiblingGradesFile(const QString& path);

// Whether two paths name the same existing file, as the file system compares names (without
// regard to case on Windows).
bool IsSameFile(const QString& a, const QString& b);

}  // namespace zem
