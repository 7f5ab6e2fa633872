// The browser engine of the map screen, as a module loaded at the first map.
#include "map/MapBrowser.h"
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace korvel {

namespace {

// The page's console stays silent: its messages could carry tile addresses, and with
// them the map service's key.
class MapPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

class WebMapBrowser : public MapBrowser {
public:
    explicit WebMapBrowser(QWidget* parent) : view_(new QWebEngineView(parent))
    {
        view_->setObjectName(QStringLiteral("WebBrowser1"));
        view_->setPage(new MapPage(view_));
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QWebEngineSettings* s = view_->settings();
        // The page comes from the program's resources and fetches only the map tiles.
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        // The end of each load with its own address: a load cut short by the next one
        // is not taken for the next one's end.
        QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_, [this](const QWebEngineLoadingInfo& i) {
            if (i.status() == QWebEngineLoadingInfo::LoadStartedStatus || !loadFinished)
                return;
            loadFinished(i.url(), i.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        });
    }
    ~WebMapBrowser() override { delete view_.data(); }

    QWidget* widget() const override { return view_; }
    void load(const QUrl& url) override
    {
        if (view_)
            view_->load(url);
    }
    QUrl url() const override { return view_ ? view_->url() : QUrl(); }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        if (view_)
            view_->page()->runJavaScript(script, [done](const QVariant& v) {
                if (done)
                    done(v);
            });
    }

private:
    QPointer<QWebEngineView> view_;
};

} // namespace

} // namespace korvel

extern "C" Q_DECL_EXPORT korvel::MapBrowser* korvel_crea_navegador_mapa(QWidget* parent)
{
    return new korvel::WebMapBrowser(parent);
}
