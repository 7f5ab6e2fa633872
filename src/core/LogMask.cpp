#include "core/LogMask.h"

namespace korvel {

static void maskFrom(QString& s, int from)
{
    for (int i = from; i < s.size() && s[i] != u'\r' && s[i] != u'\n'; ++i)
        s[i] = u'*';
}

QString amagaSecrets(const QString& text)
{
    QString s = text;
    int p = 0;
    while ((p = s.indexOf(QLatin1String("zq+cdp="), p)) >= 0) {
        maskFrom(s, p + 7);
        p += 7;
    }
    static const char* ids[] = {"0111", "0108", "2004", "6600", "0305"};
    for (const char* id : ids) {
        for (const QChar sep : {QChar(u'='), QChar(u':')}) {
            const QString key = QStringLiteral("+") + QLatin1String(id) + sep;
            int q = 0;
            while ((q = s.indexOf(key, q)) >= 0) {
                maskFrom(s, q + key.size());
                q += key.size();
            }
        }
    }
    return s;
}

} // namespace korvel
