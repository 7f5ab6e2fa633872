/*
 * Paints the LEDs, zone pictures and zone numbers of the status views from state codes kept on the
 * controls themselves. bind finds the controls by name and joins the tables to their rules; it
 * must run before the first tick and again if the controls are replaced. tick turns each code into
 * a colour through its rule, and three countdown members shared by the tables set the pace of the
 * blinking. Inicialitza_PEstat puts the views back to their idle look and clears the codes of some
 * tables. Controls are held by QPointer, so a deleted one leaves an empty slot.
 */
#include "core/NameIndex.h"
#include "monitor/LedPainter.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "config/Colors.h"
#include "monitor/DisplayTables.h"
#include "monitor/PanelAdapter.h"
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPainter>

namespace korvel {

using namespace colors;

// ---------------------------------------------------------------------------------------
// LED shape

LedShape::LedShape(const QString& name, QWidget* parent, Shape shape)
    : QWidget(parent), brush_(silver), shape_(shape)
{
    setObjectName(name);
    // Not opaque: the parent shows through around a circle, so Qt must clear the area before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(16, 16);
}

void LedShape::setBrushColor(const QColor& c)
{
    // tick sets the colour on each pass, so an unchanged one must not cause a repaint.
    if (c == brush_)
        return;
    brush_ = c;
    update();
}

void LedShape::setShape(Shape s)
{
    shape_ = s;
    update();
}

void LedShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(brush_);
    // Half a pixel inwards on each side, so the 1 px outline fits inside: a 16 x 16 widget draws
    // from 0.5 to 15.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (shape_) {
    case Circle: p.drawEllipse(r); break;
    case Rectangle: p.drawRect(r); break;
    case RoundRect: p.drawRoundedRect(r, 3, 3); break;
    }
}

// ---------------------------------------------------------------------------------------
// Rules of the state codes

namespace {

using RuleFn = LedRule (*)(int slot, int code);

LedRule off() { return {LedAct::Off, {}}; }
LedRule steady(const QColor& c) { return {LedAct::Steady, c}; }
LedRule slow(const QColor& c) { return {LedAct::Slow, c}; }
LedRule fast(const QColor& c) { return {LedAct::Fast, c}; }
// For codes a table gives no meaning: the LED keeps the colour it has.
LedRule keep() { return {}; }

// 0 off, 1 steady, 2 slow blink, others kept.
LedRule s12(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 1: return steady(c);
    case 2: return slow(c);
    default: return keep();
    }
}
// 0 off, 2 steady, 1 slow blink.
LedRule s21(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 2: return steady(c);
    case 1: return slow(c);
    default: return keep();
    }
}
// 0 off, 1 steady, 2 slow, 3 fast.
LedRule s123(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 1: return steady(c);
    case 2: return slow(c);
    case 3: return fast(c);
    default: return keep();
    }
}
// 0 off, 3 steady, 1 slow, 2 fast.
LedRule s312(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 3: return steady(c);
    case 1: return slow(c);
    case 2: return fast(c);
    default: return keep();
    }
}
// 0 off, 2 slow, 1 fast.
LedRule s2slow1fast(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 2: return slow(c);
    case 1: return fast(c);
    default: return keep();
    }
}
// 0 off, 2 slow.
LedRule s2slow(int code, const QColor& c)
{
    if (code == 0) return off();
    if (code == 2) return slow(c);
    return keep();
}

