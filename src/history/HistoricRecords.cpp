#include "history/HistoricRecords.h"

#include "cloud/Json.h"
#include "core/Helpers.h"
#include "core/Tx.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

namespace korvel {

namespace {

const char* const kEvents[][2] = {
    {"55001", Tx::mark("Abierta")},
    {"55000", Tx::mark("Cerrada")},
    {"55111", Tx::mark("Orden de abrir")},
    {"55110", Tx::mark("Orden de cerrar")},
    {"55011", Tx::mark("Abriendo")},
    {"55010", Tx::mark("Cerrando")},
    {"66001", Tx::mark("Llamada recibida: abriendo puerta")},
    {"66002", Tx::mark("Fuera del horario permitido")},
    {"66004", Tx::mark("Número no habilitado")},
    {"66003", Tx::mark("Número no registrado")},
    {"77000", Tx::mark("Orden dada a la Central")},
    {"77011", Tx::mark("Orden dada a las Salidas")},
    {"55112", Tx::mark("Usuario fuera del horario permitido")},
    {"55114", Tx::mark("Usuario no habilitado")},
    {"55115", Tx::mark("Usuario demasiado lejos")},
    {"55116", Tx::mark("Posición del usuario desconocida")},
    {"55117", Tx::mark("Posición del equipo no registrada")},
    {"55118", Tx::mark("Entrada no activada")},
};

// Records of other parties that say "perdida" are hidden after this time (UTC).
const QDateTime kTallPerdida(QDate(2021, 7, 31), QTime(0, 0), QTimeZone::utc());

// Day-month-year, then an optional time: the forms the records hold once their
// separators are "-" and ":".
const QRegularExpression kDiaPrimer(
    QStringLiteral(R"(^\s*(\d{1,2})-(\d{1,2})-(\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:[.,](\d{1,3}))?)?)?\s*$)"));

std::optional<QDateTime> diaPrimer(const QString& text)
{
    const QRegularExpressionMatch m = kDiaPrimer.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    int ms = 0;
    if (m.hasCaptured(7)) {
        const QString z = m.captured(7);
        ms = z.toInt() * (z.size() == 1 ? 100 : z.size() == 2 ? 10 : 1);
    }
    const QTime t = m.hasCaptured(4) ? QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                                             m.hasCaptured(6) ? m.captured(6).toInt() : 0, ms)
                                     : QTime(0, 0);
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return QDateTime(d, t, QTimeZone::utc());
}

// A member's value as the listing reads it: scalars as text, quotes removed.
QString valor(const JValue& v)
{
    QString s;
    switch (v.kind) {
    case JValue::Null: break;
    case JValue::Object:
    case JValue::Array: s = QString::fromUtf8(v.toJson()); break;
    default: s = v.text; break;
    }
    s.remove(u'"');
    s.remove(u'\'');
    return s;
}

QString descripcio(const QHash<QString, QString>& m, const OpcionsHistoric& o)
{
    QString msg = m.value(QStringLiteral("messagetxt"));
    msg.replace(u'\n', u' ');
    msg.replace(u'\r', u' ');
    msg.remove(u'\\');
    if (!msg.isEmpty())
        return msg;
    QString text;
    const QString id = m.value(QStringLiteral("eventid"));
    if (o.events)
        for (const auto& [codi, t] : *o.events)
            if (codi == id) {
                text = Tx::of(t);
                break;
            }
    const QString boto = m.value(QStringLiteral("buttonnumber"));
    if (!boto.isEmpty()) {
        text += u' ' + Tx::tr("Botón") + u' ' + boto + QStringLiteral("  ");
        bool ok = false;
        const int n = boto.toInt(&ok);
        if (ok && n >= 1 && n <= 4 && o.nomPorta)
            text += o.nomPorta(n);
    }
    return text;
}

} // namespace

TaulaEvents LlistatEvents()
{
    TaulaEvents t;
    for (const auto& e : kEvents)
        t.append({QString::fromLatin1(e[0]), QString::fromUtf8(e[1])});
    return t;
}

