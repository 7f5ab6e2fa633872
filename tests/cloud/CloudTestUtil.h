#pragma once
// Shared pieces of the cloud tests: an unsigned token the database stand-in accepts, and a
// client pointed at the stand-in (and, when given, the sign-in emulator).
#include "cloud/CloudClient.h"
#include "cloud/Json.h"
#include "core/State.h"
#include <QDateTime>
#include <memory>
#include <ostream>

namespace korvel::test {

inline QString fakeToken(const QString& uid, qint64 expOffsetS = 3600)
{
    JValue h = JValue::object();
    h.set(QStringLiteral("alg"), JValue::str(QStringLiteral("none")));
    JValue p = JValue::object();
    p.set(QStringLiteral("user_id"), JValue::str(uid));
    p.set(QStringLiteral("email_verified"), JValue::boolean(true));
    p.set(QStringLiteral("exp"), JValue::number(QString::number(QDateTime::currentSecsSinceEpoch() + expOffsetS)));
    auto b64 = [](const QByteArray& b) {
        return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return b64(h.toJson()) + u'.' + b64(p.toJson()) + u'.';
}

inline CloudConfig dbOnly(const QString& dbUrl)
{
    CloudConfig c;
    c.apiKey = QStringLiteral("fake-api-key");
    c.authUrl = QStringLiteral("http://127.0.0.1:9/identitytoolkit.googleapis.com/v1");
    c.tokenUrl = QStringLiteral("http://127.0.0.1:9/securetoken.googleapis.com/v1/token");
    c.databaseUrl = dbUrl;
    return c;
}

// A client on the stand-in at `dbUrl`, signed in as `uid`; its token also in `st`.
inline std::unique_ptr<CloudClient> clientSignat(const QString& dbUrl, const QString& uid, State& st)
{
    auto client = std::make_unique<CloudClient>(dbOnly(dbUrl));
    client->setSession(fakeToken(uid), QString(), uid);
    st.token = client->token();
    return client;
}

} // namespace korvel::test

// Readable QString values in test messages.
QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
