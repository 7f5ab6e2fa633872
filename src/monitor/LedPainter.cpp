/*
 * Colours the status LEDs from the code each one carries as its tag. bind looks up the controls by
 * name and builds the tables, then the makes' own steps and the list of tables for the common
 * pass. Each tick runs the steps, then turns every listed LED's tag into a rule and applies it,
 * with shared counters keeping the blinking in step. The reset goes through StatusReset, which
 * reaches the controls through the painter, so bind has to come first, with adapters already set.
 */
#include "core/NameIndex.h"
#include "monitor/LedPainter.h"
#include "core/ui/Ui.h"
#include "config/Colors.h"
#include "monitor/DisplayTables.h"
#include "monitor/PanelAdapter.h"
#include <QLabel>
#include <QPainter>

namespace korvel {

using namespace colors;

// ---------------------------------------------------------------------------------------
// LED shape

LedShape::LedShape(const QString& name, QWidget* parent, Shape shape)
    : QWidget(parent), brush_(silver), shape_(shape)
{
    setObjectName(name);
    // The shape does not cover its corners, so Qt must still paint the background behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(16, 16);
}

void LedShape::setBrushColor(const QColor& c)
{
    // The painter sets colours on every tick; leaving early on an equal colour spares a repaint
    // each time.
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
    // The half-pixel inset keeps the 1-pixel outline inside the widget: at 16 x 16 its centre line
    // runs from 0.5 to 15.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (shape_) {
    case Circle: p.drawEllipse(r); break;
    case Rectangle: p.drawRect(r); break;
    case RoundRect: p.drawRoundedRect(r, 3, 3); break;
    }
}

// ---------------------------------------------------------------------------------------
// Rules of the state codes

namespace leds {

// In this rule and the next three, the digits of the name are the codes for steady, slow and fast,
// in that order. Code 0 is off, and a code without a case keeps the colour the LED has.
LedRule s12(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 1: return steady(c);
    case 2: return slow(c);
    default: return keep();
    }
}

LedRule s21(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 2: return steady(c);
    case 1: return slow(c);
    default: return keep();
    }
}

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

// Code 3 is steady, 1 blinks slowly and 2 blinks fast.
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

// No code is steady here: 2 blinks slowly, 1 fast.
LedRule s2slow1fast(int code, const QColor& c)
{
    switch (code) {
    case 0: return off();
    case 2: return slow(c);
    case 1: return fast(c);
    default: return keep();
    }
}

// Code 1 has no case of its own and keeps the colour, like any unknown code.
LedRule s2slow(int code, const QColor& c)
{
    if (code == 0) return off();
    if (code == 2) return slow(c);
    return keep();
}

QColor offSilver() { return silver; }
QColor offWhite() { return white; }
QColor offMediumGrey() { return mediumGrey; }
QColor offGrayText() { return grayText(); }

} // namespace leds

namespace {

// Controls that are not LED shapes carry the code as a dynamic property instead.
void setTagOf(QWidget* w, int code)
{
    if (auto* led = qobject_cast<LedShape*>(w))
        led->setTag(code);
    else
        w->setProperty("Tag", code);
}

} // namespace

LedRule ledRule(const PanelRegistry& makes, const QString& table, int slot, int code)
{
    const LedTableRule* d = makes.ledTable(table);
    return d ? d->rule(slot, code) : LedRule{};
}

// A table no make describes gives an invalid QColor, which callers can test with isValid().
QColor ledOffColor(const PanelRegistry& makes, const QString& table)
{
    const LedTableRule* d = makes.ledTable(table);
    return d ? d->off() : QColor();
}

// ---------------------------------------------------------------------------------------
// Controls of the status-view reset

QWidget* StatusReset::w(const char* name) const
{
    return painter_.w(QString::fromLatin1(name));
}

void StatusReset::forTable(const char* table, const std::function<void(QWidget*)>& f) const
{
    // Slots without a control, and controls deleted since bind, are null and skipped.
    for (const QPointer<QWidget>& c : painter_.table(QString::fromLatin1(table)))
        if (c)
            f(c);
}

// Clearing the tag matters as much as the colour: with the old code left in place, the next tick
// would paint the old state back.
void StatusReset::resetTable(const char* table, const QColor& c) const
{
    forTable(table, [&](QWidget* x) {
        setTagOf(x, 0);
        colorLed(x, c);
    });
}

// Leaves the tags alone, so for a table the painter walks, the colour lasts only until a tick
// whose rule sets another.
void StatusReset::colourTable(const char* table, const QColor& c) const
{
    forTable(table, [&](QWidget* x) { colorLed(x, c); });
}

void StatusReset::colorLed(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    if (auto* led = qobject_cast<LedShape*>(w))
        led->setBrushColor(c);
    else
        posaColorFons(w, c);
}

