#include "core/Helpers.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <utility>
#include <memory>

namespace korvel {

qint64 Hextoint(const QString& str)
{
    // Unsigned, because overflow of a signed integer would be undefined. With more than eight
    // digits the high ones fall off the top.
    quint32 acc = 0;    // wraps like the 32-bit signed accumulator
    for (QChar ch : str) {
        const char16_t c = ch.unicode();
        quint32 d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else
            return 0;
        acc = acc * 16u + d;
    }
    // The 32 bits are read as signed before widening: "1A" gives 26 and "FFFFFFFF" gives -1. An
    // empty text gives 0, the same as an invalid one.
    return qint64(qint32(acc));
}

QString TrimLeadingZeros(const QString& s)
{
    // The size is signed, so for an empty text the limit is -1 and the loop does not run. "007"
    // gives "7" and "000" gives "0".
    qsizetype i = 0;
    while (i < s.size() - 1 && s[i] == u'0')
        ++i;
    return s.mid(i);
}

QString TexteZonaHoraria(int zonaHoraria)
{
    static const char* const zones[] = {
        "Pacific/Honolulu",     // -10
        "America/Juneau",       // -9
        "America/Los_Angeles",  // -8
        "America/Denver",       // -7
        "America/Chicago",      // -6
        "America/Bogota",       // -5
        "America/Caracas",      // -4
        "America/Punta_Arenas", // -3
        "America/Noronha",      // -2
        "Atlantic/Azores",      // -1
        "Europe/London",        // 0
        "Europe/Paris",         // 1
        "Europe/Riga",          // 2
        "Europe/Moscow",        // 3
        "Asia/Dubai",           // 4
        "Asia/Karachi",         // 5
        "Asia/Omsk",            // 6
        "Asia/Jakarta",         // 7
        "Asia/Hong_Kong",       // 8
        "Asia/Seoul",           // 9
        "Asia/Vladivostok",     // 10
        "Asia/Magadan",         // 11
        "Antarctica/McMurdo",   // 12
        "Pacific/Apia",         // 13
    };
    if (zonaHoraria < -10 || zonaHoraria > 13)
        return QStringLiteral("Europe/Paris");
    // The table starts at offset -10, so -10 reads entry 0, 0 reads entry 10 and 13 reads the last
    // one, entry 23. The range test above must change together with the table.
    return QString::fromLatin1(zones[zonaHoraria + 10]);
}

// Keeps the date and clock fields but discards whatever zone the value carried. Without this a
// value marked as local time would be shifted from the wrong starting point.
static QDateTime asUtc(const QDateTime& dt)
{
    return QDateTime(dt.date(), dt.time(), QTimeZone::utc());
}

QDateTime ConvertirHoraLocal(const QDateTime& utc, const QString& zone)
{
    if (!utc.isValid())
        return utc;
    const QTimeZone tz(zone.toLatin1());
    if (!tz.isValid())
        return utc;
    // For "Europe/Paris", 12:00 becomes 13:00 in winter and 14:00 in summer.
    return asUtc(utc).toTimeZone(tz);
}

QDateTime LocalDateTimeFromUTCDateTime(const QDateTime& utc)
{
    if (!utc.isValid())
        return utc;
    const QDateTime local = asUtc(utc).toLocalTime();
    return local.isValid() ? local : utc;
}

// ---- validators

namespace {

// A compiled PCRE2 pattern (UTF mode); a pattern that does not compile matches nothing.
class Pattern {
public:
    explicit Pattern(const char* pattern)
    {
        int err = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_UTF,
                              &err, &offset, nullptr);
    }
    ~Pattern() { pcre2_code_free(code_); }
    // The object owns the compiled code and frees it, so a copy would free it twice.
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    bool found(const QString& text) const
    {
        if (!code_)
            return false;
        const QByteArray utf8 = text.toUtf8();
        pcre2_match_data* md = pcre2_match_data_create_from_pattern(code_, nullptr);
        if (!md)
            return false;
        const int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()),
                                   0, 0, md, nullptr);
        pcre2_match_data_free(md);
        // No match and a matching error are both negative, so an error also reads as not found.
        return rc >= 0;
    }

