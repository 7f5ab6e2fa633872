// The LED painter: each state code of representative tables, steady colours and blink
// phases over successive ticks, and the status-view reset.
#include "config/Colors.h"
#include "monitor/DisplayTables.h"
#include "monitor/LedPainter.h"
#include "monitor/PanelAdapter.h"
#include "monitor/panels/Panels.h"
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace korvel;
namespace c = korvel::colors;

namespace {

// Object names of the views that SetUp creates as plain widgets. The display controls are built
// inside them, as deleting PEstatCtec and losing its whole LED table shows further down, so a view
// that a test reads has to be named here.
const char* const kViews[] = {"PEstatAgui", "PEstatAgui2", "PEstatBC600", "PEstatBC216", "PEstatCofem",
                              "PEstatUrano", "PEstatSyncro", "PEstatAD300", "PEstatSupra", "PEstatCofemZafir",
                              "PEstatKomttech", "PEstatID3000", "PEstatDetnovCCD", "PEstatAD600", "PEstatMA2000",
                              "PEstatJadeBird", "PEstatCtec"};

// Members are destroyed in reverse order, so the painter goes first, then the registry it points
// to, then the widgets and the context. Moving painter above makes or root would leave it holding
// pointers to dead objects while it is destroyed.
struct PainterFixture : ::testing::Test {
    Context ctx;
    QWidget root;
    Context bare;        // the makes' rules, with no replica of their own
    PanelRegistry makes;
    std::unique_ptr<LedPainter> painter;

    // The order matters: the views exist before the controls are created, and the painter is bound
    // only after the controls and the adapters are in place. The closing tick gives tests a known
    // start, which BlinkPhases relies on when it asserts the off colour before setting a code.
    void SetUp() override
    {
        root.resize(900, 600);
        for (const char* v : kViews) {
            auto* w = new QWidget(&root);
            w->setObjectName(QString::fromLatin1(v));
            w->resize(500, 300);
        }
        ctx.window = &root;
        creaControlsEstat(&root);
        registerPanels(makes, {bare});
        painter = std::make_unique<LedPainter>(ctx);
        painter->adapters = &makes;
        painter->bind(&root);
        painter->tick();   // every LED at its off colour, counters loaded
    }

    // Gives null for a slot past the end, for an empty slot and for a control that is not a
    // LedShape, so callers assert the result before using it. A single LED is reached the same
    // way, as slot 0 of a table with its own name.
    LedShape* led(const QString& table, int slot)
    {
        const auto& t = painter->table(table);
        return slot < int(t.size()) ? qobject_cast<LedShape*>(t[slot].data()) : nullptr;
    }
    LedShape* single(const char* name) { return root.findChild<LedShape*>(QString::fromLatin1(name)); }

    // Entry i holds the colour after tick i + 1, so the state code has to be set before the call.
    // The blink counters keep running from earlier ticks; the first entry can therefore fall
    // anywhere within a phase.
    std::vector<QColor> run(LedShape* l, int ticks)
    {
        std::vector<QColor> seq;
        for (int i = 0; i < ticks; ++i) {
            painter->tick();
            seq.push_back(l->brushColor());
        }
        return seq;
    }
};

// Ticks at which the colour changed (1-based), against the colour before the first tick.
std::vector<int> changes(const QColor& before, const std::vector<QColor>& seq)
{
    std::vector<int> at;
    QColor prev = before;
    for (size_t i = 0; i < seq.size(); ++i) {
        // Compares with the previous tick and not with the starting colour, so a return to the off
        // colour counts as a change too. From silver, the sequence silver, silver, yellow, yellow,
        // silver gives {3, 5}.
        if (seq[i] != prev)
            at.push_back(int(i) + 1);
        prev = seq[i];
    }
    return at;
}

} // namespace