void StatusReset::colorFont(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    // Labels, buttons and edits take their text colour from different palette roles, so all three
    // are set.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// A label is greyed through its text, any other control through its background.
void StatusReset::posaGris(QWidget* w)
{
    if (qobject_cast<QLabel*>(w))
        colorFont(w, colors::grey);
    else
        posaColorFons(w, colors::grey);
}

// ---------------------------------------------------------------------------------------
// Painter

LedPainter::LedPainter(Context& ctx) : ctx_(ctx) {}

QWidget* LedPainter::w(const QString& name) const
{
    return root_ ? troba<QWidget>(root_, name) : nullptr;
}

LedPainter::Painted LedPainter::painted(const LedTableRule& r) const
{
    // Controls that are not LED shapes become null entries rather than being left out, because the
    // rule is given the slot number and the positions must hold.
    Painted p{QString::fromLatin1(r.table), r.off(), r.rule, {}};
    for (const QPointer<QWidget>& c : table(p.name))
        p.leds.emplace_back(qobject_cast<LedShape*>(c.data()));
    return p;
}

void LedPainter::bind(QWidget* root)
{
    root_ = root;
    tables_.clear();
    steps_.clear();
    tablePass_.clear();
    auto controls = [&](const QStringList& names, int base, int capacity) {
        // Slots below base stay null. With base 1, three names and capacity 3 the vector has 4
        // entries: slot 0 empty, the controls in 1 to 3.
        std::vector<QPointer<QWidget>> v(std::max<int>(capacity, base + names.size()));
        for (int i = 0; i < names.size(); ++i)
            v[base + i] = root ? troba<QWidget>(root, names[i]) : nullptr;
        return v;
    };
    // The tables come before the steps and painted(), which looks its controls up in them.
    for (const DisplayTable& t : displayTables())
        tables_.emplace_back(t.name, controls(t.names, t.base, t.capacity));
    for (const SingleLed& s : singleLeds())
        tables_.emplace_back(s.name, controls({s.name}, 0, 1));
    // Without adapters the tables can still be looked up, but tick has nothing to paint.
    if (!adapters)
        return;
    for (const MakeStatus& m : adapters->statuses()) {
        if (m.step) {
            steps_.push_back(m.step());
            steps_.back()->bind(*this);
        }
        // Tables marked ownStep stay out of the common pass, leaving their LEDs to the make's
        // step.
        for (const LedTableRule& r : m.leds)
            if (!r.ownStep)
                tablePass_.push_back(painted(r));
    }
}

// An unknown name gives an empty table, so callers can loop without a check. The reference is good
// only until the next bind, which rebuilds tables_.
const std::vector<QPointer<QWidget>>& LedPainter::table(const QString& name) const
{
    static const std::vector<QPointer<QWidget>> none;
    for (const auto& t : tables_)
        if (t.first == name)
            return t.second;
    return none;
}

void LedPainter::blink(LedShape* led, Counter& c, const QColor& off, const QColor& on)
{
    // The first LED to blink on a counter in a tick takes one off it; the rest see it used and
    // leave it. From 1, the first LED brings it to 0 and flips, and the others find 0 and flip
    // too, so they stay in phase.
    if (c.value > 0 || c.used) {
        if (!c.used) {
            c.used = true;
            --c.value;
        }
    }
    // An LED showing neither colour, for instance one left over from another state, goes to off
    // first.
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
    // While this flag is set the LEDs hold their last colour and the counters stand still.
    if (ctx_.st.connex_prog_Agui)
        return;
    // Each counter advances at most once per tick, whatever mix of tables blinks on it.
    Counter estat{tempsLedEstat};
    Counter zones{tempsLedZones};
    Counter rapid{tempsLedZonesRapid};
    Counters c{estat, zones, rapid};

    // First the makes' own steps, then every other table, slow on the zones counter, fast
    // on the fast one.
    for (const auto& step : steps_)
        step->paint(*this, c);
    for (const Painted& t : tablePass_)
        paint(t, zones, rapid);
    // Reloading waits until every table is painted: done earlier, the LEDs still to come would
    // miss the flip. From 6, the flip falls on the sixth tick that has a slow LED blinking.
    if (tempsLedZones == 0)
        tempsLedZones = 6;
    if (tempsLedZonesRapid == 0)
        tempsLedZonesRapid = 3;
}

// ---------------------------------------------------------------------------------------
// Status-view reset

void LedPainter::Inicialitza_PEstat()
{
    // Panel link state, the adapters' own counts and lists, the device event log; then
    // each make's view.
    ctx_.st.connex_korvel_Agui = 0;
    if (adapters)
        adapters->Inicialitza();
    if (auto* log = w(QStringLiteral("REKorvel")))
        posaText(log, QString());
    // Without adapters the link state and the log are still cleared, but no make's view is reset.
    if (!adapters)
        return;
    const StatusReset kit(*this);
    for (const MakeStatus& m : adapters->statuses())
        if (m.reset)
            m.reset(kit);
}

} // namespace korvel
