#include "core/LogMask.h"

namespace korvel {

static void maskFrom(QString& s, int from)
{
    for (int i = from; i < s.size() && s[i] != u'\r' && s[i] != u'\n'; ++i)
        s[i] = u'*';
}

QString amagaSecrets(const QString& text)
{
    // One pass over the "+" signs: "zq+cdp=" and "+ID=" / "+ID:" of the secret ids.
    static const char* ids[] = {"0111", "0108", "2004", "6600", "0305"};
    QString s;
    int p = text.indexOf(u'+');
    while (p >= 0) {
        const QStringView rest = QStringView(text).mid(p + 1);
        int from = -1;
        if (rest.startsWith(QLatin1String("cdp=")) && p >= 2 && text[p - 2] == u'z' && text[p - 1] == u'q') {
            from = p + 5;
        } else if (rest.size() >= 5 && (rest[4] == u'=' || rest[4] == u':')) {
            for (const char* id : ids)
                if (rest.startsWith(QLatin1String(id, 4)))
                    from = p + 6;
        }
        if (from >= 0) {
            if (s.isNull())
                s = text;
            maskFrom(s, from);
        }
        p = text.indexOf(u'+', p + 1);
    }
    return s.isNull() ? text : s;
}

} // namespace korvel
