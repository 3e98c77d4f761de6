#pragma once

#include <QTranslator>

namespace zem {

// The program's own words for the texts of Qt's file dialog. Qt's Spanish catalogue says
// "fichero", "directorio" and "equipo" where the program and its guide say "archivo", "carpeta"
// and "computadora", and gets a few texts wrong ("r al directorio superior", "Nueva carpeta" for
// a folder's type). Installed after Qt's catalogue, so that it is asked first; every other text
// is left to Qt's.
class DialogWords : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source_text, const char* disambiguation,
                      int n) const override;
    // Qt reports an empty translator as not installed, and tells no widget that texts changed.
    bool isEmpty() const override { return false; }
};

}  // namespace zem