TEST_F(PainterFixture, FindsEveryDisplayControl)
{
    // A table's names start at slot base, so name i belongs in slot base + i. With base 1, slot 0
    // has no control and must stay null, which lets zone 5 sit in slot 5; with base 0 it sits in
    // slot 4.
    for (const DisplayTable& t : displayTables()) {
        const auto& v = painter->table(t.name);
        for (int i = 0; i < t.names.size(); ++i) {
            // Has to stop the test on failure, because the next line indexes the vector without a
            // bounds check.
            ASSERT_LT(t.base + i, int(v.size())) << t.name.toStdString();
            ASSERT_TRUE(v[t.base + i]) << t.names[i].toStdString();
            EXPECT_EQ(v[t.base + i]->objectName(), t.names[i]);
        }
        if (t.base == 1) {
            EXPECT_FALSE(v[0]) << t.name.toStdString();
        }
    }
    for (const SingleLed& s : singleLeds())
        EXPECT_TRUE(root.findChild<LedShape*>(s.name)) << s.name.toStdString();
}

TEST_F(PainterFixture, SteadyAndOffColours)
{
    // The colour depends on table, slot and code together: code 1 in PunterLedEstat is red in slot
    // 0, yellow in slot 2 and lime in slot 6. Code 0 differs by table as well, for instance
    // silver, white, grayText or ctecDark.
    const struct { const char* table; int slot; int code; QColor color; } cases[] = {
        {"PunterLedEstat", 0, 1, c::red},
        {"PunterLedEstat", 6, 1, c::lime},
        {"PunterLedEstat", 2, 1, c::yellow},
        {"PunterLedEstat", 2, 0, c::silver},
        {"PunterLedZones", 4, 1, c::red},
        {"PunterLedZones", 4, 3, c::yellow},
        {"PunterLedZones", 4, 8, c::silver},
        {"PunterLedEstatCofem", 0, 1, c::red},
        {"PunterLedEstatCofem", 2, 1, c::lime},
        {"PunterLedEstatCofem", 5, 1, c::orange},
        {"PunterLedEstatCofem", 5, 0, c::white},
        {"PunterLedAvariaCofem", 11, 1, c::orange},
        {"PunterLedAlarmaUrano", 3, 2, c::red},
        {"PunterLedFalloUrano", 3, 3, c::amber},
        {"SLedFalloAlim", 0, 5, c::amber},
        {"SLedFalloSirenes", 0, 1, c::amber},
        {"PunterLedAlarmaAD300", 19, 1, c::red},
        {"PunterLedFalloKomttech", 0, 3, c::hotLight()},
        {"PunterLedFalloKomttech", 0, 4, c::black},
        {"PunterLedFalloKomttech", 0, 0, c::white},
        {"PunterLedEstatCofemZafir", 1, 1, c::lime},
        {"PunterLedEstatCofemZafir", 1, 0, c::grayText()},
        {"PunterLedEstatID3000", 8, 1, c::lime},
        {"PunterLedEstatID3000", 1, 1, c::red},
        {"PunterLedEstatID3000", 3, 1, c::golden},
        {"PunterLedFalloGeneralCCD", 9, 1, c::lime},
        {"PunterLedFalloGeneralCCD", 10, 1, c::red},
        {"PunterLedFalloGeneralCCD", 0, 1, c::amber},
        {"PunterLedAD600", 0, 1, c::lime},
        {"PunterLedAD600", 1, 1, c::red},
        {"PunterLedAD600", 4, 1, c::orange},
        {"PunterLedEstatMA2000", 3, 1, c::lime},
        {"PunterLedEstatMA2000", 5, 1, c::golden},
        {"PunterLedEstatJadeBird", 10, 1, c::lime},
        {"PunterLedEstatJadeBird", 2, 1, c::red},
        {"PunterLedEstatJadeBird", 5, 1, c::golden},
        {"PunterLedZonaJadeBird", 30, 1, c::red},
        {"PunterLedEstatCtecXFP", 1, 1, c::red},
        {"PunterLedEstatCtecXFP", 3, 1, c::lime},
        {"PunterLedEstatCtecXFP", 9, 1, c::golden},
        {"PunterLedEstatCtecXFP", 9, 0, c::ctecDark},
        {"PunterLedZonaCtecXFP", 32, 1, c::red},
        {"SSyncroAvaria", 0, 0, c::mediumGrey},
        {"SAD300Alarma", 0, 0, c::mediumGrey},
    };
    for (const auto& k : cases) {
        const QString table = QString::fromLatin1(k.table);
        LedShape* l = led(table, k.slot);
        ASSERT_TRUE(l) << k.table << " " << k.slot;
        l->setTag(k.code);
        // A colour that no case expects, so a match after the tick proves the painter wrote it and
        // that it was not left over from an earlier case.
        l->setBrushColor(QColor(1, 2, 3));
        painter->tick();
        EXPECT_EQ(l->brushColor(), k.color) << k.table << " slot " << k.slot << " code " << k.code;
        // A second tick without touching the code: a steady colour has to hold and not be a
        // one-off write.
        painter->tick();
        EXPECT_EQ(l->brushColor(), k.color) << k.table << " slot " << k.slot << " code " << k.code;
        l->setTag(0);
        painter->tick();
    }
}