private:
    pcre2_code* code_ = nullptr;
};

const Pattern& ipPattern()
{
    static const Pattern p(
        R"re(\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.)re"
        R"re((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)re");
    return p;
}

const Pattern& emailPattern()
{
    static const Pattern p(R"re(^[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]@[\w.-]*[a-zA-Z0-9]\.[a-zA-Z]{2,7}$)re");
    return p;
}

QString trimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].unicode() <= u' ')
        ++i;
    return s.mid(i);
}

} // namespace

bool IPIncorrecta(const QString& cadena)
{
    return ipPattern().found(cadena);
}

bool EmailInCorrecte(const QString& cadena)
{
    QStringList parts;
    // A semicolon takes precedence; once there is one, commas are no longer separators and make
    // their piece fail.
    if (cadena.contains(u';'))
        parts = cadena.split(u';');
    else if (cadena.contains(u','))
        parts = cadena.split(u',');
    else
        parts << cadena;
    // Blanks are dropped only in front of each address. An empty piece fails, so a list that ends
    // in a separator is refused.
    for (const QString& p : parts)
        if (!emailPattern().found(trimLeft(p)))
            return false;
    return true;
}

bool acceptsKey(KeyFilter kind, QChar key)
{
    const char16_t c = key.unicode();
    // Digits and backspace pass in every filter, so the user can always correct what was typed.
    if (c == u'\b' || (c >= u'0' && c <= u'9'))
        return true;
    switch (kind) {
    case KeyFilter::Numero:
        return false;
    case KeyFilter::Hexa:
        return (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    case KeyFilter::Telefon:
        return c == u'+' || c == u';';
    }
    return false;
}

// ---- text width

int dpiPad(int dpi)
{
    switch (dpi) {
    case 96: return 10;
    case 120: return 20;
    case 144: return 30;
    case 168: return 40;
    default: return 0;
    }
}

// ---- internet check

namespace {

class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

// The HEAD request of the check; null for an empty or invalid url.
QNetworkReply* pregunta(QNetworkAccessManager& nam, const QString& url, int timeoutMs)
{
    const QUrl u(url.trimmed());
    if (url.trimmed().isEmpty() || !u.isValid())
        return nullptr;
    nam.setProxyFactory(new SystemProxies);
    QNetworkRequest req(u);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    req.setTransferTimeout(timeoutMs);
    return nam.head(req);
}

// Any HTTP status is an answer; only a failure to reach the server is not. An unfinished
// request is given up.
bool respost(QNetworkReply* reply)
{
    bool answered = false;
    if (reply->isFinished()) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        answered = status.isValid() && status.toInt() > 0;
    } else {
        reply->abort();
    }
    return answered;
}

} // namespace

bool ConnexioInternet(const QString& url, int timeoutMs)
{
    QNetworkAccessManager nam;
    QNetworkReply* reply = pregunta(nam, url, timeoutMs);
    if (!reply)
        return false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool answered = respost(reply);
    delete reply;
    return answered;
}

void ConnexioInternetAsync(const QString& url, QObject* context, std::function<void(bool)> done, int timeoutMs)
{
    auto* nam = new QNetworkAccessManager(context);
    QNetworkReply* reply = pregunta(*nam, url, timeoutMs);
    if (!reply) {
        nam->deleteLater();
        QTimer::singleShot(0, context, [done = std::move(done)] { done(false); });
        return;
    }
    auto* timer = new QTimer(nam);
    timer->setSingleShot(true);
    auto fi = [nam, reply, timer, done = std::move(done), told = false]() mutable {
        if (std::exchange(told, true))
            return;
        timer->stop();
        const bool answered = respost(reply);   // an abort finishes the reply: told holds
        nam->deleteLater();
        done(answered);
    };
    auto shared = std::make_shared<decltype(fi)>(std::move(fi));
    QObject::connect(reply, &QNetworkReply::finished, nam, [shared] { (*shared)(); });
    QObject::connect(timer, &QTimer::timeout, nam, [shared] { (*shared)(); });
    timer->start(timeoutMs);
}

} // namespace korvel
