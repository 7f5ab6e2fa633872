/*
 * Serves map tiles over plain HTTP on a loopback port and remembers what was asked for. Incoming
 * bytes gather in a buffer per connection, are cut into requests at the blank line and go to
 * answer(), which draws the tile, records the request and replies. The records are guarded by
 * mutex_, and the accessors return copies.
 */
#include "MapTileServer.h"
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpSocket>
#include <cmath>

namespace korvel {

MapTileServer::MapTileServer()
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = nextPendingConnection()) {
            // A request may arrive in pieces, so the unread rest must outlive one readyRead. The
            // buffer is freed together with its socket.
            auto* buf = new QByteArray;
            connect(s, &QObject::destroyed, s, [buf] { delete buf; });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
                buf->append(s->readAll());
                // One request after another on a kept-alive connection.
                for (qsizetype end; (end = buf->indexOf("\r\n\r\n")) >= 0;) {
                    const QByteArray req = buf->left(end);
                    buf->remove(0, end + 4);
                    answer(s, req);
                }
            });
        }
    });
    // The system picks the port. Listening starts here, so the URL methods can be used right after
    // construction.
    listen(QHostAddress::LocalHost, 0);
}

QString MapTileServer::tileUrl(bool withKey) const
{
    return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png%2")
        .arg(serverPort())
        .arg(withKey ? QStringLiteral("?k={key}") : QString());
}

QString MapTileServer::checkUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/check").arg(serverPort());
}

void MapTileServer::answer(QTcpSocket* s, const QByteArray& request)
{
    // "GET /3/4/2.png HTTP/1.1" gives the target "/3/4/2.png".
    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
    // There is no end anchor, so a tile address followed by "?k=..." still matches.
    static const QRegularExpression re(QStringLiteral("^/(\\d+)/(\\d+)/(\\d+)\\.png"));
    const QRegularExpressionMatch m = re.match(target);
    QByteArray body;
    QByteArray type = "text/plain";
    Tile t;
    if (m.hasMatch()) {
        t = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
        QImage img(256, 256, QImage::Format_RGB32);
        img.fill(QColor(0xF2, 0xEF, 0xE6));
        QPainter p(&img);
        p.setPen(QColor(0xB0, 0xA8, 0x90));
        p.drawRect(0, 0, 255, 255);
        p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("%1/%2/%3").arg(t.z).arg(t.x).arg(t.y));
        p.end();
        QBuffer b(&body);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        type = "image/png";
    }
    {
        // The lock is released before tileServed is emitted: a directly connected slot may call
        // tiles() or clear(), and QMutex is not recursive.
        QMutexLocker lock(&mutex_);
        requests_ << target;
        if (m.hasMatch())
            tiles_ << t;
    }
    // A HEAD request gets the same headers, with the length of the body it would have had, but no
    // body.
    const bool head = request.startsWith("HEAD ");
    s->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\nAccess-Control-Allow-Origin: *\r\n\r\n");
    if (!head)
        s->write(body);
    if (m.hasMatch())
        emit tileServed(t.z, t.x, t.y);
}

QStringList MapTileServer::requests() const
{
    QMutexLocker lock(&mutex_);
    return requests_;
}

QList<MapTileServer::Tile> MapTileServer::tiles() const
{
    QMutexLocker lock(&mutex_);
    return tiles_;
}

int MapTileServer::tilesServed() const
{
    QMutexLocker lock(&mutex_);
    return int(tiles_.size());
}

void MapTileServer::clear()
{
    QMutexLocker lock(&mutex_);
    requests_.clear();
    tiles_.clear();
}

MapTileServer::Tile tileOf(double lat, double lon, int z)
{
    // n is the number of tiles along one side. Latitude 40, longitude -90 at zoom 2: n = 4, x =
    // floor(90 / 360 * 4) = 1, y = floor(1.51) = 1. Nothing is clamped: longitude 180 would give x
    // = n, one past the last column.
    const double n = std::ldexp(1.0, z);
    const double r = lat * M_PI / 180.0;
    return {z, int(std::floor((lon + 180.0) / 360.0 * n)),
            int(std::floor((1.0 - std::asinh(std::tan(r)) / M_PI) / 2.0 * n))};
}

} // namespace korvel