TEST_F(PainterFixture, BlinkPhases)
{
    // The period is the number of ticks between two colour changes, so a full off-on-off cycle
    // takes twice that. The code number alone does not tell the speed: in SLedFalloAlim code 1
    // changes every 3 ticks and code 2 every 6, while in PunterLedFalloUrano it is the other way
    // round.
    const struct { const char* table; int slot; int code; QColor off; QColor on; int period; } cases[] = {
        {"PunterLedEstat", 1, 2, c::silver, c::yellow, 6},
        {"PunterLedEstat", 0, 3, c::silver, c::red, 6},
        {"PunterLedZones", 0, 2, c::silver, c::red, 6},
        {"PunterLedZones", 20, 4, c::silver, c::yellow, 6},
        {"PunterLedEstatCofem", 0, 2, c::white, c::red, 6},
        {"PunterLedAlarmaCofem", 0, 2, c::white, c::red, 6},
        {"PunterLedTestCofem", 3, 2, c::white, c::orange, 6},
        {"PunterLedAlarmaUrano", 0, 1, c::silver, c::red, 6},
        {"PunterLedFalloUrano", 0, 2, c::silver, c::amber, 3},
        {"PunterLedFalloUrano", 0, 1, c::silver, c::amber, 6},
        {"SLedFalloAlim", 0, 1, c::silver, c::amber, 3},
        {"SLedFalloAlim", 0, 2, c::silver, c::amber, 6},
        {"SLedFalloSirenes", 0, 3, c::silver, c::amber, 3},
        {"SLedZTest", 0, 2, c::silver, c::amber, 6},
        {"SSyncroAvaria", 0, 2, c::mediumGrey, c::orange, 6},
        {"SAD300Alarma", 0, 2, c::mediumGrey, c::red, 6},
        {"SlSupraFalloAlim", 0, 1, c::silver, c::amber, 3},
        {"PunterLedFalloKomttech", 2, 2, c::white, c::amber, 3},
        {"PunterLedEstatID3000", 8, 2, c::grayText(), c::golden, 6},
        {"PunterLedFalloGeneralCCD", 10, 3, c::white, c::red, 3},
        {"PunterLedFalloGeneralCCD", 9, 2, c::white, c::amber, 6},
        {"PunterLedEstatJadeBird", 3, 2, c::white, c::lime, 6},
        {"PunterLedZonaJadeBird", 1, 2, c::white, c::red, 6},
        {"PunterLedZonaCtecXFP", 5, 2, c::ctecDark, c::red, 6},
    };
    for (const auto& k : cases) {
        LedShape* l = led(QString::fromLatin1(k.table), k.slot);
        ASSERT_TRUE(l) << k.table;
        // changes() measures against k.off, so a LED starting in another colour would add a false
        // change at tick 1.
        ASSERT_EQ(l->brushColor(), k.off) << k.table;
        l->setTag(k.code);
        // Long enough for four changes whatever the counter's phase. With period 6 that is 25
        // ticks, and even the latest first change, at tick 6, leaves 12, 18 and 24.
        const std::vector<QColor> seq = run(l, 4 * k.period + 1);
        const std::vector<int> at = changes(k.off, seq);
        ASSERT_GE(at.size(), 3u) << k.table << " code " << k.code;
        // The counter is already running when the code is set, so the first change may come early,
        // but no later than one full period. Only the gaps after it are exact.
        EXPECT_LE(at[0], k.period) << k.table;
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_EQ(at[i] - at[i - 1], k.period) << k.table << " code " << k.code;
        for (const QColor& col : seq)
            EXPECT_TRUE(col == k.off || col == k.on) << k.table << " " << col.name().toStdString();
        // Code 0 restores the off colour on the very next tick, whatever the blink phase. Later
        // cases depend on it, since some reuse the same control and assert its off colour first.
        l->setTag(0);
        painter->tick();
        EXPECT_EQ(l->brushColor(), k.off) << k.table;
    }
}