LedRule rEstat(int slot, int code)
{
    // The alarm and mains LEDs blink in their own colours, like the five others.
    const QColor c = slot == 0 ? red : slot == 6 ? lime : yellow;
    if (code == 0) return off();
    if (code == 1) return steady(c);
    // Codes above 2 blink too; a negative one changes nothing.
    if (code >= 2) return slow(c);
    return keep();
}
LedRule rZones(int, int code)
{
    switch (code) {
    case 0: return off();
    case 1: return steady(red);
    case 3: return steady(yellow);
    case 8: return steady(silver);
    case 2: return slow(red);
    case 4: return slow(yellow);
    default: return slow(silver);   // turns silver at the first blink phase and stays so
    }
}
// Slot 0 is red, slots 1 and 2 lime, the rest orange: code 2 on slot 1 is a slow lime blink.
LedRule rCofemEstat(int slot, int code) { return s12(code, slot == 0 ? red : slot <= 2 ? lime : orange); }
LedRule rRed12(int, int code) { return s12(code, red); }
LedRule rOrange12(int, int code) { return s12(code, orange); }
LedRule rRed21(int, int code) { return s21(code, red); }
LedRule rAmber312(int, int code) { return s312(code, amber); }
LedRule rAmber123(int, int code) { return s123(code, amber); }
LedRule rFalloAlim(int, int code)
{
    if (code == 0) return off();
    // 1 is fast, 2 slow and 3 or more steady, so the blink calms as the code rises.
    if (code >= 3) return steady(amber);
    if (code == 2) return slow(amber);
    if (code == 1) return fast(amber);
    return keep();
}
LedRule rAmber2slow1fast(int, int code) { return s2slow1fast(code, amber); }
LedRule rAmber2slow(int, int code) { return s2slow(code, amber); }
LedRule rOrange2slow(int, int code) { return s2slow(code, orange); }
LedRule rRed2slow(int, int code) { return s2slow(code, red); }
LedRule rFalloKomttech(int, int code)
{
    switch (code) {
    case 0: return off();
    case 3: return steady(hotLight());
    case 4: return steady(black);
    case 1: return slow(amber);
    case 2: return fast(amber);
    default: return keep();
    }
}
LedRule rZafir(int slot, int code) { return s12(code, slot == 0 ? red : slot == 1 ? lime : orange); }
LedRule rID3000(int slot, int code)
{
    if (code == 0) return off();
    if (code == 1) return steady(slot <= 1 ? red : slot == 8 ? lime : golden);
    if (code == 2) return slow(slot <= 1 ? red : golden);
    return keep();
}
LedRule rFalloGeneralCCD(int slot, int code)
{
    if (code == 0) return off();
    if (code == 1) return steady(slot == 9 ? lime : slot == 10 ? red : amber);
    if (code == 2) return slow(slot == 10 ? red : amber);
    if (code == 3) return fast(slot == 10 ? red : amber);
    return keep();
}
LedRule rAD600(int slot, int code) { return s12(code, slot == 0 ? lime : slot == 1 ? red : orange); }
LedRule rMA2000(int slot, int code) { return s12(code, slot <= 1 ? red : slot == 3 ? lime : golden); }
LedRule rEstatJadeBird(int slot, int code)
{
    if (code == 0) return off();
    if (code == 1) return steady(slot <= 2 ? red : slot == 10 ? lime : golden);
    if (code == 2) return slow(slot <= 1 ? red : slot == 3 ? lime : golden);
    return keep();
}
// C-Tec XFP status LEDs: fire and evacuation red, mains lime, the others golden.
LedRule rEstatCtec(int slot, int code) { return s12(code, slot <= 2 ? red : slot == 3 ? lime : golden); }

// Joins a table, or a single LED under its own name, to its rule and its unlit colour. off is a
// function because a palette colour can be had only once the application exists, which is later
// than these static arrays are set up.
struct RuleDef {
    const char* name;
    RuleFn rule;
    QColor (*off)();
};

QColor offSilver() { return silver; }
QColor offWhite() { return white; }
QColor offMediumGrey() { return mediumGrey; }
QColor offGrayText() { return grayText(); }
QColor offCtec() { return ctecDark; }

