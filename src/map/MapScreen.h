#pragma once
// The map screen PMapa: the header "Coordenadas:" with ECoordenadesMapa, and below it the
// embedded browser WebBrowser1 showing our own map page. The browser and its page are
// created at the first "Mapa" that passes the checks, never at start-up.
#include "map/MapBrowser.h"
#include "core/Context.h"
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace korvel {

class MapScreen : public QWidget {
    Q_OBJECT
public:
    // `parent` is the screen area; the screen takes its whole size and starts hidden.
    MapScreen(Context& ctx, QWidget* parent);

    // "Mapa": the update-bar, lock, internet and coordinates checks, then the map of the
    // communicator shown (coordinates from ECoordenadesMapa, reference from refmap).
    void BBMapaClick();

    // A communicator's position from any source (status frames, cloud snapshot): the
    // coordinates text goes into ECoordenadesMapa and the reference into refmap.
    void posaEquip(const QString& coordenades, const QString& referencia);

    // Unloads the page (the next "Mapa" loads it again).
    void desactiva();

    QLineEdit* ECoordenadesMapa() const { return coordenades_; }
    QWidget* WebBrowser1() const { return view_ ? view_->widget() : nullptr; }
    MapBrowser* navegador() const { return view_.get(); }
    bool pageLoaded() const { return carregada_; }

    // The page's own account of what it shows (lat, lon, zoom, markerLat, markerLon,
    // title, info); empty when there is no page.
    void estatMapa(const std::function<void(const QVariantMap&)>& done);

signals:
    // The lock is on: the unlock panel is to be shown instead of the map.
    void desbloqueigDemanat();
    // No internet: the shell shows it in its caption and cloud controls.
    void senseInternet();
    // The page took the centre, marker and information window of the last "Mapa".
    void mapaMostrat();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool barraActualitzacio() const;
    void mostraMapa();
    bool creaNavegador();
    void envia();

    Context& ctx_;
    QLineEdit* coordenades_ = nullptr;
    QWidget* area_ = nullptr;
    std::unique_ptr<MapBrowser> view_;   // its view is a child of area_
    bool carregada_ = false;    // the page is loaded and can take data
    bool carregant_ = false;
    QByteArray pendent_;        // data for the page, sent once it is loaded
};

} // namespace korvel