TEST_F(PainterFixture, UnlistedCodesKeepTheColour)
{
    // Codes with no rule in their table, a negative one among them. The LED must keep the colour
    // it had and not fall back to the off colour; PunterLedZones behaves differently, as the zone
    // test shows.
    const struct { const char* table; int slot; int code; } cases[] = {
        {"PunterLedAlarmaCofem", 0, 3}, {"PunterLedAlarmaUrano", 0, 3}, {"SLedZTest", 0, 1},
        {"PunterLedEstatJadeBird", 1, 7}, {"PunterLedEstat", 0, -1}};
    for (const auto& k : cases) {
        LedShape* l = led(QString::fromLatin1(k.table), k.slot);
        l->setBrushColor(QColor(9, 9, 9));
        l->setTag(k.code);
        // Eight ticks are more than one slow phase of 6, so a write made only when the blink phase
        // turns would show up here.
        run(l, 8);
        EXPECT_EQ(l->brushColor(), QColor(9, 9, 9)) << k.table;
        l->setTag(0);
    }
}

TEST_F(PainterFixture, TablesOnOneCounterChangeTogetherAndAdvanceOncePerTick)
{
    // A zone LED of the first pass and two LEDs of the second pass, all slow.
    LedShape* zona = led(QStringLiteral("PunterLedZones"), 3);
    LedShape* cofem = led(QStringLiteral("PunterLedAlarmaCofem"), 0);
    LedShape* jade = led(QStringLiteral("PunterLedZonaJadeBird"), 7);
    zona->setTag(2);
    cofem->setTag(2);
    jade->setTag(2);
    std::vector<QColor> z, cf, j;
    for (int i = 0; i < 25; ++i) {
        painter->tick();
        z.push_back(zona->brushColor());
        cf.push_back(cofem->brushColor());
        j.push_back(jade->brushColor());
    }
    // Each LED is measured against its own off colour, silver for the zone and white for the other
    // two, so the lists hold only tick numbers and can be compared directly.
    const auto az = changes(c::silver, z), ac = changes(c::white, cf), aj = changes(c::white, j);
    EXPECT_EQ(az, ac);
    EXPECT_EQ(ac, aj);
    // Three LEDs that never blink would also give equal lists, so the count is checked. The gap of
    // 6 below then shows that a tick moves the shared counter by one step, however many passes
    // read it; one step per pass would shorten the gap.
    ASSERT_GE(ac.size(), 3u);
    for (size_t i = 1; i < ac.size(); ++i)
        EXPECT_EQ(ac[i] - ac[i - 1], 6);
}