// The second pass in painting order, then the first pass's two tables.
const RuleDef kSecond[] = {
    {"PunterLedEstatCofem", rCofemEstat, offWhite},
    {"PunterLedAlarmaCofem", rRed12, offWhite},
    {"PunterLedAvariaCofem", rOrange12, offWhite},
    {"PunterLedTestCofem", rOrange12, offWhite},
    {"PunterLedAlarmaUrano", rRed21, offSilver},
    {"PunterLedFalloUrano", rAmber312, offSilver},
    {"SLedFalloAlim", rFalloAlim, offSilver},
    {"SLedFalloSirenes", rAmber123, offSilver},
    {"SLedZTest", rAmber2slow, offSilver},
    {"SSyncroAvaria", rOrange2slow, offMediumGrey},
    {"SAD300Avaria", rOrange2slow, offMediumGrey},
    {"SAD300Alarma", rRed2slow, offMediumGrey},
    {"PunterLedAlarmaAD300", rRed12, offSilver},
    {"PunterLedAlarmaSupra", rRed21, offSilver},
    {"PunterLedFalloSupra", rAmber312, offSilver},
    {"SlSupraFalloAlim", rAmber2slow1fast, offSilver},
    {"SLSupraFalloSirenes", rAmber123, offSilver},
    {"SLSupraTest", rAmber2slow, offSilver},
    {"PunterLedAlarmaKomttech", rRed21, offWhite},
    {"PunterLedFalloKomttech", rFalloKomttech, offWhite},
    {"SKLedFalloAlim", rAmber2slow1fast, offWhite},
    {"SKLedFalloSirenes", rAmber123, offWhite},
    {"SKLedZTest", rAmber2slow, offWhite},
    {"PunterLedEstatCofemZafir", rZafir, offGrayText},
    {"PunterLedEstatID3000", rID3000, offGrayText},
    {"PunterLedAlarmaCCD", rRed12, offWhite},
    {"PunterLedFalloCCD", rAmber123, offWhite},
    {"PunterLedFalloGeneralCCD", rFalloGeneralCCD, offWhite},
    {"PunterLedAD600", rAD600, offGrayText},
    {"PunterLedEstatMA2000", rMA2000, offSilver},
    {"PunterLedZonaJadeBird", rRed12, offWhite},
    {"PunterLedEstatJadeBird", rEstatJadeBird, offWhite},
    {"PunterLedEstatCtecXFP", rEstatCtec, offCtec},
    {"PunterLedZonaCtecXFP", rRed12, offCtec},
};
// tick and bind take these by position: 0 is the status table, 1 the zones. Keep the order.
const RuleDef kFirst[] = {
    {"PunterLedEstat", rEstat, offSilver},
    {"PunterLedZones", rZones, offSilver},
};

// Names must match exactly, with case. The result points into a static array and stays valid; null
// means the name has no rule.
const RuleDef* findRule(const QString& table)
{
    for (const RuleDef& d : kFirst)
        if (table == QLatin1String(d.name))
            return &d;
    for (const RuleDef& d : kSecond)
        if (table == QLatin1String(d.name))
            return &d;
    return nullptr;
}

// Accepts null, so callers can pass a lookup that found nothing.
void colorLed(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    if (auto* led = qobject_cast<LedShape*>(w))
        led->setBrushColor(c);
    else
        posaColorFons(w, c);
}

void colorFont(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    // Labels take WindowText, buttons ButtonText and edits Text, so all three are set for
    // whichever the control is.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// A label shows "grey" in its font, any other control in its background.
void posaGris(QWidget* w)
{
    // A null w fails the cast and is then ignored by posaColorFons.
    if (qobject_cast<QLabel*>(w))
        colorFont(w, colors::grey);
    else
        posaColorFons(w, colors::grey);
}

// Unlike the colour helpers, this needs a non-null control. A LedShape holds its own code, others
// have it in the Tag property, which reads as 0 when it was not set.
int tagOf(QWidget* w)
{
    if (auto* led = qobject_cast<LedShape*>(w))
        return led->tag();
    return w->property("Tag").toInt();
}

// Writes to the same place tagOf reads from; the two must change together.
void setTagOf(QWidget* w, int code)
{
    if (auto* led = qobject_cast<LedShape*>(w))
        led->setTag(code);
    else
        w->setProperty("Tag", code);
}

} // namespace

