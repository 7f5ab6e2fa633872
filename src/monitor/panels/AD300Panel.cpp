// The AD300 make (Advantronic): four status LEDs, 20 zone LEDs under "ALARMA", the event
// memo and three order buttons.
#include "monitor/panels/AD300Panel.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/LedPainter.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"
#include "monitor/panels/PanelOrderRelay.h"
#include "monitor/panels/PanelWidgets.h"
#include "monitor/panels/Panels.h"
#include "monitor/PanelOrders.h"
#include "monitor/panels/SnapshotLines.h"

#include <QHash>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <array>
#include <memory>

namespace korvel::panels {

using namespace colors;

// Sums the four category counts of the summary line and names the lists that have something to
// read. The names go in the order Fire, Fault, Disablement, Prealarm, the same order in which
// Info_Central_AD300 fetches the lists. One fire and two faults give a total of 3 and the lists
// Fire and Fault; four zero counts leave the list empty.
AD300Estat decodeAD300Estat(const QString& line)
{
    const CategoryCounts c = decodeCategoryCounts(line);
    AD300Estat e;
    e.foc = c[CategoryCounts::Fire];
    e.prealarma = c[CategoryCounts::Prealarm];
    e.averia = c[CategoryCounts::Fault];
    e.desconnexio = c[CategoryCounts::Disablement];
    e.total = e.foc + e.prealarma + e.averia + e.desconnexio;
    if (e.foc > 0)
        e.llistes << QStringLiteral("Fire");
    if (e.averia > 0)
        e.llistes << QStringLiteral("Fault");
    if (e.desconnexio > 0)
        e.llistes << QStringLiteral("Disablement");
    if (e.prealarma > 0)
        e.llistes << QStringLiteral("Prealarm");
    return e;
}

// Looks up the untranslated source text of an event code; callers pass the result through Tx::of
// to translate it. The keys are in upper case, so "336a" is found only after the caller has raised
// it to "336A". An unknown code gives an empty string, which formatAD300Llista treats as an error.
QString textCodiAD300(const QString& codi)
{
    // Built once, on the first call, and shared by later ones. The texts go through fromUtf8
    // because some hold accented letters.
    static const QHash<QString, QString> taula = [] {
        const char* const files[][2] = {
            {"3364", Tx::mark("AVERIA EN LAZO")}, {"3365", Tx::mark("AVERIA EN SIRENAS")}, {"3366", Tx::mark("AVERIA DE ALIMENTACION")},
            {"3367", Tx::mark("AVERIA DERIV. A TIERRA")}, {"3368", Tx::mark("AVERIA FUERA DE SERVICIO")}, {"3369", Tx::mark("AVERIA DE SISTEMA")},
            {"336A", Tx::mark("AVERIA EN RS-485/232")}, {"3300", Tx::mark("ELEMENTO NO RESPONDE")}, {"3301", Tx::mark("RESPUESTA DOBLE")},
            {"3302", Tx::mark("TIPO CAMBIADO")}, {"3303", Tx::mark("CORTE EN ...")}, {"3304", Tx::mark("CRUCE EN ...")}, {"3305", Tx::mark("ELEMENTO SUCIO")},
            {"3306", Tx::mark("FALLO DE 24V EN MÓDULO")}, {"3310", Tx::mark("SEÑAL TÉCNICA")}, {"3311", Tx::mark("BATERIA PRIMARIA (RADIO)")},
            {"3312", Tx::mark("BATERIA SECUNDARIA (RADIO)")}, {"3313", Tx::mark("TAMPER ABIERTO (RADIO)")}, {"3314", Tx::mark("ERROR FATAL (RADIO)")},
            {"3315", Tx::mark("ERROR DE RADIOFRECUENCIA")}, {"3400", Tx::mark("DESCONEXION DE ZONA")}, {"3402", Tx::mark("DESCONEXION DE RELES")},
            {"3403", Tx::mark("DESCONEXION DE SIRENAS")}, {"3430", Tx::mark("DESCONEXION DE ELEMENTO")}, {"3600", Tx::mark("DISPARO DE SIRENAS MANUAL")},
            {"3601", Tx::mark("ACTIVACIÓN MANUAL DE EVACUACIÓN")}};
        QHash<QString, QString> t;
        for (const auto& f : files)
            t.insert(QString::fromLatin1(f[0]), QString::fromUtf8(f[1]));
        return t;
    }();
    return taula.value(codi);
}

// Reads a record by fixed position, so a field keeps its meaning only while the 16 leading
// characters are in place: code at 4 to 7, then two hexadecimal digits each for adreca, lac,
// central and zona. "000033640502010C" gives code 3364, adreca 5, lac 2, central 1 and zona 12.
// The first four characters are not looked at. Nothing is returned for a shorter record or a field
// that is not a number.
std::optional<AD300Registre> decodeAD300Registre(const QString& rec)
{
    if (rec.size() < 16)
        return std::nullopt;
    auto hex = [&](int from, int len, int& v) {
        bool ok = false;
        v = rec.mid(from, len).toInt(&ok, 16);
        return ok;
    };
    AD300Registre r;
    r.codi = rec.mid(4, 4);
    int codi = 0;
    // The code is parsed only to check that it is hexadecimal; r.codi keeps it as text, since the
    // table and the formatting work on its digits.
    if (!hex(4, 4, codi) || !hex(8, 2, r.adreca) || !hex(10, 2, r.lac) || !hex(12, 2, r.central) || !hex(14, 2, r.zona))
        return std::nullopt;
    // The braces are optional, and a record without them is still valid with an empty text. The
    // text is what stands between the first and the second separator, ":" counting the same as
    // "=": "{a:Hall}" gives "Hall", and so does "{a:Hall:2}".
    const int obre = rec.indexOf(u'{');
    if (obre >= 0) {
        QString cos = rec.mid(obre + 1);
        cos.remove(u'}');
        cos.replace(u':', u'=');
        const int igual = cos.indexOf(u'=');
        if (igual >= 0)
            r.text = cos.mid(igual + 1).section(u'=', 0, 0);
    }
    return r;
}

// Turns one list into memo lines, numbering events from `n` so that successive lists share one
// count. It touches no widget: zones to light, next number and any error go back in the result.
// The first bad record ends the list, but the lines and zones gathered before it are kept and
// shown by the caller.
AD300Llista formatAD300Llista(const QString& memberText, const QString& kind, int n, int total)
{
    AD300Llista l;
    l.seguent = n;
    const QLocale locale;
    const QString text = senseCometes(memberText, true);
    for (const QString& rec : registresLlista(text)) {
        if (rec.isEmpty())
            continue;
        const std::optional<AD300Registre> r = decodeAD300Registre(rec);
        if (!r) {
            l.error = QStringLiteral("registre no vàlid: ") + rec;
            return l;
        }
        // The range check is what lets AgafaEventsAD300 index the 20 zone LEDs without a check of
        // its own. It comes before the code lookup, so a fire with an unknown code still reports
        // its zone.
        if (kind == QLatin1String("Fire") && r->zona >= 1 && r->zona <= 20)
            l.zonesFoc << r->zona;
        l.linies << Tx::tr("Evento: %1 de %2").arg(l.seguent).arg(total);
        // Counted before the code is looked up, so an event with an unknown code keeps its number
        // and its heading line.
        ++l.seguent;
        const QString font = textCodiAD300(r->codi.toUpper());
        if (font.isEmpty()) {
            l.error = QStringLiteral("codi desconegut: ") + r->codi;
            return l;
        }
        const QString nom = Tx::of(font);
        const QString c12 = r->codi.left(2), c34 = r->codi.mid(2, 2);
        // The first 20 characters of the text end the zone line and the remainder goes on the loop
        // line.
        const QString t1 = r->text.left(20), t2 = r->text.mid(20);
        const QString panell = QString::number(r->central);
        const QString cent = Tx::tr("Cent : ") + panell + u'\t' + Tx::tr("Zona : ") + QString::number(r->zona)
            + QStringLiteral("  ") + t1;
        const QString lazo = Tx::tr("Lazo: ") + QString::number(r->lac) + u'\t' + Tx::tr("Dir.  : ")
            + QString::number(r->adreca);
        const QString central = QStringLiteral("\t\t") + Tx::tr("Central:  ") + panell;
        if (kind == QLatin1String("Fire")) {
            if (c12 != QLatin1String("36"))
                l.linies << QStringLiteral("\t*** ") + locale.toUpper(Tx::tr(" Alarma pulsador")) + QStringLiteral(" ***");
            else
                l.linies << QStringLiteral("\t\t*** ") + locale.toUpper(Tx::tr("Alarma")) + QStringLiteral(" ***");
            if (c34 != QLatin1String("30")) {
                l.linies << (c34 != QLatin1String("00") ? QStringLiteral("    ** ") : QStringLiteral("\t** ")) + nom
                        + QStringLiteral(" **");
                l.linies << central;
            } else {
                l.linies << cent << lazo + QStringLiteral("  ") + t2;
            }
        } else if (kind == QLatin1String("Fault")) {
            l.linies << QStringLiteral("\t** ") + nom + QStringLiteral(" **");
            // The last two digits tell the layouts apart. 3364 ends in hexadecimal 64, which is
            // 100, so it gets the whole text and the central but no zone or loop; 3315 ends in 15,
            // which is 21, and gets both.
            if (Hextoint(c34) > 99)
                l.linies << QStringLiteral("     ") + r->text << central;
            else
                l.linies << cent << lazo + QStringLiteral("  ") + t2;
        } else if (kind == QLatin1String("Disablement")) {
            // Ending 00 is a zone and prints no loop, 30 is a single element and prints zone and
            // loop. The rest print only the central, with 02 worded as relays and any other ending
            // as sirens.
            if (Hextoint(c34) == 0) {
                l.linies << QStringLiteral("\t** ") + Tx::tr("DESCONEXION DE ZONA") + QStringLiteral(" **") << cent;
            } else if (c34 == QLatin1String("30")) {
                l.linies << QStringLiteral("\t** ") + locale.toUpper(Tx::tr(" Desconexión")) + QStringLiteral(" **")
                        << cent << lazo;
            } else {
                l.linies << QStringLiteral("\t** ")
                        + (c34 == QLatin1String("02") ? Tx::tr("DESCONEXION DE RELES")
                                                      : Tx::tr("DESCONEXION DE SIRENAS"))
                        + QStringLiteral(" **");
                l.linies << QStringLiteral("\t\t") + Tx::tr("Central : ") + panell;
            }
        }
        l.linies << QStringLiteral(" ");
    }
    return l;
}

namespace {

const QColor kBlauMemo(0x0E, 0xB0, 0xE7);

class AD300Panel : public PanelAdapter {
public:
    explicit AD300Panel(const PanelContext& pc) : ctx_(pc.ctx), llista_(pc) { vista(); }

