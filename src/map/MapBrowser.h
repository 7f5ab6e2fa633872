#pragma once
// The embedded browser of the map screen, behind a small interface: the browser engine is
// a module of its own (korvel_mapweb), loaded at the first map, so the program does not
// load the engine at start-up.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;

namespace korvel {

class MapBrowser {
public:
    virtual ~MapBrowser() = default;
    // The browser view (objectName WebBrowser1), a child of the parent it was made with.
    virtual QWidget* widget() const = 0;
    virtual void load(const QUrl& url) = 0;
    virtual QUrl url() const = 0;
    // Runs a script in the page; `done` gets its result.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // Called when a load ends.
    std::function<void(const QUrl& url, bool ok)> loadFinished;
};

// The module's one entry point.
using MapBrowserFactory = MapBrowser* (*)(QWidget* parent);
inline constexpr char kMapBrowserFactory[] = "korvel_crea_navegador_mapa";

// Loads the module (beside the program, else where it was built) and makes a browser;
// nullptr with the reason in `error` when it cannot.
std::unique_ptr<MapBrowser> creaMapBrowser(QWidget* parent, QString* error);

} // namespace korvel
