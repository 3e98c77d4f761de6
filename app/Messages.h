#pragma once

#include <QString>

#include "files/FileError.h"

namespace zem {

// A text as a sentence of a message box: its first letter a capital, a full stop at its end.
QString Sentence(QString text);

// What is wrong with a file, as the message boxes say it: the position first, when there is one
// ("Posición 12: la fila del estudiante 1 vale 61, fuera del rango de 0 a 60."), as a sentence.
QString Described(const FileError& error);

}  // namespace zem
