#include "cloud/CloudClient.h"

#include "core/ProgramSettings.h"
#include "core/Timing.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace korvel {

namespace {

// Trimming makes an entry of blanks count as empty, and so as not configured.
QString setting(const char* key)
{
    return ProgramSettings::instance().value(QString::fromLatin1(key)).trimmed();
}

// authCall and dbUrl add their own slash after the base address, so one left at the end would be
// doubled.
QString stripSlash(QString s)
{
    while (s.endsWith(u'/'))
        s.chop(1);
    return s;
}

// The error text of a service answer: {"error":{"message":...}} (sign-in service) or
// {"error":"..."} (database); the raw body otherwise.
QString serviceError(const CloudClient::Reply& r)
{
    bool ok = false;
    const JValue v = JValue::parse(r.body, &ok);
    if (ok) {
        if (const JValue* e = v.member(QStringLiteral("error"))) {
            if (e->kind == JValue::String)
                return e->text;
            if (const JValue* m = e->member(QStringLiteral("message")); m && m->kind == JValue::String)
                return m->text;
        }
    }
    // The body is inserted last, so a "%1" inside it is not taken for a place marker. A 502 with
    // an HTML page gives "HTTP 502 " and the first 200 bytes of the page.
    return QStringLiteral("HTTP %1 %2").arg(r.status).arg(QString::fromUtf8(r.body.left(200)));
}

QString transportError(const CloudClient::Reply& r)
{
    // Callers can recognise a connection failure by finding kFalloConexio in the text, as in
    // "Error 12007: reason".
    return QStringLiteral("Error %1: %2").arg(kFalloConexio, r.transport);
}

} // namespace

// tokenUrl keeps a final slash because it is used whole, while paths are appended to the other two
// addresses.
CloudConfig CloudConfig::fromSettings()
{
    CloudConfig c;
    c.apiKey = setting("CloudApiKey");
    c.authUrl = stripSlash(setting("CloudAuthUrl"));
    c.tokenUrl = setting("CloudTokenUrl");
    c.databaseUrl = stripSlash(setting("CloudDatabaseUrl"));
    return c;
}

CloudClient::CloudClient(const CloudConfig& cfg, QObject* parent)
    : QObject(parent), cfg_(cfg), nam_(new QNetworkAccessManager(this))
{
}

CloudClient::~CloudClient() = default;