std::optional<HoraHistoric> llegeixHoraHistoric(const QString& created, const QString& zona)
{
    QString t = created;
    t.remove(u'"');
    t.remove(u'\'');
    t.replace(u'T', u' ');
    if (const qsizetype tall = t.indexOf(QLatin1String("* ")); tall >= 0)
        t.truncate(tall);
    t.replace(u'/', u'-');
    for (const char* s : {"Dia:", "Hora:", "Date:", "Hour:", "D\\u00EDa:"})
        t.remove(QLatin1String(s));
    t.remove(QStringLiteral("Día:"));

    if (t.indexOf(u'-') == 4) {
        // Year first: the program's own UTC times, shown in the communicator's zone.
        const QString dataText = t.mid(8, 2) + u'-' + t.mid(5, 2) + u'-' + t.mid(0, 4);
        const QString hora = t.mid(11, 8).trimmed();
        const std::optional<QDateTime> utc = diaPrimer(hora.isEmpty() ? dataText : dataText + u' ' + hora);
        if (!utc)
            return std::nullopt;
        const QDateTime local = ConvertirHoraLocal(*utc, zona);
        return HoraHistoric{QDateTime(local.date(), local.time(), QTimeZone::utc()), *utc};
    }
    // Day first: another party's own date and time, shown as written.
    const std::optional<QDateTime> propia = diaPrimer(t);
    if (!propia)
        return std::nullopt;
    return HoraHistoric{*propia, *propia};
}

QVector<HistoricRow> llistaHistoric(const QString& memberText, const OpcionsHistoric& o, QStringList* omesos)
{
    QVector<HistoricRow> rows;
    const QStringList linies = memberText.split(u'\r');
    rows.reserve(linies.size());
    // Wall clocks are compared as they are shown (both held as UTC fields).
    std::optional<QDateTime> desDe;
    if (o.desDe)
        desDe = QDateTime(*o.desDe, QTime(0, 0), QTimeZone::utc());
    auto omet = [&](const QString& clau, const char* motiu) {
        if (omesos)
            omesos->append(QStringLiteral("Historic: registre %1 omès (%2)").arg(clau, QString::fromUtf8(motiu)));
    };
    for (qsizetype i = linies.size() - 1; i >= 0; --i) {
        const QString& linia = linies[i];
        if (linia.trimmed().isEmpty())
            continue;
        const qsizetype dp = linia.indexOf(QLatin1String(": "));
        const QString clau = linia.left(dp < 0 ? 40 : std::min<qsizetype>(dp, 40));
        bool ok = false;
        const JValue v = dp < 0 ? JValue() : JValue::parse(linia.mid(dp + 2).toUtf8(), &ok);
        if (!ok || !v.isObject()) {
            omet(clau, "no és un objecte");
            continue;
        }
        QHash<QString, QString> m;
        for (const auto& [nom, valorJson] : v.members) {
            const QString k = nom.toLower();
            if (!m.contains(k))
                m.insert(k, valor(valorJson));
        }
        const std::optional<HoraHistoric> hora = llegeixHoraHistoric(m.value(QStringLiteral("created")), o.zona);
        if (!hora) {
            omet(clau, "hora il·legible");
            continue;
        }
        if (linia.toLower().contains(QLatin1String("perdida")) && hora->instant > kTallPerdida)
            continue;
        if (desDe && !(hora->mostrada > *desDe))
            continue;
        HistoricRow r;
        r.data = hora->mostrada.toString(QStringLiteral("dd-MM-yyyy"));
        r.hora = hora->mostrada.toString(QStringLiteral("hh:mm:ss"));
        r.usuari = m.value(QStringLiteral("usermail"));
        if (r.usuari.isEmpty())
            r.usuari = m.value(QStringLiteral("userid"));
        r.nomUsuari = m.value(QStringLiteral("username"));
        r.descripcio = descripcio(m, o);
        rows.append(r);
    }
    return rows;
}

} // namespace korvel
