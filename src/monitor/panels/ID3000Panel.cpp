// ID3000 and MA-2000 panels: decoders, replicas and adapters.
#include "monitor/panels/ID3000Panel.h"
#include "monitor/panels/Panels.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Ui.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusParser.h"
#include "monitor/panels/CategoryCounts.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace korvel {

const std::array<QString, 16>& TaulaTipusEquip()
{
    static const std::array<QString, 16> t = [] {
        static const char* const base[16] = {
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Equipo no configurado"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Sensor Térmico"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Sensor Iónico"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Sensor Óptico (Fotoeléctrico)"),
            "",
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Pulsador Manual de alarma (MCP)"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Módulo de Control salida"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Módulo de Entrada"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Módulo de Sistemas de Sprinkler"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Sensor VIEW"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Módulo CDI de Zonas Convencionales"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Salida de Sirena"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Módulo AUXILIAR (señal técnica)"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Módulo Monitor de Zonas Convencionales (ZMX o M512)"),
            QT_TRANSLATE_NOOP("TaulaTipusEquip", "Sensor Multicriterio"),
            ""};
        std::array<QString, 16> r;
        for (int i = 0; i < 16; ++i)
            r[i] = *base[i] ? QCoreApplication::translate("TaulaTipusEquip", base[i]) : QString();
        return r;
    }();
    return t;
}

const std::array<QString, 101>& TaulaEventEquip()
{
    static const std::array<QString, 101> t = [] {
        static const char* const e[] = {
            "001:Fuego", "002:Anulado", "003:(Test) Fuego (Alarma técnica)", "004:Fallo Trans. Equipo Lazo",
            "005:No Responde, perdido", "006:Tipo ID incorrecto", "007:Error Orden retorno Lazo",
            "008 Circuito abierto módulo", "010:Prealarma", "024:EQUIPO anulado", "033:Cortocircuito",
            "034:Módulo Salida Actv. Test", "035:Módulo Salida Desact. Test", "037:Módulo Aux. Activado",
            "039:Fallo señal CDI-LMS", "041:Avería supervisión CDI-LMS", "043:OPTIPLEX fallo configuración sensor",
            "044:Alarma Técnica", "045:Avería en Fuente Alimentación", "048:Avería Módulo Potenciador de lazo",
            "050:Alarma térmica", "055:Sensor View dirección inválida", "056:Sistema Extinción Disparado",
            "058:FUEGO 1 (Primera condición)", "060:Entrada Circuito Abierto", "061:Salida Circuito Abierto",
            "062:1Entrada Cortocircuito", "063:Salida Cortocircuito", "064:Avería F.A. Externa",
            "074:Grupo Anulado", "076:Módulo Pulsador Activado", "078:Sirenas Activadas", "080:Módulo activado",
            "088:Módulo Aux Activado", "090:Avería entrada de equipo", "135:Zona en prueba", "136:Zona Activada",
            "137:Zona Anulada  TODAS ENTRADAS", "138:Evacuación", "143:Circuito abierto en Lazo",
            "145:Activac. Sirena/Relé Test", "147:Fallo Comunicaciones", "148:Perdida total en Lazo ",
            "149:Perdida parcial en Lazo", "159:Sirenas Anuladas", "161:Silencio Interno",
            "165:Activada Salida Remota", "176:Prueba Llamada Remota", "178:Fallo Llamada remota",
            "180:Habilitado Control E.Fuego", "181:Sirena o Relé Anulado", "183:Anulado Relé Avería",
            "199:Fallo Zona", "200:Fallo Zona", "265:Cortocircuito Tarjeta Lazo", "277:Lazo en circuito abierto",
            "289:Fallo Alimentación", "290:Fallo Cargador Fuente", "291:Batería Baja", "292:Avería de Baterias",
            "296:Activado Watchdog CPU", "306:Sirena 2 Cortocircuito", "307:Sirena 1 Cortocircuito",
            "308:Sirena 2 Circuito Abierto", "309: Sirena 1 Circuito Abierto", "310:Sirena 2 Fallo relé",
            "311:Sirena 1 Fallo relé", "313: Sirena 3 Cortocircuito", "314:Sirena 4 Cortocircuito",
            "315:Sirena 3 Circuito Abierto", "316:Sirena 4 Circuito Abierto", "317:Sirena 3 Fallo relé",
            "318:Sirena 4 Fallo relé", "324:Fallo salida auxiliar 1", "325:Fallo salida auxiliar 2",
            "326:Fallo alimentación: Crowbar", "332:Fallo Ext. F. Alimentación", "333:F. Ext. FA doble camino T.",
            "334:Baja Red aliment. AC", "369:Avería Fuente Alimentación seguridad",
            "378:Fallo externo Sistema de Extinción", "379:Fallo ruta TX Sistema de Extinción",
            "387:Avería Aspiración", "388:Avería Flujo Aspiración", "401:Prueba con sirenas",
            "402:Prueba sin sirenas", "403:Prueba automática", "405:Avería Fuente Alimentación",
            "406:Avería Módulo Fuente Alimentación", "407:Avería Fuente Alimentación Auxiliar",
            "419:Avería cableado / ri baterías", "420:Fallo placa de expansión", "421:Fuente Auxiliar desconectada"};
        static_assert(sizeof(e) / sizeof(e[0]) == 93);
        std::array<QString, 101> r;
        for (int i = 0; i < 93; ++i)
            r[i] = QString::fromUtf8(e[i]);
        return r;
    }();
    return t;
}

