#pragma once
// A local firmware-update server on a free loopback port, speaking the update link's
// XXTEA messages. It runs on the test thread's event loop (the program's waits keep
// that loop running).
//
//   "zq+nver:#0..#1ID#2..."  -> "zq+nver ID=" + version list + CRC suffix
//   "zq+act:ID,user,version,1024" + CRC -> "zq+act=B,S,0,0" CR + CRC suffix
//   "+Unnn" (a block request) -> "+Unnn" + the bytes of block nnn of the test image
//   anything else             -> recorded only
// The test image holds every byte value in turn (byte i is i mod 256).
//
// Every message received is recorded deciphered; control messages (those not holding
// "+U") are checked for their CRC suffix.
#include "update/UpdateMessages.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace korvel {

class UpdateServer : public QObject {
public:
    explicit UpdateServer(QByteArray key = "abcde12345", QObject* parent = nullptr);
    ~UpdateServer() override;

    bool start();              // listens on 127.0.0.1, a free port
    quint16 port() const { return port_; }
    QByteArray key() const { return key_; }
    // Writes korvel.ini into `dir` naming this server and key, and points the program's
    // settings (KORVEL_CONFIG) at it.
    void pointSettingsAt(const QString& dir);

    // --- content
    void setVersionList(const QString& list) { list_ = list; }   // default "v9.1.0,Nueva version,65536|"
    void setImageSize(int bytes) { imageSize_ = bytes; }          // default 65536
    void setBlockSize(int bytes) { blockSize_ = bytes; }          // in the start reply, default 1024
    QByteArray image() const;
    // The identifier answered in the version list (default: the one asked for).
    void setReplyIdentifier(const QString& id) { replyId_ = id; }

    // --- knobs
    void setRefuse(bool on);                           // stop listening: connections are refused
    void setSilent(bool on) { silent_ = on; }          // accept, record, answer nothing
    void setBadCrcReplies(int n) { badCrc_ = n; }      // the next n control replies carry a wrong CRC
    void setNoSuffix(bool on) { noSuffix_ = on; }      // control replies without CRC suffix
    void setStartFields(const QString& f) { startFields_ = f; }   // replaces "B,S,0,0" in the start reply
    void setCloseAfterBlocks(int n) { closeAfter_ = n; }           // closes the link after n blocks (-1 off)
    void setSplitNext(bool on) { split_ = on; }        // the next reply in two writes, 150 ms apart
    void setTwoInOneWrite(bool on) { twoInOne_ = on; } // a harmless control message and the start reply in one write
    void setHold(bool on) { hold_ = on; }              // answers are kept back until release()
    void release();                                    // sends the kept answers, in order, and stops holding
    void closeClients();                               // closes every client's link

    // --- record
    QStringList received() const { return received_; }   // deciphered, in order
    int receivedCount(const QString& prefix) const;
    int crcFailures() const { return crcFailures_; }      // control messages with a missing or wrong suffix
    int blocksSent() const { return blocksSent_; }
    int connections() const { return connections_; }
    bool clientConnected() const;

private:
    void onConnection();
    void onData(QTcpSocket* s);
    void handle(QTcpSocket* s, const QString& text);
    void send(QTcpSocket* s, const QByteArray& plain, bool control);
    QByteArray control(const QString& text);

    QByteArray key_;
    QTcpServer server_;
    quint16 port_ = 0;
    QList<QPointer<QTcpSocket>> clients_;
    QHash<QTcpSocket*, upd::MessageAssembler> inbuf_;
    QString list_ = QStringLiteral("v9.1.0,Nueva version,65536|");
    int imageSize_ = 65536;
    int blockSize_ = 1024;
    QString replyId_;
    QString startFields_;
    bool silent_ = false;
    int badCrc_ = 0;
    bool noSuffix_ = false;
    int closeAfter_ = -1;
    bool split_ = false;
    bool twoInOne_ = false;
    bool hold_ = false;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> held_;
    QStringList received_;
    int crcFailures_ = 0;
    int blocksSent_ = 0;
    int connections_ = 0;
};

} // namespace korvel