    bool handles(const QString& model) const override { return model == QLatin1String("AD300"); }
    void Info_Central(const QString&, const QString& line) override
    {
        // The line is captured by value, so the lambda does not depend on the caller's string.
        // Both notices go through the same gate_.
        gate_.run([this, line] { Info_Central_AD300(line); });
    }
    void Event_Central(const QString&, const QString&) override
    {
        gate_.run([this] { Event_Central_AD300(); });
    }
    bool MostraPEstat(const QString& op, bool) override
    {
        if (op != QLatin1String("MostraPEstatAD300"))
            return false;
        MostraPEstatAD300();
        return true;
    }
    bool AgafaEvents(const QString& op, const QString& kind, const QString&) override
    {
        if (op != QLatin1String("AgafaEventsAD300"))
            return false;
        AgafaEventsAD300(kind);
        return true;
    }

private:
    QWidget* vista();
    void MostraPEstatAD300();
    void Info_Central_AD300(const QString& line);
    void Event_Central_AD300();
    void AgafaEventsAD300(const QString& kind);
    // Null when the view is gone or has no LED of that name, so callers test the result.
    LedShape* led(const char* n) const { return vista_ ? vista_->findChild<LedShape*>(QString::fromLatin1(n)) : nullptr; }

    Context& ctx_;
    PanelEventList llista_;
    DecodeGate gate_;
    // These are guarded pointers because the widgets can be destroyed from outside; vista_ then
    // reads as null and vista() builds the content again.
    QPointer<QWidget> vista_;
    QPointer<QPlainTextEdit> memo_;
    std::array<QPointer<LedShape>, 20> zones_;
    // Total of the last summary, the "de" figure in the event headings.
    int numAD300Events = 0;
    // Number for the next event, carried from one list to the next and set back to 1 by each
    // summary.
    int nAD300Events = 1;
};

// Returns the view, filling it on first use. Methods that use memo_ or the LEDs call it first and
// give up on null. The object names set here are the ones led() searches for, so both must change
// together.
QWidget* AD300Panel::vista()
{
    if (vista_)
        return vista_;
    QWidget* v = ui(ctx_.window, QStringLiteral("PEstatAD300"));
    if (!v)
        return nullptr;
    vista_ = v;
    v->resize(539, 232);
    v->setAutoFillBackground(true);
    pinta(v, resetGrey);
    const struct { const char* name; const char* caption; } estats[] = {
        {"SAD300Servei", Tx::mark(" SERVICIO")}, {"SAD300Alarma", Tx::mark("ALARMA")}, {"SAD300Avaria", Tx::mark("AVERÍA")},
        {"SAD300Desconnex", Tx::mark("DESCONEXIÓN")}};
    int x = 8;
    for (const auto& e : estats) {
        panels::led(v, v, QString::fromLatin1(e.name), {x, 8, 16, 16});
        etiqueta(v, QString::fromUtf8(e.caption), {x + 22, 6, 104, 20});
        x += 132;
    }
    etiqueta(v, QString::fromUtf8(Tx::mark("ALARMA")), {8, 30, 200, 18});
    for (int z = 1; z <= 20; ++z) {
        const int zx = 8 + (z - 1) * 26;
        // Zone z sits at index z - 1. With a step of 26, zone 20 starts at 502 and its label ends
        // at 524, inside the width of 539.
        zones_[size_t(z - 1)] = panels::led(v, v, QStringLiteral("SAD300L%1").arg(z), {zx + 3, 50, 16, 16});
        etiqueta(v, QString::number(z), {zx, 68, 22, 14}, {}, Qt::AlignCenter);
    }
    memo_ = control<QPlainTextEdit>(v, v, QStringLiteral("MAD300"), {8, 88, 380, 138});
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setTabStopDistance(28);

    QFrame* botons = panell(v, v, QStringLiteral("PAD300Botons"), {396, 88, 135, 138});
    pinta(botons, grey);
    auto* ordres = new PanelOrderRelay(v);
    // The frame behind the buttons has an order of its own, apart from the three connected in the
    // loop below.
    ordres->connecta(botons, QStringLiteral("SBSilenciClick"));
    const struct { const char* name; const char* caption; const char* handler; } bs[] = {
        {"PAD300SilenciarZum", Tx::mark("ENTERADO"), "PAD300SilenciarZumClick"},
        {"PAD300Rearme", Tx::mark("REARME"), "SBRearmeClick"},
        {"PAD300SilenciarSir", Tx::mark("SILENCIAR SIRENAS"), "PSirenesClick"}};
    int y = 8;
    for (const auto& b : bs) {
        QFrame* p = panell(v, botons, QString::fromLatin1(b.name), {8, y, 119, 36});
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        pinta(p, silver, black);
        etiqueta(p, QString::fromUtf8(b.caption), p->rect(), {}, Qt::AlignCenter);
        ordres->connecta(p, QString::fromLatin1(b.handler));
        y += 44;
    }
    return v;
}

// Repaints only the background, the memo and the service LED for the link state; events and the
// other LEDs stay as they were.
void AD300Panel::MostraPEstatAD300()
{
    if (!vista())
        return;
    const bool gris = ctx_.st.equipdesconnectat || ctx_.st.connex_korvel_Agui != 2;
    pinta(vista_, gris ? grey : resetGrey);
    pinta(memo_, gris ? silver : kBlauMemo, black);
    if (LedShape* s = led("SAD300Servei"))
        s->setBrushColor(gris ? mediumGrey : lime);
}

// Reads one list and appends it to the memo without clearing it, so the caller decides when a
// fresh display starts. Numbering continues from the previous list: after two fires the first
// fault is event 3. A decoding error is logged after the good lines are shown, and acaba() still
// closes what comenca() opened.
void AD300Panel::AgafaEventsAD300(const QString& kind)
{
    if (!vista())
        return;
    llista_.comenca();
    const AD300Llista l = formatAD300Llista(llista_.llegeix(kNodeSyncro, kind), kind, nAD300Events, numAD300Events);
    for (int z : l.zonesFoc)
        if (zones_[size_t(z - 1)])
            zones_[size_t(z - 1)]->setTag(2);
    for (const QString& s : l.linies)
        memo_->appendPlainText(s);
    nAD300Events = l.seguent;
    if (!l.error.isEmpty())
        ctx_.Escriure_REPortserie(QStringLiteral("AgafaEventsAD300 : ") + l.error);
    llista_.acaba();
}

void AD300Panel::Info_Central_AD300(const QString& line)
{
    if (!vista())
        return;
    const AD300Estat e = decodeAD300Estat(line);
    numAD300Events = e.total;
    nAD300Events = 1;
    memo_->clear();
    const bool llista = !(!e.llistes.isEmpty() && llista_.senseCompte(memo_));
    if (e.foc > 0) {
        if (LedShape* s = led("SAD300Alarma"))
            s->setTag(2);
        if (llista)
            AgafaEventsAD300(QStringLiteral("Fire"));
    } else {
        if (LedShape* s = led("SAD300Alarma"))
            s->setTag(0);
        for (LedShape* z : zones_)
            if (z) {
                z->setTag(0);
                z->setBrushColor(silver);
            }
    }
    if (LedShape* s = led("SAD300Avaria"))
        s->setTag(e.averia > 0 ? 2 : 0);
    if (llista && e.averia > 0)
        AgafaEventsAD300(QStringLiteral("Fault"));
    if (LedShape* s = led("SAD300Desconnex"))
        s->setBrushColor(e.desconnexio > 0 ? orange : mediumGrey);
    if (llista && e.desconnexio > 0)
        AgafaEventsAD300(QStringLiteral("Disablement"));
    if (llista && e.prealarma > 0)
        AgafaEventsAD300(QStringLiteral("Prealarm"));
    QTextCursor c = memo_->textCursor();
    c.movePosition(QTextCursor::Start);
    memo_->setTextCursor(c);
}

// An event notice carries no counts used here, so the counters are read again and handled as a
// summary; an empty line changes nothing. It calls Info_Central_AD300 directly because it already
// runs through gate_.
void AD300Panel::Event_Central_AD300()
{
    if (!avisPermes(ctx_.st, QStringLiteral("AD300")))
        return;
    if (const QString linia = llista_.rellegeixComptadors(); !linia.isEmpty())
        Info_Central_AD300(linia);
}

} // namespace

namespace {

LedRule rAvaria(int, int code) { return leds::s2slow(code, colors::orange); }
LedRule rAlarma(int, int code) { return leds::s2slow(code, colors::red); }
LedRule rZones(int, int code) { return leds::s12(code, colors::red); }

void resetAD300(const StatusReset& r)
{
    for (const char* n : {"SAD300Servei", "SAD300Alarma", "SAD300Avaria", "SAD300Desconnex"})
        StatusReset::colorLed(r.w(n), colors::silver);
    r.resetTable("PunterLedAlarmaAD300", colors::silver);
}

} // namespace

void registerAD300Panel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<AD300Panel>(pc));
    registry.addStatus({.leds = {{"SAD300Avaria", rAvaria, leds::offMediumGrey},
                                 {"SAD300Alarma", rAlarma, leds::offMediumGrey},
                                 {"PunterLedAlarmaAD300", rZones, leds::offSilver}},
                        .reset = resetAD300,
                        .orders = {{"PAD300SilenciarZumClick", Ordre::ZumbadorEnterado}},
                        .snapshot = {{10, "AD300", "MostraPEstatAD300", liniaBuzzerAndNums}}});
}

} // namespace korvel::panels