// Answers from the same rules tick uses, without needing a control. An unknown table gives the
// default rule, the one keep() returns.
LedRule ledRule(const QString& table, int slot, int code)
{
    const RuleDef* d = findRule(table);
    return d ? d->rule(slot, code) : LedRule{};
}

QColor ledOffColor(const QString& table)
{
    const RuleDef* d = findRule(table);
    return d ? d->off() : QColor();
}

// ---------------------------------------------------------------------------------------
// Painter

LedPainter::LedPainter(Context& ctx) : ctx_(ctx) {}

QWidget* LedPainter::w(const QString& name) const
{
    return root_ ? troba<QWidget>(root_, name) : nullptr;
}

// Rebuilds everything from root; a null root leaves only empty slots. The tables must be filled
// before the rules are joined, because painted() reads them through table(). References that
// table() returned earlier are no longer valid afterwards.
void LedPainter::bind(QWidget* root)
{
    root_ = root;
    tables_.clear();
    second_.clear();
    auto controls = [&](const QStringList& names, int base, int capacity) {
        // Room for the slots before base as well: base 1, three names and capacity 3 give 4
        // entries, with slot 0 null and the names in 1 to 3.
        std::vector<QPointer<QWidget>> v(std::max<int>(capacity, base + names.size()));
        for (int i = 0; i < names.size(); ++i)
            v[base + i] = root ? troba<QWidget>(root, names[i]) : nullptr;
        return v;
    };
    for (const DisplayTable& t : displayTables())
        tables_.emplace_back(t.name, controls(t.names, t.base, t.capacity));
    // A single LED becomes a table of one slot under its own name, so a rule finds it like any
    // other table.
    for (const SingleLed& s : singleLeds())
        tables_.emplace_back(s.name, controls({s.name}, 0, 1));

    auto painted = [&](const RuleDef& d) {
        // The unlit colour is taken here, so a later palette change is seen only after another
        // bind.
        Painted p{QString::fromLatin1(d.name), d.off(), d.rule, {}};
        // A control that is not a LedShape becomes a null entry, which paint skips; slot numbers
        // stay the same.
        for (const QPointer<QWidget>& c : table(p.name))
            p.leds.emplace_back(qobject_cast<LedShape*>(c.data()));
        return p;
    };
    estat_ = painted(kFirst[0]);
    // Just the LEDs: tick paints the zones itself and takes their rule from kFirst.
    zones_ = painted(kFirst[1]).leds;
    for (const RuleDef& d : kSecond)
        second_.push_back(painted(d));
    imatges_ = table(QStringLiteral("PunterImatgeZones"));
    numeros_ = table(QStringLiteral("PunterNumZones"));
    detector_ = w(QStringLiteral("IDetector"));
    pulsador_ = w(QStringLiteral("IPulsador"));
}

const std::vector<QPointer<QWidget>>& LedPainter::table(const QString& name) const
{
    // Returned for unknown names, so callers can loop without a test.
    static const std::vector<QPointer<QWidget>> none;
    for (const auto& t : tables_)
        if (t.first == name)
            return t.second;
    return none;
}

// Counts down once per tick and changes the colour when the counter is at 0. From 6, the first
// slow LED of a tick makes it 5 and the rest leave it, as used is set; in the sixth such tick it
// is 0 and the LEDs on it change. A counter that stands at 0 before its first use changes the LEDs
// at once, without going below 0.
void LedPainter::blink(LedShape* led, Counter& c, const QColor& off, const QColor& on)
{
    if (c.value > 0 || c.used) {
        if (!c.used) {
            c.used = true;
            --c.value;
        }
    }
    // The phase is the LED's own colour. One that was steady red and now blinks yellow first goes
    // to off, then to yellow; LEDs on one counter change in the same tick but may be in opposite
    // phases.
    if (c.value == 0)
        led->setBrushColor(led->brushColor() == off ? on : off);
}

