#include "doors/PortesRules.h"
#include <QStringList>
#include <algorithm>

namespace korvel::portes {

namespace {
// The value text of a member named (any case) `nom`; empty when missing.
QString valor(const JValue& modul, const QString& nom)
{
    for (const auto& [k, v] : modul.members)
        if (k.toLower() == nom.toLower())
            return v.kind == JValue::Object || v.kind == JValue::Array ? QString::fromUtf8(v.toJson()) : v.text;
    return QString();
}
} // namespace

QString marquesDeModul(const JValue& modul)
{
    if (!modul.isObject())
        return QStringLiteral("1,0,0,0");
    QString m = valor(modul, QStringLiteral("b1Enabled")).contains(QLatin1String("false")) ? QStringLiteral("0")
                                                                                           : QStringLiteral("1");
    for (int i = 2; i <= 4; ++i)
        m += valor(modul, QStringLiteral("b%1Enabled").arg(i)).contains(QLatin1String("true")) ? QStringLiteral(",1")
                                                                                               : QStringLiteral(",0");
    return m;
}

int numBotonsDeModul(const JValue& modul)
{
    if (!modul.isObject())
        return 0;
    bool ok = false;
    const int n = valor(modul, QStringLiteral("numButtonsEnabled")).remove(u'"').trimmed().toInt(&ok);
    return ok ? n : 0;
}

QVector<Lloc> llocs(int numBotons, const QString& marques)
{
    QStringList m = marques.split(u',');
    if (numBotons <= 0)
        m = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int marcades = 0;
    for (int i = 0; i < 4; ++i)
        if (m.value(i) == QLatin1String("1"))
            ++marcades;
    const int n = numBotons <= 0 ? 1 : std::clamp(numBotons, std::max(marcades, 1), 4);
    const int slot = kPanelAmple / n;
    const int top = kPanelAlt / 2 - kImatge / 2 - kEstatAlt / 2;
    QVector<Lloc> out;
    for (int i = 0; i < 4; ++i) {
        if (m.value(i) != QLatin1String("1"))
            continue;
        Lloc l;
        l.porta = i + 1;
        l.top = top;
        l.left = (slot - kImatge) / 2 + slot * int(out.size());
        l.nomTop = top + kImatge + kNomAlt / 2;
        l.estatTop = l.nomTop + kNomAlt;
        out << l;
    }
    return out;
}

QString ordreSerie(int paraula)
{
    return paraula == 3 || paraula == 2 ? QStringLiteral("zq+Obrir") : QStringLiteral("zq+Tancar");
}

QString ordreRemota(const QString& estat, int porta)
{
    const bool obert = estat == QLatin1String("OPEN") || estat == QLatin1String("OPENING");
    return (obert ? QStringLiteral("{#Tancar") : QStringLiteral("{#Obrir")) + QString::number(porta) + u'}';
}

} // namespace korvel::portes
