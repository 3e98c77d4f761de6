#pragma once

class QCoreApplication;

namespace zem {

// Qt's own Spanish catalogue, so that Qt's dialogs read "Abrir", "Cancelar"... Returns false
// when the catalogue is not installed; the message boxes set their Spanish texts themselves.
bool InstallSpanishDialogs(QCoreApplication& application);

}  // namespace zem
