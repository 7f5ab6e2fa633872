// ID3000 and MA-2000 panels: decoders, replicas and adapters.
#include "monitor/panels/ID3000Panel.h"
#include "monitor/panels/Panels.h"
#include "monitor/PanelOrders.h"
#include "monitor/panels/SnapshotLines.h"
#include "monitor/LedPainter.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusParser.h"
#include "monitor/panels/CategoryCounts.h"
#include "monitor/panels/GatedPanel.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/Clics.h"
#include "monitor/panels/PanelEventList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>

namespace korvel {

const std::array<QString, 16>& TaulaTipusEquip()
{
    // The place in the table is the device type number, so entries must not be moved: type 3 is
    // the optical sensor. Places 4 and 15 have no text. The Spanish texts are stored and
    // translated by Tx::of on display, so the table need not be rebuilt for another language.
    static const std::array<QString, 16> t = [] {
        static const char* const base[16] = {
            Tx::mark("Equipo no configurado"),
            Tx::mark("Sensor Térmico"),
            Tx::mark("Sensor Iónico"),
            Tx::mark("Sensor Óptico (Fotoeléctrico)"),
            "",
            Tx::mark("Pulsador Manual de alarma (MCP)"),
            Tx::mark("Módulo de Control salida"),
            Tx::mark("Módulo de Entrada"),
            Tx::mark("Módulo de Sistemas de Sprinkler"),
            Tx::mark("Sensor VIEW"),
            Tx::mark("Módulo CDI de Zonas Convencionales"),
            Tx::mark("Salida de Sirena"),
            Tx::mark("Módulo AUXILIAR (señal técnica)"),
            Tx::mark("Módulo Monitor de Zonas Convencionales (ZMX o M512)"),
            Tx::mark("Sensor Multicriterio"),
            ""};
        std::array<QString, 16> r;
        for (int i = 0; i < 16; ++i)
            r[i] = QString::fromUtf8(base[i]);
        return r;
    }();
    return t;
}

const std::array<QString, 101>& TaulaEventEquip()
{
    static const std::array<QString, 101> t = [] {
        // Each entry is a three-digit code, one separator and the text. liniaEventEquip cuts
        // exactly four characters, so the separator may be a blank, as after 008, but must be a
        // single character.
        static const char* const e[] = {
            Tx::mark("001:Fuego"), Tx::mark("002:Anulado"), Tx::mark("003:(Test) Fuego (Alarma técnica)"),
            Tx::mark("004:Fallo Trans. Equipo Lazo"), Tx::mark("005:No Responde, perdido"),
            Tx::mark("006:Tipo ID incorrecto"), Tx::mark("007:Error Orden retorno Lazo"),
            Tx::mark("008 Circuito abierto módulo"), Tx::mark("010:Prealarma"), Tx::mark("024:EQUIPO anulado"),
            Tx::mark("033:Cortocircuito"), Tx::mark("034:Módulo Salida Actv. Test"),
            Tx::mark("035:Módulo Salida Desact. Test"), Tx::mark("037:Módulo Aux. Activado"),
            Tx::mark("039:Fallo señal CDI-LMS"), Tx::mark("041:Avería supervisión CDI-LMS"),
            Tx::mark("043:OPTIPLEX fallo configuración sensor"), Tx::mark("044:Alarma Técnica"),
            Tx::mark("045:Avería en Fuente Alimentación"), Tx::mark("048:Avería Módulo Potenciador de lazo"),
            Tx::mark("050:Alarma térmica"), Tx::mark("055:Sensor View dirección inválida"),
            Tx::mark("056:Sistema Extinción Disparado"), Tx::mark("058:FUEGO 1 (Primera condición)"),
            Tx::mark("060:Entrada Circuito Abierto"), Tx::mark("061:Salida Circuito Abierto"),
            Tx::mark("062:1Entrada Cortocircuito"), Tx::mark("063:Salida Cortocircuito"),
            Tx::mark("064:Avería F.A. Externa"), Tx::mark("074:Grupo Anulado"),
            Tx::mark("076:Módulo Pulsador Activado"), Tx::mark("078:Sirenas Activadas"),
            Tx::mark("080:Módulo activado"), Tx::mark("088:Módulo Aux Activado"),
            Tx::mark("090:Avería entrada de equipo"), Tx::mark("135:Zona en prueba"), Tx::mark("136:Zona Activada"),
            Tx::mark("137:Zona Anulada  TODAS ENTRADAS"), Tx::mark("138:Evacuación"),
            Tx::mark("143:Circuito abierto en Lazo"), Tx::mark("145:Activac. Sirena/Relé Test"),
            Tx::mark("147:Fallo Comunicaciones"), Tx::mark("148:Perdida total en Lazo "),
            Tx::mark("149:Perdida parcial en Lazo"), Tx::mark("159:Sirenas Anuladas"),
            Tx::mark("161:Silencio Interno"), Tx::mark("165:Activada Salida Remota"),
            Tx::mark("176:Prueba Llamada Remota"), Tx::mark("178:Fallo Llamada remota"),
            Tx::mark("180:Habilitado Control E.Fuego"), Tx::mark("181:Sirena o Relé Anulado"),
            Tx::mark("183:Anulado Relé Avería"), Tx::mark("199:Fallo Zona"), Tx::mark("200:Fallo Zona"),
            Tx::mark("265:Cortocircuito Tarjeta Lazo"), Tx::mark("277:Lazo en circuito abierto"),
            Tx::mark("289:Fallo Alimentación"), Tx::mark("290:Fallo Cargador Fuente"), Tx::mark("291:Batería Baja"),
            Tx::mark("292:Avería de Baterias"), Tx::mark("296:Activado Watchdog CPU"),
            Tx::mark("306:Sirena 2 Cortocircuito"), Tx::mark("307:Sirena 1 Cortocircuito"),
            Tx::mark("308:Sirena 2 Circuito Abierto"), Tx::mark("309: Sirena 1 Circuito Abierto"),
            Tx::mark("310:Sirena 2 Fallo relé"), Tx::mark("311:Sirena 1 Fallo relé"),
            Tx::mark("313: Sirena 3 Cortocircuito"), Tx::mark("314:Sirena 4 Cortocircuito"),
            Tx::mark("315:Sirena 3 Circuito Abierto"), Tx::mark("316:Sirena 4 Circuito Abierto"),
            Tx::mark("317:Sirena 3 Fallo relé"), Tx::mark("318:Sirena 4 Fallo relé"),
            Tx::mark("324:Fallo salida auxiliar 1"), Tx::mark("325:Fallo salida auxiliar 2"),
            Tx::mark("326:Fallo alimentación: Crowbar"), Tx::mark("332:Fallo Ext. F. Alimentación"),
            Tx::mark("333:F. Ext. FA doble camino T."), Tx::mark("334:Baja Red aliment. AC"),
            Tx::mark("369:Avería Fuente Alimentación seguridad"), Tx::mark("378:Fallo externo Sistema de Extinción"),
            Tx::mark("379:Fallo ruta TX Sistema de Extinción"), Tx::mark("387:Avería Aspiración"),
            Tx::mark("388:Avería Flujo Aspiración"), Tx::mark("401:Prueba con sirenas"),
            Tx::mark("402:Prueba sin sirenas"), Tx::mark("403:Prueba automática"),
            Tx::mark("405:Avería Fuente Alimentación"), Tx::mark("406:Avería Módulo Fuente Alimentación"),
            Tx::mark("407:Avería Fuente Alimentación Auxiliar"), Tx::mark("419:Avería cableado / ri baterías"),
            Tx::mark("420:Fallo placa de expansión"), Tx::mark("421:Fuente Auxiliar desconectada")};
        // Ties the list to the 93 in the loop below; an entry added without changing both stops
        // the build. The last eight of the 101 places stay empty.
        static_assert(sizeof(e) / sizeof(e[0]) == 93);
        std::array<QString, 101> r;
        for (int i = 0; i < 93; ++i)
            r[i] = QString::fromUtf8(e[i]);
        return r;
    }();
    return t;
}

// Keeps ASCII letters, digits and blanks and drops the rest, accented letters included: "Almacén
// 2" becomes "Almacn 2".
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
    // Drops the first digit of the four-digit event code, as the table has three: "0005" is sought
    // as "005" and gives "No Responde, perdido".
    const QString cerca = ev.mid(1);
    // An empty text is contained in any string, so without this test a missing code would show the
    // first entry.
    if (cerca.isEmpty())
        return {};
    // The code is sought in the Spanish entries; the line is shown in the user's language.
    for (const QString& e : TaulaEventEquip())
        if (e.contains(cerca))
            return Tx::of(e).mid(4);
    return {};
}

