#pragma once

class QCoreApplication;

namespace zem {

// Qt's own Spanish catalogue, so that Qt's dialogs read "Abrir", "Cancelar"..., and over it the
// program's own words for the file dialog (DialogWords). Returns false when Qt's catalogue is not
// installed; the message boxes set their Spanish texts themselves.
bool InstallSpanishDialogs(QCoreApplication& application);

}  // namespace zem
