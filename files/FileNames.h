#pragma once

#include <QString>

namespace zem {

// A chosen configuration name that does not end in ".cfg" (in any case) gets ".cfg" appended.
QString ConfigurationFileName(const QString& chosen);

// The name a grades file is saved under: the folder part of the chosen path stays as it is, the
// file-name part is cut at its first "." and gets ".zem" when the grades passed the check,
// ".z--" when they did not.
QString GradesFileName(const QString& chosen, bool complete);

}  // namespace zem