TEST_F(PainterFixture, ZoneLedsPicturesAndNumbers)
{
    LedShape* z = led(QStringLiteral("PunterLedZones"), 0);
    // Zone LEDs are hidden at code 0, unlike the others, which show an off colour. The root is
    // never shown here, so isVisible() would be false throughout; isHidden() follows the control's
    // own state.
    EXPECT_TRUE(z->isHidden());
    z->setTag(2);
    painter->tick();
    EXPECT_FALSE(z->isHidden());
    z->setTag(0);
    painter->tick();
    EXPECT_TRUE(z->isHidden());

    // A code outside the table turns silver at its first blink phase and stays silver.
    z->setTag(6);
    z->setBrushColor(c::red);
    // More than two slow phases (12 ticks), so both halves of the blink are passed and silver has
    // to survive each of them.
    for (int i = 0; i < 14; ++i)
        painter->tick();
    EXPECT_EQ(z->brushColor(), c::silver);
    z->setTag(0);

    // Pictures and numbers are plain labels that carry their code in the dynamic property "Tag",
    // where a LedShape has setTag(). Both tables count from 0, so slot 4 is the number of zone 5.
    auto* img = qobject_cast<QLabel*>(painter->table(QStringLiteral("PunterImatgeZones"))[2].data());
    auto* num = qobject_cast<QLabel*>(painter->table(QStringLiteral("PunterNumZones"))[4].data());
    ASSERT_TRUE(img && num);
    EXPECT_EQ(num->objectName(), QStringLiteral("Pzona5"));
    painter->tick();
    EXPECT_TRUE(img->isHidden());
    EXPECT_EQ(num->text(), QStringLiteral("5"));
    EXPECT_FALSE(num->font().bold());
    EXPECT_EQ(num->palette().color(QPalette::WindowText), c::grayText());

    img->setProperty("Tag", 1);
    num->setProperty("Tag", 1);
    painter->tick();
    EXPECT_FALSE(img->isHidden());
    EXPECT_EQ(img->property("Imatge").toString(), QStringLiteral("IDetector"));
    EXPECT_EQ(num->text(), QStringLiteral(">5"));
    EXPECT_TRUE(num->font().bold());
    EXPECT_EQ(num->palette().color(QPalette::WindowText), c::windowText());
    img->setProperty("Tag", 2);
    painter->tick();
    EXPECT_EQ(img->property("Imatge").toString(), QStringLiteral("IPulsador"));
}

TEST_F(PainterFixture, TelecontrolKeepsEveryColour)
{
    LedShape* l = led(QStringLiteral("PunterLedAlarmaCofem"), 2);
    l->setTag(1);
    // While this flag is set a tick paints nothing, so the LED stays at the white left by SetUp
    // although its code is 1. The code itself is kept, which is why the first tick after the flag
    // drops paints it red.
    ctx.st.connex_prog_Agui = true;
    for (int i = 0; i < 8; ++i)
        painter->tick();
    EXPECT_EQ(l->brushColor(), c::white);
    ctx.st.connex_prog_Agui = false;
    painter->tick();
    EXPECT_EQ(l->brushColor(), c::red);
}

TEST_F(PainterFixture, MissingControlsAndEmptySlotsAreSkipped)
{
    // Slot 5 of the JadeBird zones (SJadeBirdZ5) and the whole C-Tec view go away; the
    // painter goes on painting the controls that are left, in the same tables.
    LedShape* vei = led(QStringLiteral("PunterLedZonaJadeBird"), 6);
    LedShape* estat = led(QStringLiteral("PunterLedEstatJadeBird"), 2);
    ASSERT_TRUE(vei && estat);
    delete root.findChild<QWidget*>(QStringLiteral("SJadeBirdZ5"));
    delete root.findChild<QWidget*>(QStringLiteral("PEstatCtec"));
    // A deleted control leaves a null entry and the entries after it do not move up, so slot 6
    // still means zone 6.
    EXPECT_FALSE(painter->table(QStringLiteral("PunterLedZonaJadeBird"))[5]);
    for (const auto& p : painter->table(QStringLiteral("PunterLedEstatCtecXFP")))
        EXPECT_FALSE(p);
    vei->setTag(1);
    estat->setTag(1);
    for (int i = 0; i < 8; ++i)
        painter->tick();
    EXPECT_EQ(vei->brushColor(), c::red);
    EXPECT_EQ(estat->brushColor(), c::red);

    // A painter bound to nothing has empty tables and its tick and reset touch nothing.
    LedPainter unbound(ctx);
    // Either an empty table or a null entry is accepted; the emptiness check comes first so that
    // an empty vector is never indexed.
    EXPECT_TRUE(unbound.table(QStringLiteral("PunterLedZonaJadeBird")).empty()
                || !unbound.table(QStringLiteral("PunterLedZonaJadeBird"))[6]);
    estat->setBrushColor(QColor(9, 9, 9));
    unbound.tick();
    EXPECT_EQ(estat->brushColor(), QColor(9, 9, 9));
    // Runs with no controls bound and no adapters set. Nothing is asserted afterwards; the check
    // is that the call returns.
    unbound.Inicialitza_PEstat();
}

