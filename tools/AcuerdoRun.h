#pragma once

#include <QStringList>

namespace zem {

// The whole of vorgicaciones-acuerdo, given the arguments after the program's name: the CSV on
// the standard output or in the -o file, problems and notices on the standard error. Returns
// the exit status: 0 when every grades file was read and paired, 1 when some file was left
// out or the output could not be written, 2 when the command line cannot be carried out.
int RunAcuerdo(const QStringList& arguments);

}  // namespace zem
