// The Syncro make (Activi): the replica "CENTRAL SYNCRO" with its LCD memo, eight LEDs and
// two order buttons. Counts come in the state line, event texts from the cloud lists.
#include "monitor/panels/SyncroPanel.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/Timing.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/LedPainter.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"
#include "monitor/panels/PanelOrderRelay.h"
#include "monitor/panels/PanelWidgets.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SnapshotLines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <stdexcept>
#include <QPointer>
#include <memory>

namespace korvel::panels {

using namespace colors;

namespace {
const QString CRLF = QStringLiteral("\r\n");

// False when the whole text is not a base 10 number; v is then 0, as toInt leaves it.
bool decimal(const QString& s, int& v)
{
    bool ok = false;
    v = s.toInt(&ok, 10);
    return ok;
}

QString pad(int v, int digits)
{
    return QStringLiteral("%1").arg(v, digits, 10, QLatin1Char('0'));
}

// One list record or notice, its fields already read.
struct Esdeveniment {
    // The category, 1 to 9 for those titolSyncro has a title for; it also picks the layout in
    // forma.
    int tipus = 0;
    QString subcodi;
    // Device address, but the loop number for subcodes 1C and 1D and the output number for subcode
    // 12.
    int ad = 0;
    QString lp;       // loop as shown
    int zona = 0;
    QString text;     // last line of the address and zone forms
};

// Lays out one event for both sources: avis is true for a live notice and false for a list record.
// The zone decides first: below 1 it is a system event laid out by subcode, otherwise the category
// chooses between the two short zone forms and the full address form.
QString forma(const Esdeveniment& e, const QString& titol, bool avis)
{
    QString t;
    if (e.zona < 1) {
        if (e.subcodi == QLatin1String("1C") || e.subcodi == QLatin1String("1D")) {
            t = QStringLiteral("\t* ") + titol + QStringLiteral(" *") + CRLF + QStringLiteral("LOOP= ")
                + QString::number(e.ad) + QStringLiteral("   CENT= 1") + CRLF
                + (e.subcodi == QLatin1String("1C") ? Tx::tr("Corto circuito en lazo")
                                                    : Tx::tr("Circuito abierto en lazo"))
                + CRLF;
        } else if (e.subcodi == QLatin1String("12")) {
            const QString zona = Tx::tr("ZONA") + QLatin1Char(' ') + QString::number(e.zona) + QStringLiteral(" *");
            auto linia = [&](const char* que) {
                return QStringLiteral("\t* ") + Tx::tr("AVERIAS: ") + Tx::of(que) + QLatin1Char(' ') + QLatin1Char(' ')
                    + zona + CRLF;
            };
            // Notices number these outputs one lower than list records do. Sounder 1 is address 0
            // in a notice and 1 in a list, and both print "ACUSTICO 1"; the fire, extinguishing
            // and fault outputs shift the same way.
            const int acustic0 = avis ? 0 : 1;
            const int foc = avis ? 8 : 9, extincio = avis ? 9 : 10, averia = avis ? 11 : 12;
            if (e.ad >= acustic0 && e.ad <= acustic0 + 3)
                t = QStringLiteral("\t* ") + Tx::tr("AVERIAS: ") + Tx::tr("ACUSTICO ") + QLatin1Char(' ')
                    + QString::number(avis ? e.ad + 1 : e.ad)
                    + QLatin1Char(' ') + zona + CRLF;
            else if (e.ad == foc)
                t = linia(Tx::mark("AVISO DE FUEGO"));
            else if (e.ad == extincio)
                t = linia(Tx::mark("EXTINCION"));
            else if (e.ad == averia)
                t = linia(Tx::mark("AVISO DE AVERIA"));
            // Added for subcode 12 whatever the address, so an output outside the known numbers,
            // such as 5 in a list, still gives this one line.
            t += Tx::tr("Avería de salida supervisada") + CRLF;
        } else {
            t = QStringLiteral("AD=") + pad(e.ad, 3) + QStringLiteral("   LP=") + e.lp + QStringLiteral("   CENT= 1") + CRLF
                + e.text + CRLF;
        }
        return t;
    }
    // List records end with a line break because more may follow; in the two short forms a notice
    // does not.
    const QString fi = avis ? QString() : CRLF;
    if (e.tipus == 7)
        return QStringLiteral("\t* ") + titol + QStringLiteral(" *") + CRLF + Tx::tr("ZONA") + QLatin1Char('=')
            + QString::number(e.zona) + CRLF + Tx::tr("desactivado zona") + fi;
    if (e.tipus == 9)
        return QStringLiteral("\t* ") + titol + QStringLiteral(" *") + CRLF + Tx::tr("ZONA") + QLatin1Char('=')
            + QString::number(e.zona) + QStringLiteral("   CENT=1") + CRLF + Tx::tr("Modo de prueba audible") + fi;
    // With type 1, address 5, loop "2" and zone 3 the lines are "* FUEGO: ZONA  03 *" after a tab,
    // "AD=005.00   LP=2   CENT= 01", then the event's own text.
    return QStringLiteral("\t* ") + titol + Tx::tr("ZONA") + QStringLiteral("  ") + pad(e.zona, 2)
        + QStringLiteral(" *") + CRLF + QStringLiteral("AD=") + pad(e.ad, 3) + QStringLiteral(".00")
        + QStringLiteral("   LP=") + e.lp + QStringLiteral("   CENT= 01") + CRLF + e.text + CRLF;
}

} // namespace

// Turns the state line into lamp colours, the fault tag and the names of the lists to read,
// without touching a widget. Info_Central_Syncro applies the result.
SyncroEstat decodeSyncroEstat(const QString& line)
{
    SyncroEstat s;
    s.counts = decodeCategoryCounts(line);
    // Appends rather than replaces: a lamp may appear twice, and since the entries are applied in
    // order the last one stands.
    auto posa = [&](const char* led, const QColor& c) { s.leds.emplace_back(QString::fromLatin1(led), c); };
    auto focs = [&](const QColor& c) {
        posa("SSyncroFoc", c);
        posa("SSyncroFoc2", c);
    };
    for (int i = 1; i <= 9; ++i) {
        const bool actiu = s.counts[i] > 0;
        switch (i) {
        case CategoryCounts::Fire:
            focs(actiu ? red : mediumGrey);
            posa("SSyncroRuta", actiu ? red : mediumGrey);
            break;
        case CategoryCounts::Evacuate:
        case CategoryCounts::Security:
            // Only red is added, no grey, so an idle category cannot put out the lamps that
            // another one lit.
            if (actiu)
                focs(red);
            break;
        case CategoryCounts::Prealarm: posa("SSyncroPrealarma", actiu ? orange : mediumGrey); break;
        case CategoryCounts::Fault:
            // The fault lamp gets a tag instead of a colour here; its colouring is left to the LED
            // rule registered for it.
            s.avariaTag = actiu ? 2 : 0;
            s.reiniciaParpelleig = actiu;
            break;
        case CategoryCounts::Disablement: posa("SSyncroDesact", actiu ? orange : mediumGrey); break;
        case CategoryCounts::Test: posa("SSyncroProva", actiu ? orange : mediumGrey); break;
        default: break;
        }
        // Lists are queued in category number order, which is the order they appear in the memo.
        if (actiu)
            s.llistes << nomCategoria(i);
    }
    return s;
}

// The memo's first line, each count padded to three digits: 2, 1 and 0 give "=002", "=001" and
// "=000" after their captions.
QString primeraLiniaSyncro(int alarma, int averia, int desactivacio)
{
    return Tx::tr(" ZONA EN ALARMA") + QLatin1Char('=') + pad(alarma, 3) + Tx::tr("  AVER") + QLatin1Char('=')
        + pad(averia, 3) + Tx::tr("  DESACT") + QLatin1Char('=') + pad(desactivacio, 3);
}

// The title of a category; an empty result means the number is unknown, which formatSyncroAvis
// uses to ignore a notice. Type 9 has a separate wording for lists.
QString titolSyncro(int tipus, bool avis)
{
    switch (tipus) {
    case 1: return Tx::tr("FUEGO: ");
    case 2: return Tx::tr("EVACUACIÓN: ");
    case 3: return Tx::tr("ALERTA: ");
    case 4: return Tx::tr("PREALARMA ") + QLatin1Char(':');
    case 5: return Tx::tr("SEGURIDAD: ");
    case 6: return Tx::tr("AVERÍA: ");
    case 7: return Tx::tr("DESACTIVACIÓN: ");
    case 8: return Tx::tr("ALARMA TÉCNICA: ");
    case 9: return avis ? Tx::tr("PRUEBA: ") : Tx::tr("MODO DE PRUEBA");
    default: return {};
    }
}

// Records end with a carriage return and have fields parted by colons. The first field is a
// fixed-width code: type (4 characters), subcode (2), address (2), loop (2), zone (the rest). For
// example "000100050103" is type 1, subcode 00, address 5, loop 01 shown as 2, zone 3. The third
// field is the event text.
SyncroLlista formatSyncroLlista(const QString& memberText)
{
    SyncroLlista r;
    if (memberText.isEmpty())
        return r;
    QString text = memberText;
    text.remove(u'{');
    text.remove(u'}');
    QStringList registres = text.split(u'\r');
    // split returns at least one piece, so there is always one to remove. Text without a carriage
    // return therefore yields no record.
    registres.removeLast();   // the piece after the last carriage return
    bool primer = true;
    for (const QString& reg : registres) {
        const QStringList camps = reg.split(u':');
        const QString codi = camps.value(0).trimmed();
        Esdeveniment e;
        int loop = 0;
        // Only type and loop are checked. mid gives an empty string past the end of a short code,
        // so a truncated record fails here instead of reading out of range.
        if (!decimal(codi.mid(0, 4), e.tipus) || !decimal(codi.mid(8, 2), loop)) {
            r.error = QStringLiteral("registre no vàlid: ") + reg;
            return r;
        }
        e.subcodi = codi.mid(4, 2);
        e.ad = int(Hextoint(codi.mid(6, 2)));
        // The list counts loops from 0 and the display from 1; notices carry the number as shown.
        e.lp = QString::number(loop + 1);
        e.zona = int(Hextoint(codi.mid(10)));
        // value returns an empty string when the record has fewer than three fields.
        e.text = camps.value(2);
        // Put before each record but the first. After a form that already ends its last line, it
        // leaves a blank line between records.
        if (!primer)
            r.text += CRLF;
        primer = false;
        r.text += forma(e, titolSyncro(e.tipus), false);
    }
    return r;
}

// Three outcomes: text when the notice is to be shown, error when its numbers are malformed, and
// neither when it is to be ignored, as with a field count other than 6 or an unknown type. For
// example "6|1C|3|1|0|x" is a short circuit on loop 3, since its zone is 0.
SyncroAvis formatSyncroAvis(const QString& notice)
{
    SyncroAvis r;
    const QStringList camps = notice.split(u'|');
    if (camps.size() != 6)
        return r;
    Esdeveniment e;
    int loop = 0;
    // The loop is parsed only as a check; the text is shown as received.
    if (!decimal(camps[0], e.tipus) || !decimal(camps[3], loop)) {
        r.error = QStringLiteral("avís no vàlid: ") + notice;
        return r;
    }
    const QString titol = titolSyncro(e.tipus, true);
    if (titol.isEmpty())
        return r;
    e.subcodi = camps[1];
    e.ad = int(Hextoint(camps[2]));
    e.lp = camps[3];
    e.zona = int(Hextoint(camps[4]));
    e.text = camps[2];
    r.text = forma(e, titol, true);
    return r;
}

namespace {

// The memo shows carriage return and line feed pairs as line breaks.
QString perMemo(const QString& t)
{
    QString s = t;
    // Pairs go first: replacing single carriage returns before them would turn each pair into two
    // line breaks.
    s.replace(CRLF, QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// The adapter ties the decoders above to the widgets. Lines and notices pass through one gate, so
// neither starts inside the other while a cloud read waits, and a malformed list record ends the
// decode through an exception caught in atura.
class SyncroPanel : public PanelAdapter {
public:
    explicit SyncroPanel(const PanelContext& pc) : ctx_(pc.ctx), llista_(pc), painter_(pc.painter) { vista(); }

    bool handles(const QString& model) const override { return model == QLatin1String("Syncro"); }

    void Info_Central(const QString&, const QString& line) override
    {
        // The line is captured by value because the gate may run the decode later, when the
        // caller's reference may be gone.
        atura([&] { gate_.run([this, line] { Info_Central_Syncro(line); }); });
    }
    void Event_Central(const QString&, const QString& notice) override
    {
        atura([&] { gate_.run([this, notice] { Event_Central_Syncro(notice); }); });
    }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        // False tells the caller that the operation belongs to another panel; the name must match
        // the one in the snapshot row of registerSyncroPanel.
        if (op != QLatin1String("MostraPEstatSyncro"))
            return false;
        MostraPEstatSyncro(mostra);
        return true;
    }
    bool AgafaEvents(const QString& op, const QString& kind, const QString&) override
    {
        if (op != QLatin1String("AgafaEventsSyncro"))
            return false;
        // Without a view nothing is read, yet the operation still counts as handled.
        if (vista())
            atura([&] { memo_->appendPlainText(perMemo(AgafaEventsSyncro(kind))); });
        return true;
    }


private:
    // A bad list record stops the decode where it is (already logged); what was listed stays.
    template <class F>
    static void atura(F f)
    {
        try {
            // Only runtime_error is absorbed, the type AgafaEventsSyncro throws; other exceptions
            // pass on.
            f();
        } catch (const std::runtime_error&) {
        }
    }
    QWidget* vista();
    void MostraPEstatSyncro(bool mostra);
    void Info_Central_Syncro(const QString& line);
    void Event_Central_Syncro(const QString& notice);
    QString AgafaEventsSyncro(const QString& kind);

    Context& ctx_;
    PanelEventList llista_;
    std::function<LedPainter*()> painter_;
    DecodeGate gate_;
    // QPointer turns null when Qt deletes the widget, so vista notices a destroyed view and builds
    // again.
    QPointer<QWidget> vista_;
    QPointer<QFrame> pantalla_;
    QPointer<QPlainTextEdit> memo_;
};

// The replica, built once inside the status screen's view frame.
QWidget* SyncroPanel::vista()
{
    // When the window has no such view yet, nothing is stored and the next call tries again, which
    // is why callers check for null each time.
    if (vista_)
        return vista_;
    QWidget* v = ui(ctx_.window, QStringLiteral("PEstatSyncro"));
    if (!v)
        return nullptr;
    vista_ = v;
    v->resize(539, 262);
    v->setAutoFillBackground(true);
    auto* titol = etiqueta(v, QString::fromUtf8(Tx::mark("CENTRAL SYNCRO")), {8, 2, 300, 20}, QStringLiteral("LSyncroTitol"));
    QFont f = titol->font();
    f.setBold(true);
    titol->setFont(f);

    pantalla_ = panell(v, v, QStringLiteral("PSyncroPantalla"), {8, 24, 336, 150});
    memo_ = control<QPlainTextEdit>(v, pantalla_, QStringLiteral("MSyncroPantalla"), {6, 6, 324, 138});
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setTabStopDistance(24);

    // The LEDs with their captions, two columns.
    QFrame* leds = panell(v, v, QStringLiteral("PSyncroLeds"), {352, 24, 180, 150});
    struct L { const char* name; const char* caption; } files[] = {
        {"SSyncroAlim", Tx::mark("Alimentación")}, {"SSyncroPrealarma", Tx::mark("Prealarma")},
        {"SSyncroRuta", Tx::mark("Ruta de fuego activada")}, {"SSyncroProva", Tx::mark("En prueba")},
        {"SSyncroDesact", Tx::mark("Desactivación general")}, {"SSyncroAvaria", Tx::mark("Avería general")},
    };
    // FUEGO: two LEDs on one row.
    led(v, leds, QStringLiteral("SSyncroFoc"), {8, 8, 14, 14});
    led(v, leds, QStringLiteral("SSyncroFoc2"), {26, 8, 14, 14});
    etiqueta(leds, QString::fromUtf8(Tx::mark("FUEGO")), {46, 5, 128, 20});
    // Six rows of 20 pixels from 28 put the last caption at 128 to 148, just inside the panel's
    // height of 150. One more row needs a taller panel.
    int y = 28;
    for (const L& l : files) {
        led(v, leds, QString::fromLatin1(l.name), {8, y + 3, 14, 14});
        etiqueta(leds, QString::fromUtf8(l.caption), {30, y, 146, 20});
        y += 20;
    }

    auto boto = [&](const char* name, const char* shape, const char* caption, const QRect& g) {
        QFrame* p = panell(v, v, QString::fromLatin1(name), g);
        // Centred vertically: in a button 44 high the 18 pixel shape starts at 13.
        auto* s = led(v, p, QString::fromLatin1(shape), {10, (g.height() - 18) / 2, 18, 18});
        s->setShape(LedShape::RoundRect);
        s->setBrushColor(yellow);
        etiqueta(p, QString::fromUtf8(caption), {34, 0, g.width() - 40, g.height()});
        return p;
    };
    QFrame* alarma = boto("PSyncroAlarma", "SPSyncroAlarma", Tx::mark("Silenciar alarma"), {8, 184, 200, 44});
    QFrame* repo = boto("PSyncroRepo", "SPSyncroRepo", Tx::mark("Reposición"), {224, 184, 200, 44});
    auto* ordres = new PanelOrderRelay(v);
    // The panel and the shape on it are wired separately, and on this button they ask for
    // different handlers: a click on the panel for one, a press on the shape for the other.
    ordres->connecta(repo, QStringLiteral("SBRearmeClick"));
    ordres->connecta(repo->findChild<QWidget*>(QStringLiteral("SPSyncroRepo")), QStringLiteral("PResetClick"), true);
    ordres->connecta(alarma, QStringLiteral("PSirenesClick"));
    ordres->connecta(alarma->findChild<QWidget*>(QStringLiteral("SPSyncroAlarma")), QStringLiteral("PSirenesClick"), true);
    return v;
}

void SyncroPanel::MostraPEstatSyncro(bool mostra)
{
    QWidget* v = vista();
    if (!v)
        return;
    // Grey unless the equipment is connected and the link state is 2; Info_Central_Syncro tests
    // the same value for the display colour.
    const bool gris = ctx_.st.equipdesconnectat || ctx_.st.connex_korvel_Agui != 2;
    for (QFrame* p : v->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        // QLabel and QPlainTextEdit derive from QFrame, so findChildren returns them too. Without
        // this test the title label would be hidden and coloured as a panel.
        if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QLabel*>(p))
            continue;
        p->setVisible(mostra);
        if (mostra && p != pantalla_) {
            const bool boto = p->objectName() == QLatin1String("PSyncroAlarma") || p->objectName() == QLatin1String("PSyncroRepo");
            arrodoneix(p, boto ? 40 : 30, boto ? 40 : 30);
        }
        pinta(p, gris ? resetGrey : silver);
    }
    pinta(v, gris ? grey : resetGrey);
    // Must follow the loop, which has just painted the display silver like the other panels.
    if (!gris)
        pinta(pantalla_, oliveBar);
}

// Reads and formats one list. On a malformed record it logs and throws, so this list adds nothing
// to the memo while lists appended earlier stay.
QString SyncroPanel::AgafaEventsSyncro(const QString& kind)
{
    const SyncroLlista l = formatSyncroLlista(llista_.llegeix(kNodeSyncro, kind));
    if (!l.error.isEmpty()) {
        ctx_.Escriure_REPortserie(QStringLiteral("AgafaEventsSyncro : ") + l.error);
        throw std::runtime_error(l.error.toStdString());
    }
    return l.text;
}

void SyncroPanel::Info_Central_Syncro(const QString& line)
{
    if (!vista())
        return;
    const SyncroEstat s = decodeSyncroEstat(line);
    memo_->clear();
    llista_.comenca();
    // Ends the reads on every way out, including the exception of a bad record, so a failed read
    // is still reported and llegides_ is reset.
    struct Guard {
        PanelEventList& l;
        ~Guard() { l.acaba(); }
    } guard{llista_};

    // A count whose list is empty reads 0; a failed read keeps the panel's count.
    auto compte = [&](int camp, const char* kind) {
        const std::optional<QString> t = llista_.intenta(kNodeSyncro, QString::fromLatin1(kind));
        return t && t->isEmpty() ? 0 : s.counts[camp];
    };
    const int alarma = compte(CategoryCounts::Fire, "Fire");
    const int averia = compte(CategoryCounts::Fault, "Fault");
    const int desact = compte(CategoryCounts::Disablement, "Disablement");
    memo_->appendPlainText(primeraLiniaSyncro(alarma, averia, desact));
    memo_->appendPlainText(QString());
    ctx_.Escriure_REPortserie(QStringLiteral("Info_Central_Syncro : ") + line);
    delay(500);

    for (const auto& [name, c] : s.leds)
        if (auto* l = vista_->findChild<LedShape*>(name))
            l->setBrushColor(c);
    // The tag is 2 with a fault and 0 without, written each time so that an earlier fault does not
    // linger.
    if (auto* l = vista_->findChild<LedShape*>(QStringLiteral("SSyncroAvaria")))
        l->setTag(s.avariaTag);
    // Both the function and the painter it returns may be absent; the counter is then left alone.
    if (LedPainter* p = painter_ ? painter_() : nullptr; p && s.reiniciaParpelleig)
        p->tempsLedZones = 6;
    // Without an account the memo gets a single explanatory line in place of the lists.
    if (!llista_.senseCompte(memo_))
        for (const QString& kind : s.llistes)
            memo_->appendPlainText(perMemo(AgafaEventsSyncro(kind)));

    // Reached only when the queued lists were formatted; a bad record leaves the method before
    // this.
    if (auto* l = vista_->findChild<LedShape*>(QStringLiteral("SSyncroAlim")))
        l->setBrushColor(lime);
    pinta(pantalla_, ctx_.st.connex_korvel_Agui == 2 ? oliveBar : silver);
}

void SyncroPanel::Event_Central_Syncro(const QString& notice)
{
    // The notice test comes first, so a notice for another model or screen does not build the
    // view.
    if (!avisPermes(ctx_.st, QStringLiteral("Syncro")) || !vista())
        return;
    ctx_.Escriure_REPortserie(QStringLiteral("Event_Central_Syncro : ") + notice);
    const SyncroAvis a = formatSyncroAvis(notice);
    if (!a.error.isEmpty()) {
        ctx_.Escriure_REPortserie(QStringLiteral("Event_Central_Syncro : ") + a.error);
        return;
    }
    // An ignored notice has no text and leaves the memo as it was; a shown one is added below what
    // is there.
    if (a.text)
        memo_->appendPlainText(perMemo(*a.text));
}

} // namespace

namespace {

LedRule rAvaria(int, int code) { return leds::s2slow(code, colors::orange); }

// The lamps silver, the display empty.
void resetSyncro(const StatusReset& r)
{
    // These names must match the lamps made in vista; one left out would keep its last colour
    // after a reset.
    for (const char* n : {"SSyncroFoc", "SSyncroAlim", "SSyncroPrealarma", "SSyncroRuta", "SSyncroProva", "SSyncroDesact",
                          "SSyncroAvaria", "SSyncroFoc2"})
        StatusReset::colorLed(r.w(n), colors::silver);
    // The display may not exist if the view was never built.
    if (QWidget* m = r.w("MSyncroPantalla"))
        posaText(m, QString());
}

} // namespace

// Making the adapter already tries to build the replica. It keeps a reference to pc.ctx, so the
// context must outlive the registry's adapter.
void registerSyncroPanel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<SyncroPanel>(pc));
    registry.addStatus({.leds = {{"SSyncroAvaria", rAvaria, leds::offMediumGrey}},
                        .reset = resetSyncro,
                        .snapshot = {{8, "Syncro", "MostraPEstatSyncro", liniaBuzzerAndNums}},
                        .cloudNodes = {"Syncro"}});
}

} // namespace korvel::panels