void LedPainter::paint(const Painted& t, Counter& slowC, Counter& fastC)
{
    for (size_t slot = 0; slot < t.leds.size(); ++slot) {
        LedShape* led = t.leds[slot];
        if (!led)
            continue;   // empty slot
        const LedRule r = t.rule(int(slot), led->tag());
        switch (r.act) {
        case LedAct::Keep: break;
        case LedAct::Off: led->setBrushColor(t.off); break;
        case LedAct::Steady: led->setBrushColor(r.color); break;
        case LedAct::Slow: blink(led, slowC, t.off, r.color); break;
        case LedAct::Fast: blink(led, fastC, t.off, r.color); break;
        }
    }
}

void LedPainter::tick()
{
    // While this is set nothing is painted and the counters stand still.
    if (ctx_.st.connex_prog_Agui)
        return;
    // Each counter advances at most once per tick, whatever mix of tables blinks on it.
    Counter estat{tempsLedEstat};
    Counter zones{tempsLedZones};
    Counter rapid{tempsLedZonesRapid};

    // First pass: the AE/C5 status LEDs, the zone LEDs, pictures and numbers.
    paint(estat_, estat, rapid);
    // No later table uses this counter, so it restarts here. The 6 makes the status LEDs change at
    // every sixth tick in which one of them blinks.
    if (tempsLedEstat == 0)
        tempsLedEstat = 6;

    const RuleDef& zr = kFirst[1];
    for (size_t slot = 0; slot < zones_.size(); ++slot) {
        LedShape* led = zones_[slot];
        if (!led)
            continue;
        const int code = led->tag();
        if (code == 0) {
            led->setVisible(false);
            // Silver while hidden, so a zone that returns with a blinking code starts from the
            // unlit colour.
            led->setBrushColor(silver);
            continue;
        }
        led->setVisible(true);
        const LedRule r = zr.rule(int(slot), code);
        // The zone rule gives only Off, Steady and Slow, and code 0 was dealt with above, so two
        // cases are enough.
        if (r.act == LedAct::Steady)
            led->setBrushColor(r.color);
        else if (r.act == LedAct::Slow)
            blink(led, zones, silver, r.color);
    }
    for (size_t slot = 0; slot < imatges_.size(); ++slot) {
        QWidget* img = imatges_[slot];
        if (!img)
            continue;
        const int code = tagOf(img);
        if (code == 0) {
            img->setVisible(false);
            continue;
        }
        // Code 1 takes the picture of IDetector, any other non-zero code that of IPulsador.
        QWidget* src = code == 1 ? detector_.data() : pulsador_.data();
        const char* kind = code == 1 ? "IDetector" : "IPulsador";
        // The property remembers which picture was chosen last, so the pixmap is copied when the
        // kind changes and not at each tick.
        if (img->property("Imatge").toString() != QLatin1String(kind)) {
            img->setProperty("Imatge", QString::fromLatin1(kind));
            auto* dst = qobject_cast<QLabel*>(img);
            auto* from = qobject_cast<QLabel*>(src);
            if (dst && from)
                dst->setPixmap(from->pixmap());
        }
        img->setVisible(true);
    }
    for (size_t slot = 0; slot < numeros_.size(); ++slot) {
        QWidget* num = numeros_[slot];
        if (!num)
            continue;
        const bool marcat = tagOf(num) != 0;
        // The number is the slot plus one: slot 4 reads 5, or >5 when its code is not 0.
        const QString text = (marcat ? QStringLiteral(">") : QString()) + QString::number(slot + 1);
        // Text, colour and font are compared first, because setting them again could cost a layout
        // or repaint per tick.
        if (textDe(num) != text)
            posaText(num, text);
        const QColor c = marcat ? windowText() : grayText();
        if (num->palette().color(QPalette::WindowText) != c)
            colorFont(num, c);
        if (num->font().bold() != marcat) {
            QFont f = num->font();
            f.setBold(marcat);
            num->setFont(f);
        }
    }

    // Second pass: every other table, slow on the zones counter, fast on the fast one.
    for (const Painted& t : second_)
        paint(t, zones, rapid);
    // Restarted only now because both passes use it: a restart before the second pass would hide
    // the 0 from its tables and they would miss the change.
    if (tempsLedZones == 0)
        tempsLedZones = 6;
    if (tempsLedZonesRapid == 0)
        tempsLedZonesRapid = 3;
}

