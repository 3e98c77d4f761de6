#pragma once

#include <QString>
#include <QStringList>
#include <variant>

namespace zem {

// What the command line asks for: `vorgicaciones-acuerdo CARPETA [-o SALIDA.csv]`, or --help.
struct AcuerdoOptions {
    QString folder;
    QString output;  // empty: the standard output
    bool help = false;
};

// A command line that asks for nothing this program does, in Spanish.
struct UsageError {
    QString what;
};

// The arguments after the program's name. Options and the folder may come in any order; "--"
// ends the options, for a folder whose name starts with "-".
std::variant<AcuerdoOptions, UsageError> ParseAcuerdoArguments(const QStringList& arguments);

}  // namespace zem
