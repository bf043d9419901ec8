/*
 * Finds Qt's own "qtbase" translation for Russian, installs it on the application, and undoes the
 * attempt when either step fails.
 */
#include "screens/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rebus::screens {

QTranslator* installToolkitTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // The application is already its parent, so without this it would stay until exit.
    delete translator;
    return nullptr;
}

}  // namespace rebus::screens