// ---------------------------------------------------------------------------------------
// Status-view reset

void LedPainter::Inicialitza_PEstat()
{
    // Works on the tables bind filled, plus controls looked up by name; whichever is absent is
    // passed over. The colours set here last until the next tick paints: a table whose codes are
    // now 0 then takes the unlit colour of its rule, which may differ, as with
    // PunterLedEstatMA2000, aqua here and silver in its rule.
    State& st = ctx_.st;
    auto forTable = [&](const char* name, const std::function<void(QWidget*)>& f) {
        for (const QPointer<QWidget>& c : table(QString::fromLatin1(name)))
            if (c)
                f(c);
    };
    // Code and colour go together: with the old code left in place, the next tick would light the
    // LED again.
    auto resetTable = [&](const char* name, const QColor& c) {
        forTable(name, [&](QWidget* x) {
            setTagOf(x, 0);
            colorLed(x, c);
        });
    };

    // 1. Panel link state, the adapters' own counts and lists, the device event log.
    st.connex_korvel_Agui = 0;
    if (adapters)
        adapters->Inicialitza();
    if (auto* log = w(QStringLiteral("REKorvel")))
        posaText(log, QString());

    // 2. AE/SA block.
    if (QWidget* m = w(QStringLiteral("MAguiInfo"))) {
        posaText(m, QString());
        m->hide();
        posaGris(m);
    }
    if (QWidget* p = w(QStringLiteral("PAguiInfo")))
        posaColorFons(p, black);
    posaGris(w(QStringLiteral("LTitolAgui")));
    const struct { const char* name; const char* caption; } llistes[] = {
        {"BBAguiAlarma", Tx::mark("Alarma")}, {"BbAguiAvaria", Tx::mark(" Avería")},
        {"BBAguiDesconnec", Tx::mark(" Desconexión")}, {"BBAguiProva", Tx::mark(" Prueba")}};
    for (const auto& b : llistes)
        if (QWidget* x = w(QString::fromLatin1(b.name))) {
            posaText(x, Tx::of(b.caption));
            colorFont(x, colors::grey);
        }
    if (QWidget* l = w(QStringLiteral("LAguiInfo")))
        posaText(l, QString());
    // No rule names these four, so tick does not repaint them and silver stays until other code
    // sets a colour.
    for (const char* n : {"SAguiLedsAlarma", "SAguiLedsAvaria", "SAguiLedsDesconnex", "SAguiLedsProva"})
        colorLed(w(QString::fromLatin1(n)), silver);

    // 3. AE/C5 status LEDs; zone LEDs and pictures hidden.
    forTable("PunterLedEstat", [](QWidget* x) { colorLed(x, resetGrey); });
    // The codes stay, so the next tick shows again those zones whose code is not 0.
    forTable("PunterLedZones", [](QWidget* x) { x->hide(); });
    forTable("PunterImatgeZones", [](QWidget* x) { x->hide(); });

    // 4. BC600 and BC216 views.
    const struct { const char* counters; const char* panels; const char* label; const char* display; } bc[] = {
        {"PunterNumBC600",
         "PBC600Alarmes PBC600Sortides PBC600Tecnics PBC600Fallos PBC600Disable PBC600Proves PBC600Equips PBC600ResetZumb",
         "LNumBC600", "REBC600"},
        {"PunterNumBC216",
         "PBC216Alarmes PBC216Sortides PBC216Missatges PBC216Fallos PBC216Deshabilitacions PBC216Proves PBC216Reset "
         "PBC216ResetZumb",
         "LNumBC216", "REBC216"}};
    for (const auto& v : bc) {
        forTable(v.counters, [](QWidget* x) { posaText(x, QStringLiteral("0")); });
        // The BC216 list is written as two literals the compiler joins; the space at the end of
        // the first keeps PBC216Reset and PBC216ResetZumb apart.
        for (const QString& n : QString::fromLatin1(v.panels).split(u' '))
            if (QWidget* p = w(n))
                posaColorFons(p, colors::grey);
        if (QWidget* l = w(QString::fromLatin1(v.label))) {
            posaText(l, QString());
            posaGris(l);
        }
        if (QWidget* d = w(QString::fromLatin1(v.display)))
            posaText(d, QString());
    }

    // 5. Cofem and Urano tables: colours only, the codes are kept.
    for (const char* n : {"PunterLedEstatCofem", "PunterLedAlarmaCofem", "PunterLedAvariaCofem", "PunterLedTestCofem"})
        forTable(n, [](QWidget* x) { colorLed(x, resetGrey); });
    for (const char* n : {"PunterLedAlarmaUrano", "PunterLedFalloUrano"})
        forTable(n, [](QWidget* x) { colorLed(x, silver); });

    // 6. Syncro and AD300 single LEDs, the Syncro display.
    for (const char* n : {"SSyncroFoc", "SSyncroAlim", "SSyncroPrealarma", "SSyncroRuta", "SSyncroProva", "SSyncroDesact",
                          "SSyncroAvaria", "SSyncroFoc2", "SAD300Servei", "SAD300Alarma", "SAD300Avaria",
                          "SAD300Desconnex"})
        colorLed(w(QString::fromLatin1(n)), silver);
    if (QWidget* m = w(QStringLiteral("MSyncroPantalla")))
        posaText(m, QString());

    // 7. Tables whose codes go back to 0, with their idle colours and labels.
    resetTable("PunterLedAlarmaAD300", silver);
    resetTable("PunterLedAlarmaSupra", silver);
    resetTable("PunterLedFalloSupra", silver);
    resetTable("PunterLedAlarmaKomttech", white);
    resetTable("PunterLedFalloKomttech", white);
    resetTable("PunterLedEstatCofemZafir", grayText());
    resetTable("PunterLedEstatID3000", silver);
    const struct { const char* name; const char* text; } id3000[] = {
        {"LAlarmaID3000", Tx::mark("Alarma")}, {"LAvariaID3000", Tx::mark(" Avería")}, {"LProvaID3000", Tx::mark(" Prueba")},
        {"LAnullatID3000", Tx::mark("Anulado")}};
    for (const auto& l : id3000)
        if (QWidget* x = w(QString::fromLatin1(l.name)))
            posaText(x, Tx::of(l.text));
    resetTable("PunterLedAlarmaCCD", white);
    resetTable("PunterLedFalloCCD", white);
    resetTable("PunterLedFalloGeneralCCD", white);
    resetTable("PunterLedAD600", grayText());
    resetTable("PunterLedEstatMA2000", aqua);
    // Capitals are made after translation, by the system locale's rules, so the marked text Alarma
    // serves the ID3000 and the MA2000 labels alike.
    const QLocale loc = QLocale::system();
    const struct { const char* name; QString text; } ma2000[] = {
        {"LMA2000Alarma", loc.toUpper(Tx::tr("Alarma"))},
        {"LMA2000Prealarma", loc.toUpper(Tx::tr("PREALARMA "))},
        {"LMA2000AVZona", Tx::tr("AV ZONA")},
        {"LMA2000AVCentral", Tx::tr("AV CTRAL")},
        {"LMA2000Prova", loc.toUpper(Tx::tr(" Prueba"))}};
    for (const auto& l : ma2000)
        if (QWidget* x = w(QString::fromLatin1(l.name)))
            posaText(x, l.text);
    // Same colour as the unlit one of the rule, so the next tick changes nothing in these two
    // tables.
    resetTable("PunterLedEstatCtecXFP", ctecDark);
    resetTable("PunterLedZonaCtecXFP", ctecDark);
    resetTable("PunterLedEstatJadeBird", white);
    resetTable("PunterLedZonaJadeBird", white);
}

} // namespace korvel
