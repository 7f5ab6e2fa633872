#include "UpdateServer.h"
#include "update/UpdateMessages.h"
#include "update/Xxtea.h"
#include "core/ProgramSettings.h"
#include <QDir>
#include <QFile>
#include <QTimer>
#include <utility>

namespace korvel {

UpdateServer::UpdateServer(QByteArray key, QObject* parent) : QObject(parent), key_(std::move(key))
{
    connect(&server_, &QTcpServer::newConnection, this, &UpdateServer::onConnection);
}

UpdateServer::~UpdateServer()
{
    // Handlers go before the abort, since they would touch inbuf_, which is destroyed before
    // server_ and the sockets it owns. A socket already deleted reads as null here.
    for (const auto& c : clients_)
        if (c) {
            c->disconnect(this);
            c->abort();
        }
}

bool UpdateServer::start()
{
    // Port 0 the first time lets the system choose; the number is kept, so listening again after
    // setRefuse(false) asks for the port already written in the settings.
    if (!server_.listen(QHostAddress::LocalHost, port_))
        return false;
    port_ = server_.serverPort();
    return true;
}

void UpdateServer::setRefuse(bool on)
{
    // Closing only stops new connections; sockets already accepted stay open.
    if (on)
        server_.close();
    else if (!server_.isListening())
        start();
}

void UpdateServer::pointSettingsAt(const QString& dir)
{
    const QString path = QDir(dir).filePath(QStringLiteral("korvel.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[General]\nSettingsPassphrase=eOx1iz2k2diDkrBK\nUpdateServerHost=127.0.0.1\n");
    f.write("UpdateServerPort=" + QByteArray::number(port_) + "\nUpdateLinkKey=" + key_ + "\n");
    f.close();
    qputenv("KORVEL_CONFIG", path.toLocal8Bit());
    ProgramSettings::instance().setPath(path);
}

QByteArray UpdateServer::image() const
{
    QByteArray b(imageSize_, '\0');
    for (int i = 0; i < imageSize_; ++i)
        b[i] = char(i & 0xFF);
    return b;
}

int UpdateServer::receivedCount(const QString& prefix) const
{
    int n = 0;
    for (const QString& r : received_)
        n += r.startsWith(prefix);
    return n;
}

bool UpdateServer::clientConnected() const
{
    for (const auto& c : clients_)
        if (c && c->state() == QAbstractSocket::ConnectedState)
            return true;
    return false;
}

void UpdateServer::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        ++connections_;
        clients_.append(s);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // The buffer is keyed by the socket's address, so it goes before the socket does; a
            // later socket at that address would otherwise inherit its leftover bytes.
            inbuf_.remove(s);
            s->deleteLater();
        });
    }
}

void UpdateServer::onData(QTcpSocket* s)
{
    auto it = inbuf_.find(s);
    if (it == inbuf_.end())
        it = inbuf_.insert(s, upd::MessageAssembler(key_));
    it->add(s->readAll());
    // Found again for each message: an answer may close the link and drop its buffer.
    QByteArray plain;
    for (it = inbuf_.find(s); it != inbuf_.end() && it->next(&plain); it = inbuf_.find(s))
        handle(s, xxtea::fromLink(plain));
}

QByteArray UpdateServer::control(const QString& text)
{
    QString t = text;
    // The suffix is computed over the text alone. With noSuffix_ on, the count of bad replies is
    // not used up.
    if (!noSuffix_) {
        QString suffix = xxtea::crcSuffix(text);
        if (badCrc_ > 0) {
            --badCrc_;
            suffix = QStringLiteral("{=}00000000");
        }
        t += suffix;
    }
    return xxtea::toLink(t);
}

void UpdateServer::handle(QTcpSocket* s, const QString& text)
{
    // Recorded and checked before the silent_ test, so a silent server still counts what it gets.
    received_ << text;
    const bool isControl = !text.contains(QLatin1String("+U"));
    if (isControl && xxtea::checkCrc(text) != xxtea::CrcResult::Good)
        ++crcFailures_;
    if (silent_)
        return;
    if (text.startsWith(QLatin1String("zq+nver:"))) {
        // In "zq+nver:#0x#1ID7#2y", a is 11 and b is 16, so mid(13, 3) gives "ID7". An identifier
        // set to an empty, non-null string still replaces it.
        const int a = text.indexOf(QLatin1String("#1")), b = text.indexOf(QLatin1String("#2"));
        const QString id = replyId_.isNull() ? text.mid(a + 2, b - a - 2) : replyId_;
        send(s, control(QStringLiteral("zq+nver ") + id + u'=' + list_), true);
    } else if (text.startsWith(QLatin1String("zq+act:"))) {
        const QString fields = startFields_.isEmpty()
                                   ? QStringLiteral("%1,%2,0,0").arg(blockSize_).arg(imageSize_)
                                   : startFields_;
        const QByteArray reply = control(QStringLiteral("zq+act=") + fields + u'\r');
        if (twoInOne_) {
            twoInOne_ = false;
            // Each message is enciphered by itself, then both leave in one write. The start reply
            // was built earlier, so it takes a pending bad CRC first. This path leaves split_ for
            // a later reply.
            const QByteArray first = xxtea::encrypt(control(QStringLiteral("zq+info=ok")), key_);
            s->write(first + xxtea::encrypt(reply, key_));
            return;
        }
        send(s, reply, true);
    } else if (text.startsWith(QLatin1String("+U")) && !text.startsWith(QLatin1String("+UFF"))) {
        const int n = upd::blockNumber(text);
        if (n < 0 || blockSize_ <= 0)
            return;
        // With blocks of 1024, block 3 starts at byte 3072. The last block may be short: block 2
        // of a 2500-byte image holds 452 bytes. Past the end only the five-character header is
        // sent.
        const QByteArray data = image().mid(n * blockSize_, blockSize_);
        send(s, text.left(5).toLatin1() + data, false);
        ++blocksSent_;
        // The count runs over all connections and is not reset, so once the limit is reached each
        // further block closes its link too.
        if (closeAfter_ >= 0 && blocksSent_ >= closeAfter_) {
            s->flush();
            s->disconnectFromHost();
        }
    }
}

void UpdateServer::release()
{
    hold_ = false;
    for (const auto& [p, plain] : std::exchange(held_, {}))
        if (p)
            send(p, plain, true);
}

void UpdateServer::closeClients()
{
    for (const auto& c : clients_)
        if (c)
            c->disconnectFromHost();
}

void UpdateServer::send(QTcpSocket* s, const QByteArray& plain, bool)
{
    if (hold_) {
        held_.append({QPointer<QTcpSocket>(s), plain});
        return;
    }
    const QByteArray c = xxtea::encrypt(plain, key_);
    if (split_) {
        split_ = false;
        const int half = int(c.size()) / 2;
        s->write(c.left(half));
        s->flush();
        QPointer<QTcpSocket> p(s);
        const QByteArray rest = c.mid(half);
        QTimer::singleShot(150, this, [p, rest] {
            if (p)
                p->write(rest);
        });
        return;
    }
    s->write(c);
}

} // namespace korvel