CloudClient::Reply CloudClient::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                     const QByteArray& contentType)
{
    invalidReply_ = false;
    QNetworkRequest req(url);
    req.setTransferTimeout(0);
    if (!contentType.isEmpty())
        req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QPointer<QNetworkReply> reply = nam_->sendCustomRequest(req, method, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    connect(&timer, &QTimer::timeout, &loop, [&] { timedOut = true; loop.quit(); });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The answer is taken as it arrives; one larger than any real one is abandoned.
    QByteArray rebut;
    bool massaGran = false;
    auto vigila = [&](qint64 mida) {
        if (mida > kMaxResposta && !massaGran) {
            massaGran = true;
            rebut.clear();
            reply->abort();
        }
    };
    reply->setReadBufferSize(1 << 20);
    connect(reply, &QNetworkReply::metaDataChanged, &loop,
            [&] { vigila(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (massaGran)
            return;
        rebut += reply->readAll();
        vigila(rebut.size());
    });
    timer.start(scaledMs(timeoutMs));
    if (reply && !reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    Reply r;
    if (!reply) {
        r.transport = Tx::tr("petición perdida");
        return r;
    }
    if (massaGran) {
        reply->deleteLater();
        r.transport = Tx::tr("Respuesta demasiado grande");
        return r;
    }
    if (timedOut && !reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        r.transport = Tx::tr("Tiempo de espera agotado");
        return r;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        r.reached = true;
        r.status = status.toInt();
        r.body = rebut + reply->readAll();
    } else {
        r.transport = reply->errorString();
    }
    reply->deleteLater();
    return r;
}

// Replaces the whole account: a field absent from the answer becomes empty instead of keeping the
// previous user's value. It runs only after a successful call, so a failed sign-in leaves the
// current session in place.
void CloudClient::takeAccount(const JValue& a)
{
    auto text = [&](const char* n) {
        const JValue* v = a.member(QString::fromLatin1(n));
        return v ? v->text : QString();
    };
    idToken_ = text("idToken");
    refreshToken_ = text("refreshToken");
    localId_ = text("localId");
    const JValue* reg = a.member(QStringLiteral("registered"));
    registered_ = reg && reg->text == QLatin1String("true");
}

// Succeeds only with status 200 and a body that parses as JSON. For "accounts:signUp" the address
// is authUrl, a slash, that endpoint and "?key=" with the API key.
bool CloudClient::authCall(const QString& endpoint, const JValue& body, JValue& answer, QString& error)
{
    if (!cfg_.authConfigured()) {
        error = Tx::of(kSinConfigurar);
        return false;
    }
    QUrl url(cfg_.authUrl + u'/' + endpoint);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("key"), cfg_.apiKey);
    url.setQuery(q);
    const Reply r = send("POST", url, body.toJson(), "application/json");
    if (!r.reached) {
        error = transportError(r);
        return false;
    }
    if (r.status != 200) {
        error = serviceError(r);
        return false;
    }
    bool ok = false;
    answer = JValue::parse(r.body, &ok);
    if (!ok) {
        invalidReply_ = true;
        error = Tx::tr("Respuesta no válida del servidor");
        return false;
    }
    return true;
}

bool CloudClient::credentialCall(const QString& endpoint, const QString& email, const QString& password, QString& error)
{
    JValue b = JValue::object();
    b.set(QStringLiteral("email"), JValue::str(email));
    b.set(QStringLiteral("password"), JValue::str(password));
    b.set(QStringLiteral("returnSecureToken"), JValue::boolean(true));
    JValue a;
    if (!authCall(endpoint, b, a, error))
        return false;
    takeAccount(a);
    return true;
}

bool CloudClient::signIn(const QString& email, const QString& password, QString& error)
{
    return credentialCall(QStringLiteral("accounts:signInWithPassword"), email, password, error);
}

bool CloudClient::signUp(const QString& email, const QString& password, QString& error)
{
    return credentialCall(QStringLiteral("accounts:signUp"), email, password, error);
}

bool CloudClient::sendEmailVerification(QString& error)
{
    JValue b = JValue::object();
    b.set(QStringLiteral("requestType"), JValue::str(QStringLiteral("VERIFY_EMAIL")));
    b.set(QStringLiteral("idToken"), JValue::str(idToken_));
    JValue a;
    return authCall(QStringLiteral("accounts:sendOobCode"), b, a, error);
}

bool CloudClient::sendPasswordReset(const QString& email, QString& error)
{
    JValue b = JValue::object();
    b.set(QStringLiteral("requestType"), JValue::str(QStringLiteral("PASSWORD_RESET")));
    b.set(QStringLiteral("email"), JValue::str(email));
    JValue a;
    return authCall(QStringLiteral("accounts:sendOobCode"), b, a, error);
}

// Asks the service for the current flag, whereas verifiedClaim reads the one fixed in the token
// when it was issued. The output is written only on success, and a missing flag counts as not
// verified.
bool CloudClient::lookupVerified(bool& verified, QString& error)
{
    JValue b = JValue::object();
    b.set(QStringLiteral("idToken"), JValue::str(idToken_));
    JValue a;
    if (!authCall(QStringLiteral("accounts:lookup"), b, a, error))
        return false;
    const JValue* users = a.member(QStringLiteral("users"));
    if (!users || users->kind != JValue::Array || users->items.empty()) {
        error = QStringLiteral("USER_NOT_FOUND");
        return false;
    }
    const JValue* v = users->items.front().member(QStringLiteral("emailVerified"));
    verified = v && v->text == QLatin1String("true");
    return true;
}

// Exchanges the refresh token for a new identity token. It does not use authCall because this
// endpoint takes a form instead of JSON and has its own address. On failure the stored tokens stay
// as they were.
bool CloudClient::refreshIdToken(QString& error)
{
    if (cfg_.tokenUrl.isEmpty() || cfg_.apiKey.isEmpty()) {
        error = Tx::of(kSinConfigurar);
        return false;
    }
    if (refreshToken_.isEmpty()) {
        error = Tx::tr("Sesión cerrada");
        return false;
    }
    QUrl url(cfg_.tokenUrl);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("key"), cfg_.apiKey);
    url.setQuery(q);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    // QUrlQuery expects values already encoded and would leave a "+" as it is, which a form
    // decoder reads as a space; encoded here, it travels as "%2B".
    form.addQueryItem(QStringLiteral("refresh_token"), QString::fromLatin1(QUrl::toPercentEncoding(refreshToken_)));
    const Reply r = send("POST", url, form.toString(QUrl::FullyEncoded).toLatin1(),
                         "application/x-www-form-urlencoded");
    if (!r.reached) {
        error = transportError(r);
        return false;
    }
    if (r.status != 200) {
        error = serviceError(r);
        return false;
    }
    const JValue a = JValue::parse(r.body);
    const JValue* id = a.member(QStringLiteral("id_token"));
    const JValue* rt = a.member(QStringLiteral("refresh_token"));
    if (!id || id->text.isEmpty()) {
        invalidReply_ = true;
        error = Tx::tr("Respuesta no válida del servidor");
        return false;
    }
    idToken_ = id->text;
    // The old refresh token is kept when the answer brings no new one, so that later renewals
    // still work.
    if (rt && !rt->text.isEmpty())
        refreshToken_ = rt->text;
    return true;
}

// Forgets the session locally and sends no request; authenticated() is false from here on.
void CloudClient::signOut()
{
    idToken_.clear();
    refreshToken_.clear();
    localId_.clear();
    registered_ = false;
}

// Accepts only a JSON boolean: a claim sent as the string "true" gives -1, and so does an empty
// token.
int CloudClient::verifiedClaim() const
{
    const JValue payload = jwtPayload(idToken_);
    const JValue* v = payload.member(QStringLiteral("email_verified"));
    if (!v || v->kind != JValue::Bool)
        return -1;
    return v->text == QLatin1String("true") ? 1 : 0;
}

// Encodes each segment by itself, so a slash inside one cannot add a level: {"Users", "a/b"}
// becomes "/Users/a%2Fb.json". The address is assembled as bytes and parsed as already encoded,
// which keeps the "%2F" intact.
QUrl CloudClient::dbUrl(const QStringList& segments, const CloudQuery& query) const
{
    QByteArray path;
    for (const QString& s : segments) {
        path += '/';
        path += QUrl::toPercentEncoding(s);
    }
    QByteArray q = "auth=" + QUrl::toPercentEncoding(idToken_);
    for (const auto& [n, v] : query)
        q += '&' + QUrl::toPercentEncoding(n) + '=' + QUrl::toPercentEncoding(v);
    return QUrl::fromEncoded(cfg_.databaseUrl.toUtf8() + path + ".json?" + q, QUrl::StrictMode);
}

// Shared path of the four database operations. A missing configuration or session fails before
// anything is sent, and a 200 whose body does not parse as JSON counts as a failure.
bool CloudClient::dbCall(const QByteArray& method, const QStringList& segments, const CloudQuery& query,
                         const QByteArray& body, JValue& answer, QString& error)
{
    if (!cfg_.databaseConfigured()) {
        error = Tx::of(kSinConfigurar);
        return false;
    }
    if (!authenticated()) {
        error = QStringLiteral("Permission denied");
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Built inside the loop because the address carries the token, which the renewal replaces
        // between the two passes.
        const QUrl url = dbUrl(segments, query);
        if (!url.isValid()) {
            error = QStringLiteral("Invalid path");
            return false;
        }
        const Reply r = send(method, url, body, body.isEmpty() ? QByteArray() : QByteArray("application/json"));
        if (!r.reached) {
            error = transportError(r);
            return false;
        }
        if (r.status == 200) {
            bool ok = false;
            answer = JValue::parse(r.body, &ok);
            if (!ok) {
                invalidReply_ = true;
                error = Tx::tr("Respuesta no válida del servidor");
                return false;
            }
            return true;
        }
        error = serviceError(r);
        // An identity token lives about an hour: renew it and try once more.
        if (attempt == 0 && r.status == 401 && error.contains(QLatin1String("expired"), Qt::CaseInsensitive)) {
            // If the renewal fails, its reason is dropped and the caller gets the database's own
            // error.
            QString why;
            if (refreshIdToken(why))
                continue;
        }
        return false;
    }
    // Not reached: continue needs attempt 0, so the second pass returns inside the loop.
    return false;
}

bool CloudClient::get(const QStringList& segments, const CloudQuery& query, JValue& out, QString& error)
{
    return dbCall("GET", segments, query, QByteArray(), out, error);
}

// PATCH changes the members present in the object and leaves the record's other members alone.
bool CloudClient::patch(const QStringList& segments, const JValue& object, QString& error)
{
    JValue a;
    return dbCall("PATCH", segments, {}, object.toJson(), a, error);
}

bool CloudClient::post(const QStringList& segments, const JValue& object, QString& error, QString* key)
{
    JValue a;
    if (!dbCall("POST", segments, {}, object.toJson(), a, error))
        return false;
    // The database answers a POST with the key it generated, under "name". Callers that do not
    // need it pass no pointer.
    if (key) {
        const JValue* n = a.member(QStringLiteral("name"));
        *key = n ? n->text : QString();
    }
    return true;
}

bool CloudClient::remove(const QStringList& segments, QString& error)
{
    JValue a;
    return dbCall("DELETE", segments, {}, QByteArray(), a, error);
}

// A token is dot-separated parts in base64url without padding, the second being the payload. Fewer
// than two parts, bad JSON or a payload that is not an object all give an empty object, so callers
// can look up members without a check.
JValue jwtPayload(const QString& token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() < 2)
        return JValue::object();
    const QByteArray raw = QByteArray::fromBase64(parts[1].toLatin1(),
                                                  QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    bool ok = false;
    JValue v = JValue::parse(raw, &ok);
    return ok && v.isObject() ? v : JValue::object();
}

} // namespace korvel