namespace {
// Accepts blanks around the number. On failure `out` becomes 0, so a caller must look at the
// result before it uses the value.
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

// Reads a live notice, with bar fields, or a list record, with fixed columns, into one EventEquip.
// There are three outcomes: an event; nothing with `error` empty, for a text to be passed over;
// nothing with `error` set, for a text that cannot be read. EventRegistre relies on that
// difference to go on with a list or end it.
std::optional<EventEquip> decodeEventEquip(const QString& text, bool ma2000, QString* error)
{
    auto falla = [&](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    // Cleared first, so that text left from an earlier call is not taken for an error of this one.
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
        // The ID3000 address is the last two digits of the three: "005" gives "05", while the
        // MA-2000 keeps "005".
        e.adreca = ma2000 ? f[2] : f[2].mid(1, 2);
        bucle = f[3];
        zona = f[4];
        textEvent = f[5];
    } else {
        // Everything before ": {" is fixed columns. "000100010050103" is type 0001, event 0001,
        // address 005, loop 01 and zone 03; the ID3000 takes its address one column later and gets
        // "05".
        const int sep = text.indexOf(QLatin1String(": {"));
        const QString cap = sep < 0 ? text : text.left(sep);
        QString cos = sep < 0 ? QString() : text.mid(sep + 3);
        tipus = cap.mid(0, 4);
        ev = cap.mid(4, 4);
        e.adreca = ma2000 ? cap.mid(8, 3) : cap.mid(9, 2);
        bucle = cap.mid(11, 2);
        zona = cap.mid(13, 2);
        cos.remove(u'}');
        // Brings "eventText:" and "eventText=" to one form, so a single prefix of ten characters
        // is sought below.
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
    // Comes before the event, loop and zone are read, so a record of such a type is passed over
    // without an error even if those fields are not numbers.
    if (e.tipus > 8000)
        return std::nullopt;
    e.ev = ev.trimmed();
    if (!nombre(ev, e.evNum))
        return falla("event code is not a number");
    if (!nombre(bucle, e.bucle))
        return falla("loop is not a number");
    if (!nombre(zona, e.zona))
        return falla("zone is not a number");
    // The text has fixed columns too. "0112345603001045" is panel 01, time 12:34:56, device type
    // 3, subzone 001 and value 045; the description follows between delimiters.
    if (!textEvent.isEmpty()) {
        e.panell = textEvent.mid(0, 2);
        e.hh = textEvent.mid(2, 2);
        e.mm = textEvent.mid(4, 2);
        e.ss = textEvent.mid(6, 2);
        int t = 0;
        const bool tipusOk = nombre(textEvent.mid(8, 2), t);
        // -1 marks a device type that could not be read; both formatters test the range before
        // they index the type table.
        e.tipusEquip = tipusOk ? t : -1;
        e.subzona = textEvent.mid(10, 3);
        e.valor = textEvent.mid(13, 3);
        // A live notice has its description between quotes, a list record between backslashes. A
        // list record counts as having text only when its device type is a number.
        if (viu) {
            e.descripcio = entre(textEvent, u'"');
            e.teText = true;
        } else if (tipusOk) {
            e.descripcio = entre(textEvent, u'\\');
            e.teText = true;
        }
    }
    // The second case is reached only by an ID3000 list record whose device type is not a number;
    // it shows hours and minutes. With no time to show, eleven blanks keep the width.
    if (e.teText)
        e.hora = e.hh + u':' + e.mm + u':' + e.ss;
    else if (!textEvent.isEmpty() && !ma2000)
        e.hora = e.hh + u':' + e.mm;
    else
        e.hora = QString(11, u' ');
    return e;
}

// Only types 1, 6, 7 and 9 are shown; another type gives nothing, and the caller then adds no
// lines. Type 1 in zone 3 at 12:34:56 starts with "Alarma: ZONA   3   12:34:56", and loop 1,
// address 05, device type 3 adds a line that starts with "L1  S05".
std::optional<LiniesEvent> formatID3000(const EventEquip& e)
{
    QString titol;
    switch (e.tipus) {
    case 1: titol = Tx::tr("Alarma"); break;
    case 6: titol = Tx::tr(" Avería"); break;
    case 7: titol = Tx::tr("Anulado"); break;
    case 9: titol = Tx::tr(" Prueba"); break;
    default: return std::nullopt;
    }
    LiniesEvent l;
    l.primera = e.zona < 1 ? titol + QString(17, u' ') + e.hora
                           : titol + QStringLiteral(": ") + Tx::tr("ZONA") + QStringLiteral("   ") + QString::number(e.zona)
                                 + QStringLiteral("   ") + e.hora;
    // Event codes from 1000 up mark the address with M, lower ones with S: event 0005 at address
    // 05 is "S05", event 1005 is "M05". Both find the same text, as liniaEventEquip drops the
    // first digit.
    const QString adreca = (e.evNum >= 1000 ? QStringLiteral("M") : QStringLiteral("S")) + e.adreca;
    if (e.teText) {
        const QString d = nomesLletres(e.descripcio);
        if (!d.isEmpty())
            l.resta << d;
        if (e.bucle > 0) {
            const QString tipus =
                e.tipusEquip >= 0 && e.tipusEquip <= 15 ? Tx::of(TaulaTipusEquip()[e.tipusEquip]) : QString();
            l.resta << QStringLiteral("L") + QString::number(e.bucle) + QStringLiteral("  ") + adreca
                           + QStringLiteral("         ") + tipus;
        }
        // A value takes the place of the event text: "045" shows "Valor: 045%", while "000" or no
        // value shows the text of the event code.
        if (!e.valor.isEmpty() && e.valor != QLatin1String("000"))
            l.resta << Tx::tr("Valor: ") + e.valor + u'%';
        else
            l.resta << liniaEventEquip(e.ev);
    } else {
        l.resta << liniaEventEquip(e.ev);
    }
    // The empty last line separates this event from the next one.
    l.resta << QString();
    return l;
}

// Differs from formatID3000 in its types (4 and 8 are shown, 7 is not) and in that each first line
// ends with `numEvent` in brackets.
std::optional<LiniesEvent> formatMA2000(const EventEquip& e, int numEvent)
{
    QString prefix;
    switch (e.tipus) {
    case 1:
    case 4: prefix = Tx::tr("AL: Z"); break;
    case 6: prefix = Tx::tr("AV: Z"); break;
    case 8: break;
    case 9: prefix = Tx::tr("ZONA"); break;
    default: return std::nullopt;
    }
    QString d1, d2;
    // A thorn character divides the description in two, and the part after it is shown first:
    // "SalaþPlanta 1" gives "Planta 1" and then "Sala". Without a thorn the whole text is one line
    // and is not filtered.
    const int thorn = e.descripcio.indexOf(QChar(0x00FE));
    if (thorn >= 0) {
        d1 = nomesLletres(e.descripcio.mid(thorn + 1));
        d2 = nomesLletres(e.descripcio.left(thorn));
    } else {
        d2 = e.descripcio;
    }
    int panell = 0;
    // A panel number that is missing, unreadable or 0 is shown as panel 1.
    if (!nombre(e.panell, panell) || panell == 0)
        panell = 1;
    const QString num = QString::number(numEvent);
    LiniesEvent l;
    // The first line depends on what is known. Zone 3, panel 1, loop 1, address 005 gives "AL: Z3
    // C1L1005" with device type, time and number; with no loop only the zone is named, and with
    // neither only the time and number remain.
    if (e.bucle != 0) {
        l.primera = prefix + QString::number(e.zona) + QStringLiteral(" C") + QString::number(panell) + u'L'
                    + QString::number(e.bucle) + e.adreca;
        // Stops at 14 because type 15 has an empty text and would leave empty brackets; -1 fails
        // the lower bound.
        if (e.tipusEquip >= 0 && e.tipusEquip <= 14)
            l.primera += QStringLiteral("  (") + Tx::of(TaulaTipusEquip()[e.tipusEquip]) + QStringLiteral(")   ");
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
            l.resta << Tx::tr("Valor: ") + e.valor + u'%';
        else
            l.resta << liniaEventEquip(e.ev);
    } else {
        l.resta << liniaEventEquip(e.ev);
    }
    l.resta << QString(62, u'_');
    return l;
}

// Turns the counts into label places, lamp codes and the one list to read, without touching a
// widget. kLlistesID3000, `cats` and the labels of vistaID3000 must share one order: alarm, fault,
// disabled, test.
PlaID3000 planID3000(const QString& line)
{
    const panels::CategoryCounts c = panels::decodeCategoryCounts(line);
    PlaID3000 p;
    const int cats[4] = {panels::CategoryCounts::Fire, panels::CategoryCounts::Fault,
                         panels::CategoryCounts::Disablement, panels::CategoryCounts::Test};
    int pos = 40;
    // Labels with a count close up to the left. With faults and tests only, the fault label is at
    // 40 and the test label at 114; the one at 40 is bold and its list is read. With no counts
    // `llista` stays empty.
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
    // -1 means that InfoID3000 leaves the lamp as it is. After the lines below only leds[5] can
    // still hold it, when there are faults: the system fault lamp is put out here but never lit.
    p.leds.fill(-1);
    // The two alarm lamps go together: 0 with no alarm, 2 in mode 1, otherwise 1. The fault pair
    // does the same with mode 2.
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

// Labels stay in place here and change colour instead. The tests run in the order of the labels,
// so the first category with a count becomes bold and gives the list to read.
PlaMA2000 planMA2000(const QString& line)
{
    using C = panels::CategoryCounts;
    const C c = panels::decodeCategoryCounts(line);
    PlaMA2000 p;
    const int mode = c[C::Mode];
    bool marcat = false;
    // Only the first call has an effect. With a fault and a technical alarm both labels turn
    // yellow, but label 2 alone is bold and its list is the one read.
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
    // One lamp for both kinds of fault. A technical alarm alone in mode 2 gives code 2, in another
    // mode code 1.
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
    // Evacuation and disablement have a lamp but no label, so they never choose the list.
    p.leds[6] = c[C::Evacuate] ? 1 : 0;
    p.leds[7] = c[C::Disablement] ? 1 : 0;
    return p;
}

} // namespace korvel

namespace korvel::panels {
namespace {

using namespace colors;
const QColor kOliva(0x80, 0x80, 0x00);

// A category label of the display: a click lists its category.
QLabel* etiquetaCategoria(QWidget* v, const char* nom, const QString& text, const QRect& r)
{
    QLabel* l = rotul(v, text, r, 8, false, Qt::AlignCenter, QString::fromLatin1(nom));
    // A QLabel does not fill its background by default, and these labels show their state by
    // background colour.
    l->setAutoFillBackground(true);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A round order shape with a caption of one or two lines under it.
LedShape* formaOrdre(ReplicaView* v, const char* nom, const QString& text, int x, int y, const char* handler)
{
    // The shape is 36 wide over a caption of 80, so 22 on each side centres it.
    LedShape* s = led(v, QString::fromLatin1(nom), QRect(x + 22, y, 36, 36));
    s->setBrushColor(QColor(60, 60, 60));
    rotul(v, text, QRect(x, y + 38, 80, 28), 7, true, Qt::AlignHCenter | Qt::AlignTop)->setWordWrap(true);
    v->ordreEn(s, QString::fromLatin1(handler), true);
    return s;
}

void posaBold(QLabel* l, bool b)
{
    QFont f = l->font();
    f.setBold(b);
    l->setFont(f);
}

// Writes through a cursor of its own at the end of the document, so the cursor of the text box is
// not used. `gran` is the ID3000 style: the first line in 14 points on black, in `color`.
void afegeixLinies(QTextEdit* t, const LiniesEvent& l, bool gran, const QColor& color)
{
    QTextCursor c(t->document());
    c.movePosition(QTextCursor::End);
    // A new document already has one empty block; adding another would leave a blank line on top.
    if (!t->document()->isEmpty())
        c.insertBlock();
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    if (gran) {
        f.setFontPointSize(14);
        f.setBackground(black);
        f.setForeground(color);
    }
    c.insertText(l.primera, f);
    for (const QString& s : l.resta) {
        c.insertBlock();
        // An explicit plain format, as the text would otherwise take on the bold of the first
        // line.
        c.insertText(s, QTextCharFormat());
    }
}

// Holds what both replicas have in common. The index in `etiquetes` is the category: the plans,
// the clicks and the list names all use it, so labels must be added in that order.
class EventView : public ReplicaView {
public:
    using ReplicaView::ReplicaView;
    QTextEdit* pantalla = nullptr;
    std::vector<QLabel*> etiquetes;
};

EventView* vistaID3000()
{
    auto* v = new EventView(QStringLiteral("PEstatID3000"));
    v->resize(539, 300);
    posaColorFons(v, silver);
    const char* const noms[4] = {"LAlarmaID3000", "LAvariaID3000", "LAnullatID3000", "LProvaID3000"};
    const char* const textos[4] = {Tx::mark("Alarma"), Tx::mark(" Avería"), Tx::mark("Anulado"), Tx::mark(" Prueba")};
    // These places match planID3000 when the four categories have counts; with fewer, InfoID3000
    // moves the labels.
    for (int i = 0; i < 4; ++i)
        v->etiquetes.push_back(etiquetaCategoria(v, noms[i], QString::fromUtf8(textos[i]), QRect(40 + 74 * i, 6, 70, 20)));
    v->pantalla = new QTextEdit(v);
    v->pantalla->setObjectName(QStringLiteral("REID3000Pantalla"));
    v->pantalla->setReadOnly(true);
    v->pantalla->setGeometry(8, 30, 340, 180);
    QFrame* leds = panell(v, QStringLiteral("PLedsID3000"), QRect(356, 30, 175, 180));
    struct R {
        const char* a;
        const char* b;
        const char* text;
    };
    // Alarm and fault have two lamps in a row, the others one, marked by a null second name.
    // InfoID3000 finds the lamps by these names.
    const R rows[] = {{"SAlarmaID3000", "SAlarmaID30002", Tx::mark(" ALARMA")},
                      {"SFalloID3000", "SFalloID30002", Tx::mark(" FALLO")},
                      {"SPrealarmaID3000", nullptr, Tx::mark(" PREALARMA")},
                      {"SAnullatID3000", nullptr, Tx::mark(" ANULADO")},
                      {"SProvaID3000", nullptr, Tx::mark(" EN PRUEBA")},
                      {"SAlimID3000", nullptr, Tx::mark(" ALIMENTACIÓN")}};
    int y = 6;
    for (const R& r : rows) {
        led(leds, QString::fromLatin1(r.a), QRect(6, y + 2, 14, 14));
        if (r.b)
            led(leds, QString::fromLatin1(r.b), QRect(24, y + 2, 14, 14));
        rotul(leds, QString::fromUtf8(r.text), QRect(42, y, 130, 18), 8, true);
        y += 24;
    }
    QFrame* sistema = panell(v, QStringLiteral("PFalloSistemaID3000"), QRect(356, 214, 175, 22));
    led(sistema, QStringLiteral("SFalloSistemaID3000"), QRect(6, 4, 14, 14));
    rotul(sistema, QString::fromUtf8(Tx::mark(" FALLO DE SISTEMA")), QRect(42, 2, 130, 18), 8, true);
    // Starts hidden, and Mostra leaves it out when it shows the panels, so showing the view does
    // not bring it up.
    sistema->hide();
    formaOrdre(v, "SSilenZumID3000", Tx::mark("SILENCIAR\nZUMBADOR"), 20, 220, "SSilenZumID3000MouseDown");
    formaOrdre(v, "SSilenciarID3000", Tx::mark("SILENCIAR/\nREACTIVAR"), 130, 220, "SCofemZafirSilenciarMouseDown");
    formaOrdre(v, "SRearmeID3000", Tx::mark("REARME"), 240, 220, "SRearmeID3000MouseDown");
    return v;
}

EventView* vistaMA2000()
{
    auto* v = new EventView(QStringLiteral("PEstatMA2000"));
    v->resize(539, 300);
    posaColorFons(v, silver);
    const char* const noms[5] = {"LMA2000Alarma", "LMA2000Prealarma", "LMA2000AVZona", "LMA2000AVCentral", "LMA2000Prova"};
    // The first and the last are "Alarma" and " Prueba" in upper case.
    const char* const textos[5] = {Tx::mark("ALARMA"), Tx::mark("PREALARMA "), Tx::mark("AV ZONA"),
                                   Tx::mark("AV CTRAL"), Tx::mark(" PRUEBA")};
    for (int i = 0; i < 5; ++i)
        v->etiquetes.push_back(etiquetaCategoria(v, noms[i], QString::fromUtf8(textos[i]), QRect(8 + 68 * i, 6, 64, 20)));
    v->pantalla = new QTextEdit(v);
    v->pantalla->setObjectName(QStringLiteral("REMA2000"));
    v->pantalla->setReadOnly(true);
    v->pantalla->setGeometry(8, 30, 340, 180);
    QFrame* leds = panell(v, QStringLiteral("PLedsMA2000"), QRect(356, 30, 175, 206));
    // In the order of PlaMA2000::leds, which InfoMA2000 repeats with the same names.
    const char* const lamps[8][2] = {{"SMA2000Alarma", Tx::mark(" ALARMA ")},
                                     {"SMA2000Prealarma", Tx::mark(" PREALARMA ")},
                                     {"SMA2000Silensir", Tx::mark("SILENCIAR SIRENAS ")},
                                     {"SMA2000Alim", Tx::mark("ALIMENTACION ")},
                                     {"SMA2000Avaria", Tx::mark(" FALLOS")},
                                     {"SMA2000Test", Tx::mark(" EN PRUEBA")},
                                     {"SMA2000Evacuacio", Tx::mark(" EVACUACIÓN")},
                                     {"SMA2000Anullats", Tx::mark(" DESHABILITADO")}};
    for (int i = 0; i < 8; ++i) {
        led(leds, QString::fromLatin1(lamps[i][0]), QRect(6, 6 + i * 24 + 2, 14, 14));
        rotul(leds, QString::fromUtf8(lamps[i][1]), QRect(26, 6 + i * 24, 146, 18), 8, true);
    }
    struct B {
        const char* forma;
        const char* imatge;
        const char* text;
        const char* handler;
    };
    const B botons[] = {
        {"BMA2000SilenZum", "IMA2000SilenZum", Tx::mark("SILENCIAR\nZUMBADOR"), "SSilenZumID3000MouseDown"},
        {"BMA2000SilenSir", "IMA2000SilenSir", Tx::mark("SILENCIAR\nREACTIVAR"), "SCofemZafirSilenciarMouseDown"},
        {"BMA2000Rearme", "IMA2000Rearme", Tx::mark("RESET"), "SRearmeID3000MouseDown"}};
    for (int i = 0; i < 3; ++i) {
        const int x = 20 + i * 110;
        auto* s = new LedShape(QString::fromLatin1(botons[i].forma), v, LedShape::RoundRect);
        s->setGeometry(x, 218, 80, 40);
        s->setBrushColor(QColor(70, 70, 70));
        auto* img = new QLabel(s);
        img->setObjectName(QString::fromLatin1(botons[i].imatge));
        QPixmap px(20, 20);
        // A new pixmap holds undefined pixels, so it is cleared before the circle is drawn.
        px.fill(Qt::transparent);
        {
            // The painter lives in a block of its own so that drawing has ended before the label
            // takes the pixmap.
            QPainter p(&px);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(i == 2 ? QColor(0, 160, 0) : amber);
            p.drawEllipse(2, 2, 16, 16);
        }
        img->setPixmap(px);
        img->setGeometry(30, 10, 20, 20);
        rotul(v, QString::fromUtf8(botons[i].text), QRect(x, 260, 80, 30), 7, true, Qt::AlignHCenter | Qt::AlignTop);
        v->ordreEn(s, QString::fromLatin1(botons[i].handler), true);
        // The picture lies over the middle of the shape and is what a press there meets first, so
        // it carries the same order.
        v->ordreEn(img, QString::fromLatin1(botons[i].handler), true);
    }
    return v;
}

// One adapter for both panels; ma2000_ chooses the operation names, the model, the view, the
// decoding and the format. State lines, notices and clicks pass through the gate, and a state line
// ends by reading the list that its plan has chosen.
class EventPanel : public GatedPanel {
public:
    EventPanel(const PanelContext& pc, bool ma2000)
        : GatedPanel(ma2000 ? QStringLiteral("AgafaEventsMA2000") : QStringLiteral("AgafaEventsID3000")),
          ctx_(pc.ctx), ma2000_(ma2000), llista_(pc), painter_(pc.painter)
    {
        if (!ctx_.window)
            return;
        view_ = static_cast<EventView*>(substitueixVista(ctx_.window, ma2000 ? vistaMA2000() : vistaID3000()));
        if (!view_->parentWidget()) {
            view_->setParent(ctx_.window);
            view_->hide();
        }
        // The number given with each label comes back in clic and is used there as the index of
        // the list name.
        auto* clics = new Clics(view_, [this](int i) { clic(i); });
        for (int i = 0; i < int(view_->etiquetes.size()); ++i)
            clics->segueix(view_->etiquetes[i], i);
    }

    bool handles(const QString& model) const override
    {
        return model == (ma2000_ ? QLatin1String("MA2000") : QLatin1String("ID3000"));
    }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        if (op != (ma2000_ ? QLatin1String("MostraMA2000") : QLatin1String("MostraPEstatID3000")))
            return false;
        Mostra(mostra);
        return true;
    }

    // The number shown with an MA-2000 event. Agafa sets it to 1 and raises it for each record
    // that does not end the list, also for one that gives no lines.
    int numEvent = 0;

private:
    // The namespace is needed: inside the class the plain name finds this member and not the
    // function with two arguments.
    bool fora() const { return korvel::fora(ctx_.st.equipdesconnectat, ctx_.st.connex_korvel_Agui); }
    QColor colorPantalla() const { return fora() ? silver : kOliva; }

    void Mostra(bool mostra)
    {
        if (!view_)
            return;
        for (QFrame* p : panellsFills(view_))
            p->setVisible(mostra && p->objectName() != QLatin1String("PFalloSistemaID3000"));
        // The ID3000 can be repainted each time, as its labels carry no state in their colour.
        // MA-2000 labels do, so they are only repainted when the connection is lost or has come
        // back.
        if (!ma2000_) {
            posaColorFons(view_, fora() ? grayText() : silver);
            pinta(colorPantalla());
        } else if (fora()) {
            posaColorFons(view_, grayText());
            pinta(silver);
            gris_ = true;
        } else {
            posaColorFons(view_, silver);
            // gris_ starts true, so the first showing with a connection also paints the aqua
            // ground. Later ones leave the red and yellow set by InfoMA2000.
            if (gris_)
                pinta(aqua);
            gris_ = false;
        }
    }
    void pinta(const QColor& c)
    {
        posaColorFons(view_->pantalla, c);
        for (QLabel* l : view_->etiquetes)
            posaColorFons(l, c);
    }

    void InfoID3000(const QString& line)
    {
        if (!view_)
            return;
        const PlaID3000 p = planID3000(line);
        view_->pantalla->clear();
        for (int i = 0; i < 4; ++i) {
            QLabel* l = view_->etiquetes[i];
            posaBold(l, p.etiquetes[i].bold);
            l->setVisible(p.etiquetes[i].visible);
            l->move(p.etiquetes[i].left, l->y());
        }
        static const char* const leds[9] = {"SAlarmaID3000", "SAlarmaID30002", "SFalloID3000", "SFalloID30002",
                                            "SPrealarmaID3000", "SFalloSistemaID3000", "SAnullatID3000",
                                            "SProvaID3000", "SAlimID3000"};
        for (int i = 0; i < 9; ++i)
            if (p.leds[i] >= 0)
                aplicaLamp(view_, {QString::fromLatin1(leds[i]), p.leds[i], {}});
        // Called directly because Info already runs inside the gate. With no list to read the
        // screen stays empty after the clear above.
        if (!p.llista.isEmpty())
            Agafa(p.llista);
    }

    void InfoMA2000(const QString& line)
    {
        if (!view_)
            return;
        const PlaMA2000 p = planMA2000(line);
        view_->pantalla->clear();
        for (int i = 0; i < 5; ++i) {
            posaBold(view_->etiquetes[i], p.etiquetes[i].bold);
            posaColorFons(view_->etiquetes[i], p.etiquetes[i].color);
        }
        static const char* const leds[8] = {"SMA2000Alarma", "SMA2000Prealarma", "SMA2000Silensir", "SMA2000Alim",
                                            "SMA2000Avaria", "SMA2000Test", "SMA2000Evacuacio", "SMA2000Anullats"};
        for (int i = 0; i < 8; ++i)
            if (i != 2)
                aplicaLamp(view_, {QString::fromLatin1(leds[i]), p.leds[i], {}});
        if (!p.llista.isEmpty())
            Agafa(p.llista);
    }

    void clic(int i)
    {
        if (!view_)
            return;
        for (int k = 0; k < int(view_->etiquetes.size()); ++k)
            posaBold(view_->etiquetes[k], k == i);
        const QString kind = QString::fromLatin1(ma2000_ ? kLlistesMA2000[i] : kLlistesID3000[i]);
        // A click comes from outside the gate, unlike Info, so its read has to go through it and
        // cannot mix with a decode in progress.
        gate_.run([this, kind] { Agafa(kind); });
    }

    void Info(const QString& line) override { ma2000_ ? InfoMA2000(line) : InfoID3000(line); }

    // Replaces the screen with one list. The test with senseCompte stands before comenca, so
    // leaving there does not skip a matching acaba.
    void Agafa(const QString& kind) override
    {
        if (!view_)
            return;
        view_->pantalla->clear();
        if (ma2000_)
            posaColorFons(view_->pantalla, aqua);
        if (llista_.senseCompte(view_->pantalla))
            return;
        llista_.comenca();
        const QString text = senseCometes(llista_.llegeix(kNodeSyncro, kind), true);
        // The MA-2000 ground tells the category: red for fire and prealarm, yellow for the others,
        // and aqua while nothing has been read.
        if (ma2000_ && !text.isEmpty())
            posaColorFons(view_->pantalla, kind == QLatin1String("Fire") || kind == QLatin1String("PreAlarm") ? red : yellow);
        numEvent = 1;
        for (const QString& r : registresLlista(text)) {
            if (r.trimmed().isEmpty())
                continue;
            // A record that cannot be read ends the list, while one that is merely not shown does
            // not. acaba still runs after the break.
            if (!EventRegistre(r, true))
                break;
            if (ma2000_)
                ++numEvent;
        }
        llista_.acaba();
    }

    void Event(const QString& notice) override { EventRegistre(notice, false); }

    // One notice or record; false when it cannot be decoded.
    bool EventRegistre(const QString& text, bool deLlista)
    {
        // avisPermes is asked with "MA-2000", with a hyphen, while handles compares "MA2000"; the
        // two spellings are not interchangeable.
        const QString model = ma2000_ ? QStringLiteral("MA-2000") : QStringLiteral("ID3000");
        // Returns true, so a list goes on although nothing is written. List records pass this test
        // as well as live notices.
        if (!view_ || !avisPermes(ctx_.st, model))
            return true;
        const QString nom = ma2000_ ? QStringLiteral("Event_Central_MA2000 : ") : QStringLiteral("Event_Central_ID3000 : ");
        ctx_.Escriure_REPortserie(nom + text);
        QString error;
        const std::optional<EventEquip> e = decodeEventEquip(text, ma2000_, &error);
        if (!e) {
            if (!error.isEmpty() && !deLlista)
                ctx_.Escriure_REPortserie(nom + error);
            // An empty error means the text was passed over, for example a type above 8000, and
            // the list may continue; an error text means false and ends it.
            return error.isEmpty();
        }
        const std::optional<LiniesEvent> l = ma2000_ ? formatMA2000(*e, numEvent) : formatID3000(*e);
        if (l)
            afegeixLinies(view_->pantalla, *l, !ma2000_, colorPantalla());
        // Only for the ID3000, whose ground follows the connection; on the MA-2000 this would wipe
        // the colour that Agafa chose for the category.
        if (!ma2000_)
            posaColorFons(view_->pantalla, colorPantalla());
        return true;
    }

    Context& ctx_;
    bool ma2000_;
    PanelEventList llista_;
    std::function<LedPainter*()> painter_;
    QPointer<EventView> view_;
    bool gris_ = true;
};

} // namespace

namespace {

LedRule rID3000(int slot, int code)
{
    using namespace colors;
    if (code == 0) return leds::off();
    if (code == 1) return leds::steady(slot <= 1 ? red : slot == 8 ? lime : golden);
    if (code == 2) return leds::slow(slot <= 1 ? red : golden);
    // Codes other than 0, 1 and 2 leave the LED as it is.
    return leds::keep();
}
LedRule rMA2000(int slot, int code)
{
    using namespace colors;
    return leds::s12(code, slot <= 1 ? red : slot == 3 ? lime : golden);
}

void resetID3000(const StatusReset& r)
{
    r.resetTable("PunterLedEstatID3000", colors::silver);
    const struct { const char* name; const char* text; } id3000[] = {
        {"LAlarmaID3000", Tx::mark("Alarma")}, {"LAvariaID3000", Tx::mark(" Avería")}, {"LProvaID3000", Tx::mark(" Prueba")},
        {"LAnullatID3000", Tx::mark("Anulado")}};
    // A label that is not found is passed over. The texts are translated at each reset, so they
    // come back in the language in use at that moment.
    for (const auto& l : id3000)
        if (QWidget* x = r.w(l.name))
            posaText(x, Tx::of(l.text));
}

void resetMA2000(const StatusReset& r)
{
    r.resetTable("PunterLedEstatMA2000", colors::aqua);
    // Upper case follows the system's locale and is applied after translation, so the label shows
    // the translated word in capitals.
    const QLocale loc = QLocale::system();
    const struct { const char* name; QString text; } ma2000[] = {
        {"LMA2000Alarma", loc.toUpper(Tx::tr("Alarma"))},
        {"LMA2000Prealarma", loc.toUpper(Tx::tr("PREALARMA "))},
        {"LMA2000AVZona", Tx::tr("AV ZONA")},
        {"LMA2000AVCentral", Tx::tr("AV CTRAL")},
        {"LMA2000Prova", loc.toUpper(Tx::tr(" Prueba"))}};
    for (const auto& l : ma2000)
        if (QWidget* x = r.w(l.name))
            posaText(x, l.text);
}

} // namespace

void registerID3000Panel(PanelRegistry& registry, const PanelContext& pc)
{
    // The same class twice, for the ID3000 and for the MA-2000, each with its own gate, list
    // reader and view.
    registry.add(std::make_unique<EventPanel>(pc, false));
    registry.add(std::make_unique<EventPanel>(pc, true));
    // The MA-2000 buttons name these same two handlers, so the orders are declared once, here, and
    // the MA-2000 entry below has none. The snapshot operation names must match those in
    // EventPanel::MostraPEstat.
    registry.addStatus({.leds = {{"PunterLedEstatID3000", rID3000, leds::offGrayText}}, .reset = resetID3000,
                        .orders = {{"SRearmeID3000MouseDown", Ordre::RearmeA},
                                   {"SSilenZumID3000MouseDown", Ordre::Zumbador}},
                        .snapshot = {{14, "ID3000", "MostraPEstatID3000", liniaBuzzerAndNums}}});
    registry.addStatus({.leds = {{"PunterLedEstatMA2000", rMA2000, leds::offSilver}}, .reset = resetMA2000,
                        .snapshot = {{17, "MA2000", "MostraMA2000", liniaBuzzerAndNums}}});
}

} // namespace korvel::panels
