#pragma once
// Reading the communicator's coordinates text and building what the map page shows.
// Pure: no widgets, no page.
#include <QByteArray>
#include <QString>
#include <optional>

namespace korvel {

struct MapPunt {
    double lat = 0;
    double lon = 0;
};

// "latitude,longitude": "." is the decimal separator whatever the locale, blanks around
// each number are allowed, parts after the second are ignored. Nothing when the text
// does not give two numbers or they fall outside ±90 / ±180.
std::optional<MapPunt> llegeixCoordenadesMapa(const QString& text);

// The marker's title: the installation reference, or the coordinates text without one.
QString titolMarcadorMapa(const QString& refmap, const QString& coordenades);

// The marker's information window: the heading, a blank and the coordinates, escaped.
QString htmlInfoMapa(const QString& coordenades);

// What the page is told to show, passed to it as one JSON object.
struct MapVista {
    MapPunt centre;
    int zoom = 15;
    MapPunt marcador;
    QString titol;
    QString info;
    QString tileUrl;   // {z}, {x}, {y} and optionally {key}; empty: no tiles
    QString key;
};

MapVista vistaMapa(const MapPunt& p, const QString& refmap, const QString& coordenades,
                   const QString& tileUrl, const QString& key);

// The JSON object text of a view (members lat, lon, zoom, markerLat, markerLon, title,
// info, tileUrl, key).
QByteArray jsonVistaMapa(const MapVista& v);

} // namespace korvel
