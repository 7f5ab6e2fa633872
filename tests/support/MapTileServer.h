#pragma once
// A web-map tile server on a loopback port: answers "/{z}/{x}/{y}.png" with a small PNG it
// draws itself (a grid square with its numbers) and records every request. Any other path
// gets an empty "200 OK", so the server also serves as the internet check's peer.
#include <QMutex>
#include <QStringList>
#include <QTcpServer>

namespace korvel {

class MapTileServer : public QTcpServer {
    Q_OBJECT
public:
    MapTileServer();

    struct Tile {
        int z = 0, x = 0, y = 0;
        friend bool operator==(const Tile&, const Tile&) = default;
    };

    // "http://127.0.0.1:port/{z}/{x}/{y}.png", with "?k={key}" when asked.
    QString tileUrl(bool withKey = false) const;
    QString checkUrl() const;   // for InternetCheckUrl

    QStringList requests() const;   // request targets, in order
    QList<Tile> tiles() const;      // tile requests, in order
    int tilesServed() const;
    void clear();

signals:
    void tileServed(int z, int x, int y);

private:
    void answer(class QTcpSocket* s, const QByteArray& request);

    mutable QMutex mutex_;
    QStringList requests_;
    QList<Tile> tiles_;
};

// The tile that holds a point at a zoom (web Mercator).
MapTileServer::Tile tileOf(double lat, double lon, int z);

} // namespace korvel
