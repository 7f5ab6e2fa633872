#pragma once
// Local stand-in of the cloud database's REST interface on a loopback port, holding the
// tree as JSON in memory:
//   GET    <path>.json[?orderBy="child"&equalTo=<json>&limitToLast=<n>]   value or null
//   PATCH  <path>.json  {object}   merges the members (a null member removes it), answers them
//   PUT    <path>.json  <value>    replaces the node
//   POST   <path>.json  {object}   new child under a push key, answers {"name":"-..."}
//   DELETE <path>.json             answers null
// Members are served in the service's key order (32-bit integer keys first, numerically,
// then the others in byte order); push keys are 20 characters that sort in creation order;
// empty objects vanish. Every request needs ?auth=<identity token>: a JSON web token whose
// payload carries a user id and an "exp" still in the future (the sign-in emulator's
// tokens). Errors are the service's: {"error":"Permission denied"} (401), "Auth token is
// expired" (401), "Invalid path: ..." (400), "Index not defined..." (400).
//
// Seed files: one JSON document, the whole tree (load / loadFile).
// Failure switches: offline (connections dropped unanswered), permission denied, a server
// error (500) at one path, expired token (the next n requests), slow answer (delay in ms),
// required indexes.
#include "cloud/Json.h"
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace korvel {

class RtdbStandIn : public QObject {
public:
    explicit RtdbStandIn(QObject* parent = nullptr);
    ~RtdbStandIn() override;

    bool start();
    quint16 port() const;
    QString url() const;   // http://127.0.0.1:<port>

    bool load(const QByteArray& json);
    bool loadFile(const QString& path);
    JValue tree;
    // The node at a "/"-separated path (null when missing).
    JValue at(const QString& path) const;
    QString jsonAt(const QString& path) const { return QString::fromUtf8(at(path).toJson()); }

    // Switches
    bool offline = false;
    bool permissionDenied = false;
    QString serverErrorAt;         // requests of this "/"-separated path answer 500
    int expiredAnswers = 0;        // the next n requests answer "Auth token is expired"
    int slowMs = 0;
    bool checkAuth = true;
    QSet<QString> indexes;         // when not empty, orderBy needs its child listed here

    // "METHOD /path query-without-auth" of every request, in order.
    QStringList requests;
    // The auth tokens seen, in order.
    QStringList tokens;

private:
    void onConnection();
    void onData(QTcpSocket* s);
    void handle(QTcpSocket* s, const QByteArray& method, const QByteArray& target, const QByteArray& body);
    void answer(QTcpSocket* s, int status, const QByteArray& json);
    QString pushKey();

    QTcpServer* server_;
    qint64 lastPushMs_ = -1;
    int pushSeq_ = 0;
};

// Serves a value in the service's member order.
JValue sortedForService(const JValue& v);

} // namespace korvel
