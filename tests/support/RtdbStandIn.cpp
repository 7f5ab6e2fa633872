/*
 * Runs a small HTTP server on the loopback interface that reads, changes and queries one in-memory
 * JSON tree. Bytes gather per socket in onData until a request is whole, handle then checks path,
 * token and failure switches in that order before it touches the tree, and answer writes the reply
 * and closes the connection. Writes go through walk to reach or create a node and through prune
 * afterwards, so the tree holds no null members or empty objects below its root. Reads work on a
 * copy and leave through sortedForService, which fixes the member order. start must succeed before
 * port or url mean anything.
 */
#include "support/RtdbStandIn.h"

#include "cloud/CloudClient.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace korvel {

namespace {

// Tells whether a key counts as an integer for ordering. Eleven characters is the length of
// "-2147483648", the longest 32-bit value, and the round trip through QString::number turns down
// spellings such as "007", "+5" or "-0", which then sort as text.
bool intKey(const QString& k, qint64* out)
{
    if (k.isEmpty() || k.size() > 11)
        return false;
    bool ok = false;
    const qint64 v = k.toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX || QString::number(v) != k)
        return false;
    *out = v;
    return true;
}

// Strict ordering used by the stable sorts: "9", "10", "010", "a" come out in that order, as "010"
// is not an integer key. Text keys are compared as UTF-8 because QString's own comparison goes by
// UTF-16 units, which differs for characters beyond the basic plane.
bool keyLess(const QString& a, const QString& b)
{
    qint64 x = 0, y = 0;
    const bool ia = intKey(a, &x), ib = intKey(b, &y);
    if (ia && ib)
        return x < y;
    if (ia != ib)
        return ia;
    return a.toUtf8() < b.toUtf8();
}

bool validKey(const QString& k)
{
    if (k.isEmpty())
        return false;
    for (const QChar c : k)
        if (c == u'.' || c == u'$' || c == u'#' || c == u'[' || c == u']' || c == u'/' || c.unicode() < 0x20
            || c.unicode() == 0x7F)
            return false;
    return true;
}

// Drops empty objects and null members, as the service keeps no empty node.
void prune(JValue& v)
{
    if (!v.isObject())
        return;
    // Children are pruned before the erase below, so a parent emptied by it goes as well:
    // {"a":{"b":null}} first becomes {"a":{}} and then {}. The value passed in is itself kept,
    // even when it ends up empty.
    for (auto& [n, m] : v.members)
        prune(m);
    v.members.erase(std::remove_if(v.members.begin(), v.members.end(),
                                   [](const auto& p) {
                                       return p.second.isNull() || (p.second.isObject() && p.second.members.empty());
                                   }),
                    v.members.end());
}

// Follows the segments from root and returns a pointer into the tree itself; no segments give
// root. The pointer holds only until the member lists above it change, so callers must not use it
// after prune. With create false nothing is modified and a missing step gives nullptr.
JValue* walk(JValue& root, const QStringList& segs, bool create)
{
    JValue* cur = &root;
    for (const QString& s : segs) {
        // When creating, a scalar, null or array in the way is overwritten by an object, so a
        // write below "a" discards a plain value held at "a".
        if (!cur->isObject()) {
            if (!create)
                return nullptr;
            *cur = JValue::object();
        }
        JValue* next = nullptr;
        for (auto& [n, m] : cur->members)
            if (n == s)
                next = &m;
        if (!next) {
            if (!create)
                return nullptr;
            // A new node starts as null; a caller that stores nothing in it leaves it for prune to
            // remove.
            next = &cur->set(s, JValue());
        }
        cur = next;
    }
    return cur;
}

// Orders two values the way the service orders children by a member.
int compareValues(const JValue* a, const JValue* b)
{
    // Kinds rank as missing or null, false, true, number, string, then objects and arrays. Only
    // numbers and strings are compared further; other ties return 0 and the caller settles them by
    // key.
    auto rank = [](const JValue* v) {
        if (!v || v->isNull()) return 0;
        if (v->kind == JValue::Bool) return v->text == QLatin1String("false") ? 1 : 2;
        if (v->kind == JValue::Number) return 3;
        if (v->kind == JValue::String) return 4;
        return 5;
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 3) {
        const double x = a->text.toDouble(), y = b->text.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ra == 4)
        return a->text < b->text ? -1 : (a->text > b->text ? 1 : 0);
    return 0;
}

