/*
 * Finds the browser module at the first call, trying the program's own directory first, and keeps
 * its entry point in a static, so later calls go straight to making a browser.
 */
#include "map/MapBrowser.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace korvel {

std::unique_ptr<MapBrowser> creaMapBrowser(QWidget* parent, QString* error)
{
    static QLibrary* modul = nullptr;   // kept loaded: its views live until the program ends
    static MapBrowserFactory crea = nullptr;
    if (!crea) {
        QStringList llocs{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkorvel_mapweb.so"))};
#ifdef KORVEL_MAPWEB_PATH
        llocs << QStringLiteral(KORVEL_MAPWEB_PATH);
#endif
        QString motiu;
        for (const QString& path : llocs) {
            auto* lib = new QLibrary(path);
            if (auto f = reinterpret_cast<MapBrowserFactory>(lib->resolve(kMapBrowserFactory))) {
                modul = lib;
                crea = f;
                break;
            }
            // Only the first failure's reason is kept, so the caller hears about the copy beside
            // the program.
            if (motiu.isEmpty())
                motiu = lib->errorString();
            delete lib;
        }
        // Nothing is remembered on failure: the next call tries every path again.
        if (!crea) {
            if (error)
                *error = motiu;
            return nullptr;
        }
    }
    Q_UNUSED(modul);
    return std::unique_ptr<MapBrowser>(crea(parent));
}

} // namespace korvel
