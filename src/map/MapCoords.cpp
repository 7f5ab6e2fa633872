/*
 * Turns the coordinates text into a checked point, and that point with its texts and tile settings
 * into the JSON the map page takes. The text is split and range-checked first; only a point that
 * passed should go on to the view and its JSON. No state is kept between calls.
 */
#include "map/MapCoords.h"
#include "core/Tx.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace korvel {

namespace {
std::optional<double> numero(const QString& part)
{
    const QString t = part.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}
} // namespace

std::optional<MapPunt> llegeixCoordenadesMapa(const QString& text)
{
    // "41.5, 2.25, 30" gives the parts "41.5", " 2.25" and " 30": the first two become the point,
    // the third is dropped.
    const QStringList parts = text.split(u',');
    if (parts.size() < 2)
        return std::nullopt;
    const std::optional<double> lat = numero(parts[0]);
    const std::optional<double> lon = numero(parts[1]);
    // The limits themselves pass: 90 is a valid latitude, 90.1 is not.
    if (!lat || !lon || std::abs(*lat) > 90.0 || std::abs(*lon) > 180.0)
        return std::nullopt;
    return MapPunt{*lat, *lon};
}

QString titolMarcadorMapa(const QString& refmap, const QString& coordenades)
{
    return refmap.isEmpty() ? coordenades : refmap;
}

QString htmlInfoMapa(const QString& coordenades)
{
    // The page receives this as HTML, so a "<" in the coordinates text must arrive as "&lt;".
    return Tx::tr("<h2>Coordenadas del equipo</h2> ") + coordenades.toHtmlEscaped();
}

MapVista vistaMapa(const MapPunt& p, const QString& refmap, const QString& coordenades,
                   const QString& tileUrl, const QString& key)
{
    MapVista v;
    v.centre = p;
    v.zoom = 15;
    v.marcador = p;
    v.titol = titolMarcadorMapa(refmap, coordenades);
    v.info = htmlInfoMapa(coordenades);
    v.tileUrl = tileUrl.trimmed();
    v.key = key;
    return v;
}

QByteArray jsonVistaMapa(const MapVista& v)
{
    const QJsonObject o{{QStringLiteral("lat"), v.centre.lat},
                        {QStringLiteral("lon"), v.centre.lon},
                        {QStringLiteral("zoom"), v.zoom},
                        {QStringLiteral("markerLat"), v.marcador.lat},
                        {QStringLiteral("markerLon"), v.marcador.lon},
                        {QStringLiteral("title"), v.titol},
                        {QStringLiteral("info"), v.info},
                        {QStringLiteral("tileUrl"), v.tileUrl},
                        {QStringLiteral("key"), v.key}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace korvel