// A missing member equals only null. Kind and text must both match, so the string "1" never equals
// the number 1, and numbers are compared by their text rather than by value.
bool sameValue(const JValue* a, const JValue& b)
{
    if (!a)
        return b.isNull();
    return a->kind == b.kind && a->text == b.text;
}

} // namespace

JValue sortedForService(const JValue& v)
{
    if (v.kind == JValue::Array) {
        JValue out = v;
        for (JValue& i : out.items)
            i = sortedForService(i);
        return out;
    }
    if (!v.isObject())
        return v;
    JValue out = JValue::object();
    out.members = v.members;
    std::stable_sort(out.members.begin(), out.members.end(),
                     [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
    for (auto& [n, m] : out.members)
        m = sortedForService(m);
    return out;
}

RtdbStandIn::RtdbStandIn(QObject* parent) : QObject(parent), server_(new QTcpServer(this))
{
    // The root starts as an object so that an untouched tree is already a valid place for writes.
    tree = JValue::object();
    connect(server_, &QTcpServer::newConnection, this, &RtdbStandIn::onConnection);
}

RtdbStandIn::~RtdbStandIn() = default;

bool RtdbStandIn::start()
{
    // Port 0 lets the system pick a free port, so several instances can run at once; port() tells
    // which one it was.
    return server_->listen(QHostAddress::LocalHost, 0);
}

quint16 RtdbStandIn::port() const
{
    return server_->serverPort();
}

QString RtdbStandIn::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

bool RtdbStandIn::load(const QByteArray& json)
{
    bool ok = false;
    JValue v = JValue::parse(json, &ok);
    if (!ok)
        return false;
    // Seed data obeys the same no-empty-node rule as later writes. The old tree stays as it was
    // when parsing fails, and a document of just null loads as an empty object.
    prune(v);
    tree = v.isNull() ? JValue::object() : v;
    return true;
}

bool RtdbStandIn::loadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && load(f.readAll());
}

JValue RtdbStandIn::at(const QString& path) const
{
    // walk needs a modifiable root, so this const method works on a copy. Empty path parts are
    // skipped: "/a//b" and "a/b" name the same node, and "" gives the whole tree.
    JValue copy = tree;
    const QStringList segs = path.split(u'/', Qt::SkipEmptyParts);
    const JValue* v = walk(copy, segs, false);
    return v ? sortedForService(*v) : JValue();
}

void RtdbStandIn::onConnection()
{
    // One newConnection signal may stand for several waiting sockets, hence the loop.
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

void RtdbStandIn::onData(QTcpSocket* s)
{
    // A request may arrive in pieces, so the bytes so far are kept as a property of the socket and
    // looked at again on each read, until the headers and the announced body length are complete.
    QByteArray buf = s->property("buf").toByteArray() + s->readAll();
    s->setProperty("buf", buf);
    const qsizetype end = buf.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    qsizetype length = 0;
    for (const QByteArray& l : lines)
        if (l.toLower().startsWith("content-length:"))
            length = l.mid(15).trimmed().toLongLong();
    if (buf.size() < end + 4 + length)
        return;
    // Emptied before handling so that a later read does not run the same request twice.
    s->setProperty("buf", QByteArray());
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    // Checked before handle, so requests dropped while offline do not appear in requests or
    // tokens.
    if (offline) {
        s->abort();
        return;
    }
    handle(s, first.value(0), first.value(1), buf.mid(end + 4, length));
}

QString RtdbStandIn::pushKey()
{
    static const char alphabet[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    // If the clock has not advanced, or has gone back, the last time is reused and the sequence
    // grows instead, which keeps keys ascending.
    if (now <= lastPushMs_)
        now = lastPushMs_;
    pushSeq_ = now == lastPushMs_ ? pushSeq_ + 1 : 0;
    lastPushMs_ = now;
    QString key(20, u'-');
    // The time fills characters 0 to 7 and the sequence 8 to 19, both in base 64 with the lowest
    // digit last. The alphabet is in ascending byte order, so text order equals numeric order.
    // Sequence 0 ends in twelve "-", and sequence 65 ends in "00".
    for (int i = 7; i >= 0; --i) {
        key[i] = QLatin1Char(alphabet[now % 64]);
        now /= 64;
    }
    int seq = pushSeq_;
    for (int i = 19; i >= 8; --i) {
        key[i] = QLatin1Char(alphabet[seq % 64]);
        seq /= 64;
    }
    return key;
}

void RtdbStandIn::answer(QTcpSocket* s, int status, const QByteArray& json)
{
    // With a delay the client may hang up first and the socket be deleted; the QPointer then reads
    // null and the reply is dropped. Passing this to the timer cancels it if the server object
    // goes away.
    QPointer<QTcpSocket> sock(s);
    auto send = [sock, status, json] {
        if (!sock)
            return;
        const char* reason = status == 200 ? "OK" : status == 401 ? "Unauthorized" : "Bad Request";
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                          + "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                          + QByteArray::number(json.size()) + "\r\nConnection: close\r\n\r\n";
        sock->write(head + json);
        sock->disconnectFromHost();
    };
    if (slowMs > 0)
        QTimer::singleShot(slowMs, this, send);
    else
        send();
}

void RtdbStandIn::handle(QTcpSocket* s, const QByteArray& method, const QByteArray& target, const QByteArray& body)
{
    const qsizetype q = target.indexOf('?');
    QByteArray rawPath = q < 0 ? target : target.left(q);
    const QUrlQuery query(QString::fromUtf8(q < 0 ? QByteArray() : target.mid(q + 1)));
    QString shown = QString::fromLatin1(method) + u' ' + QUrl::fromPercentEncoding(rawPath);
    for (const auto& [n, v] : query.queryItems(QUrl::FullyDecoded))
        if (n != QLatin1String("auth"))
            shown += u' ' + n + u'=' + v;
    // Recorded before any check, so refused requests are listed too.
    requests << shown;

    // Answered ahead of the path, token and failure checks, and without the slowMs delay.
    if (method == "HEAD") {
        if (QPointer<QTcpSocket> sock(s); sock) {
            sock->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            sock->disconnectFromHost();
        }
        return;
    }
    if (!rawPath.endsWith(".json")) {
        answer(s, 400, R"({"error":"Invalid path: missing .json"})");
        return;
    }
    rawPath.chop(5);
    QStringList segs;
    // Split before decoding, so an encoded slash stays inside its segment and validKey refuses it.
    // "/.json" leaves no segments and means the root.
    for (const QByteArray& p : rawPath.split('/'))
        if (!p.isEmpty())
            segs << QUrl::fromPercentEncoding(p);
    for (const QString& k : segs)
        if (!validKey(k)) {
            answer(s, 400, "{\"error\":\"Invalid path: Invalid token in path\"}");
            return;
        }

    const QString auth = query.queryItemValue(QStringLiteral("auth"), QUrl::FullyDecoded);
    tokens << auth;
    if (checkAuth) {
        // Counted down only while checkAuth is on, and whatever token was sent.
        if (expiredAnswers > 0) {
            --expiredAnswers;
            answer(s, 401, R"({"error":"Auth token is expired"})");
            return;
        }
        const JValue p = jwtPayload(auth);
        const JValue* uid = p.member(QStringLiteral("user_id"));
        const JValue* exp = p.member(QStringLiteral("exp"));
        if (!uid || uid->text.isEmpty() || !exp) {
            answer(s, 401, R"({"error":"Permission denied"})");
            return;
        }
        if (exp->text.toLongLong() < QDateTime::currentSecsSinceEpoch()) {
            answer(s, 401, R"({"error":"Auth token is expired"})");
            return;
        }
    }
    if (permissionDenied) {
        answer(s, 401, R"({"error":"Permission denied"})");
        return;
    }
    if (!serverErrorAt.isEmpty() && segs.join(u'/') == serverErrorAt) {
        answer(s, 500, R"({"error":"Internal server error"})");
        return;
    }

    bool ok = true;
    const JValue in = body.isEmpty() ? JValue() : JValue::parse(body, &ok);
    if (!ok) {
        answer(s, 400, R"({"error":"Invalid data; couldn't parse JSON object, array, or value."})");
        return;
    }
    if (method == "GET") {
        JValue copy = tree;
        const JValue* node = walk(copy, segs, false);
        JValue out = node ? *node : JValue();
        const QString orderBy = query.queryItemValue(QStringLiteral("orderBy"), QUrl::FullyDecoded);
        if (!orderBy.isEmpty()) {
            const QString child = orderBy.size() >= 2 && orderBy.startsWith(u'"') && orderBy.endsWith(u'"')
                                      ? orderBy.mid(1, orderBy.size() - 2) : orderBy;
            if (!indexes.isEmpty() && !indexes.contains(child)) {
                answer(s, 400, "{\"error\":\"Index not defined, add \\\".indexOn\\\": \\\"" + child.toUtf8()
                                   + "\\\", for path \\\"/" + segs.join(u'/').toUtf8() + "\\\", to the rules\"}");
                return;
            }
            std::vector<JMember> kids = out.isObject() ? out.members : decltype(kids){};
            // For "$key" every child yields nullptr, so all compare equal and the key order
            // decides.
            auto by = [&](const JValue& v) { return child == QLatin1String("$key") ? nullptr : v.member(child); };
            if (query.hasQueryItem(QStringLiteral("equalTo"))) {
                const JValue want = JValue::parse(query.queryItemValue(QStringLiteral("equalTo"), QUrl::FullyDecoded).toUtf8());
                kids.erase(std::remove_if(kids.begin(), kids.end(),
                                          [&](const auto& p) { return !sameValue(by(p.second), want); }),
                           kids.end());
            }
            std::stable_sort(kids.begin(), kids.end(), [&](const auto& a, const auto& b) {
                const int c = compareValues(by(a.second), by(b.second));
                return c != 0 ? c < 0 : keyLess(a.first, b.first);
            });
            // Keeps the end of the sorted list: with 5 children and a limit of 2 the first 3 go.
            // The order only picks the survivors, as the answer is sorted by key again.
            if (query.hasQueryItem(QStringLiteral("limitToLast"))) {
                const int n = query.queryItemValue(QStringLiteral("limitToLast")).toInt();
                if (int(kids.size()) > n)
                    kids.erase(kids.begin(), kids.end() - n);
            }
            out = JValue::object();
            out.members = kids;
        }
        answer(s, 200, sortedForService(out).toJson());
    } else if (method == "PATCH" || method == "POST") {
        if (!in.isObject()) {
            answer(s, 400, R"({"error":"Invalid data; couldn't parse JSON object."})");
            return;
        }
        // Names are checked before walk, which may create nodes, so a refused write leaves the
        // tree as it was.
        for (const auto& [n, v] : in.members)
            if (!validKey(n)) {
                answer(s, 400, "{\"error\":\"Invalid data; key is not valid\"}");
                return;
            }
        JValue* node = walk(tree, segs, true);
        if (method == "POST") {
            const QString key = pushKey();
            node->set(key, in);
            prune(tree);
            answer(s, 200, "{\"name\":\"" + key.toUtf8() + "\"}");
            return;
        }
        if (!node->isObject())
            *node = JValue::object();
        for (const auto& [n, v] : in.members)
            node->set(n, v);
        // Members set to null disappear here, which is how a merge deletes. The answer still
        // echoes them.
        prune(tree);
        answer(s, 200, in.toJson());
    } else if (method == "PUT") {
        *walk(tree, segs, true) = in;
        prune(tree);
        answer(s, 200, body);
    } else if (method == "DELETE") {
        // The root is reset rather than nulled so that it stays an object. Elsewhere walk does not
        // create, so deleting a missing path changes nothing and still answers null.
        if (segs.isEmpty())
            tree = JValue::object();
        else if (JValue* node = walk(tree, segs, false))
            *node = JValue();
        prune(tree);
        answer(s, 200, "null");
    } else {
        answer(s, 400, R"({"error":"Invalid method"})");
    }
}

} // namespace korvel
