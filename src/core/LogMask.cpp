#include "core/LogMask.h"

namespace korvel {

namespace {

bool finalDeLinia(QChar c) { return c == u'\r' || c == u'\n'; }

bool hexa(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// A secret value shown as a fixed mark, whatever its length.
const QLatin1String kAmagat("****");

// Rows of the GPRS operators table: "85" and two hexadecimal digits.
bool filaOperadors(QStringView id)
{
    return id.startsWith(QLatin1String("85")) && hexa(id[2]) && hexa(id[3]);
}

} // namespace

QString amagaSecrets(const QString& text)
{
    // One pass over the "+" signs: "zq+cdp=" and "+ID=" / "+ID:" of the secret ids.
    static const char* ids[] = {"0111", "0108", "2004", "6600", "0305"};
    const qsizetype n = text.size();
    QString out;
    qsizetype copiat = 0;   // text before this index is already in out (when out is in use)
    // Replaces text[from, to) by the mark (or by one "*" per character).
    auto amaga = [&](qsizetype from, qsizetype to, bool perCaracter) {
        if (to <= from)
            return;
        if (out.isNull())
            out.reserve(n);
        out += QStringView(text).mid(copiat, from - copiat);
        if (perCaracter)
            out += QString(to - from, u'*');
        else
            out += kAmagat;
        copiat = to;
    };
    auto finalValor = [&](qsizetype from, bool finsPuntIComa) {
        qsizetype i = from;
        while (i < n && !finalDeLinia(text[i]) && !(finsPuntIComa && text[i] == u';'))
            ++i;
        return i;
    };
    qsizetype p = text.indexOf(u'+');
    while (p >= 0) {
        const QStringView rest = QStringView(text).mid(p + 1);
        qsizetype seguent = p + 1;
        if (rest.startsWith(QLatin1String("cdp=")) && p >= 2 && text[p - 2] == u'z' && text[p - 1] == u'q') {
            const qsizetype from = p + 5;
            seguent = finalValor(from, false);
            amaga(from, seguent, true);
        } else if (rest.size() >= 5 && (rest[4] == u'=' || rest[4] == u':')) {
            const qsizetype from = p + 6;
            bool secret = false;
            for (const char* id : ids)
                secret = secret || rest.startsWith(QLatin1String(id, 4));
            if (secret) {
                seguent = finalValor(from, false);
                amaga(from, seguent, false);
            } else if (filaOperadors(rest)) {
                // name;APN;user;password;  the fourth field is the secret
                qsizetype i = from;
                int separadors = 0;
                while (separadors < 3 && i < n && text[i] != u'\r' && text[i] != u'\n') {
                    i = finalValor(i, true);
                    if (i < n && text[i] == u';') {
                        ++separadors;
                        ++i;
                    } else {
                        break;
                    }
                }
                if (separadors == 3) {
                    seguent = finalValor(i, true);
                    amaga(i, seguent, false);
                }
            }
        }
        p = seguent < n ? text.indexOf(u'+', seguent) : -1;
    }
    if (out.isNull())
        return text;
    out += QStringView(text).mid(copiat);
    return out;
}

} // namespace korvel