namespace {
// Claims no panel, so the calls it counts come from the reset, which reaches each registered
// adapter whether or not it handles the current panel.
struct CountingAdapter : PanelAdapter {
    int resets = 0;
    bool handles(const QString&) const override { return false; }
    void Info_Central(const QString&, const QString&) override {}
    void Inicialitza() override { ++resets; }
};
} // namespace

TEST_F(PainterFixture, ResetLooksAndKeptCodes)
{
    auto* ad = new CountingAdapter;
    // The registry takes ownership; ad stays valid for reading the count because makes is a
    // fixture member and outlives the test body.
    makes.addFirst(std::unique_ptr<PanelAdapter>(ad));
    ctx.st.connex_korvel_Agui = 2;

    LedShape* avaria = led(QStringLiteral("PunterLedAvariaCofem"), 4);
    LedShape* komt = led(QStringLiteral("PunterLedAlarmaKomttech"), 1);
    LedShape* ma = led(QStringLiteral("PunterLedEstatMA2000"), 0);
    LedShape* ctec = led(QStringLiteral("PunterLedZonaCtecXFP"), 1);
    LedShape* zona = led(QStringLiteral("PunterLedZones"), 1);
    // Non-zero codes everywhere, so that a cleared code can be told from a kept one. The reset
    // differs by table: PunterLedAvariaCofem keeps its code and only changes colour, while the
    // Komttech, MA2000 and C-Tec LEDs go back to 0.
    avaria->setTag(1);
    komt->setTag(2);
    ma->setTag(1);
    ctec->setTag(1);
    zona->setTag(1);
    painter->tick();
    EXPECT_EQ(avaria->brushColor(), c::orange);
    EXPECT_FALSE(zona->isHidden());

    painter->Inicialitza_PEstat();
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 0);
    EXPECT_EQ(ad->resets, 1);
    EXPECT_EQ(avaria->brushColor(), c::resetGrey);
    EXPECT_EQ(avaria->tag(), 1);   // kept
    EXPECT_EQ(komt->tag(), 0);
    EXPECT_EQ(komt->brushColor(), c::white);
    EXPECT_EQ(ma->tag(), 0);
    EXPECT_EQ(ma->brushColor(), c::aqua);
    EXPECT_EQ(ctec->tag(), 0);
    EXPECT_EQ(ctec->brushColor(), c::ctecDark);
    EXPECT_TRUE(zona->isHidden());
    EXPECT_EQ(led(QStringLiteral("PunterLedEstat"), 0)->brushColor(), c::resetGrey);
    EXPECT_EQ(single("SSyncroFoc")->brushColor(), c::silver);
    EXPECT_EQ(qobject_cast<QLabel*>(painter->table(QStringLiteral("PunterNumBC600"))[1].data())->text(),
              QStringLiteral("0"));

    painter->tick();   // 100 ms later the kept code shows again
    EXPECT_EQ(avaria->brushColor(), c::orange);
    // Aqua exists only until the next tick: the code is now 0, and the normal rule paints that
    // silver.
    EXPECT_EQ(ma->brushColor(), c::silver);
}
