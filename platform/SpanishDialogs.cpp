/*
 * Sets Spanish as the default locale, installs Qt's Spanish catalogue and then DialogWords over
 * it, both owned by the application object.
 */
#include "platform/SpanishDialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/DialogWords.h"

namespace zem {

namespace {

bool InstallQtsCatalogue(QCoreApplication& application) {
    // Parented to the application so that an installed catalogue lives as long as it; one that
    // fails to load is deleted at once.
    auto* catalogue = new QTranslator(&application);
    if (!catalogue->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    return QCoreApplication::installTranslator(catalogue);
}

}  // namespace

bool InstallSpanishDialogs(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Spanish));
    const bool installed = InstallQtsCatalogue(application);
    // The translator installed last is asked first.
    QCoreApplication::installTranslator(new DialogWords(&application));
    return installed;
}

}  // namespace zem