QString nomesLletres(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            r += c;
    }
    return r;
}

QString liniaEventEquip(const QString& ev)
{
    const QString cerca = ev.mid(1);
    if (cerca.isEmpty())
        return {};
    for (const QString& e : TaulaEventEquip())
        if (e.contains(cerca))
            return e.mid(4);
    return {};
}

namespace {
bool nombre(const QString& s, int& out)
{
    bool ok = false;
    out = s.trimmed().toInt(&ok);
    return ok;
}
// The text between the first two `c`; empty without two.
QString entre(const QString& s, QChar c)
{
    const int a = s.indexOf(c);
    const int b = a < 0 ? -1 : s.indexOf(c, a + 1);
    return b < 0 ? QString() : s.mid(a + 1, b - a - 1);
}
} // namespace

std::optional<EventEquip> decodeEventEquip(const QString& text, bool ma2000, QString* error)
{
    auto falla = [&](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    if (error)
        error->clear();
    EventEquip e;
    QString textEvent;
    const bool viu = text.contains(u'|');
    QString tipus, ev, bucle, zona;
    if (viu) {
        const QStringList f = text.split(u'|');
        if (f.size() < 6)
            return std::nullopt;
        tipus = f[0];
        ev = f[1];
        e.adreca = ma2000 ? f[2] : f[2].mid(1, 2);
        bucle = f[3];
        zona = f[4];
        textEvent = f[5];
    } else {
        const int sep = text.indexOf(QLatin1String(": {"));
        const QString cap = sep < 0 ? text : text.left(sep);
        QString cos = sep < 0 ? QString() : text.mid(sep + 3);
        tipus = cap.mid(0, 4);
        ev = cap.mid(4, 4);
        e.adreca = ma2000 ? cap.mid(8, 3) : cap.mid(9, 2);
        bucle = cap.mid(11, 2);
        zona = cap.mid(13, 2);
        cos.remove(u'}');
        cos.replace(u':', u'=');
        for (const QString& part : cos.split(u',')) {
            const QString p = part.trimmed();
            if (p.startsWith(QLatin1String("eventText="))) {
                textEvent = p.mid(10).trimmed();
                break;
            }
        }
    }
    if (!nombre(tipus, e.tipus))
        return falla("event type is not a number");
    if (e.tipus > 8000)
        return std::nullopt;
    e.ev = ev.trimmed();
    if (!nombre(ev, e.evNum))
        return falla("event code is not a number");
    if (!nombre(bucle, e.bucle))
        return falla("loop is not a number");
    if (!nombre(zona, e.zona))
        return falla("zone is not a number");
    if (!textEvent.isEmpty()) {
        e.panell = textEvent.mid(0, 2);
        e.hh = textEvent.mid(2, 2);
        e.mm = textEvent.mid(4, 2);
        e.ss = textEvent.mid(6, 2);
        int t = 0;
        const bool tipusOk = nombre(textEvent.mid(8, 2), t);
        e.tipusEquip = tipusOk ? t : -1;
        e.subzona = textEvent.mid(10, 3);
        e.valor = textEvent.mid(13, 3);
        if (viu) {
            e.descripcio = entre(textEvent, u'"');
            e.teText = true;
        } else if (tipusOk) {
            e.descripcio = entre(textEvent, u'\\');
            e.teText = true;
        }
    }
    if (e.teText)
        e.hora = e.hh + u':' + e.mm + u':' + e.ss;
    else if (!textEvent.isEmpty() && !ma2000)
        e.hora = e.hh + u':' + e.mm;
    else
        e.hora = QString(11, u' ');
    return e;
}

std::optional<LiniesEvent> formatID3000(const EventEquip& e)
{
    QString titol;
    switch (e.tipus) {
    case 1: titol = QStringLiteral("Alarma"); break;
    case 6: titol = QStringLiteral(" Avería"); break;
    case 7: titol = QStringLiteral("Anulado"); break;
    case 9: titol = QStringLiteral(" Prueba"); break;
    default: return std::nullopt;
    }
    LiniesEvent l;
    l.primera = e.zona < 1 ? titol + QString(17, u' ') + e.hora
                           : titol + QStringLiteral(": ZONA   ") + QString::number(e.zona) + QStringLiteral("   ") + e.hora;
    const QString adreca = (e.evNum >= 1000 ? QStringLiteral("M") : QStringLiteral("S")) + e.adreca;
    if (e.teText) {
        const QString d = nomesLletres(e.descripcio);
        if (!d.isEmpty())
            l.resta << d;
        if (e.bucle > 0) {
            const QString tipus = e.tipusEquip >= 0 && e.tipusEquip <= 15 ? TaulaTipusEquip()[e.tipusEquip] : QString();
            l.resta << QStringLiteral("L") + QString::number(e.bucle) + QStringLiteral("  ") + adreca
                           + QStringLiteral("         ") + tipus;
        }
        if (!e.valor.isEmpty() && e.valor != QLatin1String("000"))
            l.resta << QStringLiteral("Valor: ") + e.valor + u'%';
        else
            l.resta << liniaEventEquip(e.ev);
    } else {
        l.resta << liniaEventEquip(e.ev);
    }
    l.resta << QString();
    return l;
}

std::optional<LiniesEvent> formatMA2000(const EventEquip& e, int numEvent)
{
    QString prefix;
    switch (e.tipus) {
    case 1:
    case 4: prefix = QStringLiteral("AL: Z"); break;
    case 6: prefix = QStringLiteral("AV: Z"); break;
    case 8: break;
    case 9: prefix = QStringLiteral("ZONA"); break;
    default: return std::nullopt;
    }
    QString d1, d2;
    const int thorn = e.descripcio.indexOf(QChar(0x00FE));
    if (thorn >= 0) {
        d1 = nomesLletres(e.descripcio.mid(thorn + 1));
        d2 = nomesLletres(e.descripcio.left(thorn));
    } else {
        d2 = e.descripcio;
    }
    int panell = 0;
    if (!nombre(e.panell, panell) || panell == 0)
        panell = 1;
    const QString num = QString::number(numEvent);
    LiniesEvent l;
    if (e.bucle != 0) {
        l.primera = prefix + QString::number(e.zona) + QStringLiteral(" C") + QString::number(panell) + u'L'
                    + QString::number(e.bucle) + e.adreca;
        if (e.tipusEquip >= 0 && e.tipusEquip <= 14)
            l.primera += QStringLiteral("  (") + TaulaTipusEquip()[e.tipusEquip] + QStringLiteral(")   ");
        else
            l.primera += QStringLiteral("   ");
        l.primera += e.hora + QStringLiteral("  (") + num + u')';
    } else if (e.zona != 0) {
        l.primera = prefix + u' ' + QString::number(e.zona) + QStringLiteral("  ") + e.hora + QStringLiteral("  (") + num + u')';
    } else {
        l.primera = e.hora + QStringLiteral("   (") + num + u')';
    }
    if (e.teText) {
        if (!d1.isEmpty())
            l.resta << d1;
        if (!d2.isEmpty())
            l.resta << d2;
        if (!e.valor.isEmpty() && e.valor != QLatin1String("000"))
            l.resta << QStringLiteral("Valor: ") + e.valor + u'%';
        else
            l.resta << liniaEventEquip(e.ev);
    } else {
        l.resta << liniaEventEquip(e.ev);
    }
    l.resta << QString(62, u'_');
    return l;
}

PlaID3000 planID3000(const QString& line)
{
    const panels::CategoryCounts c = panels::decodeCategoryCounts(line);
    PlaID3000 p;
    const int cats[4] = {panels::CategoryCounts::Fire, panels::CategoryCounts::Fault,
                         panels::CategoryCounts::Disablement, panels::CategoryCounts::Test};
    int pos = 40;
    for (int i = 0; i < 4; ++i) {
        if (c[cats[i]] == 0)
            continue;
        p.etiquetes[i].visible = true;
        p.etiquetes[i].left = pos;
        if (pos == 40) {
            p.etiquetes[i].bold = true;
            p.llista = QString::fromLatin1(kLlistesID3000[i]);
        }
        pos += 74;
    }
    const int mode = c[panels::CategoryCounts::Mode];
    const int foc = c[panels::CategoryCounts::Fire], avaria = c[panels::CategoryCounts::Fault];
    p.leds.fill(-1);
    p.leds[0] = p.leds[1] = foc ? (mode == 1 ? 2 : 1) : 0;
    p.leds[2] = p.leds[3] = avaria ? (mode == 2 ? 2 : 1) : 0;
    if (!avaria)
        p.leds[5] = 0;
    p.leds[6] = c[panels::CategoryCounts::Disablement] ? 1 : 0;
    p.leds[7] = c[panels::CategoryCounts::Test] ? 1 : 0;
    p.leds[4] = c[panels::CategoryCounts::Prealarm] ? 1 : 0;
    p.leds[8] = 1;
    return p;
}

PlaMA2000 planMA2000(const QString& line)
{
    using C = panels::CategoryCounts;
    const C c = panels::decodeCategoryCounts(line);
    PlaMA2000 p;
    const int mode = c[C::Mode];
    bool marcat = false;
    auto marca = [&](int i) {
        if (!marcat) {
            p.etiquetes[i].bold = true;
            p.llista = QString::fromLatin1(kLlistesMA2000[i]);
            marcat = true;
        }
    };
    using namespace colors;
    if (c[C::Fire]) {
        p.etiquetes[0].color = red;
        p.leds[0] = mode == 1 ? 2 : 1;
        marca(0);
    } else {
        p.etiquetes[0].color = aqua;
        p.leds[0] = 0;
    }
    if (c[C::Prealarm]) {
        p.etiquetes[1].color = red;
        p.leds[1] = mode == 1 ? 2 : 1;
        marca(1);
    } else {
        p.etiquetes[1].color = aqua;
        p.leds[1] = 0;
    }
    p.etiquetes[2].color = c[C::Fault] ? yellow : aqua;
    if (c[C::Fault])
        marca(2);
    p.etiquetes[3].color = c[C::TechAlarm] ? yellow : aqua;
    if (c[C::TechAlarm])
        marca(3);
    p.leds[4] = (c[C::Fault] || c[C::TechAlarm]) ? (mode == 2 ? 2 : 1) : 0;
    if (c[C::Test]) {
        p.etiquetes[4].color = yellow;
        marca(4);
        p.leds[5] = 1;
    } else {
        p.etiquetes[4].color = aqua;
        p.leds[5] = 0;
    }
    p.leds[3] = 1;
    p.leds[6] = c[C::Evacuate] ? 1 : 0;
    p.leds[7] = c[C::Disablement] ? 1 : 0;
    return p;
}

} // namespace korvel
